#pragma once

#include <QByteArrayList>
#include <QString>
#include <Qt>
#include <functional>
#include <qwindowdefs.h>

class QObject;
class QWidget;
class QWindow;

// The buttons on a window's caption bar, and keeping a window the child
// cannot minimise on the screen. The games and their dialogs have no
// minimise or maximise button: a game that vanished would leave the child
// before a black full-screen backdrop with nothing to click.
namespace windows {

struct CaptionButtons {
    bool minimise = false;
    bool maximise = false;
    bool close = false;
    bool operator==(const CaptionButtons&) const = default;
};

// Whether the window has a caption bar at all.
bool hasCaptionBar(Qt::WindowFlags flags);

// The caption buttons the flags ask the window manager for, as the X11
// platform passes them on: chosen hints (CustomizeWindowHint) name exactly
// the buttons wanted; without them, flags that name none of the three leave
// all of them to the manager.
CaptionButtons captionButtons(Qt::WindowFlags flags);

// Window types announced to the manager ahead of the toolkit's own. Openbox
// reads none of the Motif hints that take minimising and maximising away (it
// keeps every button whatever a window asks); it draws neither button only
// for a toolbar, which it otherwise treats as it treats the dialogs and tool
// windows, focus and keys included. Other managers honour the Motif hints
// and are told nothing more.
QByteArrayList extraWindowTypes(const QString& windowManager, Qt::WindowFlags flags);

// Restores a minimised window and brings it to the front with the focus,
// onto the desktop in view when the manager put it on another one, and on
// the screen again where the manager left it hidden.
void bringForward(QWidget& window);

// From the call on, for as long as the window lives: while it is shown it
// stands on every virtual desktop (asked for by number and as sticky, which
// is all some managers take), and a manager that puts it on one (a key
// that sends the active window to the next desktop) is asked at once to
// put it back on all. Returns what keeps it so, a child of the window:
// deleting it leaves the window to the manager again. Null off X11.
QObject* keepOnEveryDesktop(QWidget& window);

// Whether the manager keeps the window on every virtual desktop.
bool onEveryDesktop(const QWidget& window);

// A window standing on every desktop goes to the desktop in view alone.
void leaveEveryDesktop(QWidget& window);

// From the call on, for as long as the returned object lives (a child of
// `holder`): once a manager has raised, lowered or activated windows, the
// windows `bottom` names (bottom first) and the program's other modal
// windows over them, in the order they stand, are in that order again, with
// no other program's window between them but over the lowest, the top one
// with the keys; only while one of them is the active window, so that
// nothing of the program's comes over the window the user chose. Null off
// X11.
QObject* keepInOrder(QWidget& holder, std::function<QWidgetList()> bottom);

// On X11 the toolkit holds back its request to activate a modal window
// shown (and any other asked for meanwhile) until it has read that the
// window is mapped, which it reads only in the event loop: the request then
// reaches the manager after the windows shown in the meantime are mapped,
// and a manager that names a window active as it maps it (IceWM, JWM) names
// `held` active after them, a manager's Alt+Tab begun then stepping onto
// it. Called as `over` is about to be mapped over `held`, `over` shown
// already (its toolkit window's show event): runs what the program had
// queued (no user input, no timer) until the toolkit has read `held` mapped
// and sent that request, at most `mostMs`; a close of `over` asked for
// meanwhile is carried out once the event loop is back. Nothing off X11, or
// where `held` is on the screen already, or under a manager that does not
// name windows active as it maps them.
void letHeldActivationGoFirst(QWindow& held, QWidget& over, int mostMs);

// Announces a window of a game (the game, the backdrop, a window over the
// game) with the types the running manager's profile names for them,
// ahead of the toolkit's own (see ManagerProfile::gameWindowTypes). Called
// before each mapping (its show event), when the manager reads them.
void announceAsGameWindow(QWidget& window);

// From the call on, for as long as the returned object lives (a child of
// `holder`): a game holds the screen, and the windows the desktop minimises
// come back (see keepWindowsWithinReach).
QObject* holdTheScreen(QObject& holder);

// Marks the window as one that neither a task bar nor a pager nor a
// manager's Alt+Tab lists: it is a part of another window. Called before
// each mapping (its show event): a manager drops the marks when the window
// is hidden. Under a manager that reads only its own options (IceWM) the
// window gets a resource name of its own, which the manager is told to
// leave out of its Alt+Tab; where the manager's
// profile says so (xfwm4, which lists every modal window; IceWM), a modal
// one is no longer called modal to the manager (it still blocks the
// program's other windows).
void keepOutOfWindowLists(QWidget& window);

// From the first call on, for the whole program: every window without a
// minimise button is announced to the window manager so that it draws none,
// and, while a game holds the screen (see holdTheScreen), one that a
// manager minimises all the same (a key of its own, a taskbar's menu,
// showing the desktop) comes straight back. With no game on, such a window
// is the user's to hide as any other program's: showing the desktop hides
// it, and one the manager minimises on its way back from the desktop stays
// so, listed, until the user picks it; one out of the task bar that belongs
// to no other window, which nothing would lead back to, comes back all the
// same. One it rolls up
// to its caption bar unrolls; one it leaves unmapped while its state says
// shown (once the desktop is no longer shown) is shown again. Each comes
// back in its place: under the windows that stood over it, a window blocked
// by a modal one under the modal windows, and the window the user went to
// keeps the focus: a window coming back takes it only while no other
// program's window has it. A window the manager leaves on the screen while
// it shows the desktop keeps the keyboard. Minimising the program itself
// asks for (a window state it was started with) is left alone. A message
// shown while no other window of the program is is listed on its own (see
// keepMessagesListed).
void keepWindowsWithinReach();

// A program's main window (or the window standing in for it), built as a
// dialog or a tool window, is shown as an ordinary top-level window: of the
// normal type, belonging to no other window. A dialog or a tool window that
// belongs to no window is announced as belonging to the whole program: a
// manager may keep it above every other window of the program, so that a
// window opened from it never comes to the front, and some managers list
// it nowhere, neither in the task bar nor in Alt+Tab. Nor is it announced
// as a toolbar to openbox: a main window without a minimise button says so
// only through the buttons it asks for. Call it before the window shows;
// the window keeps its other hints.
void showAsMainWindow(QWidget& window);

// Set on a program's main window, and on a window shown as one of its own
// (see keepMessagesListed): the manager reads its type as it is.
inline constexpr char kMainWindowProperty[] = "ozvelMainWindow";

// Tests: leave out the extra window types, so that a manager that can
// minimise the window shows the window coming back.
void setExtraWindowTypesEnabled(bool enabled);

// The name the running window manager gives itself ("Openbox"); empty off
// X11 or without a manager.
QString windowManagerName();

} // namespace windows
