#include "shared/windows/window_return.h"

#include "shared/windows/manager_answers.h"
#include "shared/windows/x11_events.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QSet>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

// How long a window the program opened by itself must keep the keys before
// the user counts as back at it.
constexpr int kBackForAWhileMs = 300;

// The toolkit answers the server's events as it reads them, and on a busy
// machine it reads them late: a modal window it shows is asked to be
// activated once the toolkit hears it was mapped, and the keys a window
// blocked by a modal one got are handed on to the modal window once it
// hears they came. Heard after the user had chosen another program's window
// (from a task bar, as a game was opening), each of those took the keys
// from that window: xfwm4 brought the game's backdrop and the game over it.
// What the toolkit asks for that late is undone or not asked at all.
class UsersChoice : public QObject, public X11EventKeeper {
public:
    explicit UsersChoice(QObject* parent) : QObject(parent)
    {
        hearTheServer(*this, X11EventTurn::UsersChoice);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UsersChoice() override { stopHearingTheServer(*this); }
    UsersChoice(const UsersChoice&) = delete;
    UsersChoice& operator=(const UsersChoice&) = delete;

    bool heard(const X11Event& e) override
    {
        xcb_connection_t* c = xcbConnection();
        if (!c)
            return false;
        switch (e.type) {
        case XCB_MAP_NOTIFY:
            mapped(c, e.window);
            return false;
        // Those while a manager holds the keys (its Alt+Tab) are the other
        // keepers'.
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT:
            if (e.type == XCB_FOCUS_IN)
                keysCame(e);
            return e.mode == XCB_NOTIFY_MODE_NORMAL && e.detail != XCB_NOTIFY_DETAIL_POINTER
                   && handedOnLate(c, e.window, false);
        // The toolkit hears a request to activate a window of its own (its
        // own request among them, sent to every window that listens at the
        // root) as the keys coming to it.
        case XCB_CLIENT_MESSAGE:
            if (e.format != 32)
                return false;
            if (e.messageType == atom(c, "_NET_ACTIVE_WINDOW")) {
                if (e.data32[0] == kFromTheProgram)
                    askedFor(c, e.window);
                return modalHasTheKeys(c, e.window);
            }
            return e.messageType == atom(c, "WM_PROTOCOLS") && e.data32[0] == atom(c, "WM_TAKE_FOCUS")
                   && handedOnLate(c, e.window, true);
        case XCB_PROPERTY_NOTIFY:
            if (e.window == rootOf(c) && e.atom == atom(c, "_NET_ACTIVE_WINDOW")
                && usersOtherWindow(c, userAt(c)) != XCB_WINDOW_NONE)
                inputSinceLeft_ = false;
            heardOfTheManager(c, e);
            return false;
        // The selection's answer to the question is the program's own, not
        // the toolkit's to read.
        case XCB_SELECTION_NOTIFY:
            return e.window == question_;
        default:
            return false;
        }
    }

protected:
    // Where the user is as a window of the program is shown, before the
    // toolkit asks the server to map it; forgotten if it hides first. Menus
    // and tips are left out: the manager never gives them the keys.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The user at a window of the program's is where the keys are.
        if (type == QEvent::KeyPress || type == QEvent::MouseButtonPress) {
            stopWatching();
            inputSinceLeft_ = true;
        }
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(watched);
            if (type == QEvent::Hide && shownQuietly_.remove(w))
                const_cast<QWidget*>(w)->setAttribute(Qt::WA_ShowWithoutActivating, false);
            xcb_connection_t* c = xcbConnection();
            const Qt::WindowType kind = w->windowType();
            if (c && w->isWindow() && w->internalWinId() && kind != Qt::Popup && kind != Qt::ToolTip) {
                const auto id = xcb_window_t(w->internalWinId());
                if (type == QEvent::Show) {
                    const UserAt at = userAt(c);
                    const xcb_window_t other = usersOtherWindow(c, at);
                    const bool byItself = !atOurs(at) && other != XCB_WINDOW_NONE && !inputSinceLeft_
                                          && anotherOfOursOnScreen(*w);
                    // Mapped with no time of the user's, the manager does not
                    // hand it the keys as it maps it, where it keeps to
                    // that (the request at its mapping covers those that
                    // don't); for this showing alone.
                    const bool quietly = byItself && !w->testAttribute(Qt::WA_ShowWithoutActivating);
                    userWasAt_.insert(id, {atOurs(at), other, false, byItself});
                    // A window gone without a hide may leave its address to
                    // a new one, whose own setting is then not ours to undo.
                    if (quietly) {
                        const_cast<QWidget*>(w)->setAttribute(Qt::WA_ShowWithoutActivating);
                        shownQuietly_.insert(w);
                    } else {
                        shownQuietly_.remove(w);
                    }
                } else {
                    userWasAt_.remove(id);
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Where the user is, as the server says now: the manager gives a window
    // the keys first and names it active after, so for a moment the two
    // differ.
    struct UserAt {
        xcb_window_t named;
        xcb_window_t keys;
    };

    // Whether the user was at a window of the program on the screen, and
    // the other program's window the user was at or the manager still
    // named as the keys came to a window of the program's.
    struct Noted {
        bool atOurs = false;
        xcb_window_t other = XCB_WINDOW_NONE;
        // Heard mapped; judged once more at the program's own request.
        bool mapped = false;
        // Shown by the program itself, the user at the other program's
        // window with no word to the program since going there.
        bool byItself = false;
    };

    // The source a request to activate a window names: the program's own,
    // not a task bar's or a pager's.
    static constexpr uint32_t kFromTheProgram = 1;

    static UserAt userAt(xcb_connection_t* c) { return {activeWindow(c), keysAt(c)}; }

    // Once the toolkit has heard of the mapping it asks for the window it
    // meant to activate; a window of another program the user went to
    // meanwhile is asked for again right after, as a pager asks. The user
    // may also choose it after the mapping was heard, before the manager
    // carries out that request: the program hears its own request in turn
    // with the manager's changes, and the first one it hears after the
    // mapping is judged as the mapping was (a child chose another program
    // as a game opened, and Fluxbox brought the game back over it).
    void mapped(xcb_connection_t* c, xcb_window_t w)
    {
        const auto noted = userWasAt_.find(w);
        if (noted == userWasAt_.end() || noted->mapped)
            return;
        noted->mapped = true;
        if (noted->byItself) {
            const xcb_window_t other = noted->other;
            userWasAt_.erase(noted);
            leaveTheUserWhereTheyAre(w, other);
            return;
        }
        // Heard of from here on, before the server is asked where the user
        // is: no choice falls between the two.
        watchOtherWindows(c);
        if (usersChoiceAskedForAgain(c, *noted)) {
            userWasAt_.erase(noted);
            return;
        }
        if (!noted->atOurs && noted->other == XCB_WINDOW_NONE)
            return;
        // The keys may have gone to the user's window as an earlier window
        // of the program's was heard mapped (the backdrop, then the game).
        if (!watching()) {
            keysWentTo_ = XCB_WINDOW_NONE;
            keysCameBack_ = false;
        }
        inFlight_.start();
        questionOwed_ = true;
        // The toolkit sends its request once the filters have seen the
        // mapping: the question goes out after it.
        QTimer::singleShot(0, this, [this] {
            if (xcb_connection_t* c = xcbConnection(); c && watching())
                askTheManager(c);
        });
    }

    // A window the program shows by itself while the user is at another
    // program's window (a game's record window as the game ends by itself)
    // is no answer to the user: the toolkit asks for it all the same, and a
    // manager that obeys (IceWM, JWM) brought it in front with the game and
    // its black backdrop, and gave it the keys, what the teacher typed going
    // into the child's name box. The user's window is asked for again right
    // after the toolkit's request, as a pager asks, and the new window asks
    // for attention where the manager offers it; the user coming back to
    // the program finds it on top with the keys.
    void leaveTheUserWhereTheyAre(xcb_window_t shown, xcb_window_t usersWindow)
    {
        QTimer::singleShot(0, this, [shown, usersWindow] {
            xcb_connection_t* c = xcbConnection();
            if (!c || !viewable(c, usersWindow))
                return;
            // Unless the user has gone on to another window since.
            const xcb_window_t active = activeWindow(c);
            if (active != usersWindow && active != XCB_WINDOW_NONE && !oursWindow(active))
                return;
            askToActivate(c, usersWindow);
            xcb_flush(c);
            if (QWidget* ours = ourWindow(shown); ours && ours->isVisible() && ours->windowHandle())
                askForAttention(*ours->windowHandle());
        });
    }

    // Asked as the toolkit asks (a request to the manager), and marked
    // urgent for a manager that reads only that (JWM), until the window has
    // the keys or hides. The toolkit asks only for a window it does not
    // take for the active one, and the manager may have made the new window
    // active for a moment: then it asks once the toolkit has heard the keys
    // leave.
    static void askForAttention(QWindow& window)
    {
        const auto urgent = [w = QPointer<QWindow>(&window)](bool on) {
            if (xcb_connection_t* c = xcbConnection(); c && w && w->handle())
                markUrgent(c, xcb_window_t(w->winId()), on);
        };
        urgent(true);
        // The manager may give the new window the keys for a moment before
        // it carries out the request for the user's window, and drop its
        // mark of attention as it does: the user is back only once the
        // window has kept the keys a while; until then, each time it loses
        // them it asks for attention again.
        auto over = std::make_shared<QMetaObject::Connection>();
        auto settled = std::make_shared<QTimer>();
        settled->setSingleShot(true);
        settled->setInterval(kBackForAWhileMs);
        connect(settled.get(), &QTimer::timeout, &window, [over, urgent, w = QPointer<QWindow>(&window)] {
            if (!w || !w->isActive())
                return;
            QObject::disconnect(*over);
            urgent(false);
        });
        *over = connect(qGuiApp, &QGuiApplication::focusWindowChanged, &window,
                        [settled, urgent, w = QPointer<QWindow>(&window)] {
                            if (!w || !w->isVisible())
                                return;
                            if (w->isActive()) {
                                settled->start();
                                return;
                            }
                            if (settled->isActive()) {
                                settled->stop();
                                urgent(true);
                                w->alert(0);
                            }
                        });
        connect(&window, &QWindow::visibleChanged, &window, [over, settled, urgent](bool visible) {
            if (visible)
                return;
            settled->stop();
            QObject::disconnect(*over);
            urgent(false);
        });
        if (window.isActive())
            settled->start();
        else
            window.alert(0);
    }

    // Whether a window of the program's other than `w` is on the screen:
    // the program's first window is the user's own doing, started from
    // another program.
    static bool anotherOfOursOnScreen(const QWidget& w)
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::any_of(windows.begin(), windows.end(), [&w](const QWidget* o) {
            const Qt::WindowType kind = o->windowType();
            return o != &w && o->isVisible() && !o->isMinimized() && kind != Qt::Popup && kind != Qt::ToolTip;
        });
    }

    void askedFor(xcb_connection_t* c, xcb_window_t w)
    {
        const auto noted = userWasAt_.constFind(w);
        if (noted == userWasAt_.constEnd() || !noted->mapped)
            return;
        const Noted before = *noted;
        userWasAt_.erase(noted);
        usersChoiceAskedForAgain(c, before);
    }

    // A request of the program's own and the user's choice may cross on
    // their way to the manager: sent while the manager had yet to carry the
    // choice out, it was carried out after the choice (JWM, Fluxbox on a
    // busy machine), and by the time the program heard of either, the game
    // was in front with the keys again, the window chosen under it. So the
    // keys coming to another program's window are heard of, in turn with
    // the program's own request, from the moment the request may go out
    // until the manager has answered a question sent after it: should they
    // have come back to a window of the program's after that window (or
    // should one of the program's stand over it), the window the user went
    // to is asked for again, as a pager asks.
    void watchOtherWindows(xcb_connection_t* c)
    {
        const uint32_t focusChanges = XCB_EVENT_MASK_FOCUS_CHANGE;
        watched_.clear();
        for (uint32_t w : managedWindows(c)) {
            if (oursWindow(w))
                continue;
            // A window gone meanwhile is no error of the program's.
            xcb_discard_reply(c, xcb_change_window_attributes_checked(c, w, XCB_CW_EVENT_MASK, &focusChanges).sequence);
            watched_.insert(w);
        }
    }

    bool watching()
    {
        if (!inFlight_.isValid())
            return false;
        // A manager that answers no question is not waited for long.
        if (inFlight_.elapsed() > kWatchMs) {
            answers_.noneOwed();
            stopWatching();
            return false;
        }
        return true;
    }

    void stopWatching()
    {
        inFlight_.invalidate();
        keysWentTo_ = XCB_WINDOW_NONE;
        keysCameBack_ = false;
        forget(question_);
        question_ = XCB_WINDOW_NONE;
        questionOwed_ = false;
    }

    // The window of a question is gone once the manager has surely answered
    // it in every form.
    void forget(xcb_window_t question)
    {
        if (question == XCB_WINDOW_NONE)
            return;
        QTimer::singleShot(kAnswersMs, this, [question] {
            if (xcb_connection_t* c = xcbConnection()) {
                xcb_destroy_window(c, question);
                xcb_flush(c);
            }
        });
    }

    // A question every manager answers in turn with the requests sent
    // before it, as the test of the window managers asks: the forms its
    // selection takes, and the frame a window would get, which some answer
    // only for the root window (Fluxbox). Asked about a window of its own,
    // on which the manager writes its answer.
    void askTheManager(xcb_connection_t* c)
    {
        forget(question_);
        question_ = xcb_generate_id(c);
        questionOwed_ = false;
        answers_.asked();
        const uint32_t propertyChanges = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(c, XCB_COPY_FROM_PARENT, question_, rootOf(c), 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &propertyChanges);
        xcb_convert_selection(c, question_, atom(c, "WM_S0"), atom(c, "TARGETS"), atom(c, "OZVEL_ANSWER"),
                              XCB_CURRENT_TIME);
        askManager(c, question_, "_NET_REQUEST_FRAME_EXTENTS", {});
        askManager(c, rootOf(c), "_NET_REQUEST_FRAME_EXTENTS", {});
        xcb_flush(c);
    }

    // The answer: a property of the question's window, or the root's frame
    // once every question asked has its answer there (counted whether
    // watched or not; another program asking the root ends the watch early:
    // a crossing may be missed, never the user's own return taken for one).
    // What the manager did with the program's request and the user's
    // choice before it has been heard. A window heard mapped since is still
    // to be asked about.
    void heardOfTheManager(xcb_connection_t* c, const X11Event& p)
    {
        const bool atRoot = p.window == rootOf(c) && p.atom == atom(c, "_NET_FRAME_EXTENTS");
        const bool allAnsweredAtRoot = atRoot && answers_.heardAtRoot();
        if (question_ == XCB_WINDOW_NONE || questionOwed_ || !watching())
            return;
        const bool answered = p.window == question_ || allAnsweredAtRoot;
        if (!answered)
            return;
        const xcb_window_t chosen = keysWentTo_;
        const bool cameBack = keysCameBack_;
        stopWatching();
        if (chosen == XCB_WINDOW_NONE)
            return;
        QTimer::singleShot(0, this, [chosen, cameBack] {
            xcb_connection_t* c = xcbConnection();
            if (!c)
                return;
            const xcb_window_t other = usersOtherWindow(c, userAt(c));
            // Unless the user has gone on to yet another program's window.
            if ((other != XCB_WINDOW_NONE && other != chosen) || !viewable(c, chosen) || altHeld(c)
                || !(cameBack || underOurs(c, chosen)))
                return;
            askToActivate(c, chosen);
            xcb_flush(c);
        });
    }

    // The keys came to a window: another program's is noted, one of the
    // program's after it looked at.
    void keysCame(const X11Event& f)
    {
        if (f.mode != XCB_NOTIFY_MODE_NORMAL || !watching())
            return;
        if (!oursWindow(f.window)) {
            // Passed over by a manager's Alt+Tab that holds no grab
            // between its Tabs (Fluxbox), it is no choice yet.
            xcb_connection_t* c = xcbConnection();
            if (c && watched_.contains(f.window)
                && (f.detail == XCB_NOTIFY_DETAIL_NONLINEAR || f.detail == XCB_NOTIFY_DETAIL_ANCESTOR)
                && !altHeld(c)) {
                keysWentTo_ = f.window;
                keysCameBack_ = false;
            }
            return;
        }
        if (keysWentTo_ != XCB_WINDOW_NONE)
            keysCameBack_ = true;
    }

    bool usersChoiceAskedForAgain(xcb_connection_t* c, const Noted& before)
    {
        const xcb_window_t chosen = usersOtherWindow(c, userAt(c));
        // A window that comes to the front while the user is at no window
        // is the manager's choice, not the user's: a program just opened,
        // or the window the manager hands the keys back to as the program
        // hides the one it named (the dictionary hides its own as a game
        // opens). Nor is the window noted as the window was shown: the user
        // chose nothing since.
        if ((!before.atOurs && before.other == XCB_WINDOW_NONE) || chosen == XCB_WINDOW_NONE
            || chosen == before.other)
            return false;
        QTimer::singleShot(0, this, [chosen] {
            xcb_connection_t* c = xcbConnection();
            const xcb_window_t active = c ? activeWindow(c) : xcb_window_t(XCB_WINDOW_NONE);
            // Unless the user has gone on to yet another program's window.
            if (!c || (active != chosen && !oursWindow(active)) || !viewable(c, chosen))
                return;
            askToActivate(c, chosen);
            xcb_flush(c);
        });
        return true;
    }

    // Whether a window of the program's on the screen stands over `w`.
    static bool underOurs(xcb_connection_t* c, xcb_window_t w)
    {
        const std::vector<uint32_t> order = stacking(c);
        const auto at = std::find(order.begin(), order.end(), w);
        return at != order.end() && std::any_of(at + 1, order.end(), [](uint32_t o) {
                   const QWidget* ours = ourWindow(o);
                   return ours && ours->isVisible();
               });
    }

    // The other program's window the user is at: the one the manager names
    // active, or, while it still names one of the program's, the one the
    // keys went to; none while they are at a window of the program's.
    static xcb_window_t usersOtherWindow(xcb_connection_t* c, const UserAt& at)
    {
        if (at.named != XCB_WINDOW_NONE && !oursWindow(at.named))
            return at.named;
        const xcb_window_t keys = anotherProgramsWindow(at.keys);
        return managed(c, keys) ? keys : xcb_window_t(XCB_WINDOW_NONE);
    }

    // Whether the manager names a window of the program on the screen
    // active, or has given it the keys and not yet named it.
    static bool atOurs(const UserAt& at)
    {
        const auto onScreen = [](xcb_window_t w) {
            const QWidget* ours = ourWindow(w);
            return ours && ours->isVisible();
        };
        return onScreen(at.named) || onScreen(at.keys);
    }

    // The keys came to a window a modal one blocks, or left it, or the
    // manager offered them (`offered`): the toolkit asks for the modal
    // window in turn. Not once the keys are in another program's window:
    // they came before the user chose it, or left for it, and the user is
    // there now.
    bool handedOnLate(xcb_connection_t* c, xcb_window_t w, bool offered)
    {
        const QWidget* ours = ourWindow(w);
        if (!ours || !blockingModal(*ours))
            return false;
        return (anotherProgramsWindow(keysAt(c)) != XCB_WINDOW_NONE && (!offered || !oursWindow(activeWindow(c))))
               || modalHasTheKeys(c, w);
    }

    // Nor once the modal window has the keys already: the request would
    // change nothing, but read late it went out after the user had chosen
    // another program's window, and Fluxbox brought the game back over it.
    static bool modalHasTheKeys(xcb_connection_t* c, xcb_window_t w)
    {
        const QWidget* ours = ourWindow(w);
        const QWidget* modal = ours ? blockingModal(*ours) : nullptr;
        return modal && modal->internalWinId() && keysAt(c) == xcb_window_t(modal->internalWinId());
    }

    QHash<xcb_window_t, Noted> userWasAt_;
    // Windows shown by the program itself without the keys, which get them
    // again as they are shown next.
    QSet<const QWidget*> shownQuietly_;
    // Whether the user has pressed a key or a button in the program since
    // the manager last named another program's window active.
    bool inputSinceLeft_ = true;
    // Other programs' windows listed as the latest window noted was heard
    // mapped, whose focus the program hears of.
    QSet<xcb_window_t> watched_;
    // Since a window noted as shown was heard mapped, while the toolkit's
    // request for it may be on its way to the manager.
    QElapsedTimer inFlight_;
    // The other program's window the keys came to meanwhile, and whether
    // they came back to a window of the program's after it.
    xcb_window_t keysWentTo_ = XCB_WINDOW_NONE;
    bool keysCameBack_ = false;
    // The window the latest question to the manager is about, and whether
    // a window heard mapped since is still to be asked about.
    xcb_window_t question_ = XCB_WINDOW_NONE;
    bool questionOwed_ = false;
    ManagerAnswers answers_;
    static constexpr qint64 kWatchMs = 5000;
    static constexpr int kAnswersMs = 5000;
};

} // namespace
#endif

void guardTheUsersChoice(QObject& parent)
{
#ifdef OZVEL_HAVE_XCB
    if (xcbConnection())
        new UsersChoice(&parent);
#else
    (void)parent;
#endif
}

} // namespace windows
