#include "forgolin/hosszrovid/hosszrovid.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/letters.h"

#include <QSet>
#include <algorithm>
#include <cmath>

namespace forgolin {

using Module_hasznos::képadatbázis;

const std::array<QString, kPárszám>& betűpárok()
{
    static const std::array<QString, kPárszám> párok = {
        QStringLiteral("i-í"),   QStringLiteral("o-ó"),   QStringLiteral("ö-ő"),   QStringLiteral("u-ú"),
        QStringLiteral("ü-ű"),   QStringLiteral("a-á"),   QStringLiteral("e-é"),   QStringLiteral("o-ö"),
        QStringLiteral("ó-ő"),   QStringLiteral("u-ü"),   QStringLiteral("ú-ű"),   QStringLiteral("b-p"),
        QStringLiteral("b-d"),   QStringLiteral("c-cs"),  QStringLiteral("f-v"),   QStringLiteral("g-gy"),
        QStringLiteral("h-d"),   QStringLiteral("k-g"),   QStringLiteral("j-ly"),  QStringLiteral("l-ly"),
        QStringLiteral("m-n"),   QStringLiteral("ö-ü"),   QStringLiteral("ő-ű"),   QStringLiteral("r-v"),
        QStringLiteral("r-h"),   QStringLiteral("sz-s"),  QStringLiteral("sz-z"),  QStringLiteral("zs-s"),
        QStringLiteral("zs-z"),  QStringLiteral("t-d"),   QStringLiteral("ty-gy"), QStringLiteral("ty-ny"),
        QStringLiteral("gy-ny"),
    };
    return párok;
}

Hosszpár pár_bontás(const QString& bejegyzés)
{
    const qsizetype jel = bejegyzés.indexOf(u'-');
    if (jel < 0)
        return {bejegyzés, {}};
    return {bejegyzés.left(jel), bejegyzés.mid(jel + 1)};
}

void HosszrövidBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.szám(maxbetűszám, kMaxAlsó, kMaxFelső).szám(minbetűszám, kMaxAlsó, kMinFelső).jelölő(szótagolva);
    for (bool& p : párok)
        m.igaz_hamis(p);
}

void HosszrövidBeállítások::kapcsolatok()
{
    maxbetűszám = std::clamp(maxbetűszám, kMaxAlsó, kMaxFelső);
    minbetűszám = std::clamp(minbetűszám, kMaxAlsó, std::min(kMinFelső, maxbetűszám));
    if (!van_bejelölt())
        párok.fill(true);
}

bool HosszrövidBeállítások::van_bejelölt() const
{
    return std::any_of(párok.begin(), párok.end(), [](bool p) { return p; });
}

QStringList betűi(const QString& szöveg) { return letters::split(szöveg, letters::Rules{}); }

namespace {

const QString& mutatott(const Module_hasznos::képadat& r, bool szótagolva)
{
    return r[szótagolva ? Module_hasznos::mező_szótagolva : Module_hasznos::mező_név];
}

struct Tag {
    int pár;
    QString betű;
    std::vector<int> képek;
};

// A pair's members one after the other, the upper first: member `2p` and
// `2p + 1` of pair p.
constexpr std::size_t kTagszám = 2 * kPárszám;

// What a picture may serve, whatever the settings: the letters of its plain
// name decide whether it may come at all (a name with "-" never may); a
// member is sought in what the child sees, since only there can it become
// the gap (the hyphen of "köz-ség" splits the "zs" of "község").
struct Képtagok {
    int kép;
    int betűszám;
    bool kötőjeles;
};

// Every picture's letters, for every task: cutting each name into its
// letters anew cost more than all else the window does before it shows. The
// table's names seldom change; the lists are made again when any name or
// syllabified name, or the number of pictures, differs from what they were
// made from.
class Képtagolás {
public:
    struct Lista {
        std::vector<Képtagok> képek;
        // For each member, the places in `képek` of the pictures whose
        // name, or syllabified name, holds it, in table order.
        std::array<std::vector<int>, kTagszám> a_névben;
        std::array<std::vector<int>, kTagszám> szótagolva;
    };

    const Lista& mostani()
    {
        if (!illik()) {
            sorok_.clear();
            lista_ = {};
            for (int i : játékkészlet::képjelöltek({})) {
                const Module_hasznos::képadat& r = képadatbázis[std::size_t(i)];
                const QString& név = r[Module_hasznos::mező_név];
                const QString& szótagolt = r[Module_hasznos::mező_szótagolva];
                sorok_.emplace_back(név, szótagolt);
                const int hely = int(lista_.képek.size());
                lista_.képek.push_back({i, int(betűi(név).size()), név.contains(u'-')});
                tagok(név, hely, lista_.a_névben);
                tagok(szótagolt, hely, lista_.szótagolva);
            }
        }
        return lista_;
    }

private:
    static void tagok(const QString& szöveg, int hely, std::array<std::vector<int>, kTagszám>& listák)
    {
        const QStringList l = betűi(szöveg);
        const QSet<QString> betűk(l.begin(), l.end());
        for (std::size_t p = 0; p < std::size_t(kPárszám); ++p) {
            const Hosszpár pár = pár_bontás(betűpárok()[p]);
            if (betűk.contains(pár.felső))
                listák[2 * p].push_back(hely);
            if (betűk.contains(pár.alsó))
                listák[2 * p + 1].push_back(hely);
        }
    }

    bool illik() const
    {
        const std::size_t db = std::size_t(std::max(
            std::min<int>(Module_hasznos::utolsó_képindex, int(képadatbázis.size()) - 1) + 1, 0));
        if (db != sorok_.size())
            return false;
        for (std::size_t i = 0; i < db; ++i)
            if (sorok_[i].first != képadatbázis[i][Module_hasznos::mező_név]
                || sorok_[i].second != képadatbázis[i][Module_hasznos::mező_szótagolva])
                return false;
        return true;
    }

