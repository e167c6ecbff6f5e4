#pragma once

#include "shared/windows/x11_requests.h"

class QObject;
class QWidget;

// How a window of the program the manager minimised, hid or moved away comes
// back where it stood, shared by the keepers of the program's windows.
namespace windows {

// Whether an application-modal window over `window` takes its input: the
// window then belongs under it.
QWidget* blockingModal(const QWidget& window);

// Announces the window to the manager with the extra types its caption
// buttons need (see extraWindowTypes), before it is mapped.
void announceExtraTypes(QWidget& window);

// For the whole program, a child of `parent`: what the toolkit asks for on
// its own as it reads the server's events late (the activation of a modal
// window once it is mapped, the keys handed on to a modal window as they
// come to or leave a window it blocks) never takes the keys from another
// program's window the user chose meanwhile. Off X11, nothing.
void guardTheUsersChoice(QObject& parent);

// For the whole program, a child of `parent`: a window of the program the
// manager went to from the shown desktop keeps the keys (see
// desktop_left.cpp). Off X11, nothing.
void keepTheKeysLeavingTheDesktop(QObject& parent);

#ifdef OZVEL_HAVE_XCB

// A window the manager left hidden is shown again where it stood, by the
// way a manager shows a window anyway: moving it between desktops. It goes
// over to every desktop (or, standing on all, to the one in view), and once
// the manager has taken that, back where it was: the desktop it is on in
// the end is unchanged. Asked both at once, a manager may take the two as
// one and leave the window as it was.
struct WayBack {
    uint32_t home = 0;
    // The windows that stood over it, bottom first.
    std::vector<uint32_t> over;
    // The window the user was at.
    xcb_window_t active = XCB_WINDOW_NONE;
    // The window of ours that takes the focus once it is back, unless the
    // user has gone to another program's window meanwhile.
    xcb_window_t focusLater = XCB_WINDOW_NONE;
};

// Whether the manager names another program's window the active one: the
// user has chosen it. The program then leaves the order of the windows to
// the manager, which brings them back where they stood, under the chosen
// one: a window of ours placed under another of ours is moved by some
// managers with every window it belongs to (openbox lowers a game's whole
// family under another program's window that stood below it), and one
// raised to put them in order stands over the chosen window until that is
// brought forward again.
//
// That window, or none. A window of ours raised, a modal window hidden with
// the window it blocks is shown again by some managers (xfwm4) with that
// window, over the window the user is at and with the keys: `userAt`, the
// window the user was at as the manager began to show the desktop, is the
// user's choice while it is still on the screen, whatever window the manager
// names active meanwhile.
xcb_window_t userAtAnotherProgram(xcb_connection_t* c, xcb_window_t userAt);

WayBack sendAway(xcb_connection_t* c, xcb_window_t w, const std::vector<uint32_t>& order);

void bringHome(xcb_connection_t* c, xcb_window_t w, const WayBack& back);

// The program's modal windows raised again in their order, the one on top
// last: a window they block comes back under them whatever the manager
// made of the order on its way.
void raiseModals(xcb_connection_t* c, const QWidget& top);

// Once shown, the window goes back under the program's windows that stood
// over it: they are raised again in their order, as the program raises its
// own windows. A manager may raise the window on its way between desktops,
// over a modal dialog that blocks it, and refuse to put it under a window
// as a pager would ask: the modal windows go over the program's others in
// any case. The window the user was at, the program's own, gets the focus
// again. Once the user has chosen another program's window, nothing is
// raised: it stays in front (see userAtAnotherProgram). `userAt`: while the
// manager is showing the desktop, the window the user was at as it began;
// the window it names active meanwhile is its own choice, not the user's.
void backInPlace(xcb_connection_t* c, xcb_window_t shown, const WayBack& back, xcb_window_t userAt);

// Openbox, going back from the shown desktop to a single window, minimises
// the others; one it cannot minimise (a window announced as a toolbar) it
// leaves hidden without a word: unmapped, though its state stays normal,
// and a request to activate it is passed over. Only the end of showing the
// desktop, which shows every window that ought to be seen, brings it back:
// what the user would do by showing the desktop and going back from it.
void showWhereHidden(QWidget& window);
#endif

} // namespace windows
