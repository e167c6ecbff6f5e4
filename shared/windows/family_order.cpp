#include "shared/windows/caption_buttons.h"
#include "shared/windows/manager_profiles.h"
#include "shared/windows/window_return.h"
#include "shared/windows/x11_events.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

// Puts a family of the program's windows back in its order whenever a
// manager changed it: a manager raises the window it activates (a pager's
// or a task bar's request, after the desktop was shown), raises each window
// it passes over in its Alt+Tab as a preview, and its menu may put a window
// on a layer below the others. The family is put in order again only while
// one of its windows is the active one: a window of the program standing
// over the one the user chose would cover it. The window on top of the
// family takes the keys from the others.
class InOrder : public QObject, public X11EventKeeper {
public:
    InOrder(QWidget& holder, std::function<QWidgetList()> bottom) : QObject(&holder), bottom_(std::move(bottom))
    {
        // A manager changes the order in several steps (each preview of its
        // Alt+Tab, a raise then an activation): the family is looked at
        // once it has settled.
        look_.setSingleShot(true);
        look_.setInterval(100);
        connect(&look_, &QTimer::timeout, this, &InOrder::putInOrder);
        hearTheServer(*this, X11EventTurn::OneWindow);
    }
    ~InOrder() override { stopHearingTheServer(*this); }
    InOrder(const InOrder&) = delete;
    InOrder& operator=(const InOrder&) = delete;

    bool heard(const X11Event& e) override
    {
        if (e.type == XCB_FOCUS_IN || e.type == XCB_FOCUS_OUT) {
            heardFocus(e.type, e.mode);
            return false;
        }
        if (e.type != XCB_PROPERTY_NOTIFY)
            return false;
        xcb_connection_t* c = xcbConnection();
        if (c && (e.atom == atom(c, "_NET_CLIENT_LIST_STACKING") || e.atom == atom(c, "_NET_ACTIVE_WINDOW")
                  || (e.atom == atom(c, "_NET_WM_STATE") && oursWindow(e.window)))) {
            heard_.start();
            look_.start();
        }
        return false;
    }

private:
    // A manager's Alt+Tab holds the keyboard from the first Tab until Alt
    // is let go, and the window with the keys hears it taken (and given
    // back) by a grab. Meanwhile the manager raises and focuses each
    // window it offers, and takes the program's requests for its own
    // moves: IceWM, refusing to restack, carried out the activations asked
    // for, the backdrop's among them, once the keys were let go, and
    // Fluxbox began its round again from the game activated anew. The
    // family is looked at once they are.
    void heardFocus(uint8_t type, uint8_t mode)
    {
        if (type == XCB_FOCUS_OUT && mode == XCB_NOTIFY_MODE_GRAB) {
            managerHoldsKeys_ = true;
        } else if (type == XCB_FOCUS_IN && (mode == XCB_NOTIFY_MODE_UNGRAB || mode == XCB_NOTIFY_MODE_NORMAL)
                   && managerHoldsKeys_) {
            managerHoldsKeys_ = false;
            look_.start();
        }
    }

    // The family bottom first: the windows given, then the program's other
    // modal windows in the order they stand; `given` says how many of the
    // first are the windows given.
    std::vector<xcb_window_t> family(xcb_connection_t* c, std::size_t& givenOnes) const
    {
        std::vector<xcb_window_t> ids;
        QWidgetList given = bottom_();
        for (QWidget* w : std::as_const(given))
            if (w && w->isVisible() && w->internalWinId())
                ids.push_back(xcb_window_t(w->internalWinId()));
        givenOnes = ids.size();
        const std::vector<uint32_t> order = stacking(c);
        std::vector<std::pair<std::ptrdiff_t, xcb_window_t>> over;
        for (const QWidget* m : QApplication::topLevelWidgets()) {
            if (given.contains(m) || !m->isVisible() || !m->internalWinId()
                || !(m->isModal() || m->windowModality() != Qt::NonModal))
                continue;
            const auto id = xcb_window_t(m->internalWinId());
            over.emplace_back(std::find(order.begin(), order.end(), id) - order.begin(), id);
        }
        std::sort(over.begin(), over.end());
        for (const auto& m : over)
            ids.push_back(m.second);
        return ids;
    }

