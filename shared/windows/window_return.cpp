/*
 * Finds the modal window that blocks another and, on X11, brings a window the manager hid back to
 * its place, desktop and focus. It keeps no state of its own: sendAway reads where the window
 * stands into a WayBack and asks for another desktop, bringHome asks for the recorded one, and
 * backInPlace uses the same record to restack and refocus once the window is shown. The record
 * therefore has to be passed along between these calls. showWhereHidden is a separate route that
 * toggles the showing of the desktop.
 */
#include "shared/windows/window_return.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace windows {

QWidget* blockingModal(const QWidget& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window || !modal->isVisible() || modal->isAncestorOf(&window))
        return nullptr;
    // A window of the modal one's own (its menus, which stand for it while
    // they are open, a tip over it) is no more blocked than the toolkit
    // takes it to be: taken for one, a game's menu had its keyboard kept
    // from the toolkit, which then took the program for left and closed
    // the menu as it opened (xfwm4).
    const QWindow* own = window.windowHandle();
    const QWindow* modalsOwn = modal->windowHandle();
    // IncludeTransients also follows transient parents, which is how a menu or tip with a window
    // of its own is traced to the modal one. Without both native handles the test is skipped.
    if (own && modalsOwn && modalsOwn->isAncestorOf(own, QWindow::IncludeTransients))
        return nullptr;
    return modal->windowModality() == Qt::ApplicationModal || window.isAncestorOf(modal) ? modal : nullptr;
}

#ifdef OZVEL_HAVE_XCB
xcb_window_t userAtAnotherProgram(xcb_connection_t* c, xcb_window_t userAt)
{
    const xcb_window_t active = activeWindow(c);
    const xcb_window_t chosen = userAt != XCB_WINDOW_NONE ? userAt : active;
    // A remembered window counts only while viewable, the active one without that check. With
    // userAt set to another program's window since unmapped, the answer is none: the active window
    // is not tried instead.
    const bool elsewhere =
        chosen != XCB_WINDOW_NONE && !oursWindow(chosen) && (chosen == active || viewable(c, chosen));
    return elsewhere ? chosen : xcb_window_t(XCB_WINDOW_NONE);
}

WayBack sendAway(xcb_connection_t* c, xcb_window_t w, const std::vector<uint32_t>& order)
{
    const std::vector<uint32_t> on = property32(c, w, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> inView =
        property32(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    const uint32_t here = inView.empty() ? 0 : inView[0];
    const auto at = std::find(order.begin(), order.end(), w);
    // A window that names no desktop is taken to be on the one in view. The active window is read
    // here, before the move is asked for, since the move may change it.
    WayBack back{on.empty() ? here : on[0], {}, activeWindow(c)};
    // With order {5, 7, 9} and w = 7, over becomes {9}; a window missing from the order leaves it
    // empty.
    if (at != order.end())
        back.over.assign(at + 1, order.end());
    // The target always has to differ from home, or the manager would have nothing to do: home 2
    // goes to every desktop, a window on every desktop goes to the one in view.
    askForDesktop(c, w, back.home == kEveryDesktop ? here : kEveryDesktop);
    xcb_flush(c);
    return back;
}

void bringHome(xcb_connection_t* c, xcb_window_t w, const WayBack& back)
{
    askForDesktop(c, w, back.home);
    xcb_flush(c);
}

void raiseModals(xcb_connection_t* c, const QWidget& top)
{
    const std::vector<uint32_t> order = stacking(c);
    std::vector<std::pair<std::ptrdiff_t, xcb_window_t>> modals;
    for (const QWidget* m : QApplication::topLevelWidgets()) {
        // internalWinId, unlike winId, does not create a native window for a widget that has none.
        if (m == &top || !m->isVisible() || !m->internalWinId() || !(m->isModal() || m->windowModality() != Qt::NonModal))
            continue;
        const auto id = xcb_window_t(m->internalWinId());
        // The position comes first in the pair so that sorting gives the stacking order, bottom
        // first. A window missing from the list gets the list's size and sorts last.
        modals.emplace_back(std::find(order.begin(), order.end(), id) - order.begin(), id);
    }
    std::sort(modals.begin(), modals.end());
    // Added after the sort, so its 0 is no position: top is raised last wherever it stood.
    if (top.internalWinId())
        modals.emplace_back(0, xcb_window_t(top.internalWinId()));
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (const auto& m : modals)
        xcb_configure_window(c, m.second, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(c);
}

void backInPlace(xcb_connection_t* c, xcb_window_t shown, const WayBack& back, xcb_window_t userAt)
{
    const xcb_window_t activeNow = activeWindow(c);
    if (const xcb_window_t chosen = userAtAnotherProgram(c, userAt); chosen != XCB_WINDOW_NONE) {
        // The chosen window comes to the front again only where a window
        // of ours came over it (a manager that raises a window it shows).
        const std::vector<uint32_t> order = stacking(c);
        // If the chosen window is not in the list, the range is empty and it is not activated.
        const auto at = std::find(order.begin(), order.end(), chosen);
        if (std::any_of(at, order.end(), [c](uint32_t w) { return oursWindow(w) && viewable(c, w); }))
            askToActivate(c, chosen);
        xcb_flush(c);
        return;
    }
    for (uint32_t w : back.over) {
        // The record holds other programs' windows too, and some of ours may have closed or been
        // hidden since it was made.
        if (const QWidget* o = ourWindow(w); !o || !o->isVisible())
            continue;
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    // After the loop, which may have raised an ordinary window over a modal one.
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        raiseModals(c, *modal);
    // focusLater goes first. Otherwise the earlier active window gets the focus back only if it
    // still has it, the shown window took it, or none is named: if a third window is active by
    // now, it keeps the focus.
    if (back.focusLater != XCB_WINDOW_NONE)
        askToActivate(c, back.focusLater);
    else if (back.active != XCB_WINDOW_NONE && back.active != shown
             && (activeNow == back.active || activeNow == shown || activeNow == XCB_WINDOW_NONE))
        askToActivate(c, back.active);
    xcb_flush(c);
}

void showWhereHidden(QWidget& window)
{
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return;
    const auto native = xcb_window_t(window.internalWinId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, native), nullptr);
    // A failed query gives no reply and counts as not hidden. Viewable also requires mapped
    // ancestors, so a window inside an unmapped frame counts as hidden.
    const bool hidden = attributes && attributes->map_state != XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!hidden)
        return;
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    const std::vector<uint32_t> state = property32(c, native, wmState, wmState);
    const std::vector<uint32_t> on = property32(c, native, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> inView =
        property32(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    constexpr uint32_t normalState = 1;
    // Minimised windows and those on another desktop are hidden rightly and stay so; a missing
    // property also ends it here.
    if (state.empty() || state[0] != normalState || on.empty() || inView.empty()
        || (on[0] != kEveryDesktop && on[0] != inView[0]))
        return;
    // The showing has to be on before it can end; if it is on already, only the end is asked for.
    if (!desktopShown(c))
        askToShowDesktop(c, true);
    askToShowDesktop(c, false);
    xcb_flush(c);
}
#endif

} // namespace windows
