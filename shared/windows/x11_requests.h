#pragma once

// The X11 readings and requests the keepers of the program's windows share:
// properties of the windows and the root, and the requests a pager or a
// task bar would send the window manager. Only where the program runs on
// X11 (the xcb platform); elsewhere xcbConnection is absent altogether.
#ifdef OZVEL_HAVE_XCB

#include <QByteArrayList>
#include <cstdint>
#include <initializer_list>
#include <vector>
#include <xcb/xcb.h>

class QWidget;

namespace windows {

// The connection of the xcb platform; null on any other (the offscreen one
// may answer for X11 too, with no connection behind it).
xcb_connection_t* xcbConnection();

// An atom stays the same for the server's whole life: each name is asked
// for once, not at every window shown.
xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name);

// The 32-bit items of a window's property, empty when it has none.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type);

xcb_window_t rootOf(xcb_connection_t* c);

// Announces the extra types ahead of those the toolkit set: the manager reads
// the first type it knows. Done before the window is mapped, which is when a
// manager reads the types.
void announceTypes(QWidget& window, const QByteArrayList& extra);

// Takes a window out of its program's window group. A manager keeps a
// program's dialogs and toolbars without a parent above every window of
// their group: a window the user must be able to bring over them (a web
// window opened from the dictionary) belongs to none.
void leaveWindowGroup(QWidget& window);

// Sets or clears the window's urgency (ICCCM): a manager that reads no
// request for attention (JWM) shows a window asking for it so.
void markUrgent(xcb_connection_t* c, xcb_window_t w, bool urgent);

// The desktop number that means every desktop.
inline constexpr uint32_t kEveryDesktop = 0xFFFFFFFF;

// Sends the manager a request about a window (or the root), as a client
// message to the root window: the form every request of a pager takes.
void askManager(xcb_connection_t* c, xcb_window_t w, const char* message, std::initializer_list<uint32_t> data);

// Asks the manager to put a managed window on the given desktop, as a pager
// does: the window's own property is the manager's to write.
void askForDesktop(xcb_connection_t* c, xcb_window_t w, uint32_t desktop);

// A window the manager put on a desktop other than the one in view goes to
// the one in view; one on every desktop, or under a manager without
// desktops, stays. Whether it was moved.
bool toDesktopInView(QWidget& window);

// Asks the manager to show the desktop, or to stop showing it.
void askToShowDesktop(xcb_connection_t* c, bool show);

// Asks the manager to put a window directly above or below another one, as
// a pager does: managers refuse an application's own restacking more often.
void askForPlace(xcb_connection_t* c, xcb_window_t w, xcb_window_t sibling, bool below);

void askToActivate(xcb_connection_t* c, xcb_window_t w);

// Asks the manager to activate a window that has the keyboard already
// while the manager names no window active (xfwm4, KWin, having lost their
// record of the focus in a race of focus changes): the manager takes a
// request for the window with the keys as done, focus and all, and names
// nothing. The keyboard is let go first: the manager gives it anew and
// hears of it.
void askForKeysAgain(xcb_connection_t* c, xcb_window_t w);

// The managed windows bottom to top, as the manager stacks them. The
// server's order of their frames decides: a manager may list them top
// first (JWM).
std::vector<uint32_t> stacking(xcb_connection_t* c);

// The windows the manager lists as managed, in the order it keeps them.
std::vector<uint32_t> managedWindows(xcb_connection_t* c);

// Whether the manager lists `w` as one it manages.
bool managed(xcb_connection_t* c, xcb_window_t w);

// Puts the frames of a family of windows, bottom first, back in the order
// the manager lists the windows, where the server's order fell behind it
// (see ManagerProfile::framesLagTheList): from the top down, a window whose
// frame stands over the frame of the next one up, though listed under it,
// goes right under it. Whether a frame was moved.
bool framesAsListed(xcb_connection_t* c, const std::vector<xcb_window_t>& family);

// Another program's window the manager lists under the family (bottom
// first), whose frame the server has over the family's top, goes right
// under the family's lowest frame; `chosen`, the window the user went to,
// stays where it is. Fluxbox, moving the full-screen backdrop and the game
// down to the layer of the window chosen, put their frames under every
// other program's window though it listed them where they were: a third
// program, neither chosen nor used, covered the game. Whether a frame was
// moved.
bool othersFramesAsListed(xcb_connection_t* c, const std::vector<xcb_window_t>& family, xcb_window_t chosen);

// The window standing right above `w`; none when `w` is on top or unlisted.
xcb_window_t windowAbove(const std::vector<uint32_t>& order, xcb_window_t w);

// Whether the desktop's own window (a desktop shell's, with its picture and
// icons) stands over `w`: KWin shows the desktop by raising that window
// over every other, which it leaves mapped, and gives it the keys.
bool underTheDesktop(xcb_connection_t* c, xcb_window_t w);

bool hasState(xcb_connection_t* c, xcb_window_t w, const char* state);

void askForState(xcb_connection_t* c, xcb_window_t w, const char* state, bool held);

void askToDropState(xcb_connection_t* c, xcb_window_t w, const char* state);

// Whether the manager left the window off the screen while its state says
// it is shown (ICCCM's normal state) on the desktop in view, the desktop
// itself not being shown: nothing the user can do brings it back.
bool leftHidden(xcb_connection_t* c, xcb_window_t w);

// Whether the manager says it is showing the desktop.
bool desktopShown(xcb_connection_t* c);

// Whether Alt is held down: a manager's Alt+Tab round is still on, though
// the manager may hold no grab between its Tabs (Fluxbox).
bool altHeld(xcb_connection_t* c);

xcb_window_t activeWindow(xcb_connection_t* c);

// The window with the keys: XCB_WINDOW_NONE where none has them, or
// XCB_INPUT_FOCUS_POINTER_ROOT where they follow the pointer.
xcb_window_t keysAt(xcb_connection_t* c);

// Whether no program's window has the keys: none has them, they follow
// the pointer, or they are in a window of the manager's own.
bool noProgramHasTheKeys(xcb_connection_t* c);

// `w` where it is another program's window; none where it is the
// program's own, none at all, or the pointer root (see keysAt).
xcb_window_t anotherProgramsWindow(xcb_window_t w);

// The program's own top-level window of that X window; null for another
// program's.
QWidget* ourWindow(xcb_window_t w);

// Whether the window is one of the program's own.
bool oursWindow(xcb_window_t w);

// Whether the window is on the screen now: mapped, not minimised or hidden.
bool viewable(xcb_connection_t* c, xcb_window_t w);

// The keyboard left with no window while the manager still names a window
// of ours, on the screen, the active one (xfwm4, a game having ended on
// another desktop): the keys would go to whatever the pointer is over, and
// a request to activate the window is taken as done. The window takes the
// keyboard itself, as a window that accepts input may.
void takeTheKeyboardBack(xcb_connection_t* c);

} // namespace windows

#endif
