#pragma once

class QWindow;

namespace windows {

// Gives a window the window it belongs to (its transient parent, which the
// manager keeps it above and moves it with), refusing an owner that already
// belongs to the window, however many windows apart: Qt walks a window's
// owners up to the top whenever it asks whether a modal window blocks it,
// and a loop among them would hang the program for good. Whether it was
// given; null takes the owner away and is always given.
bool setOwner(QWindow& window, QWindow* owner);

// Whether `window` is `owner` or stands somewhere above it in the chain of
// owners that starts at `owner`. Ends on a chain that loops, too.
bool ownsThroughChain(const QWindow& window, const QWindow* owner);

} // namespace windows
