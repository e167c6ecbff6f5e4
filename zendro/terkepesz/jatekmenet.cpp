/*
 * Holds the rules of the game without any window: making a map, the car's presses and the trucks'
 * steps. `új_térkép` has to succeed first; after that `irány_lépés` and `üldözők_lépése` may
 * alternate freely, sharing the map, the car's cell and the list of trucks. Both end by asking
 * `elkapva`, so a catch is noticed whichever side moved.
 */
#include "zendro/terkepesz/jatekmenet.h"

#include <cmath>
#include <optional>

namespace térképész {

namespace {

// The loop counts from 0 up to and including this number, which makes six tries, the sixth with
// the looser rule.
constexpr int kPróbák = 5;

// Expects 0 to 3. `kereszteződés_irány` folds 4 and 5 into 0 and 2 beforehand, as 5 would give 3
// here.
int fordított(int irány) { return (irány % 4 + 2) % 4; }

} // namespace

// A press first turns the car and steps only if it already faces that way: facing 3, "Fel" gives 4
// on the same cell, and a second "Fel" takes 1 from y. Up is 0 or 4 and down is 2 or 5; 0, 1 and 5
// belong together, as do 2, 3 and 4, so turning between up and down stays within one group. An
// unknown word changes nothing.
Helyzet fordulás_vagy_lépés(const QString& szó, Helyzet most)
{
    int& h = most.irány;
    Pont& p = most.hely;
    if (szó == kJobbra) {
        if (h == 1)
            ++p.x;
        else
            h = 1;
    } else if (szó == kBalra) {
        if (h == 3)
            --p.x;
        else
            h = 3;
    } else if (szó == kFel) {
        if (h == 0 || h == 4)
            --p.y;
        else
            h = (h == 2 || h == 3) ? 4 : 0;
    } else if (szó == kLe) {
        if (h == 2 || h == 5)
            ++p.y;
        else
            h = (h == 0 || h == 1) ? 5 : 2;
    }
    return most;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int kerekítés(double d) { return int(std::nearbyint(d)); }

Játékmenet::Játékmenet(Véletlen véletlen) : térkép(std::move(véletlen)) {}

Játékmenet::Térképállapot Játékmenet::új_térkép(const TérképBeállítások& b)
{
    const int darab = std::clamp(b.üldözők_száma, 1, TérképBeállítások::kLegtöbbÜldöző);
    Térképállapot állapot = Térképállapot::nincs;
    // A map whose trucks found no place, kept in case no later try does
    // better: the child then drives it without trucks.
    std::optional<Térkép> csak_kocsival;
    for (int próba = 0; próba <= kPróbák && állapot != Térképállapot::kész; ++próba) {
        üldözők.assign(std::size_t(darab), Üldöző{});
        térkép.méretezés(b.térképméret);
        térkép.térkép_generálás();
        // The last try takes any two cells of one region, so that the child
        // always gets a map to drive on.
        if (!térkép.kassza_és_rajt(próba < kPróbák))
            continue;
        if (!b.üldözés) {
            állapot = Térképállapot::kész;
            break;
        }
        const std::vector<Pont> helyek = térkép.üldözőhelyek(darab, térkép.rajt());
        if (helyek.empty()) {
            csak_kocsival = térkép;
            continue;
        }
        for (std::size_t i = 0; i < helyek.size(); ++i)
            üldözők[i] = {helyek[i].x, helyek[i].y, húzás(4)};
        állapot = Térképállapot::kész;
    }
    // By now `térkép` may hold a later try that failed, so the kept map is put back.
    if (állapot != Térképállapot::kész && csak_kocsival) {
        térkép = *csak_kocsival;
        üldözők.assign(std::size_t(darab), Üldöző{});
        állapot = Térképállapot::üldözők_nélkül;
    }
    kocsi = {};
    if (állapot == Térképállapot::nincs) {
        üldözők.assign(std::size_t(darab), Üldöző{});
        return állapot;
    }
    térkép.keret();
    // With the car already on the start, the move below turns that cell into road before testing
    // it, so no coin is counted there.
    kocsi = térkép.rajt();
    kocsi_mozgatás(húzás(kIrányok), térkép.rajt());
    return állapot;
}

bool Játékmenet::van_üldöző() const
{
    for (const Üldöző& t : üldözők)
        if (t.elhelyezve())
            return true;
    return false;
}

// Places trucks around the car's present cell, not the start, while a map is being played. On
// failure the old list stays untouched.
bool Játékmenet::üldözők_pótlása(int darab)
{
    if (kocsi.x <= 0 || kocsi.y <= 0)
        return false;
    const std::vector<Pont> helyek = térkép.üldözőhelyek(std::clamp(darab, 1, 6), kocsi);
    if (helyek.empty())
        return false;
    üldözők.assign(helyek.size(), Üldöző{});
    for (std::size_t i = 0; i < helyek.size(); ++i)
        üldözők[i] = {helyek[i].x, helyek[i].y, húzás(4)};
    return true;
}

bool Játékmenet::kocsi_mozgatás(int irány, Pont hova)
{
    // The cell is cleared before the coin test. A turn on a coin's cell has the same source and
    // target, so the coin is not counted twice.
    if (kocsi.x > 0 && kocsi.y > 0)
        térkép.mező_be(kocsi.x, kocsi.y, kÚt);
    // The second remainder is for negative directions: -1 becomes `kIrányok` - 1.
    kocsi_irány = ((irány % kIrányok) + kIrányok) % kIrányok;
    kocsi = hova;
    if (térkép.mező(hova.x, hova.y) != kÉrme)
        return false;
    ++pénztárca;
    return true;
}

Játékmenet::Nyomás Játékmenet::irány_lépés(const QString& szó)
{
    Nyomás ny;
    ny.honnan = kocsi;
    const Helyzet új = fordulás_vagy_lépés(szó, {kocsi_irány, kocsi});
    if (!térkép.látható(új.hely.x, új.hely.y))
        return ny;
    if (térkép.ház(új.hely)) {
        ny.fajta = Nyomás::Fajta::ház;
        return ny;
    }
    ny.fajta = Nyomás::Fajta::lépett;
    ny.érme = kocsi_mozgatás(új.irány, új.hely);
    ny.elkapták = elkapva();
    // A catch goes before the cash desk, so one press never reports both.
    ny.kassza = !ny.elkapták && térkép.mező(kocsi.x, kocsi.y) == kKassza;
    return ny;
}

// The result decides the truck's behaviour: 0 boxed in, 1 dead end, 2 street or corner, 3 or 4
// crossing. The cell it came from counts too.
int Játékmenet::szabad_szomszédok(const Üldöző& t) const
{
    int n = 0;
    for (int i = 0; i < 4; ++i) {
        const Pont q = előre(t.hely(), i);
        if (q.x >= 0 && q.y >= 0 && !térkép.ház(q))
            ++n;
    }
    return n;
}

int Játékmenet::kereszteződés_irány(Üldöző& t)
{
    if (t.irány == 4)
        t.irány = 0;
    else if (t.irány == 5)
        t.irány = 2;
    int választás = t.irány;
    // Two times out of three the truck heads for the car, otherwise it takes a random street.
    if (húzás(3) != 0) {
        // A later neighbour wins only when it is nearer than the earlier
        // winner's distance taken to a whole number.
        int legjobb = 200000000;
        for (int i = 0; i < 4; ++i) {
            const Pont c = előre(t.hely(), i);
            const double d = térkép.ház(c) ? 999999.0 : távolság_a_kocsitól(c);
            if (d < legjobb) {
                // Rounding can favour a later neighbour: 2.6 is kept as 3, so a following 2.8
                // wins, while after 2.4, kept as 2, a 2.2 loses.
                legjobb = kerekítés(d);
                választás = i;
            }
        }
    } else {
        std::vector<int> utak;
        for (int i = 0; i < 4; ++i)
            if (i != fordított(t.irány) && !térkép.ház(előre(t.hely(), i)))
                utak.push_back(i);
        if (!utak.empty())
            választás = utak[std::size_t(húzás(int(utak.size())))];
    }
    // Up and down each have two directions; a draw picks which one the truck shows.
    if ((választás == 0 || választás == 2) && húzás(2) == 1)
        választás = választás == 0 ? 4 : 5;
    return választás;
}

bool Játékmenet::üldözők_lépése()
{
    for (std::size_t i = 0; i < üldözők.size(); ++i) {
        Üldöző& t = üldözők[i];
        if (!t.elhelyezve())
            continue;
        const int n = szabad_szomszédok(t);
        // Boxed in by houses: the truck waits where it is, facing as it did.
        if (n == 0)
            continue;
        int h = t.irány;
        if (n >= 3) {
            h = kereszteződés_irány(t);
        } else if (n == 1) {
            std::vector<int> ki;
            for (int k = 0; k < kIrányok; ++k)
                if (!térkép.ház(előre(t.hely(), k)))
                    ki.push_back(k);
            h = ki[std::size_t(húzás(int(ki.size())))];
        } else if (térkép.ház(előre(t.hely(), h))) {
            const Pont most = lépésvektor(h);
            for (int k = 0; k < kIrányok; ++k) {
                // Only a turn to the side passes: heading (1, 0), v.x must not be -1 and v.y must
                // not be 0, which rules out going back and straight on.
                const Pont v = lépésvektor(k);
                if (v.x != -most.x && v.y != -most.y && !térkép.ház(előre(t.hely(), k))) {
                    h = k;
                    break;
                }
            }
        }
        t.irány = h;
        const Pont cél = előre(t.hely(), h);
        if (térkép.ház(cél))
            continue;
        // Trucks earlier in the list have already moved, so their new cells count. A truck that
        // finds its target taken has turned but stays where it is.
        bool foglalt = false;
        for (std::size_t j = 0; j < i; ++j)
            foglalt = foglalt || üldözők[j].hely() == cél;
        if (!foglalt) {
            t.x = cél.x;
            t.y = cél.y;
        }
    }
    return elkapva();
}

bool Játékmenet::elkapva() const
{
    for (const Üldöző& t : üldözők)
        if (t.elhelyezve() && t.hely() == kocsi)
            return true;
    return false;
}

} // namespace térképész
