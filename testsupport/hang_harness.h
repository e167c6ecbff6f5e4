#pragma once

#include "shared/gamekit/jatek.h"

#include <QString>

namespace testsupport {

// Plays a game roughly, as a restless child and a busy adult would: opens it
// over the backdrop, asks for five new games, presses OK and then "Mégsem"
// in its settings, clicks every control and presses a burst of keys, then
// closes it. Question windows are answered with their own buttons. A game
// that hangs ends the whole test program after `másodperc` seconds with its
// name; one that crashes ends it too. Returns the number of modal windows
// that were answered.
int játékpróba(const játékkészlet::Játék& játék, const QString& név, int másodperc = 120);

} // namespace testsupport
