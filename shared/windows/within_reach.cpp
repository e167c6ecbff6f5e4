#include "shared/windows/caption_buttons.h"
#include "shared/windows/manager_profiles.h"
#include "shared/windows/owner.h"
#include "shared/windows/window_return.h"
#include "shared/windows/x11_events.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <vector>

namespace windows {

namespace {

// How many holds on the screen the program has (a game over its backdrop,
// see holdTheScreen).
int& screenHolds()
{
    static int held = 0;
    return held;
}

// The screen held for as long as it lives.
class Held : public QObject {
public:
    explicit Held(QObject* parent) : QObject(parent) { ++screenHolds(); }
    ~Held() override { --screenHolds(); }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
};

// Brings back a window the desktop minimised, in its place: under the
// program's windows that stood over it. One blocked by a modal window (a
// main window under a game) goes back under the modal windows, not over
// them, and the modal window on top keeps the focus: else the child would
// face the main window active over the game it opened, and could open a
// second game over the first.
// Windows put back in place once the manager has shown them: a manager
// may raise a window it restores only then.
#ifdef OZVEL_HAVE_XCB
using PlacesToGo = QHash<xcb_window_t, WayBack>;
#else
struct PlacesToGo {};
#endif

// `lastActive`: the window the user was at last, before the manager took
// the focus away; `userAt`: as backInPlace's.
void comeBack(QWidget& window, PlacesToGo& placesToGo, [[maybe_unused]] unsigned long lastActive,
              [[maybe_unused]] unsigned long userAt)
{
    QWidget* modal = blockingModal(window);
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (c && window.internalWinId()) {
        const auto native = xcb_window_t(window.internalWinId());
        const std::vector<uint32_t> order = stacking(c);
        const auto at = [&](xcb_window_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
        WayBack back;
        if (at(native) < std::ptrdiff_t(order.size()))
            back.over.assign(order.begin() + at(native) + 1, order.end());
        xcb_window_t under = windowAbove(order, native);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            const bool modális = w->isModal() || w->windowModality() != Qt::NonModal;
            if (!modal || w == &window || !modális || !w->isVisible() || !w->internalWinId())
                continue;
            const auto id = xcb_window_t(w->internalWinId());
            if (at(id) < std::ptrdiff_t(order.size()) && (under == XCB_WINDOW_NONE || at(id) < at(under)))
                under = id;
        }
        // Shown again by dropping its hidden state, not mapped anew: a
        // manager makes a window mapped out of the iconic state the active
        // one, over the window the user went to (showing the desktop, then
        // Alt+Tab to another program). Who gets the focus is the program's
        // to say: the modal window on top, else the window itself if the
        // user was at it, and neither once the user has gone to another
        // program's window. While the manager goes from the desktop to a
        // window it may name none yet: the focus waits until the window is
        // back, when the manager has named the one it went to (while it
        // shows the desktop, it names none either). So does its place under
        // the modal windows: see userAtAnotherProgram.
        askToDropState(c, native, "_NET_WM_STATE_HIDDEN");
        const xcb_window_t named = activeWindow(c);
        const auto user = xcb_window_t(userAt);
        const xcb_window_t active = user == XCB_WINDOW_NONE || named == user ? named
                                    : oursWindow(user)                     ? xcb_window_t(XCB_WINDOW_NONE)
                                                                           : user;
        const xcb_window_t focusTo = modal && modal->internalWinId() ? xcb_window_t(modal->internalWinId())
                                     : lastActive == native        ? native
                                                                   : xcb_window_t(XCB_WINDOW_NONE);
        const bool focusNow = oursWindow(active);
        if (active == XCB_WINDOW_NONE)
            back.focusLater = focusTo;
        if (modal && under != XCB_WINDOW_NONE && focusNow)
            askForPlace(c, native, under, true);
        placesToGo.insert(native, back);
        if (focusNow && focusTo == native)
            askToActivate(c, native);
        // Asked as a pager asks: the manager may have given the focus to
        // the window it restored after the program's last input, and would
        // take a request of the program's own as one stealing the focus.
        if (modal && modal->internalWinId() && focusNow) {
            askToActivate(c, xcb_window_t(modal->internalWinId()));
            // A manager may hand the focus to the window it restored only
            // once it has drawn it: the focus goes back to the modal window
            // should the restored window have taken it.
            for (int ms : {150, 400})
                QTimer::singleShot(ms, modal, [modal, native] {
                    xcb_connection_t* c = xcbConnection();
                    if (!c || !modal->isVisible() || !modal->internalWinId())
                        return;
                    const std::vector<uint32_t> active =
                        property32(c, rootOf(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
                    if (!active.empty() && active[0] == native) {
                        askToActivate(c, xcb_window_t(modal->internalWinId()));
                        xcb_flush(c);
                    }
                });
        }
        xcb_flush(c);
        return;
    }
#else
    (void)placesToGo;
#endif
    if (modal) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
        modal->activateWindow();
        return;
    }
    bringForward(window);
}

// Keeps every window without a minimise button on the screen, whatever the
// desktop does with it: minimised, it comes back; rolled up to its caption
// bar, it unrolls; left hidden while its state says shown, it is shown.
class WithinReach : public QObject
#ifdef OZVEL_HAVE_XCB
    , public X11EventKeeper
#endif
{
public:
    explicit WithinReach(QObject* parent) : QObject(parent)
    {
        // The manager changes several properties and windows in one go: the
        // windows are looked at once it has done so.
        lookAgain_.setSingleShot(true);
        lookAgain_.setInterval(50);
        connect(&lookAgain_, &QTimer::timeout, this, &WithinReach::lookAround);
#ifdef OZVEL_HAVE_XCB
        roundOver_.setSingleShot(true);
        roundOver_.setInterval(50);
        connect(&roundOver_, &QTimer::timeout, this, &WithinReach::roundEnded);
        settled_.setSingleShot(true);
        settled_.setInterval(kSettledAfterMs);
        connect(&settled_, &QTimer::timeout, this, [this] {
            userAt_ = XCB_WINDOW_NONE;
            if (xcb_connection_t* c = xcbConnection())
                noteActive(c);
        });
        if (xcb_connection_t* c = xcbConnection()) {
            hearTheServer(*this, X11EventTurn::WithinReach);
            noteActive(c);
            desktopShown_ = desktopShown(c);
        }
#endif
    }
    ~WithinReach() override
    {
#ifdef OZVEL_HAVE_XCB
        stopHearingTheServer(*this);
#endif
    }
    WithinReach(const WithinReach&) = delete;
    WithinReach& operator=(const WithinReach&) = delete;

#ifdef OZVEL_HAVE_XCB
    // What may leave a window out of reach: the desktop's showing ending
    // (the root's property), a window of ours unmapped, its state changed.
    bool heard(const X11Event& e) override
    {
        const uint8_t type = e.type;
        if (type == XCB_FOCUS_IN && passedOnForTheDesktop(e.window))
            return true;
        if ((type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) && passedOverByAltTab(e))
            return true;
        if (type == XCB_CLIENT_MESSAGE && roundOver_.isActive() && takeFocusRequest(e))
            return true;
        if (type == XCB_FOCUS_OUT) {
            if (e.mode == XCB_NOTIFY_MODE_NORMAL
                && (e.detail == XCB_NOTIFY_DETAIL_POINTER_ROOT || e.detail == XCB_NOTIFY_DETAIL_NONE))
                QTimer::singleShot(kAfterTheManagerMs, this, [] {
                    if (xcb_connection_t* c = xcbConnection())
                        takeTheKeyboardBack(c);
                });
        }
        if (type == XCB_UNMAP_NOTIFY) {
            lookAgain_.start();
        } else if (type == XCB_PROPERTY_NOTIFY) {
            xcb_connection_t* c = xcbConnection();
            const xcb_atom_t a = e.atom;
            const xcb_window_t w = e.window;
            const xcb_timestamp_t at = e.time;
            if (c && a == atom(c, "_NET_WM_DESKTOP") && awayNow_.contains(w))
                QTimer::singleShot(0, this, [this, w] { comeHome(w); });
            else if (c && a == atom(c, "_NET_ACTIVE_WINDOW") && w == rootOf(c))
                noteActive(c, at);
            else if (c && (a == atom(c, "_NET_SHOWING_DESKTOP") || a == atom(c, "WM_STATE")
                           || a == atom(c, "_NET_WM_STATE")))
                lookAgain_.start();
            // Once the manager has done what it does on showing the desktop.
            if (c && a == atom(c, "_NET_SHOWING_DESKTOP") && w == rootOf(c)) {
                noteDesktop(c, at);
                QTimer::singleShot(kAfterTheManagerMs, this, [this] {
                    if (xcb_connection_t* c = xcbConnection()) {
                        keepTheKeyboard(c);
                        leaveTheDesktopForTheGame(c);
                    }
                });
            }
        }
        return false;
    }
#endif

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::WindowStateChange || type == QEvent::WinIdChange)
            && watched->isWidgetType()) {
            auto* window = static_cast<QWidget*>(watched);
            if (window->isWindow() && !captionButtons(window->windowFlags()).minimise) {
                // A window shown, or its native window made anew (a web
                // view turns it into one drawn through OpenGL), is
                // announced before it is mapped.
                if (type == QEvent::Show || type == QEvent::WinIdChange)
                    announceExtraTypes(*window);
                // Only the desktop's own minimising comes as a spontaneous
                // change; the program's own (a start state) does not. It is
                // undone while a game holds the screen, and for a window no
                // list leads back to; else the window is hidden as every
                // other program's is (showing the desktop, or going back
                // from it to a single window), listed where the task bar and
                // Alt+Tab find it, and the manager brings it back when the
                // user leaves the desktop.
                else if (event->spontaneous() && window->isMinimized() && window->isVisible()
                         && (screenHolds() > 0 || unlisted(*window)))
                    QTimer::singleShot(0, window, [this, w = QPointer<QWidget>(window)] {
                        if (w && w->isVisible() && w->isMinimized() && (screenHolds() > 0 || unlisted(*w))) {
                            comeBack(*w, goingBack_, lastActive(), userAt());
                            QTimer::singleShot(kAgainAfterMs, this, [this, w] {
                                // A manager that kept the hidden state is
                                // asked the ordinary way: mapped anew.
                                if (w && w->isVisible() && w->isMinimized())
                                    w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                                lookAround();
                            });
                        }
                    });
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A window out of the task bar that belongs to no other window (a note,
    // a window standing in for a hidden main window): minimised, no task
    // bar, Alt+Tab or owner would bring it back.
    static bool unlisted(const QWidget& window)
    {
        const QWindow* handle = window.windowHandle();
        return window.windowType() == Qt::Tool && !window.parentWidget() && !(handle && handle->transientParent());
    }

#ifdef OZVEL_HAVE_XCB
    // A manager may mark a window out of the task bar as skipping the task
    // bar and the pager, and then leave it out of its Alt+Tab too (xfwm4):
    // the program's only window, behind a larger one, could not be reached
    // at all. Such a window is asked back into both; one kept above the
    // others or shown modally is left as it is (the manager lists a modal
    // window in its Alt+Tab).
    void keepReachable(xcb_connection_t* c)
    {
        QWidget* only = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || !hasCaptionBar(w->windowFlags()))
                continue;
            if (only)
                return;
            only = w;
        }
        if (!only || !only->internalWinId() || only->windowType() != Qt::Tool || only->isModal()
            || only->windowModality() != Qt::NonModal || only->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            return;
        const auto native = xcb_window_t(only->internalWinId());
        if (!hasState(c, native, "_NET_WM_STATE_SKIP_TASKBAR") || !hasState(c, native, "_NET_WM_STATE_SKIP_PAGER"))
            return;
        askToDropState(c, native, "_NET_WM_STATE_SKIP_TASKBAR");
        askToDropState(c, native, "_NET_WM_STATE_SKIP_PAGER");
    }
#endif

    unsigned long lastActive() const
    {
#ifdef OZVEL_HAVE_XCB
        return lastActive_;
#else
        return 0;
#endif
    }

    unsigned long userAt() const
    {
#ifdef OZVEL_HAVE_XCB
        return userAt_;
#else
        return 0;
#endif
    }

    void lookAround()
    {
#ifdef OZVEL_HAVE_XCB
        xcb_connection_t* c = xcbConnection();
        if (!c)
            return;
        keepReachable(c);
        // The order the windows stood in, taken once for all of them.
        const std::vector<uint32_t> order = stacking(c);
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || w->isMinimized() || captionButtons(w->windowFlags()).minimise
                || !w->internalWinId())
                continue;
            const auto native = xcb_window_t(w->internalWinId());
            int& tries = tries_[native];
            if (hasState(c, native, "_NET_WM_STATE_SHADED")) {
                askToDropState(c, native, "_NET_WM_STATE_SHADED");
            } else if (awayNow_.contains(native)) {
                continue;
            } else if (!leftHidden(c, native)) {
                tries = 0;
                if (const auto back = goingBack_.constFind(native); back != goingBack_.constEnd()) {
                    backInPlace(c, native, *back, userAt_);
                    goingBack_.erase(back);
                }
            } else if (tries < kMostTries) {
                // One the manager will not show this way is not sent away
                // for ever.
                ++tries;
                awayNow_.insert(native, sendAway(c, native, order));
                // Should the manager say nothing, it comes home all the same.
                QTimer::singleShot(kAgainAfterMs, this, [this, native] { comeHome(native); });
            }
        }
        xcb_flush(c);
#endif
    }

#ifdef OZVEL_HAVE_XCB
    // The window the user was at last, whoever's it is: the manager names
    // none while it shows the desktop, and those it names while it hides the
    // windows for it are not the user's choice.
    void noteActive(xcb_connection_t* c, xcb_timestamp_t at = XCB_CURRENT_TIME)
    {
        const xcb_window_t active = activeWindow(c);
        if (active != XCB_WINDOW_NONE && (activations_.empty() || activations_.back().second != active)) {
            activations_.emplace_back(at, active);
            if (activations_.size() > 8)
                activations_.erase(activations_.begin());
        }
        if (userAt_ != XCB_WINDOW_NONE) {
            settled_.start();
            if (active != XCB_WINDOW_NONE && active != userAt_ && oursWindow(active) && !oursWindow(userAt_))
                QTimer::singleShot(kAfterTheManagerMs, this, &WithinReach::handBack);
            return;
        }
        if (active != XCB_WINDOW_NONE)
            lastActive_ = active;
    }

