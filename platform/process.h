#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

// Starting a sibling program, as the family's programs start each other.
namespace process {

enum class Show { Normal, Minimized, Maximized };

struct WindowState {
    Show show = Show::Normal;
    bool focus = true;
};

// "normal,focus", "minimized,nofocus", ...: how the state travels in the
// environment variable OZVEL_WINDOW_STATE.
QString encode(WindowState state);
WindowState decode(const QString& text);

// The executable that stands for a Windows program name under a data root:
// "zizava.exe" is the file "zizava" in the data root's programs folder;
// "sandur\sanduró.exe", named with its own folder, is "sandur/sanduró"
// under the data root.
QString executableFor(const QString& dataRoot, const QString& windowsName);

// Starts a program without waiting for it. The arguments go to it as they
// are, one by one, never through a shell. False when it is missing or could
// not be started.
bool start(const QString& executable, const QStringList& arguments, WindowState state = {});
bool startSibling(const QString& dataRoot, const QString& windowsName,
                  const QStringList& arguments, WindowState state = {});

// The state this program was asked to show its first window in, taken once.
// Later calls (later windows) get the normal state.
WindowState takeRequestedState();
// The same, but nothing when the starter sent no state: a window with a
// state of its own keeps it then.
std::optional<WindowState> takeSentState();

// Gives the program's first window the state its starter asked for;
// call it before the window is shown.
void applyRequestedState(QWidget* window);
void applyState(QWidget* window, WindowState state);

// For timing the start-up: under OZVEL_EXIT_WHEN_SHOWN the program ends once
// `window`'s first paint has returned and the X server has taken the drawing
// (on the xcb platform), with nothing of the shutdown; with
// OZVEL_SHOWN_CLOCK_FILE it first writes that moment there, in nanoseconds
// of CLOCK_MONOTONIC. Call it before the window is shown; without the
// variable it does nothing.
void exitWhenShown(QWidget* window);

// Work that keeps something for the next start and may still run when the
// window is shown (a cache written once the window has its pictures): the
// end exitWhenShown makes waits for it, after the clock is read, as the
// program's own end does. Else every timed start cut it off, and the next
// one found nothing kept: never the start a user has after the first.
// `wait` returns once that work is done; it is called on the window thread,
// and only under OZVEL_EXIT_WHEN_SHOWN.
void awaitBeforeShownExit(std::function<void()> wait);

} // namespace process
