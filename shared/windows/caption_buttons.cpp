#include "shared/windows/caption_buttons.h"

#include "shared/windows/manager_profiles.h"
#include "shared/windows/owner.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QHash>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#ifdef OZVEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace windows {

namespace {

bool& extraTypesEnabled()
{
    static bool enabled = true;
    return enabled;
}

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

#ifdef OZVEL_HAVE_XCB
xcb_connection_t* xcbConnection()
{
    // Only the xcb platform's windows are X windows: the offscreen one may
    // answer for X11 too, with no connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// An atom stays the same for the server's whole life: each name is asked
// for once, not at every window shown.
xcb_atom_t atom(xcb_connection_t* c, const QByteArray& name)
{
    static QHash<QByteArray, xcb_atom_t> known;
    if (const auto it = known.constFind(name); it != known.constEnd())
        return *it;
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    if (a != XCB_ATOM_NONE)
        known.insert(name, a);
    return a;
}

// The 32-bit items of a window's property, empty when it has none.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> items;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Announces the extra types ahead of those the toolkit set: the manager reads
// the first type it knows. Done before the window is mapped, which is when a
// manager reads the types.
void announceTypes(QWidget& window, const QByteArrayList& extra)
{
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return;
    const auto native = xcb_window_t(window.internalWinId());
    const xcb_atom_t typeProperty = atom(c, "_NET_WM_WINDOW_TYPE");
    std::vector<uint32_t> types = property32(c, native, typeProperty, XCB_ATOM_ATOM);
    std::vector<uint32_t> announced;
    for (const QByteArray& name : extra)
        announced.push_back(atom(c, name));
    // A toolbar announced for an earlier state of the window (its native
    // window made before it was maximised) no longer holds.
    const xcb_atom_t toolbar = atom(c, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    const bool toolbarWanted = std::find(announced.begin(), announced.end(), toolbar) != announced.end();
    for (uint32_t t : types) {
        if (std::find(announced.begin(), announced.end(), t) == announced.end() && (t != toolbar || toolbarWanted))
            announced.push_back(t);
    }
    if (announced == types)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, typeProperty, XCB_ATOM_ATOM, 32,
                        uint32_t(announced.size()), announced.data());
    xcb_flush(c);
}

// Takes a window out of its program's window group. A manager keeps a
// program's dialogs and toolbars without a parent above every window of
// their group: a window the user must be able to bring over them (a web
// window opened from the dictionary) belongs to none.
void leaveWindowGroup(QWidget& window)
{
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return;
    const auto native = xcb_window_t(window.internalWinId());
    std::vector<uint32_t> hints = property32(c, native, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    constexpr uint32_t windowGroupHint = 1u << 6;
    constexpr std::size_t groupField = 8;
    if (hints.size() <= groupField || !(hints[0] & windowGroupHint))
        return;
    hints[0] &= ~windowGroupHint;
    hints[groupField] = 0;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
    xcb_flush(c);
}

// The desktop number that means every desktop.
constexpr uint32_t kEveryDesktop = 0xFFFFFFFF;

// Asks the manager to put a managed window on the given desktop, as a pager
// does: the window's own property is the manager's to write.
void askForDesktop(xcb_connection_t* c, xcb_window_t w, uint32_t desktop)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_WM_DESKTOP");
    e.data.data32[0] = desktop;
    e.data.data32[1] = 1;  // asked by the application itself
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
    xcb_flush(c);
}

// A window the manager put on a desktop other than the one in view goes to
// the one in view; one on every desktop, or under a manager without
// desktops, stays. Whether it was moved.
bool toDesktopInView(QWidget& window)
{
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return false;
    const auto native = xcb_window_t(window.internalWinId());
    const std::vector<uint32_t> on = property32(c, native, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> inView =
        property32(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    if (on.empty() || inView.empty() || on[0] == kEveryDesktop || on[0] == inView[0])
        return false;
    askForDesktop(c, native, inView[0]);
    return true;
}

// Asks the manager to show the desktop, or to stop showing it.
void askToShowDesktop(xcb_connection_t* c, bool show)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = rootOf(c);
    e.type = atom(c, "_NET_SHOWING_DESKTOP");
    e.data.data32[0] = show ? 1 : 0;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

// Asks the manager to put a window directly above or below another one, as
// a pager does: managers refuse an application's own restacking more often.
void askForPlace(xcb_connection_t* c, xcb_window_t w, xcb_window_t sibling, bool below)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_RESTACK_WINDOW");
    e.data.data32[0] = 2;  // asked as a pager
    e.data.data32[1] = sibling;
    e.data.data32[2] = below ? XCB_STACK_MODE_BELOW : XCB_STACK_MODE_ABOVE;
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

void askToActivate(xcb_connection_t* c, xcb_window_t w)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_ACTIVE_WINDOW");
    e.data.data32[0] = 2;  // asked as a pager
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

// Asks the manager to activate a window that has the keyboard already
// while the manager names no window active (xfwm4, KWin, having lost their
// record of the focus in a race of focus changes): the manager takes a
// request for the window with the keys as done, focus and all, and names
// nothing. The keyboard is let go first: the manager gives it anew and
// hears of it.
void askForKeysAgain(xcb_connection_t* c, xcb_window_t w)
{
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    askToActivate(c, w);
}

// The window a manager put `w` in (its frame): its ancestor right under
// the root.
xcb_window_t frameOf(xcb_connection_t* c, xcb_window_t w, xcb_window_t root)
{
    for (int depth = 0; depth < 8; ++depth) {
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        const xcb_window_t parent = tree ? tree->parent : xcb_window_t(XCB_WINDOW_NONE);
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE)
            break;
        w = parent;
    }
    return w;
}

// The managed windows bottom to top, as the manager stacks them. The
// server's order of their frames decides: a manager may list them top
// first (JWM).
std::vector<uint32_t> stacking(xcb_connection_t* c)
{
    std::vector<uint32_t> listed = property32(c, rootOf(c), atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const xcb_window_t root = rootOf(c);
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    if (!tree)
        return listed;
    const xcb_window_t* children = xcb_query_tree_children(tree);
    const std::vector<xcb_window_t> frames(children, children + xcb_query_tree_children_length(tree));
    std::free(tree);
    std::vector<std::pair<std::ptrdiff_t, uint32_t>> placed;
    for (uint32_t w : listed)
        placed.emplace_back(std::find(frames.begin(), frames.end(), frameOf(c, w, root)) - frames.begin(), w);
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < placed.size(); ++i)
        listed[i] = placed[i].second;
    return listed;
}

// The window standing right above `w`; none when `w` is on top or unlisted.
xcb_window_t windowAbove(const std::vector<uint32_t>& order, xcb_window_t w)
{
    const auto at = std::find(order.begin(), order.end(), w);
    return at == order.end() || at + 1 == order.end() ? xcb_window_t(XCB_WINDOW_NONE) : *(at + 1);
}

bool hasState(xcb_connection_t* c, xcb_window_t w, const char* state)
{
    const std::vector<uint32_t> states = property32(c, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(states.begin(), states.end(), atom(c, state)) != states.end();
}

void askForState(xcb_connection_t* c, xcb_window_t w, const char* state, bool held)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, "_NET_WM_STATE");
    e.data.data32[0] = held ? 1 : 0;  // add or remove
    e.data.data32[1] = atom(c, state);
    e.data.data32[3] = 1;  // asked by the application itself
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

void askToDropState(xcb_connection_t* c, xcb_window_t w, const char* state) { askForState(c, w, state, false); }

// Whether the manager left the window off the screen while its state says
// it is shown (ICCCM's normal state) on the desktop in view, the desktop
// itself not being shown: nothing the user can do brings it back.
bool leftHidden(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool unmapped = attributes && attributes->map_state != XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!unmapped)
        return false;
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    const std::vector<uint32_t> state = property32(c, w, wmState, wmState);
    constexpr uint32_t normalState = 1;
    if (state.empty() || state[0] != normalState)
        return false;
    const std::vector<uint32_t> showing =
        property32(c, rootOf(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    if (!showing.empty() && showing[0] != 0)
        return false;
    const std::vector<uint32_t> on = property32(c, w, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> inView =
        property32(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    return on.empty() || inView.empty() || on[0] == kEveryDesktop || on[0] == inView[0];
}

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

xcb_window_t activeWindow(xcb_connection_t* c)
{
    const std::vector<uint32_t> active = property32(c, rootOf(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active[0];
}

// Whether the window is one of the program's own.
bool oursWindow(xcb_window_t w)
{
    const QWidgetList ours = QApplication::topLevelWidgets();
    return w != XCB_WINDOW_NONE && std::any_of(ours.cbegin(), ours.cend(), [w](const QWidget* o) {
               return o->internalWinId() && xcb_window_t(o->internalWinId()) == w;
           });
}

// Whether the window is on the screen now: mapped, not minimised or hidden.
bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return mapped;
}

// The keyboard left with no window while the manager still names a window
// of ours, on the screen, the active one (xfwm4, a game having ended on
// another desktop): the keys would go to whatever the pointer is over, and
// a request to activate the window is taken as done. The window takes the
// keyboard itself, as a window that accepts input may.
void takeTheKeyboardBack(xcb_connection_t* c)
{
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t at = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(focus);
    const xcb_window_t active = activeWindow(c);
    if ((at != XCB_WINDOW_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT) || !oursWindow(active) || !viewable(c, active))
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, active, XCB_CURRENT_TIME);
    xcb_flush(c);
}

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
xcb_window_t userAtAnotherProgram(xcb_connection_t* c, xcb_window_t userAt)
{
    const xcb_window_t active = activeWindow(c);
    const xcb_window_t chosen = userAt != XCB_WINDOW_NONE ? userAt : active;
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
    WayBack back{on.empty() ? here : on[0], {}, activeWindow(c)};
    if (at != order.end())
        back.over.assign(at + 1, order.end());
    askForDesktop(c, w, back.home == kEveryDesktop ? here : kEveryDesktop);
    xcb_flush(c);
    return back;
}

void bringHome(xcb_connection_t* c, xcb_window_t w, const WayBack& back)
{
    askForDesktop(c, w, back.home);
    xcb_flush(c);
}

// The program's modal windows raised again in their order, the one on top
// last: a window they block comes back under them whatever the manager
// made of the order on its way.
void raiseModals(xcb_connection_t* c, const QWidget& top)
{
    const std::vector<uint32_t> order = stacking(c);
    std::vector<std::pair<std::ptrdiff_t, xcb_window_t>> modals;
    for (const QWidget* m : QApplication::topLevelWidgets()) {
        if (m == &top || !m->isVisible() || !m->internalWinId() || !(m->isModal() || m->windowModality() != Qt::NonModal))
            continue;
        const auto id = xcb_window_t(m->internalWinId());
        modals.emplace_back(std::find(order.begin(), order.end(), id) - order.begin(), id);
    }
    std::sort(modals.begin(), modals.end());
    if (top.internalWinId())
        modals.emplace_back(0, xcb_window_t(top.internalWinId()));
    const uint32_t above = XCB_STACK_MODE_ABOVE;
    for (const auto& m : modals)
        xcb_configure_window(c, m.second, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    xcb_flush(c);
}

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
void backInPlace(xcb_connection_t* c, xcb_window_t shown, const WayBack& back, xcb_window_t userAt)
{
    const xcb_window_t activeNow = activeWindow(c);
    if (const xcb_window_t chosen = userAtAnotherProgram(c, userAt); chosen != XCB_WINDOW_NONE) {
        // The chosen window comes to the front again only where a window
        // of ours came over it (a manager that raises a window it shows).
        const std::vector<uint32_t> order = stacking(c);
        const auto at = std::find(order.begin(), order.end(), chosen);
        if (std::any_of(at, order.end(), [c](uint32_t w) { return oursWindow(w) && viewable(c, w); }))
            askToActivate(c, chosen);
        xcb_flush(c);
        return;
    }
    for (uint32_t w : back.over) {
        const QWidgetList ours = QApplication::topLevelWidgets();
        if (std::none_of(ours.cbegin(), ours.cend(), [w](const QWidget* o) {
                return o->isVisible() && o->internalWinId() && xcb_window_t(o->internalWinId()) == w;
            }))
            continue;
        const uint32_t above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        raiseModals(c, *modal);
    if (back.focusLater != XCB_WINDOW_NONE)
        askToActivate(c, back.focusLater);
    else if (back.active != XCB_WINDOW_NONE && back.active != shown
             && (activeNow == back.active || activeNow == shown || activeNow == XCB_WINDOW_NONE))
        askToActivate(c, back.active);
    xcb_flush(c);
}

// Openbox, going back from the shown desktop to a single window, minimises
// the others; one it cannot minimise (a window announced as a toolbar) it
// leaves hidden without a word: unmapped, though its state stays normal,
// and a request to activate it is passed over. Only the end of showing the
// desktop, which shows every window that ought to be seen, brings it back:
// what the user would do by showing the desktop and going back from it.
void showWhereHidden(QWidget& window)
{
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return;
    const auto native = xcb_window_t(window.internalWinId());
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, native), nullptr);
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
    if (state.empty() || state[0] != normalState || on.empty() || inView.empty()
        || (on[0] != kEveryDesktop && on[0] != inView[0]))
        return;
    const std::vector<uint32_t> showing =
        property32(c, rootOf(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    if (showing.empty() || showing[0] == 0)
        askToShowDesktop(c, true);
    askToShowDesktop(c, false);
    xcb_flush(c);
}

// The manager writes the desktop it puts a window on into the window's
// property, when it takes the window on and whenever it moves it: each
// time that is a single desktop, it is asked for every desktop again.
class OnEveryDesktop : public QObject, public QAbstractNativeEventFilter {
public:
    explicit OnEveryDesktop(QWidget& window) : QObject(&window), window_(&window)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~OnEveryDesktop() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t" || !window_ || !window_->isVisible())
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        xcb_connection_t* c = xcbConnection();
        if (!c || p->state != XCB_PROPERTY_NEW_VALUE || p->window != xcb_window_t(window_->internalWinId())
            || p->atom != atom(c, "_NET_WM_DESKTOP"))
            return false;
        toEveryDesktop(c, p->window);
        // Back on every desktop after a manager moved it (with the windows it
        // belongs to) away from the view, the window on top, which had the
        // keys, gets them again should nothing else have them: the manager
        // left the focus nowhere when they left.
        const std::vector<uint32_t> on = property32(c, p->window, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
        if (!on.empty() && on[0] == kEveryDesktop && QApplication::activeModalWidget() == window_
            && activeWindow(c) == XCB_WINDOW_NONE) {
            askToActivate(c, p->window);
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

// Puts a family of the program's windows back in its order whenever a
// manager changed it: a manager raises the window it activates (a pager's
// or a task bar's request, after the desktop was shown), raises each window
// it passes over in its Alt+Tab as a preview, and its menu may put a window
// on a layer below the others. The family is put in order again only while
// one of its windows is the active one: a window of the program standing
// over the one the user chose would cover it. The window on top of the
// family takes the keys from the others.
class InOrder : public QObject, public QAbstractNativeEventFilter {
public:
    InOrder(QWidget& holder, std::function<QWidgetList()> bottom) : QObject(&holder), bottom_(std::move(bottom))
    {
        // A manager changes the order in several steps (each preview of its
        // Alt+Tab, a raise then an activation): the family is looked at
        // once it has settled.
        look_.setSingleShot(true);
        look_.setInterval(100);
        connect(&look_, &QTimer::timeout, this, &InOrder::putInOrder);
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~InOrder() override
    {
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    InOrder(const InOrder&) = delete;
    InOrder& operator=(const InOrder&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
            heardFocus(type, reinterpret_cast<const xcb_focus_in_event_t*>(e)->mode);
            return false;
        }
        if (type != XCB_PROPERTY_NOTIFY)
            return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        xcb_connection_t* c = xcbConnection();
        if (c && (p->atom == atom(c, "_NET_CLIENT_LIST_STACKING") || p->atom == atom(c, "_NET_ACTIVE_WINDOW")
                  || (p->atom == atom(c, "_NET_WM_STATE") && oursWindow(p->window))))
            look_.start();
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

    static bool altHeld(xcb_connection_t* c)
    {
        xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr);
        const bool held = r && (r->mask & XCB_MOD_MASK_1);
        std::free(r);
        return held;
    }

    // The family bottom first: the windows given, then the program's other
    // modal windows in the order they stand.
    std::vector<xcb_window_t> family(xcb_connection_t* c) const
    {
        std::vector<xcb_window_t> ids;
        QWidgetList given = bottom_();
        for (QWidget* w : std::as_const(given))
            if (w && w->isVisible() && w->internalWinId())
                ids.push_back(xcb_window_t(w->internalWinId()));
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
        const std::vector<xcb_window_t> ids = family(c);
        // What the desktop hid is the other keepers' to bring back. A
        // manager may still say it shows the desktop with the windows back
        // (JWM, once one is activated): they are on the screen.
        if (ids.size() < 2 || !std::all_of(ids.begin(), ids.end(), [c](xcb_window_t w) { return viewable(c, w); }))
            return;
        const xcb_window_t active = activeWindow(c);
        const auto at = std::find(ids.begin(), ids.end(), active);
        if (at == ids.end()) {
            // KWin, back from another desktop, may name no window active
            // while the keyboard is on the game: the game looks inactive
            // and the manager's next move starts from nowhere. It is asked
            // for as a pager asks, the keys being the family's already.
            xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
            const bool keysHere = focus && std::find(ids.begin(), ids.end(), focus->focus) != ids.end();
            std::free(focus);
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

    std::function<QWidgetList()> bottom_;
    QTimer look_;
    bool managerHoldsKeys_ = false;
    int tries_ = 0;
    // Since the last requests.
    QElapsedTimer asked_;
    static constexpr int kMostTries = 8;
    static constexpr int kAgainMs = 300;
    static constexpr int kRestMs = 500;
};
#endif

void announceExtraTypes(QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    if (!extraTypesEnabled() || !xcbConnection())
        return;
    // A main window called a toolbar is one that some managers list
    // nowhere (no task bar, no Alt+Tab): it stays the ordinary window it
    // is, and its buttons are left to the Motif hints. Openbox, which
    // reads none of them, draws a minimise button that brings the window
    // back at once.
    if (window.property(kMainWindowProperty).toBool()) {
        announceTypes(window, {});
        return;
    }
    // Openbox gives a toolbar no maximised state: a window that opens
    // maximised (the web windows) keeps its ordinary type, and with it a
    // minimise button; minimised by the desktop, it comes back as the
    // others do. Out of its program's group, it can stand over the
    // program's toolbars too.
    if (window.windowState() & Qt::WindowMaximized) {
        announceTypes(window, {});
        leaveWindowGroup(window);
        return;
    }
    announceTypes(window, extraWindowTypes(windowManagerName(), window.windowFlags()));
#else
    (void)window;
#endif
}

// Whether an application-modal window over `window` takes its input: the
// window then belongs under it.
QWidget* blockingModal(const QWidget& window)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || modal == &window || !modal->isVisible() || modal->isAncestorOf(&window))
        return nullptr;
    return modal->windowModality() == Qt::ApplicationModal || window.isAncestorOf(modal) ? modal : nullptr;
}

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
    , public QAbstractNativeEventFilter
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
        settled_.setSingleShot(true);
        settled_.setInterval(kSettledAfterMs);
        connect(&settled_, &QTimer::timeout, this, [this] {
            userAt_ = XCB_WINDOW_NONE;
            if (xcb_connection_t* c = xcbConnection())
                noteActive(c);
        });
        if (xcb_connection_t* c = xcbConnection()) {
            QCoreApplication::instance()->installNativeEventFilter(this);
            noteActive(c);
            desktopShown_ = desktopShown(c);
        }
#endif
    }
    ~WithinReach() override
    {
#ifdef OZVEL_HAVE_XCB
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
#endif
    }
    WithinReach(const WithinReach&) = delete;
    WithinReach& operator=(const WithinReach&) = delete;

#ifdef OZVEL_HAVE_XCB
    // What may leave a window out of reach: the desktop's showing ending
    // (the root's property), a window of ours unmapped, its state changed.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        const uint8_t type = e->response_type & 0x7f;
        if (type == XCB_FOCUS_IN && passedOnForTheDesktop(reinterpret_cast<const xcb_focus_in_event_t*>(e)->event))
            return true;
        if (type == XCB_FOCUS_OUT) {
            const auto* f = reinterpret_cast<const xcb_focus_out_event_t*>(e);
            if (f->mode == XCB_NOTIFY_MODE_NORMAL
                && (f->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT || f->detail == XCB_NOTIFY_DETAIL_NONE))
                QTimer::singleShot(kAfterTheManagerMs, this, [] {
                    if (xcb_connection_t* c = xcbConnection())
                        takeTheKeyboardBack(c);
                });
        }
        if (type == XCB_UNMAP_NOTIFY) {
            lookAgain_.start();
        } else if (type == XCB_PROPERTY_NOTIFY) {
            xcb_connection_t* c = xcbConnection();
            const xcb_atom_t a = reinterpret_cast<const xcb_property_notify_event_t*>(e)->atom;
            const xcb_window_t w = reinterpret_cast<const xcb_property_notify_event_t*>(e)->window;
            const xcb_timestamp_t at = reinterpret_cast<const xcb_property_notify_event_t*>(e)->time;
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
                    if (xcb_connection_t* c = xcbConnection())
                        keepTheKeyboard(c);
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
        if (!c || screenHolds() > 0 || !desktopShown(c))
            return false;
        const QWidgetList ours = QApplication::topLevelWidgets();
        const auto window = std::find_if(ours.cbegin(), ours.cend(), [w](const QWidget* o) {
            return o->internalWinId() && xcb_window_t(o->internalWinId()) == w;
        });
        return window != ours.cend() && blockingModal(**window);
    }

    static bool desktopShown(xcb_connection_t* c)
    {
        const std::vector<uint32_t> showing =
            property32(c, rootOf(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
        return !showing.empty() && showing[0] != 0;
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
        } else if (!shown && desktopShown_ && userAt_ != XCB_WINDOW_NONE) {
            // Leaving the desktop, the manager goes to the window the user
            // chose (Alt+Tab, a task-bar button): that one is the user's.
            userAt_ = XCB_WINDOW_NONE;
            settled_.stop();
            desktopShown_ = shown;
            noteActive(c, at);
            return;
        }
        desktopShown_ = shown;
        if (userAt_ != XCB_WINDOW_NONE)
            settled_.start();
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
        const std::vector<uint32_t> showing =
            property32(c, rootOf(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
        if (showing.empty() || showing[0] == 0)
            return;
        const xcb_window_t active = activeWindow(c);
        const xcb_window_t was = userAt_ != XCB_WINDOW_NONE ? userAt_
                                 : active != XCB_WINDOW_NONE ? active
                                                             : lastActive_;
        if (!oursWindow(was))
            return;
        xcb_get_window_attributes_reply_t* attributes =
            xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, was), nullptr);
        const bool onScreen = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(attributes);
        xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        const xcb_window_t focused = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(focus);
        if (!onScreen || oursWindow(focused))
            return;
        // Named active, the window takes the keyboard itself: the manager
        // would take a request to activate it as done already.
        if (active == was)
            xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, was, XCB_CURRENT_TIME);
        else
            askToActivate(c, was);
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

bool hasCaptionBar(Qt::WindowFlags flags)
{
    if (flags.testFlag(Qt::FramelessWindowHint))
        return false;
    const auto type = Qt::WindowType(int(flags & Qt::WindowType_Mask));
    if (type == Qt::Popup || type == Qt::ToolTip || type == Qt::SplashScreen || type == Qt::Desktop
        || type == Qt::SubWindow || type == Qt::Widget)
        return false;
    return !(flags.testFlag(Qt::CustomizeWindowHint) && !flags.testFlag(Qt::WindowTitleHint));
}

CaptionButtons captionButtons(Qt::WindowFlags flags)
{
    if (!hasCaptionBar(flags))
        return {};
    const Qt::WindowFlags named = Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint
                                  | Qt::WindowCloseButtonHint;
    // Hints chosen name exactly the buttons wanted, none at all included;
    // without them a window that names no button leaves all to the manager.
    if (!flags.testFlag(Qt::CustomizeWindowHint) && !(flags & named))
        return {true, true, true};
    return {flags.testFlag(Qt::WindowMinimizeButtonHint), flags.testFlag(Qt::WindowMaximizeButtonHint),
            flags.testFlag(Qt::WindowCloseButtonHint)};
}

QByteArrayList extraWindowTypes(const QString& windowManager, Qt::WindowFlags flags)
{
    const CaptionButtons buttons = captionButtons(flags);
    if (windowManager.compare(QLatin1String("Openbox"), Qt::CaseInsensitive) == 0 && hasCaptionBar(flags)
        && !buttons.minimise && !buttons.maximise)
        return {QByteArrayLiteral("_NET_WM_WINDOW_TYPE_TOOLBAR")};
    return {};
}

void bringForward(QWidget& window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
#ifdef OZVEL_HAVE_XCB
    // Activating a window on another desktop or one left hidden is refused,
    // not done: the manager at most marks it as asking for attention. A
    // window moved to the desktop in view is shown where it arrives.
    if (!toDesktopInView(window))
        showWhereHidden(window);
#endif
    window.raise();
    window.activateWindow();
#ifdef OZVEL_HAVE_XCB
    // Xfwm4, as a game ends, may leave the keyboard with the window coming
    // forward and yet name no window active, its own record of the focus
    // lost in a race of focus changes: the window looks inactive, and a
    // request to activate it is taken as done, the keyboard being there
    // already. While the manager names no window active, or one of ours it
    // no longer shows, the keyboard is let go and the window asked for
    // again, as a pager asks: the manager gives it the keyboard anew and
    // names it. Another program's window the user went to is left in front.
    // A manager still in its desktop mode, the game having come back over
    // it, is first asked to leave it: the user is at the program's window,
    // which stands on the screen, and the manager would activate nothing.
    // Named active, with the keyboard left with no window, the window takes
    // it itself (see takeTheKeyboardBack).
    for (int ms : {150, 400, 1000, 2000, 4000})
        QTimer::singleShot(ms, &window, [w = QPointer<QWidget>(&window)] {
            xcb_connection_t* c = xcbConnection();
            if (!c || !w || !w->isVisible() || w->isMinimized() || !w->internalWinId()
                || windowManagerName().isEmpty())
                return;
            const auto native = xcb_window_t(w->internalWinId());
            const xcb_window_t active = activeWindow(c);
            const bool nobodyAt = active == XCB_WINDOW_NONE
                                  || (active != native && oursWindow(active) && !viewable(c, active));
            if ((!nobodyAt && active != native) || !viewable(c, native) || blockingModal(*w))
                return;
            xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
            const xcb_window_t keyboardAt = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
            std::free(focus);
            if (!nobodyAt) {
                takeTheKeyboardBack(c);
                return;
            }
            const std::vector<uint32_t> showing =
                property32(c, rootOf(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
            if (!showing.empty() && showing[0] != 0)
                askToShowDesktop(c, false);
            if (keyboardAt == native)
                askForKeysAgain(c, native);
            else
                askToActivate(c, native);
            xcb_flush(c);
        });
#endif
}

void showAsMainWindow(QWidget& window)
{
    window.setProperty(kMainWindowProperty, true);
    const Qt::WindowType type = window.windowType();
    if (type != Qt::Dialog && type != Qt::Tool)
        return;
    const bool shown = window.isVisible();
    window.setWindowFlags((window.windowFlags() & ~Qt::WindowType_Mask) | Qt::Window);
    // A tool window does not end the program when it closes; a main window
    // does.
    window.setAttribute(Qt::WA_QuitOnClose, true);
    if (shown)
        window.show();
}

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

void announceAsGameWindow(QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    if (extraTypesEnabled() && xcbConnection())
        announceTypes(window, runningManagerProfile().gameWindowTypes);
#else
    (void)window;
#endif
}

QObject* holdTheScreen(QObject& holder) { return new Held(&holder); }

void keepOutOfWindowLists(QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c || !window.internalWinId())
        return;
    const auto native = xcb_window_t(window.internalWinId());
    const xcb_atom_t stateProperty = atom(c, "_NET_WM_STATE");
    std::vector<uint32_t> states = property32(c, native, stateProperty, XCB_ATOM_ATOM);
    bool changed = false;
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t a = atom(c, name);
        if (std::find(states.begin(), states.end(), a) != states.end())
            continue;
        changed = true;
        states.push_back(a);
        // A window the manager has taken on is its to mark; an unmapped one
        // carries the states it will be mapped with.
        if (window.isVisible() && viewable(c, native)) {
            xcb_client_message_event_t e{};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = native;
            e.type = stateProperty;
            e.data.data32[0] = 1;  // add
            e.data.data32[1] = a;
            e.data.data32[3] = 1;  // asked by the application itself
            xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&e));
        }
    }
    if (changed && !viewable(c, native))
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, stateProperty, XCB_ATOM_ATOM, 32,
                            uint32_t(states.size()), states.data());
    // IceWM's Alt+Tab and its window list (Ctrl+Alt+Esc) read neither
    // mark: it leaves out a window its options say to, and takes options
    // for the windows of a name from the root window, before they map, as
    // its icewmhint tool gives them. The window is given a name of its own
    // for it, the program's class kept.
    if (windowManagerName().startsWith(QLatin1String("IceWM"), Qt::CaseInsensitive)) {
        xcb_get_property_reply_t* classReply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, native, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
        QByteArray programClass;
        if (classReply && classReply->format == 8) {
            const QByteArray value(static_cast<const char*>(xcb_get_property_value(classReply)),
                                   xcb_get_property_value_length(classReply));
            programClass = value.split('\0').value(1);
        }
        std::free(classReply);
        const QByteArray name = QByteArrayLiteral("ozvel_reszablak");
        const QByteArray windowClass = name + '\0' + programClass + '\0';
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 8,
                            uint32_t(windowClass.size()), windowClass.constData());
        QByteArray hint;
        for (const char* option : {"ignoreQuickSwitch", "ignoreWinList", "ignoreTaskBar"})
            hint += name + '\0' + QByteArray(option) + '\0' + '1' + '\0';
        const xcb_atom_t hintAtom = atom(c, "_ICEWM_WINOPTHINT");
        xcb_change_property(c, XCB_PROP_MODE_APPEND, rootOf(c), hintAtom, hintAtom, 8, uint32_t(hint.size()),
                            hint.constData());
    }
    xcb_flush(c);
    // The toolkit calls a modal window so as it maps it, and some managers
    // list or focus a modal window whatever its marks (see
    // ManagerProfile::dropsModalFromLists): the window stays modal for the
    // program, which it blocks, but not for such a manager. Asked once the
    // window is mapped, as the manager then takes it.
    if (!runningManagerProfile().dropsModalFromLists)
        return;
    QTimer::singleShot(0, &window, [w = QPointer<QWidget>(&window)] {
        xcb_connection_t* c = xcbConnection();
        if (!c || !w || !w->isVisible() || !w->internalWinId())
            return;
        const auto native = xcb_window_t(w->internalWinId());
        if (hasState(c, native, "_NET_WM_STATE_MODAL")) {
            askToDropState(c, native, "_NET_WM_STATE_MODAL");
            xcb_flush(c);
        }
    });
#else
    (void)window;
#endif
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

void keepWindowsWithinReach()
{
    static QPointer<WithinReach> guard;
    if (guard || !qApp)
        return;
    guard = new WithinReach(qApp);
    qApp->installEventFilter(guard);
    keepMessagesListed();
}

void setExtraWindowTypesEnabled(bool enabled) { extraTypesEnabled() = enabled; }

QString windowManagerName()
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = xcbConnection();
    if (!c)
        return {};
    const std::vector<uint32_t> check =
        property32(c, rootOf(c), atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.empty())
        return {};
    QString name;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, check.front(), atom(c, "_NET_WM_NAME"), atom(c, "UTF8_STRING"), 0, 64),
        nullptr);
    if (reply && reply->format == 8)
        name = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(reply)),
                                 xcb_get_property_value_length(reply));
    std::free(reply);
    return name;
#else
    return {};
#endif
}

} // namespace windows
