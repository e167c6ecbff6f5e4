#include "zendro/mondatkieg/mondatkiegeszites.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <vector>

namespace zendro::mondatkieg {

namespace {

mondat igaz_mondat(int kép)
{
    mondat m;
    m.value(Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz]);
    return m;
}

// The token numbers of `m` that may be the blank.
std::vector<int> használható_tokenek(const mondat& m)
{
    std::vector<int> számok;
    for (int t = 1; t <= m.szavakszáma(); ++t)
        if (használható(m.szó(t)))
            számok.push_back(t);
    return számok;
}

// The words a sentence can lend as wrong choices: its usable tokens in
// lower case, one entry per token, so that a word the sentence holds twice
// is twice as likely, as a draw over its tokens makes it.
QStringList kölcsönszavak(const QString& igaz)
{
    mondat m;
    m.value(igaz);
    QStringList szavak;
    for (int t = 1; t <= m.szavakszáma(); ++t)
        if (használható(m.szó(t)))
            szavak << m.szó(t).toLower();
    return szavak;
}

} // namespace

bool használható(const QString& token)
{
    if (token.isEmpty())
        return false;
    return !kTöltelékszavak.contains(u';' + token.toLower() + u';');
}

Mondatdarabok darabolás(const mondat& m, int hiányzó, const QString& helyette)
{
    Mondatdarabok d;
    for (int t = 1; t <= m.szavakszáma(); ++t) {
        const QString token = m.szó(t);
        QString& ide = t <= hiányzó ? d.eleje : d.vége;
        if (t > 1 && token != u',' && token != u'.')
            ide += u' ';
        if (t == hiányzó)
            d.szó = helyette;
        else
            ide += token;
    }
    return d;
}

bool feladatkép(int kép, int szóhatár)
{
    const QString& igaz = Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz];
    if (igaz.isEmpty())
        return false;
    const mondat m = igaz_mondat(kép);
    if (szóhatár < kKorlátlan && m.szavak_száma_írásjelek_nélkül() > szóhatár)
        return false;
    return !használható_tokenek(m).empty();
}

Választék választék_készítés(const mondat& m, int hiányzó, int dobozok)
{
    const QString helyes = m.szó(hiányzó);
    QStringList kínált{helyes};

    // Each picture's lendable words, read once for all the boxes.
    std::vector<QStringList> kölcsön;
    const int utolsó = std::min<int>(Module_hasznos::utolsó_képindex, int(Module_hasznos::képadatbázis.size()) - 1);
    for (int i = 0; i <= utolsó; ++i)
        kölcsön.push_back(kölcsönszavak(Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_igaz]));

    QStringList rossz;
    while (rossz.size() < dobozok - 1) {
        // A sentence is drawn among those that still have a word to lend,
        // then a word among its fresh ones.
        const auto friss = [&](int kép) {
            QStringList szavak;
            for (const QString& w : kölcsön[std::size_t(kép)])
                if (!kínált.contains(w))
                    szavak << w;
            return szavak;
        };
        const std::optional<int> kép = játékkészlet::véletlen_kép([&](int i) { return !friss(i).isEmpty(); });
        if (!kép)
            break;
        const QStringList szavak = friss(*kép);
        const QString w = szavak[*játékkészlet::egyenletes(int(szavak.size()))];
        kínált << w;
        rossz << w;
    }

    Választék v;
    v.helyes_doboz = *játékkészlet::egyenletes(int(rossz.size()) + 1);
    v.szavak = rossz;
    v.szavak.insert(v.helyes_doboz, helyes);
    return v;
}

std::optional<Mondatfeladat> feladat_készítés(int dobozok, int szóhatár)
{
    const std::optional<int> kép = játékkészlet::véletlen_kép([&](int i) { return feladatkép(i, szóhatár); });
    if (!kép)
        return std::nullopt;
    Mondatfeladat f;
    f.kép = *kép;
    f.feladat = igaz_mondat(*kép);
    const std::vector<int> tokenek = használható_tokenek(f.feladat);
    f.hiányzó = tokenek[std::size_t(*játékkészlet::egyenletes(int(tokenek.size())))];
    Választék v = választék_készítés(f.feladat, f.hiányzó, dobozok);
    if (v.szavak.size() < 2)
        return std::nullopt;
    f.szavak = v.szavak;
    f.helyes_doboz = v.helyes_doboz;
    return f;
}

} // namespace zendro::mondatkieg
