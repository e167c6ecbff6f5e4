#pragma once

#include "shared/gamekit/jatekablak.h"

#include <QKeySequence>
#include <QMenu>
#include <QString>
#include <functional>

namespace forgolin {

// The menu bar of the collection's picture games: "Fájl" with the new-game
// item, a separator and "Kilép" (closing the window), and "&Súgó" with its
// one item, F1, opening the game's help page. Captions and the new-game
// shortcut differ from game to game, blanks and all.
struct Játékmenü {
    QString új_játék = QStringLiteral("Új játék");
    QKeySequence új_játék_billentyű;
    // The help item is "&Súgó" followed by this many blanks.
    int súgó_szóközök = 0;
    QString súgóoldal;
};

// Fills `fájl` and `súgó` of `ablak` and puts them on its menu bar.
void játékmenü(játékkészlet::Játékablak& ablak, QMenu& fájl, QMenu& súgó, const Játékmenü& menü,
               std::function<void()> új_játék);

} // namespace forgolin
