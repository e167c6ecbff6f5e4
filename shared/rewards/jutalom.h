#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class QColor;
class QIcon;
class QWidget;

namespace windows {
struct Profile;
}

// The reward countdown: how many congratulation panels are still to come
// before the drum kit and the drawing board are offered. Each collection's
// start-up sets it to `kJutalomKezdet`; the panel owns every other rule.
extern std::int16_t jutalom_visszaszámláló;

namespace jutalom {

inline constexpr std::int16_t kJutalomKezdet = 5;

// Where the two collections' panels and drum kits differ. The first
// collection's values are the defaults; the second collection's start-up
// installs `második()`.
struct Gyűjtemény {
    // The panel's own caption before styling.
    QString panelfelirat = QStringLiteral(":-)");
    // How long a panel stays when it counts, and when it offers the rewards.
    int számláló_panel_ms = 10000;
    int jutalom_panel_ms = 5000;
    // The first collection stores a countdown that went below zero as 0.
    bool negatív_nullára = true;
    // Scaling, styling and fitting of the panel and the drum kit.
    const windows::Profile* profil = nullptr;  // nullptr: the first collection's
    // The drum kit's timed message; nullptr: the first collection's.
    void (*időzített_üzenet)(const QString& szöveg, std::int16_t tized) = nullptr;

    static const Gyűjtemény& első();
    static const Gyűjtemény& második();
};

// The collection this program is; the start-up of the second collection
// sets it once (to `második()`, or to a copy of it with the collection's
// own profile, kept alive for the program's life).
const Gyűjtemény& gyűjtemény();
void gyűjtemény_beállítás(const Gyűjtemény& g);
const windows::Profile& profil();

// The thirty praises the panel draws from.
const QStringList& dicséretek();

// "egyet" .. "négyet" for 1 .. 4; empty for anything else.
QString visszaszámláló_szó(int érték);

// What a panel that has just opened shows.
struct Panelállapot {
    bool jutalom = false;       // both reward buttons offered
    QString visszaszámlálás;    // the countdown text; empty on a reward panel
    int bezárás_ms = 0;         // the panel's own closing time
};

// Lowers the countdown for a panel that opens and tells what it shows.
Panelállapot panel_nyitás(std::int16_t& számláló, const Gyűjtemény& g);

// A reward was chosen: the next rewards come after five panels again.
void jutalom_választás(std::int16_t& számláló);

// The jar-sorting game ended with no points: its own panel's step is given
// back, but never beyond four panels to go.
void üres_játék_visszalépés(std::int16_t& számláló);

} // namespace jutalom
