#pragma once

#include "shared/gamekit/jatekablak.h"

#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <functional>

namespace forgolin {

// The frame of the collection's picture games. The menu bar: "Fájl" with the new-game
// item (and the settings item of a game that has one), a separator and "Kilép" (closing the window), and "&Súgó" with its
// one item, F1, opening the game's help page. Captions and the new-game
// shortcut differ from game to game, blanks and all.
struct Játékmenü {
    QString új_játék = QStringLiteral("Új játék");
    QKeySequence új_játék_billentyű;
    // The help item is "&Súgó" followed by this many blanks.
    int súgó_szóközök = 0;
    QString súgóoldal;
    QString kilépés = QStringLiteral("Kilép");
    // The item that shows the game's settings dialog, after the new game's;
    // none while `beállítások` is empty.
    QString beállítások_felirat;
    QKeySequence beállítások_billentyű;
    std::function<void()> beállítások;
};

// Fills `fájl` and `súgó` of `ablak` and puts them on its menu bar.
void játékmenü(játékkészlet::Játékablak& ablak, QMenu& fájl, QMenu& súgó, const Játékmenü& menü,
               std::function<void()> új_játék);

// The opening of a picture game once its controls stand: scaled with its
// menu bar to `arány` of the screen, styled, its task caption `feladat`
// fitted. The game then builds its first task.
void megnyitás(játékkészlet::Játékablak& ablak, QLabel& feladat, double arány = 0.95);

} // namespace forgolin
