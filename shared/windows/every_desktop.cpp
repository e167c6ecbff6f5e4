#include "shared/windows/caption_buttons.h"
#include "shared/windows/window_return.h"
#include "shared/windows/x11_events.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

// The manager writes the desktop it puts a window on into the window's
// property, when it takes the window on and whenever it moves it: each
// time that is a single desktop, it is asked for every desktop again.
class OnEveryDesktop : public QObject, public X11EventKeeper {
public:
    explicit OnEveryDesktop(QWidget& window) : QObject(&window), window_(&window)
    {
        hearTheServer(*this, X11EventTurn::OneWindow);
    }
    ~OnEveryDesktop() override { stopHearingTheServer(*this); }

    bool heard(const X11Event& p) override
    {
        if (!window_ || !window_->isVisible() || p.type != XCB_PROPERTY_NOTIFY)
            return false;
        xcb_connection_t* c = xcbConnection();
        if (!c || p.state != XCB_PROPERTY_NEW_VALUE || p.window != xcb_window_t(window_->internalWinId())
            || p.atom != atom(c, "_NET_WM_DESKTOP"))
            return false;
        toEveryDesktop(c, p.window);
        // Back on every desktop after a manager moved it (with the windows it
        // belongs to) away from the view, the window on top, which had the
        // keys, gets them again should nothing else have them: the manager
        // left the focus nowhere when they left. A manager names no window
        // active for a moment as it moves the keys too (openbox): read then,
        // as a window the program opened by itself was taken on (a game's
        // record window, the user at another program), the request took
        // the keys from the window the user was at.
        const std::vector<uint32_t> on = property32(c, p.window, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
        if (!on.empty() && on[0] == kEveryDesktop && QApplication::activeModalWidget() == window_
            && activeWindow(c) == XCB_WINDOW_NONE && noProgramHasTheKeys(c)) {
            askToActivate(c, p.window);
            xcb_flush(c);
        }
        return false;
    }

    // A window the manager has already taken on is asked for at once.
    static void toEveryDesktop(xcb_connection_t* c, xcb_window_t w)
    {
        const std::vector<uint32_t> on = property32(c, w, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
        if (on.empty() || on[0] == kEveryDesktop)
            return;
        askForDesktop(c, w, kEveryDesktop);
        // A manager that takes no desktop number for every desktop (Fluxbox)
        // keeps a sticky window on each.
        if (!hasState(c, w, "_NET_WM_STATE_STICKY")) {
            askForState(c, w, "_NET_WM_STATE_STICKY", true);
            xcb_flush(c);
        }
    }

private:
    QPointer<QWidget> window_;
};

} // namespace
#endif

QObject* keepOnEveryDesktop(QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c)
        return nullptr;
    auto* keeper = new OnEveryDesktop(window);
    if (window.isVisible() && window.internalWinId())
        OnEveryDesktop::toEveryDesktop(c, xcb_window_t(window.internalWinId()));
    return keeper;
#else
    (void)window;
#endif
    return nullptr;
}

bool onEveryDesktop(const QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return false;
    const std::vector<uint32_t> on =
        property32(c, xcb_window_t(window.internalWinId()), atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    return !on.empty() && on[0] == kEveryDesktop;
#else
    (void)window;
    return false;
#endif
}

void leaveEveryDesktop(QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c || !onEveryDesktop(window))
        return;
    const std::vector<uint32_t> inView =
        property32(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    if (!inView.empty())
        askForDesktop(c, xcb_window_t(window.internalWinId()), inView[0]);
#else
    (void)window;
#endif
}

} // namespace windows
