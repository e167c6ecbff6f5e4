#pragma once

#include "zendro/terkepesz/terkep.h"
#include "zendro/terkepesz/terkep_beallitasok.h"

#include <QString>
#include <vector>

// The rules of the street-map chase without a window: a new map with its
// actors, the car's presses with the coin count, and the tow trucks' steps.
namespace térképész {

struct Üldöző {
    int x = 0;
    int y = 0;
    int irány = 0;
    Pont hely() const { return {x, y}; }
    // A truck of a map built without the chase stays at (0, 0), off the
    // shown cells, and never moves.
    bool elhelyezve() const { return x > 0 && y > 0; }
};

// The four direction words, in their table order.
inline const QString kJobbra = QStringLiteral("Jobbra");
inline const QString kBalra = QStringLiteral("Balra");
inline const QString kFel = QStringLiteral("Fel");
inline const QString kLe = QStringLiteral("Le");

// Where a press leaves the car: it turns where it stands unless it faces
// that way already, and then steps one cell. Turning up or down keeps the
// family of the heading: 0, 1 and 5 go with right, 2, 3 and 4 with left.
struct Helyzet {
    int irány = 0;
    Pont hely;
    bool operator==(const Helyzet&) const = default;
};
Helyzet fordulás_vagy_lépés(const QString& szó, Helyzet most);

// The whole numbers the junction compares distances with: halves go to the
// even neighbour.
int kerekítés(double d);

class Játékmenet {
public:
    explicit Játékmenet(Véletlen véletlen = rnd::next);

    Térkép térkép;
    Pont kocsi;
    int kocsi_irány = 0;
    std::vector<Üldöző> üldözők;
    // The coins of the run: the score.
    int pénztárca = 0;

    enum class Térképállapot {
        kész,              // every actor in place
        üldözők_nélkül,    // no cell fitted the trucks: they stay off the map
        nincs,             // not even the cash desk found a place
    };
    // A new map of the settings' size, tried a few times over when its
    // actors find no place; the car stands on its start with a random
    // heading. The wallet keeps its coins.
    Térképállapot új_térkép(const TérképBeállítások& b);
    // The chase has come on for a map whose trucks were never placed: they
    // are placed now, away from the car. False when no cell fits them.
    bool üldözők_pótlása(int darab);
    bool van_üldöző() const;

    // Puts the car on a cell: the cell it leaves loses its coin, and a coin
    // on the new cell is counted (it stays there until the car leaves, so a
    // turn on the spot does not count it again). True when a coin counted.
    bool kocsi_mozgatás(int irány, Pont hova);

    struct Nyomás {
        enum class Fajta {
            semmi,   // off the shown map: nothing happens
            ház,     // into a house: nothing changes, not even the heading
            lépett,  // turned or stepped
        };
        Fajta fajta = Fajta::semmi;
        Pont honnan;        // the car's cell before the press
        bool érme = false;  // a coin was counted
        bool elkapták = false;
        bool kassza = false;
    };
    Nyomás irány_lépés(const QString& szó);

    // The free neighbours of a truck, up, down, left and right.
    int szabad_szomszédok(const Üldöző& t) const;
    double távolság_a_kocsitól(Pont p) const { return távolság(kocsi, p); }
    // Where a truck goes at a junction: two times in three the free
    // neighbour nearest the car, else a random way on that does not turn
    // back; up and down take their second look half of the time.
    int kereszteződés_irány(Üldöző& t);
    // One step of every truck in index order; true when a truck stands on
    // the car afterwards.
    bool üldözők_lépése();
    bool elkapva() const;

private:
    int húzás(int n) { return térkép.húzás(n); }
};

} // namespace térképész