    std::vector<std::pair<QString, QString>> sorok_;
    Lista lista_;
};

// For each ticked pair, its members with the pictures that hold them.
std::vector<std::vector<Tag>> felhasználható_párok(const HosszrövidBeállítások& b, int kizárt)
{
    static Képtagolás tagolás;
    const Képtagolás::Lista& lista = tagolás.mostani();
    std::vector<char> jó(lista.képek.size());
    for (std::size_t h = 0; h < lista.képek.size(); ++h) {
        const Képtagok& k = lista.képek[h];
        jó[h] = k.kép != kizárt && !k.kötőjeles && k.betűszám >= b.minbetűszám && k.betűszám <= b.maxbetűszám;
    }
    const std::array<std::vector<int>, kTagszám>& tartók = b.szótagolva ? lista.szótagolva : lista.a_névben;
    std::vector<std::vector<Tag>> párok;
    for (int p = 0; p < kPárszám; ++p) {
        if (!b.párok[std::size_t(p)])
            continue;
        const Hosszpár pár = pár_bontás(betűpárok()[std::size_t(p)]);
        std::vector<Tag> tagok;
        for (const std::size_t tag : {std::size_t(2 * p), std::size_t(2 * p + 1)}) {
            Tag t{p, tag % 2 == 0 ? pár.felső : pár.alsó, {}};
            for (const int h : tartók[tag])
                if (jó[std::size_t(h)])
                    t.képek.push_back(lista.képek[std::size_t(h)].kép);
            if (!t.képek.empty())
                tagok.push_back(std::move(t));
        }
        if (!tagok.empty())
            párok.push_back(std::move(tagok));
    }
    return párok;
}

} // namespace

std::optional<HosszrövidFeladat> feladat_választás(const HosszrövidBeállítások& b, int előző)
{
    std::vector<std::vector<Tag>> párok = felhasználható_párok(b, előző);
    // A set where a single picture serves would otherwise end the game after
    // its first word.
    if (párok.empty() && előző >= 0)
        párok = felhasználható_párok(b, -1);
    const std::optional<int> p = játékkészlet::egyenletes(int(párok.size()));
    if (!p)
        return std::nullopt;
    const std::vector<Tag>& tagok = párok[std::size_t(*p)];
    const Tag& tag = tagok[std::size_t(*játékkészlet::egyenletes(int(tagok.size())))];

    HosszrövidFeladat f;
    f.kép = *játékkészlet::választás(tag.képek);
    f.pár = pár_bontás(betűpárok()[std::size_t(tag.pár)]);
    f.keresett = tag.betű;
    const Module_hasznos::képadat& r = képadatbázis[std::size_t(f.kép)];
    f.név = r[Module_hasznos::mező_név];
    f.szótagolt = r[Module_hasznos::mező_szótagolva];
    f.cellák = betűi(mutatott(r, b.szótagolva));
    std::vector<int> helyek;
    for (int i = 0; i < int(f.cellák.size()); ++i)
        if (f.cellák[i] == f.keresett)
            helyek.push_back(i);
    f.hézag = *játékkészlet::választás(helyek);
    return f;
}

bool helyes(const HosszrövidFeladat& f, bool alsó_választva)
{
    if (f.hézag < 0 || f.hézag >= int(f.cellák.size()))
        return false;
    QStringList szó = f.cellák;
    szó[f.hézag] = alsó_választva ? f.pár.alsó : f.pár.felső;
    const QString kirakott = szó.join(QString());
    return kirakott == f.név || kirakott == f.szótagolt;
}

Sorelrendezés betűk_elrendezése(const std::vector<int>& szélességek, int hézag, int felső_szélesség,
                                int alsó_szélesség, int közép)
{
    Sorelrendezés e;
    e.hézagszélesség = std::max(felső_szélesség, alsó_szélesség);
    for (int i = 0; i < int(szélességek.size()); ++i)
        e.szélesség += i == hézag ? e.hézagszélesség : szélességek[std::size_t(i)];
    int bal = int(std::lround(közép - e.szélesség / 2.0));
    for (int i = 0; i < int(szélességek.size()); ++i) {
        e.bal.push_back(bal);
        bal += i == hézag ? e.hézagszélesség : szélességek[std::size_t(i)];
    }
    return e;
}

void Csúszóoszlop::megfogás(int mutató)
{
    fogás_ = mutató - hézag_;
    fogva_ = true;
}

Csúszóoszlop::Lépés Csúszóoszlop::húzás(int mutató)
{
    if (!fogva_)
        return {};
    return mozgatás(mutató - fogás_);
}

Csúszóoszlop::Lépés Csúszóoszlop::mozgatás(int cél)
{
    cél = std::clamp(cél, sor_ - magasság_, sor_ + magasság_);
    Lépés l;
    if (cél == hézag_)
        return l;
    hézag_ = cél;
    l.mozdult = true;
    const bool alsó_benn = alsó_teteje() == sor_;
    l.alsó_kattan = alsó_benn && !alsó_helyén_;
    alsó_helyén_ = alsó_benn;
    const bool felső_benn = felső_teteje() == sor_;
    l.felső_kattan = felső_benn && !felső_helyén_;
    felső_helyén_ = felső_benn;
    return l;
}

bool Csúszóoszlop::kész() const
{
    const double határ = 0.85 * magasság_;
    return hézag_ > sor_ + határ || hézag_ < sor_ - határ;
}

} // namespace forgolin
