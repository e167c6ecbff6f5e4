#include "shared/windows/stand_in.h"

#include "shared/windows/manager_profiles.h"
#include "shared/windows/x11_requests.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

constexpr const char* kListMarks[] = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

// ICCCM's hints: their flags, and whether the window takes the keys.
constexpr std::size_t kHintsLength = 9;
constexpr uint32_t kInputHint = 1;

class StandIn : public QObject {
public:
    StandIn(QWidget& standIn, QWidget* standsFor) : QObject(&standIn), standIn_(&standIn), standsFor_(standsFor)
    {
        standIn.installEventFilter(this);
        if (standIn.windowHandle())
            standIn.windowHandle()->installEventFilter(this);
        listStandIn();
        unlist();
    }
    ~StandIn() override { listAgain(); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The toolkit's window exists once the widget is shown.
        if (event->type() == QEvent::Show && watched == standIn_ && standIn_->windowHandle())
            standIn_->windowHandle()->installEventFilter(this);
        else if (event->type() == QEvent::Expose && standIn_ && watched == standIn_->windowHandle())
            listStandIn();
        return QObject::eventFilter(watched, event);
    }

private:
    // Each time the window is on the screen, taken on by the manager (which
    // marks a dialog that belongs to another window as unlisted as it takes
    // it: xfwm4), the marks are asked away.
    void listStandIn()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c || !standIn_ || !standIn_->isVisible() || !standIn_->internalWinId())
            return;
        const auto native = xcb_window_t(standIn_->internalWinId());
        if (!viewable(c, native))
            return;
        bool asked = false;
        for (const char* mark : kListMarks)
            if (hasState(c, native, mark)) {
                askToDropState(c, native, mark);
                asked = true;
            }
        if (asked)
            xcb_flush(c);
    }

    // Out of the task bar and the pager, and taking no keys: the window the
    // manager's Alt+Tab goes through are those that take them, whatever the
    // marks say (IceWM, Fluxbox), and the window blocked takes none in any
    // case; the program hands them on to the window blocking it.
    void unlist()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c || !standsFor_ || !standsFor_->isVisible() || !standsFor_->internalWinId()
            || runningManagerProfile().listsNoWindowThatBelongsToAnother)
            return;
        const auto native = xcb_window_t(standsFor_->internalWinId());
        for (const char* mark : kListMarks)
            askForState(c, native, mark, true);
        hints_ = property32(c, native, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
        std::vector<uint32_t> noKeys = hints_;
        noKeys.resize(kHintsLength, 0);
        noKeys[0] |= kInputHint;
        noKeys[1] = 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            uint32_t(noKeys.size()), noKeys.data());
        const xcb_atom_t protocols = atom(c, "WM_PROTOCOLS");
        protocols_ = property32(c, native, protocols, XCB_ATOM_ATOM);
        std::vector<uint32_t> noFocusTaken = protocols_;
        noFocusTaken.erase(std::remove(noFocusTaken.begin(), noFocusTaken.end(), atom(c, "WM_TAKE_FOCUS")),
                           noFocusTaken.end());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, protocols, XCB_ATOM_ATOM, 32,
                            uint32_t(noFocusTaken.size()), noFocusTaken.data());
        xcb_flush(c);
        unlisted_ = true;
    }

    // The hints the toolkit gave, the keys taken again; the marks are the
    // caller's to give back.
    void listAgain()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c || !unlisted_ || !standsFor_ || !standsFor_->internalWinId())
            return;
        const auto native = xcb_window_t(standsFor_->internalWinId());
        // The state the toolkit may have written meanwhile is kept.
        std::vector<uint32_t> hints = property32(c, native, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
        hints.resize(kHintsLength, 0);
        const std::vector<uint32_t> before = hints_.empty() ? std::vector<uint32_t>(kHintsLength, 0) : hints_;
        hints[0] = (hints[0] & ~kInputHint) | (before[0] & kInputHint);
        hints[1] = before.size() > 1 ? before[1] : 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                            uint32_t(hints.size()), hints.data());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, atom(c, "WM_PROTOCOLS"), XCB_ATOM_ATOM, 32,
                            uint32_t(protocols_.size()), protocols_.data());
        xcb_flush(c);
    }

    QPointer<QWidget> standIn_;
    QPointer<QWidget> standsFor_;
    std::vector<uint32_t> hints_;
    std::vector<uint32_t> protocols_;
    bool unlisted_ = false;
};

} // namespace
#endif

QObject* standInWindowLists(QWidget& standIn, QWidget* standsFor)
{
#ifdef OZVEL_HAVE_XCB
    if (!xcbConnection())
        return nullptr;
    return new StandIn(standIn, standsFor);
#else
    (void)standIn;
    (void)standsFor;
    return nullptr;
#endif
}

} // namespace windows
