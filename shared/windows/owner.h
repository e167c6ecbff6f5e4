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

// From the first call on, for the whole program: a window with a caption bar
// built to belong to another (a message, a dialog), shown while none of the
// program's other windows is on the screen (its main window not shown yet,
// hidden or minimised), is shown as an ordinary top-level window of its own:
// no owner, the normal type, its own task-bar entry, the program's icon. A
// manager keeps a window that belongs to a hidden one, or to the whole
// program, out of its lists (JWM): once covered, nothing would bring it
// back. Shown again beside the program's other windows, it belongs to its
// owner again.
void keepMessagesListed();

} // namespace windows
