#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/windows/single_window.h"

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
    // A game with settings has their item in "Fájl"; none when empty. It
    // stands first, or after the new-game item where the game has it so.
    QString beállítások;
    QKeySequence beállítások_billentyű;
    std::function<void()> beállítások_kezelő;
    bool beállítások_új_játék_után = false;
    // Empty for a game without a new-game item.
    QString új_játék = QStringLiteral("Új játék");
    QKeySequence új_játék_billentyű;
    QString kilép = QStringLiteral("Kilép");
    // Runs before "Kilép" closes the window: games whose settings dialog is
    // unloaded by "Kilép" alone, not by the close box.
    std::function<void()> kilépéskor;
    // The help item is "&Súgó" followed by this many blanks.
    int súgó_szóközök = 0;
    QString súgóoldal;
};

// The menu of a game without a new-game item: "&Beállítások" shows its
// settings dialog `Beáll`, and only "&Kilép" unloads it, so that after the
// close box the next opening keeps the values the dialog holds.
template <class Beáll>
Játékmenü beállításos_menü(const QString& súgóoldal, int súgó_szóközök)
{
    Játékmenü menü;
    menü.beállítások = QStringLiteral("&Beállítások");
    menü.beállítások_kezelő = [] { windows::window<Beáll>().megjelenítés(); };
    menü.új_játék.clear();
    menü.kilép = QStringLiteral("&Kilép");
    menü.kilépéskor = [] { windows::unload<Beáll>(); };
    menü.súgó_szóközök = súgó_szóközök;
    menü.súgóoldal = súgóoldal;
    return menü;
}

// Fills `fájl` and `súgó` of `ablak` and puts them on its menu bar.
void játékmenü(játékkészlet::Játékablak& ablak, QMenu& fájl, QMenu& súgó, const Játékmenü& menü,
               std::function<void()> új_játék);

// The opening of a picture game once its controls stand: scaled with its
// menu bar to `arány` of the screen, styled, its task caption `feladat`
// fitted. The game then builds its first task.
void megnyitás(játékkészlet::Játékablak& ablak, QLabel& feladat, double arány = 0.95);

} // namespace forgolin
