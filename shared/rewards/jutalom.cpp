/*
 * Keeps the reward countdown and the settings of the collection the program runs as. A panel that
 * opens passes the counter to `panel_nyitás`, which lowers it and decides between countdown text
 * and reward offer; `jutalom_választás` starts the count again and `üres_játék_visszalépés` gives
 * one step back. These three work on the counter they are handed, while the settings are reached
 * through a single replaceable pointer behind `gyűjtemény`.
 */
#include "shared/rewards/jutalom.h"

#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/profile.h"

#include <algorithm>

// Starting from 5, four panels announce 4, 3, 2 and 1 more, and the fifth reaches 0 and offers the
// rewards.
std::int16_t jutalom_visszaszámláló = jutalom::kJutalomKezdet;

namespace jutalom {

namespace {

// Binds the second collection's profile, so that the call fits the two-argument function pointer
// in `Gyűjtemény`.
void második_üzenet(const QString& szöveg, std::int16_t tized)
{
    Module_hasznos::időzített_üzenet(szöveg, tized, windows::Profile::secondCollection());
}

// Returns the pointer itself by reference so that `gyűjtemény_beállítás` can replace it. Being set
// up on first use, it does not depend on the initialisation order of other sources.
const Gyűjtemény*& jelenlegi()
{
    static const Gyűjtemény* g = &Gyűjtemény::első();
    return g;
}

} // namespace

const Gyűjtemény& Gyűjtemény::első()
{
    static const Gyűjtemény g;
    return g;
}

const Gyűjtemény& Gyűjtemény::második()
{
    // The second collection leaves a counting panel up for the shorter
    // time and a reward panel for the longer one, keeps a negative count as
    // it is, and adds no reference caption to "Forgolin".
    static const Gyűjtemény g = [] {
        Gyűjtemény m;
        m.profil = &windows::Profile::secondCollection();
        m.panelfelirat = QStringLiteral("Forgolin");
        m.számláló_panel_ms = 5000;
        m.jutalom_panel_ms = 10000;
        m.negatív_nullára = false;
        m.időzített_üzenet = &második_üzenet;
        return m;
    }();
    return g;
}

const Gyűjtemény& gyűjtemény()
{
    return *jelenlegi();
}

// Stores the address, not a copy: a temporary must not be passed, and later changes to `g` take
// effect at once.
void gyűjtemény_beállítás(const Gyűjtemény& g)
{
    jelenlegi() = &g;
}

const windows::Profile& profil()
{
    const windows::Profile* p = gyűjtemény().profil;
    return p ? *p : windows::Profile::firstCollection();
}

// The panel draws an index from the list's size, so praises can be added or removed freely as long
// as one remains.
const QStringList& dicséretek()
{
    static const QStringList lista = {
        QStringLiteral("Gratulálok!"),
        QStringLiteral("Nagyszerű!"),
        QStringLiteral("Fantasztikus!"),
        QStringLiteral("Ez igen!"),
        QStringLiteral("Hihetetlen!!!"),
        QStringLiteral("Nagyon jó vagy!"),
        QStringLiteral("Ügyes vagy!"),
        QStringLiteral("Elképesztő, hogy milyen ügyes vagy!"),
        QStringLiteral("Megcsináltad!!!"),
        QStringLiteral("Hurrá!"),
        QStringLiteral("Hajrá!!!"),
        QStringLiteral("Nagyon ügyes vagy!"),
        QStringLiteral("Klassz!"),
        QStringLiteral("Így tovább!"),
        QStringLiteral("Ne mondd, hogy még nem csináltad!"),
        QStringLiteral("Dicséretet érdemelsz!"),
        QStringLiteral("Dicsőség neked!"),
        QStringLiteral("Ha így folytatod, te leszel a legjobb!"),
        QStringLiteral("Igen! Folytasd!"),
        QStringLiteral("Kitűnő!"),
        QStringLiteral("Tiéd minden elismerésem!"),
        QStringLiteral("Rendben!"),
        QStringLiteral("Sikerült!"),
        QStringLiteral("Teljes siker!"),
        QStringLiteral("Éljen! Éljen!"),
        QStringLiteral("Győzelem!"),
        QStringLiteral("Tiéd az aranyérem!"),
        QStringLiteral("Te vagy a győztes!"),
        QStringLiteral("Dübörögjön tapsvihar a tiszteletedre!"),
        QStringLiteral("Virágeső hulljon lábad elé!"),
    };
    return lista;
}

// The words are in the object case because they are set into "Még ... játszunk".
QString visszaszámláló_szó(int érték)
{
    switch (érték) {
    case 1: return QStringLiteral("egyet");
    case 2: return QStringLiteral("kettőt");
    case 3: return QStringLiteral("hármat");
    case 4: return QStringLiteral("négyet");
    default: return QString();
    }
}

// A count of 5 becomes 4 and gives "Még négyet játszunk"; a count of 1 becomes 0 and gives the
// reward panel. While no reward is chosen, each further panel offers the rewards again, since the
// count stays at or below zero.
Panelállapot panel_nyitás(std::int16_t& számláló, const Gyűjtemény& g)
{
    // The count cannot wrap: a second collection that never chooses a reward
    // only goes further below zero, and stops at the type's floor.
    if (számláló > INT16_MIN)
        --számláló;
    Panelállapot á;
    if (számláló > 0) {
        const QString szó = visszaszámláló_szó(számláló);
        // A count above five (set by hand) has no word; it still counts.
        á.visszaszámlálás = QStringLiteral("Még ") + (szó.isEmpty() ? QString::number(számláló) : szó)
                            + QStringLiteral(" játszunk, aztán dobolunk vagy rajzolunk!!!");
        á.bezárás_ms = g.számláló_panel_ms;
    } else {
        á.jutalom = true;
        // With the flag set, a step from 0 to -1 is stored as 0 again; otherwise the negative
        // count remains. The offer is the same either way.
        if (g.negatív_nullára && számláló < 0)
            számláló = 0;
        á.bezárás_ms = g.jutalom_panel_ms;
    }
    return á;
}

void jutalom_választás(std::int16_t& számláló)
{
    számláló = kJutalomKezdet;
}

void üres_játék_visszalépés(std::int16_t& számláló)
{
    // The sum is computed as `int`, so it cannot overflow before the cap: 2 becomes 3, while 4
    // stays 4.
    számláló = static_cast<std::int16_t>(std::min(számláló + 1, kJutalomKezdet - 1));
}

} // namespace jutalom
