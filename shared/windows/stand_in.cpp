#include "shared/windows/stand_in.h"

#include "shared/windows/x11_requests.h"

#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

constexpr const char* kListMarks[] = {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

// Each time the window is on the screen, taken on by the manager (which
// marks a dialog that belongs to another window as unlisted as it takes
// it: xfwm4), the marks are asked away.
class StandIn : public QObject {
public:
    explicit StandIn(QWidget& standIn) : QObject(&standIn), standIn_(&standIn)
    {
        standIn.installEventFilter(this);
        if (standIn.windowHandle())
            standIn.windowHandle()->installEventFilter(this);
        listAgain();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The toolkit's window exists once the widget is shown.
        if (event->type() == QEvent::Show && watched == standIn_ && standIn_->windowHandle())
            standIn_->windowHandle()->installEventFilter(this);
        else if (event->type() == QEvent::Expose && standIn_ && watched == standIn_->windowHandle())
            listAgain();
        return QObject::eventFilter(watched, event);
    }

private:
    void listAgain()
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

    QPointer<QWidget> standIn_;
};

} // namespace
#endif

QObject* standInWindowLists(QWidget& standIn, QWidget* standsFor)
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c)
        return nullptr;
    if (standsFor && standsFor->isVisible() && standsFor->internalWinId()) {
        const auto native = xcb_window_t(standsFor->internalWinId());
        for (const char* mark : kListMarks)
            askForState(c, native, mark, true);
        xcb_flush(c);
    }
    return new StandIn(standIn);
#else
    (void)standIn;
    (void)standsFor;
    return nullptr;
#endif
}

} // namespace windows
