#include "shared/windows/manager_profiles.h"
#include "shared/windows/window_return.h"
#include "shared/windows/x11_events.h"

#include <QTimer>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

// Going from the shown desktop to a window of the program the user chose
// (Alt+Tab, a task-bar button), a manager may give it the keys and take
// them back at once, naming no window active (see
// ManagerProfile::dropsTheKeysLeavingTheDesktop: vevad's note came back
// with the keys nowhere, and the manager's next Alt+Tab began from no
// window). Once such a manager has left the desktop so, the window it gave
// the keys to last asks for them again, as a pager would.
class DesktopLeft : public QObject, public X11EventKeeper {
public:
    explicit DesktopLeft(QObject* parent) : QObject(parent)
    {
        hearTheServer(*this, X11EventTurn::DesktopLeft);
        if (xcb_connection_t* c = xcbConnection())
            shown_ = desktopShown(c);
    }
    ~DesktopLeft() override { stopHearingTheServer(*this); }
    DesktopLeft(const DesktopLeft&) = delete;
    DesktopLeft& operator=(const DesktopLeft&) = delete;

    bool heard(const X11Event& e) override
    {
        xcb_connection_t* c = xcbConnection();
        if (!c)
            return false;
        if (e.type == XCB_FOCUS_IN) {
            // The manager's own giving, not that of a grab it holds (its
            // Alt+Tab passing over the windows).
            if (shown_ && e.mode == XCB_NOTIFY_MODE_NORMAL && e.detail != XCB_NOTIFY_DETAIL_POINTER
                && oursWindow(e.window))
                given_ = e.window;
        } else if (e.type == XCB_PROPERTY_NOTIFY) {
            if (e.window != rootOf(c) || e.atom != atom(c, "_NET_SHOWING_DESKTOP"))
                return false;
            const bool shown = desktopShown(c);
            if (shown && !shown_)
                given_ = XCB_WINDOW_NONE;
            else if (!shown && shown_ && runningManagerProfile().dropsTheKeysLeavingTheDesktop)
                QTimer::singleShot(kAfterTheManagerMs, this, &DesktopLeft::keysNowhere);
            shown_ = shown;
        }
        return false;
    }

private:
    // No window named active, and the keys with none the user can see (the
    // manager's own window, or the pointer): the window given the keys last
    // asks for them, should it still be on the screen.
    void keysNowhere()
    {
        xcb_connection_t* c = xcbConnection();
        const xcb_window_t w = given_;
        given_ = XCB_WINDOW_NONE;
        if (!c || w == XCB_WINDOW_NONE || shown_ || activeWindow(c) != XCB_WINDOW_NONE || !viewable(c, w))
            return;
        if (!noProgramHasTheKeys(c))
            return;
        askToActivate(c, w);
        xcb_flush(c);
    }

    bool shown_ = false;
    // The window of the program the manager gave the keys to last while
    // the desktop was shown.
    xcb_window_t given_ = XCB_WINDOW_NONE;
    static constexpr int kAfterTheManagerMs = 50;
};

} // namespace
#endif

void keepTheKeysLeavingTheDesktop(QObject& parent)
{
#ifdef OZVEL_HAVE_XCB
    if (xcbConnection())
        new DesktopLeft(&parent);
#else
    (void)parent;
#endif
}

} // namespace windows
