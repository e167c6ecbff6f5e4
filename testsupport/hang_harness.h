#pragma once

#include "shared/gamekit/jatek.h"
#include "testsupport/layout_guard.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace testsupport {

// Plays a game roughly, as a restless child and a busy adult would: opens it
// over the backdrop, asks for five new games, presses OK and then "Mégsem"
// in its settings, clicks every control and presses a burst of keys, then
// closes it. Question windows are answered with their own buttons. A game
// that hangs ends the whole test program after `másodperc` seconds with its
// name; one that crashes ends it too. Returns the number of modal windows
// that were answered.
int játékpróba(const játékkészlet::Játék& játék, const QString& név, int másodperc = 120);

// Opens the game over the backdrop and calls `vizsgálat` with its window once
// it stands, then opens its settings ("Beállítások" in its menus) and calls
// it with that dialog too, and with every message on the way, leaving each
// with its own "Mégsem" (or what else says no) and then closing the game.
// `beállításokkal`, when given, learns whether the menus offer settings.
// Each of `állapotok` takes the game's window on from the state before
// (another task, other settings), and `vizsgálat` sees it again after each.
using Játékállapot = std::function<void(QWidget& ablak)>;
void játék_ablakai(const játékkészlet::Játék& játék, const std::function<void(QWidget& ablak)>& vizsgálat,
                   bool* beállításokkal = nullptr, const QList<Játékállapot>& állapotok = {});

// Every settings dialog of the game that has no close box, closed as a
// window manager's close request (openbox draws a × all the same) closes
// it: as "Mégsem", the dialog goes and its file stays as it was. Reports
// what fails; true where the game has such a dialog.
bool kezelő_bezárása_mégsem(const játékkészlet::Játék& játék);

// Every settings dialog of the game, as a new user meets it (nothing stored
// yet), is changed and then left without OK: by "Mégsem", by Esc where Esc
// presses "Mégsem", and by a window manager's close request. Each time the
// next opening must show what the first one showed (so the game kept its
// values too), and no settings file is written. Reports what fails; returns
// the ways that left the dialog ("Mégsem", "Esc", "×"), empty where the
// game offers no such dialog.
QStringList mégsem_visszaadja(const játékkészlet::Játék& játék);

// A window as a window manager treats it: its caption bar asks for no
// minimise or maximise button, and minimised by the desktop all the same it
// comes straight back. Reports what fails.
void elérhető_marad(QWidget& ablak);

// The overlaps and cuts a window of a game means to have, given the window
// (the game's own or its settings dialog) once it stands.
using Elrendezéskivételek = std::function<LayoutExceptions(const QWidget& ablak)>;

struct Elrendezéslelet {
    QStringList ablakok;  // the windows looked at, by caption
    bool beállításokkal = false;  // the game's menus offer its settings
    QList<LayoutFinding> leletek;
};

// Opens the game over the backdrop and looks at its window with the layout
// guard, and again in each of `állapotok` in turn, then opens its settings
// ("Beállítások" in its menus) and looks at that dialog too, leaving it with
// "Mégsem". A message the game puts up on the way is looked at and answered
// as well.
Elrendezéslelet játék_elrendezése(const játékkészlet::Játék& játék, const Elrendezéskivételek& kivételek = {},
                                  const QList<Játékállapot>& állapotok = {});

} // namespace testsupport