    // Hiding the windows for the desktop, a manager passes the focus on from
    // one to the next (xfwm4); passed to a window a modal one blocks, the
    // toolkit asks for the modal window instead, and the manager shows it
    // again and leaves the desktop: the launcher's tip came back alone. With
    // no game on, such a focus is not the toolkit's to hear of: the user
    // is at the desktop.
    static bool passedOnForTheDesktop(xcb_window_t w)
    {
        xcb_connection_t* c = xcbConnection();
        return c && screenHolds() == 0 && desktopShown(c) && blocked(w);
    }

    // A manager's Alt+Tab that gives the keys to each window it passes over
    // (see ManagerProfile::altTabFocusesEachWindow): given to a
    // window a modal one blocks (the main window under a game), and taken
    // from it, the toolkit asked the manager at once to activate the modal
    // window instead, the next Tab started from the game again, and another
    // program was never reached. Such a focus is not the toolkit's to hear
    // of: should the user end the round there, the modal window is
    // activated then. Whether a round is on cannot be told when the event
    // is read: Fluxbox lets go of the keys between its Tabs, and on a busy
    // machine the program reads the focus after Alt was let go, while the
    // manager goes on to the window the round ended on (another program's,
    // which the game then took back). So every focus of a blocked window
    // waits for the round's end, and so does the focus taken from it: the
    // toolkit answers that too by asking for the modal window. Whether the
    // event is such a focus; the manager's hold on the keys is followed in
    // any case.
    bool passedOverByAltTab(const X11Event& f)
    {
        managerHoldsKeys_ = f.mode == XCB_NOTIFY_MODE_GRAB || f.mode == XCB_NOTIFY_MODE_WHILE_GRABBED;
        const bool focusIn = f.type == XCB_FOCUS_IN;
        xcb_connection_t* c = xcbConnection();
        if (!c || f.detail == XCB_NOTIFY_DETAIL_POINTER || !blocked(f.window)
            || !runningManagerProfile().altTabFocusesEachWindow
            || !(focusIn || f.window == passedOver_ || managerHoldsKeys_ || altHeld(c)))
            return false;
        if (focusIn) {
            passedOver_ = f.window;
            waitedForManager_ = 0;
            roundOver_.start();
        }
        return true;
    }

