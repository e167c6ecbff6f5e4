#include "shared/windows/window_return.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace windows {

#ifdef OZVEL_HAVE_XCB
namespace {

// The toolkit answers the server's events as it reads them, and on a busy
// machine it reads them late: a modal window it shows is asked to be
// activated once the toolkit hears it was mapped, and the keys a window
// blocked by a modal one got are handed on to the modal window once it
// hears they came. Heard after the user had chosen another program's window
// (from a task bar, as a game was opening), each of those took the keys
// from that window: xfwm4 brought the game's backdrop and the game over it.
// What the toolkit asks for that late is undone or not asked at all.
class UsersChoice : public QObject, public QAbstractNativeEventFilter {
public:
    explicit UsersChoice(QObject* parent) : QObject(parent)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~UsersChoice() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    UsersChoice(const UsersChoice&) = delete;
    UsersChoice& operator=(const UsersChoice&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        xcb_connection_t* c = xcbConnection();
        if (eventType != "xcb_generic_event_t" || !c)
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        switch (e->response_type & 0x7f) {
        case XCB_MAP_NOTIFY:
            mapped(c, reinterpret_cast<const xcb_map_notify_event_t*>(e)->window);
            return false;
        // Those while a manager holds the keys (its Alt+Tab) are the other
        // keepers'.
        case XCB_FOCUS_IN:
        case XCB_FOCUS_OUT: {
            const auto* f = reinterpret_cast<const xcb_focus_in_event_t*>(e);
            return f->mode == XCB_NOTIFY_MODE_NORMAL && f->detail != XCB_NOTIFY_DETAIL_POINTER
                   && handedOnLate(c, f->event, false);
        }
        case XCB_CLIENT_MESSAGE: {
            const auto* m = reinterpret_cast<const xcb_client_message_event_t*>(e);
            return m->format == 32 && m->type == atom(c, "WM_PROTOCOLS")
                   && m->data.data32[0] == atom(c, "WM_TAKE_FOCUS") && handedOnLate(c, m->window, true);
        }
        default:
            return false;
        }
    }

protected:
    // The window the user is at as a window of the program is shown, before
    // the toolkit asks the server to map it; forgotten if it hides first.
    // While the manager still names a window of the program on the screen
    // active, another program's window that has the keys is one the user is
    // choosing now. Else it is where the user was: a program just opened,
    // which the manager has given the keys but not yet named, or the window
    // the manager hands the keys back to as the program hides the one it
    // named (the dictionary hides its own as a game opens). Menus and tips
    // are left out: the manager never gives them the keys.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::Show || type == QEvent::Hide) && watched->isWidgetType()) {
            const auto* w = static_cast<const QWidget*>(watched);
            xcb_connection_t* c = xcbConnection();
            const Qt::WindowType kind = w->windowType();
            if (c && w->isWindow() && w->internalWinId() && kind != Qt::Popup && kind != Qt::ToolTip) {
                const auto id = xcb_window_t(w->internalWinId());
                if (type == QEvent::Show)
                    userWasAt_.insert(id, atOurs(c) ? activeWindow(c) : usersOtherWindow(c));
                else
                    userWasAt_.remove(id);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // Once the toolkit has heard of the mapping it asks for the window it
    // meant to activate; a window of another program the user went to
    // meanwhile is asked for again right after, as a pager asks.
    void mapped(xcb_connection_t* c, xcb_window_t w)
    {
        const auto noted = userWasAt_.constFind(w);
        if (noted == userWasAt_.constEnd())
            return;
        const xcb_window_t before = *noted;
        userWasAt_.erase(noted);
        const xcb_window_t chosen = usersOtherWindow(c);
        // A window that came to the front with the user at no window is the
        // manager's choice, not the user's.
        if (before == XCB_WINDOW_NONE || chosen == XCB_WINDOW_NONE || chosen == before)
            return;
        QTimer::singleShot(0, this, [chosen] {
            xcb_connection_t* c = xcbConnection();
            const xcb_window_t active = c ? activeWindow(c) : xcb_window_t(XCB_WINDOW_NONE);
            // Unless the user has gone on to yet another program's window.
            if (!c || (active != chosen && !oursWindow(active)) || !viewable(c, chosen))
                return;
            askToActivate(c, chosen);
            xcb_flush(c);
        });
    }

    // The other program's window the user is at: the one the manager names
    // active, or, while it still names the one before, the one the keys
    // went to (the manager gives them first); none while they are at a
    // window of the program's.
    static xcb_window_t usersOtherWindow(xcb_connection_t* c)
    {
        const xcb_window_t active = activeWindow(c);
        if (active != XCB_WINDOW_NONE && !oursWindow(active))
            return active;
        const xcb_window_t keysAt = keysInAnotherProgram(c);
        const std::vector<uint32_t> listed =
            property32(c, rootOf(c), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
        return std::find(listed.begin(), listed.end(), keysAt) != listed.end() ? keysAt
                                                                              : xcb_window_t(XCB_WINDOW_NONE);
    }

    // Whether the manager names a window of the program on the screen
    // active, or has given it the keys and not yet named it.
    static bool atOurs(xcb_connection_t* c)
    {
        const auto onScreen = [](xcb_window_t w) {
            const QWidget* ours = ourWindow(w);
            return ours && ours->isVisible();
        };
        if (onScreen(activeWindow(c)))
            return true;
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const bool keys = focus && onScreen(focus->focus);
        std::free(focus);
        return keys;
    }

    // The window with the keys, where it is another program's; else none.
    static xcb_window_t keysInAnotherProgram(xcb_connection_t* c)
    {
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t keysAt = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(focus);
        return keysAt == XCB_INPUT_FOCUS_POINTER_ROOT || oursWindow(keysAt) ? xcb_window_t(XCB_WINDOW_NONE) : keysAt;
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
        return keysInAnotherProgram(c) != XCB_WINDOW_NONE && (!offered || !oursWindow(activeWindow(c)));
    }

    QHash<xcb_window_t, xcb_window_t> userWasAt_;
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
