#pragma once

class QDialog;

namespace windows {

// Shows a program's main window built as a dialog (or the window standing
// in for it while the main window is hidden) as an ordinary top-level window
// (see showAsMainWindow), and returns once it is done (accepted, rejected,
// closed or hidden by the program) with its result, as QDialog::exec does;
// but unlike exec, it does not show the window modally: a modal window is
// announced as a dialog of the whole program, which some managers list
// nowhere. A game over it blocks it all the same, being modal itself.
int runAsMainWindow(QDialog& window);

// The property a window carries while runAsMainWindow waits on it: the
// depth of the wait (1 for the outermost), so that tests can drive it as
// they drive modal windows.
inline constexpr char kWaitedOnProperty[] = "ozvelMainWindowWaitedOn";

} // namespace windows