    // The round ended on a window a modal one blocks: the keys go on to the
    // modal window, as the toolkit would have handed them.
    void roundEnded()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c)
            return;
        if (altHeld(c)) {
            roundOver_.start();
            return;
        }
        const bool stillThere = keysAt(c) == passedOver_;
        // Alt let go, the manager may not have read the whole round yet:
        // Fluxbox on a busy machine had read only the first Tab, which gave
        // the keys to the main window, when the program saw Alt let go; it
        // then read the next Tab, moved the keys on to the other program's
        // window the user went to, and only then carried out the request
        // for the game sent meanwhile. The round is over once the manager
        // has let go of the keyboard and names the window with the keys; a
        // manager that never does is not waited for long.
        if (stillThere && (managerHoldsKeys_ || activeWindow(c) != passedOver_)
            && waitedForManager_ < kMostWaitsForManager) {
            ++waitedForManager_;
            roundOver_.start();
            return;
        }
        const QWidget* window = stillThere ? ourWindow(passedOver_) : nullptr;
        const QWidget* modal = window ? blockingModal(*window) : nullptr;
        if (modal && modal->internalWinId()) {
            askToActivate(c, xcb_window_t(modal->internalWinId()));
            xcb_flush(c);
        }
    }

    // The manager's offer of the keys to a blocked window (WM_TAKE_FOCUS),
    // which the toolkit answers as it answers the focus itself: it comes
    // right after the focus it goes with, during the round.
    static bool takeFocusRequest(const X11Event& m)
    {
        xcb_connection_t* c = xcbConnection();
        return c && m.format == 32 && m.messageType == atom(c, "WM_PROTOCOLS")
               && m.data32[0] == atom(c, "WM_TAKE_FOCUS") && blocked(m.window);
    }

    // Whether the window is one of ours that a modal window blocks.
    static bool blocked(xcb_window_t w)
    {
        const QWidget* window = ourWindow(w);
        return window && blockingModal(*window);
    }

    // Hiding the windows for the desktop, a manager passes the focus on from
    // one to the next before it hides that one too; passed to a window a
    // modal one blocks, the toolkit asks the manager to activate the modal
    // window instead, and the manager brings it back (xfwm4, JWM) with the
    // window it blocks, over a window of another program that never hides
    // or comes straight back (the dictionary's game or mini window), with
    // the keys. From the start of showing the desktop until the manager and
    // the programs have settled, the window the user was at is the one they
    // are at, whichever window the manager names active meanwhile.
    void noteDesktop(xcb_connection_t* c, xcb_timestamp_t at)
    {
        const bool shown = desktopShown(c);
        if (shown && !desktopShown_) {
            // The window active just before the manager's own passing on
            // (JWM names the next one active before it says it shows the
            // desktop).
            xcb_window_t was = lastActive_;
            for (auto a = activations_.crbegin(); a != activations_.crend(); ++a) {
                was = a->second;
                if (a->first == XCB_CURRENT_TIME || at - a->first > kPassedOnWithinMs)
                    break;
            }
            userAt_ = lastActive_ = was;
            shownAt_ = at;
            stayedOnScreen_.clear();
            QTimer::singleShot(kAfterTheManagerMs, this, &WithinReach::noteWhatStays);
        }
        if (!shown && desktopShown_) {
            if (const xcb_window_t user = leftForTheTopWindow(c, at); user != XCB_WINDOW_NONE) {
                askToActivate(c, user);
                xcb_flush(c);
            }
            stayedOnScreen_.clear();
            if (userAt_ != XCB_WINDOW_NONE) {
                // Leaving the desktop, the manager goes to the window the
                // user chose (Alt+Tab, a task-bar button): that one is the
                // user's.
                userAt_ = XCB_WINDOW_NONE;
                settled_.stop();
                desktopShown_ = shown;
                noteActive(c, at);
                return;
            }
        }
        desktopShown_ = shown;
        if (userAt_ != XCB_WINDOW_NONE)
            settled_.start();
    }

    // The windows the user can reach while the desktop is shown, once the
    // manager has hidden the others: those it leaves on the screen (a note
    // kept above every window, one that cannot be minimised).
    void noteWhatStays()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c || !desktopShown(c))
            return;
        for (uint32_t w : managedWindows(c))
            if (viewable(c, w) && !underTheDesktop(c, w))
                stayedOnScreen_.insert(w);
    }

    // Leaving the desktop, a manager may hand the keys to the top window
    // there is, naming it active at the moment it leaves, just before it
    // says so (IceWM: a note kept above every window, what the child typed
    // going into it). A window kept above the others that stood on the
    // screen all the while is none the user left the desktop for, as one
    // chosen from those hidden is: it was within reach over the desktop,
    // and going to it is no leaving (KWin does not leave the desktop for
    // it at all). The window the user was at before it, one of ours on the
    // screen, is the one to get the front and the keys back; none where
    // the manager went elsewhere.
    xcb_window_t leftForTheTopWindow(xcb_connection_t* c, xcb_timestamp_t at) const
    {
        if (activations_.size() < 2)
            return XCB_WINDOW_NONE;
        const auto [named, top] = activations_.back();
        const xcb_window_t was = activations_[activations_.size() - 2].second;
        const bool asItLeft = named != XCB_CURRENT_TIME && at - named <= kPassedOnWithinMs
                              && named - shownAt_ <= at - shownAt_;
        if (!asItLeft || !stayedOnScreen_.contains(top) || activeWindow(c) != top
            || !hasState(c, top, "_NET_WM_STATE_ABOVE") || !oursWindow(was) || !viewable(c, was))
            return XCB_WINDOW_NONE;
        return was;
    }

    // The manager made a window of ours active over another program's the
    // user was at, which is on the screen: that one gets the front and the
    // keys again.
    void handBack()
    {
        xcb_connection_t* c = xcbConnection();
        if (!c || userAt_ == XCB_WINDOW_NONE || oursWindow(userAt_) || !viewable(c, userAt_))
            return;
        const xcb_window_t active = activeWindow(c);
        if (active == XCB_WINDOW_NONE || active == userAt_ || !oursWindow(active))
            return;
        askToActivate(c, userAt_);
        xcb_flush(c);
    }

    // Showing the desktop, a manager may leave a window of ours on the
    // screen (one out of the task bar, which nothing would bring back) and
    // give the keyboard to a window of its own, while it names ours the
    // active one, or none: what the child types is lost, and a click on
    // the window does not give the keys back, the manager taking it as
    // active already. The window the user was at keeps the keyboard.
    void keepTheKeyboard(xcb_connection_t* c)
    {
        if (!desktopShown(c))
            return;
        const xcb_window_t active = activeWindow(c);
        const xcb_window_t was = userAt_ != XCB_WINDOW_NONE ? userAt_
                                 : active != XCB_WINDOW_NONE ? active
                                                             : lastActive_;
        if (!oursWindow(was))
            return;
        // Mapped under the desktop's own window, it is hidden as the user
        // asked: taking the keys back, it would end the showing of the
        // desktop (KWin) and come back by itself.
        const bool onScreen = viewable(c, was) && !underTheDesktop(c, was);
        if (!onScreen || oursWindow(keysAt(c)))
            return;
        // Named active, the window takes the keyboard itself: the manager
        // would take a request to activate it as done already.
        if (active == was)
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, was, XCB_CURRENT_TIME);
        else
            askToActivate(c, was);
    }

    // A manager that shows the desktop over the windows it leaves mapped
    // (see ManagerProfile::showsDesktopOverWindows) is asked to stop while
    // a game holds the screen: the game is back at once, as it comes back
    // under the managers that minimise it.
    static void leaveTheDesktopForTheGame(xcb_connection_t* c)
    {
        if (screenHolds() == 0 || !desktopShown(c) || !runningManagerProfile().showsDesktopOverWindows)
            return;
        askToShowDesktop(c, false);
        xcb_flush(c);
    }

    void comeHome(xcb_window_t w)
    {
        xcb_connection_t* c = xcbConnection();
        const auto away = awayNow_.constFind(w);
        if (!c || away == awayNow_.constEnd())
            return;
        bringHome(c, w, *away);
        goingBack_.insert(w, *away);
        awayNow_.erase(away);
        // Still hidden, it is sent away once more.
        QTimer::singleShot(kAgainAfterMs, this, &WithinReach::lookAround);
    }

    QHash<xcb_window_t, WayBack> awayNow_;
    xcb_window_t lastActive_ = XCB_WINDOW_NONE;
    xcb_window_t userAt_ = XCB_WINDOW_NONE;
    bool desktopShown_ = false;
    // When the manager last said it shows the desktop, and which windows it
    // left on the screen then.
    xcb_timestamp_t shownAt_ = XCB_CURRENT_TIME;
    QSet<xcb_window_t> stayedOnScreen_;
    // Since a window of ours heard the manager take the keyboard, until it
    // heard it let go.
    bool managerHoldsKeys_ = false;
    // The window of ours a manager's Alt+Tab last passed over, and the
    // look at whether the round has ended there.
    xcb_window_t passedOver_ = XCB_WINDOW_NONE;
    QTimer roundOver_;
    // How many looks at the round's end have found the manager still
    // holding the keyboard or not yet naming the window with the keys.
    int waitedForManager_ = 0;
    static constexpr int kMostWaitsForManager = 10;
    // The latest windows named active, with the server's time of each.
    std::vector<std::pair<xcb_timestamp_t, xcb_window_t>> activations_;
    static constexpr xcb_timestamp_t kPassedOnWithinMs = 30;
    QTimer settled_;
    static constexpr int kSettledAfterMs = 300;
#endif
    PlacesToGo goingBack_;

    static constexpr int kMostTries = 4;
    static constexpr int kAgainAfterMs = 200;
    static constexpr int kAfterTheManagerMs = 50;
    QTimer lookAgain_;
    QHash<quintptr, int> tries_;
};

} // namespace

QObject* holdTheScreen(QObject& holder) { return new Held(&holder); }

void keepWindowsWithinReach()
{
    static QPointer<WithinReach> guard;
    if (guard || !qApp)
        return;
    // Its keepers hear the server's events after the keeper's own (see
    // X11EventTurn).
    guardTheUsersChoice(*qApp);
    keepTheKeysLeavingTheDesktop(*qApp);
    guard = new WithinReach(qApp);
    qApp->installEventFilter(guard);
    keepMessagesListed();
}

} // namespace windows