    void putInOrder()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c || managerHoldsKeys_)
            return;
        // Fluxbox holds no grab between the Tabs of its Alt+Tab: Alt held
        // down tells the round is still on, and it is looked at again.
        if (altHeld(c)) {
            look_.start();
            return;
        }
        std::size_t givenOnes = 0;
        const std::vector<xcb_window_t> ids = family(c, givenOnes);
        // What the desktop hid is the other keepers' to bring back. A
        // manager may still say it shows the desktop with the windows back
        // (JWM, once one is activated): they are on the screen.
        if (ids.size() < 2 || !std::all_of(ids.begin(), ids.end(), [c](xcb_window_t w) { return viewable(c, w); }))
            return;
        const xcb_window_t active = activeWindow(c);
        // The manager gives a window the keys first and names it after:
        // Fluxbox, asked by a task bar for another program's window, raised
        // it and gave it the keys while it still named the game, and the
        // family was raised back over the window the user had chosen.
        const xcb_window_t keys = keysAt(c);
        const xcb_window_t keysElsewhere = anotherProgramsWindow(keys);
        const xcb_window_t userAt = keysElsewhere != XCB_WINDOW_NONE ? keysElsewhere : active;
        const auto at = std::find(ids.begin(), ids.end(), userAt);
        // Another program's window has the keys: the family stays under
        // it, in the order the manager itself lists, nothing raised.
        if (at == ids.end() && userAt != XCB_WINDOW_NONE && !oursWindow(userAt)) {
            bool moved = false;
            if (runningManagerProfile().framesLagTheList) {
                moved = framesAsListed(c, ids);
                moved = othersFramesAsListed(c, ids, userAt) || moved;
            }
            moved = windowsOverAsListed(c, ids, givenOnes) || moved;
            if (moved)
                xcb_flush(c);
        }
        if (at == ids.end()) {
            // KWin, back from another desktop, may name no window active
            // while the keyboard is on the game: the game looks inactive
            // and the manager's next move starts from nowhere. It is asked
            // for as a pager asks, the keys being the family's already.
            const bool keysHere = std::find(ids.begin(), ids.end(), keys) != ids.end();
            if (active == XCB_WINDOW_NONE && keysHere) {
                askForKeysAgain(c, ids.back());
                xcb_flush(c);
            }
            return;
        }
        // Put on a layer under the others, a window could never stand over
        // the ones of the family below it.
        for (auto w = ids.begin() + 1; w != ids.end(); ++w)
            if (hasState(c, *w, "_NET_WM_STATE_BELOW"))
                askToDropState(c, *w, "_NET_WM_STATE_BELOW");
        const std::vector<uint32_t> order = stacking(c);
        const auto place = [&](xcb_window_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
        // The lowest window of the family out of its place, to be raised
        // with the windows that belong to it: one under the window below
        // it, or the one below another program's window that stands
        // between two of them. A manager that raises a dialog alone (IceWM,
        // JWM) leaves the game under the window the user was at before.
        // Only the lowest of the family (a main window, under the full-
        // screen backdrop) may have other windows over it.
        std::size_t lowest = ids.size();
        for (std::size_t i = 1; i < ids.size() && lowest == ids.size(); ++i) {
            const std::ptrdiff_t below = place(ids[i - 1]), at = place(ids[i]);
            if (below >= at)
                lowest = i;
            else if (i > 1 && std::any_of(order.begin() + below + 1, order.begin() + at, [c](uint32_t w) {
                         return !oursWindow(w) && viewable(c, w);
                     }))
                lowest = i - 1;
        }
        // A manager refuses every request while its Alt+Tab holds the
        // keys (IceWM): held long enough, the tries ran out before the user
        // let go, and the window chosen stayed over the backdrop. A change
        // heard of after a rest from asking is the manager's own, a new one
        // to answer; one heard during the rest is looked at again once the
        // rest is over: on a busy machine the user let go of the keys while
        // the last tries were still being refused, and the window chosen,
        // raised as the keys were let go, stayed over the game.
        if (lowest != ids.size() && tries_ >= kMostTries && asked_.isValid()) {
            if (asked_.elapsed() >= kRestMs)
                tries_ = 0;
            else
                QTimer::singleShot(int(kRestMs - asked_.elapsed()), this, [this] { look_.start(); });
        }
        // A manager on a busy machine carries out the last requests one by
        // one, and each change it makes is heard of: the order seen between
        // two of them is no refusal. The requests are judged refused only
        // once the manager has changed nothing for a while after them: IceWM,
        // with the other program's window still between the backdrop and
        // the game a moment after the requests, had the backdrop activated
        // (a task bar showed it chosen) before it had raised it itself.
        if (lowest != ids.size() && tries_ > 0 && tries_ < kMostTries && asked_.isValid()) {
            const qint64 quiet = std::min(asked_.elapsed(), heard_.isValid() ? heard_.elapsed() : asked_.elapsed());
            if (quiet < kAgainMs) {
                QTimer::singleShot(int(kAgainMs - quiet), this, [this] { look_.start(); });
                return;
            }
        }
        if (lowest == ids.size()) {
            tries_ = 0;
        } else if (tries_ < kMostTries) {
            // Each goes right over the one below it, asked as a pager asks
            // and as the program raises its own: a manager may refuse
            // either. One that refuses both (IceWM) raises a window it
            // activates, with the windows that belong to it: the lowest
            // out of its place is activated, then the top one. A manager
            // that keeps refusing is not asked for ever.
            ++tries_;
            const uint32_t above = XCB_STACK_MODE_ABOVE;
            for (std::size_t i = 1; i < ids.size(); ++i) {
                askForPlace(c, ids[i], ids[i - 1], false);
                xcb_configure_window(c, ids[i], XCB_CONFIG_WINDOW_STACK_MODE, &above);
            }
            // The lowest is activated only once the requests to restack
            // were refused: IceWM, which refuses them only while its Alt+Tab
            // holds the keys, names the backdrop active until the next
            // request is carried out, and a task bar or a pager shows it
            // chosen.
            if (tries_ > 1 && ids[lowest] != ids.back())
                askToActivate(c, ids[lowest]);
            askToActivate(c, ids.back());
            // A refusal changes nothing the program would hear of.
            QTimer::singleShot(kAgainMs, this, [this] { look_.start(); });
            asked_.start();
        }
        if (active != ids.back())
            askToActivate(c, ids.back());
        xcb_flush(c);
    }

    // Another program's window has the keys: each of the program's windows
    // over the given ones (a game's dialog) that stands under the window
    // below it goes right over that one, and so stays under the window the
    // user chose. KWin, raising each window its Alt+Tab passes over, left a
    // game over its dialog as the round went on to another program: the
    // game looked playable and was blocked. Whether one was asked for.
    static bool windowsOverAsListed(xcb_connection_t* c, const std::vector<xcb_window_t>& ids, std::size_t givenOnes)
    {
        const std::vector<uint32_t> order = stacking(c);
        const auto place = [&](xcb_window_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
        bool asked = false;
        for (std::size_t i = std::max<std::size_t>(givenOnes, 1); i < ids.size(); ++i)
            if (place(ids[i]) < place(ids[i - 1]) && place(ids[i - 1]) < std::ptrdiff_t(order.size())) {
                askForPlace(c, ids[i], ids[i - 1], false);
                asked = true;
            }
        return asked;
    }

    std::function<QWidgetList()> bottom_;
    QTimer look_;
    bool managerHoldsKeys_ = false;
    int tries_ = 0;
    // Since the last requests.
    QElapsedTimer asked_;
    // Since the manager last changed the order, the active window or a
    // state of ours.
    QElapsedTimer heard_;
    static constexpr int kMostTries = 8;
    static constexpr int kAgainMs = 300;
    static constexpr int kRestMs = 500;
};

} // namespace
#endif

