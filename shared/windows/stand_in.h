#pragma once

class QObject;
class QWidget;

namespace windows {

// From the call on, for as long as the returned object lives (a child of
// `standIn`): `standIn`, a window that blocks `standsFor` (a game over the
// main window it was opened from), stands for the program in the managers'
// window lists: a task bar, a pager and Alt+Tab list it, and `standsFor`
// is out of them, as an owner's task-bar button stands for its modal
// dialog elsewhere. Listed, the blocked window was where the managers'
// Alt+Tab went first from the window blocking it (xfwm4, IceWM, Fluxbox),
// or where a task bar's button led, and the program handed the keys
// straight back: no single Alt+Tab left the game. The states `standsFor`
// had before are the caller's to give back (see restoreManagerStates).
// Null off X11.
QObject* standInWindowLists(QWidget& standIn, QWidget* standsFor);

} // namespace windows
