/*
 * Chooses the word-finding task and moves the choice between the word labels. feladatkép decides
 * whether a picture qualifies, and feladat_készítés draws one of those pictures and then one of
 * its fitting tokens. Both take the tokens from céltokenek, so the test and the draw follow the
 * same rule.
 */
#include "zendro/szokereso/szokereses.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <vector>

namespace zendro::szókereső {

namespace {

mondat igaz_mondat(int kép)
{
    mondat m;
    m.value(Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz]);
    return m;
}

std::vector<int> céltokenek(const mondat& m, const Beállítások& b)
{
    std::vector<int> számok;
    for (int t = 1; t <= m.szavakszáma(); ++t)
        if (célszó(m.szó(t), b))
            számok.push_back(t);
    return számok;
}

} // namespace

int betűszám(const QString& token)
{
    trimla t;
    t.value(token);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

bool írásjel(const QString& felirat) { return QStringLiteral(",.!?").contains(felirat); }

bool célszó(const QString& token, const Beállítások& b)
{
    const int n = betűszám(token);
    return n >= b.szóbetűmin && n <= b.szóbetűmax;
}

bool feladatkép(int kép, const Beállítások& b)
{
    if (Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz].isEmpty())
        return false;
    const mondat m = igaz_mondat(kép);
    return m.szavak_száma_írásjelek_nélkül() <= b.szavakszáma && !céltokenek(m, b).empty();
}

std::optional<Feladat> feladat_készítés(const Beállítások& b)
{
    const std::optional<int> kép = játékkészlet::véletlen_kép([&](int i) { return feladatkép(i, b); });
    if (!kép)
        return std::nullopt;
    Feladat f;
    f.kép = *kép;
    f.m = igaz_mondat(*kép);
    // The dereference relies on feladatkép having accepted this picture under the same settings,
    // so the list holds at least one token.
    f.cél = *játékkészlet::választás(céltokenek(f.m, b));
    return f;
}

int lépés(const QStringList& feliratok, int i, int irány)
{
    const int n = int(feliratok.size());
    // A sentence of marks alone would send the walk round for ever.
    for (int k = 0; k < n; ++k) {
        // From -1 a step left gives -2, which wraps to the last label, and a step right gives 0,
        // the first.
        i += irány;
        if (i < 0)
            i = n - 1;
        else if (i >= n)
            i = 0;
        if (!írásjel(feliratok[i]))
            return i;
    }
    return -1;
}

} // namespace zendro::szókereső