QObject* keepInOrder(QWidget& holder, std::function<QWidgetList()> bottom)
{
#ifdef OZVEL_HAVE_XCB
    if (xcbConnection())
        return new InOrder(holder, std::move(bottom));
#else
    (void)holder;
    (void)bottom;
#endif
    return nullptr;
}

#ifdef OZVEL_HAVE_XCB
namespace {

// Done once the held window is on the screen, as the toolkit hears after
// reading it mapped, or once either window is gone or the window going over
// it hidden after all. Meanwhile a close of the window going over it waits
// until its showing is done: closed in the middle of being shown, it was
// left hidden but blocking every other window of the program, and a dialog
// shown modally never returned.
class HeldActivation : public QObject {
public:
    HeldActivation(QWindow& held, QWidget& over) : held_(&held), over_(&over)
    {
        held.installEventFilter(this);
        over.installEventFilter(this);
    }
    ~HeldActivation() override
    {
        if (!closeAsked_ || !over_)
            return;
        QTimer::singleShot(0, over_.data(), [over = over_] {
            if (over)
                over->close();
        });
    }
    HeldActivation(const HeldActivation&) = delete;
    HeldActivation& operator=(const HeldActivation&) = delete;

    bool done() const { return done_ || !held_ || !over_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == over_) {
            if (event->type() == QEvent::Close) {
                closeAsked_ = true;
                event->ignore();
                return true;
            }
            if (event->type() == QEvent::Hide)
                done_ = true;
        } else if (event->type() == QEvent::Expose && held_ && held_->isExposed()) {
            done_ = true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWindow> held_;
    QPointer<QWidget> over_;
    bool closeAsked_ = false;
    bool done_ = false;
};

} // namespace
#endif

void letHeldActivationGoFirst(QWindow& held, QWidget& over, int mostMs)
{
#ifdef OZVEL_HAVE_XCB
    if (!xcbConnection() || !held.isVisible() || held.isExposed() || !runningManagerProfile().namesActiveAsMapped)
        return;
    // Only what the program had queued runs meanwhile: neither the user's
    // input nor timers nor other programs' messages.
    constexpr QEventLoop::ProcessEventsFlags kOnly =
        QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
    const QDeadlineTimer most(mostMs);
    // Gone from the filters of both windows with it.
    HeldActivation waiting(held, over);
    QEventLoop loop;
    while (!waiting.done() && !most.hasExpired())
        if (!loop.processEvents(kOnly))
            QThread::msleep(1);
#else
    (void)held;
    (void)over;
    (void)mostMs;
#endif
}

} // namespace windows
