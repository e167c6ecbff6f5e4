/*
 * Reads what the X server and the window manager say about windows, and asks for changes to their
 * desktop, stacking, state and keyboard focus. Reading goes mostly through property32, which waits
 * for the server's reply; asking goes mostly through askManager, which sends a client message to
 * the root window and hears nothing back. A request is only queued until something flushes the
 * connection or waits for a reply, and some functions here flush while others leave that to the
 * caller. A result of true from a function that asks means the request was made, not that the
 * manager granted it.
 */
#include "shared/windows/x11_requests.h"

#ifdef OZVEL_HAVE_XCB

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

namespace windows {

namespace {

// Who asks, as the manager is told it in a request.
constexpr uint32_t kFromTheApplication = 1;
constexpr uint32_t kAsAPager = 2;

} // namespace

// Sends at most five items; those not given stay zero, as the event starts out zeroed. It does not
// flush.
void askManager(xcb_connection_t* c, xcb_window_t w, const char* message, std::initializer_list<uint32_t> data)
{
    xcb_client_message_event_t e{};
    e.response_type = XCB_CLIENT_MESSAGE;
    e.format = 32;
    e.window = w;
    e.type = atom(c, message);
    std::copy(data.begin(), data.begin() + std::min<std::size_t>(data.size(), 5), e.data.data32);
    // The message names w but goes to the root window: with this mask the server delivers it to
    // the clients listening there for substructure events, the window manager among them.
    xcb_send_event(c, 0, rootOf(c), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&e));
}

xcb_connection_t* xcbConnection()
{
    // Only the xcb platform's windows are X windows: the offscreen one may
    // answer for X11 too, with no connection behind it.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Asks the server once per name and remembers the answer, so only the first use of a name costs a
// round trip. The server makes the atom if it does not exist yet. A failed request gives
// XCB_ATOM_NONE and is not remembered, so the next call tries again.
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

// Gives an empty list when the property is missing, has another type or is not in 32-bit format,
// and when the request fails; callers cannot tell these apart. At most the first 64 items are
// read.
std::vector<uint32_t> property32(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name, xcb_atom_t type)
{
    std::vector<uint32_t> items;
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, type, 0, 64), nullptr);
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: three items come as 12, and 12 / 4 is 3 again.
        items.assign(data, data + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return items;
}

// Takes the first screen's root, or XCB_WINDOW_NONE if the server names no screen.
xcb_window_t rootOf(xcb_connection_t* c)
{
    const xcb_setup_t* setup = xcb_get_setup(c);
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(setup);
    return screens.rem ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Writes the extra types first and then the ones already set, without repeats. The order matters,
// as a manager goes by the first type it knows. With TOOLBAR and NORMAL set and DIALOG as the
// extra, the toolbar is dropped and the result is DIALOG, NORMAL.
void announceTypes(QWidget& window, const QByteArrayList& extra)
{
    xcb_connection_t* c = xcbConnection();
    // internalWinId() is 0 while there is no native window, whereas winId() would create one.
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
    // An unchanged list is not written again, which would send the manager a needless property
    // change.
    if (announced == types)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, typeProperty, XCB_ATOM_ATOM, 32,
                        uint32_t(announced.size()), announced.data());
    xcb_flush(c);
}

// Clears both the flag and the group field of WM_HINTS and keeps the other hints: flags of 67 (64
// + 2 + 1) become 3.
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

// Sets or clears the urgency bit alone: flags of 3 become 259 when urgent, and 3 again afterwards.
// A window without hints gets them only when it is to be urgent.
void markUrgent(xcb_connection_t* c, xcb_window_t w, bool urgent)
{
    std::vector<uint32_t> hints = property32(c, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS);
    constexpr uint32_t urgencyHint = 1u << 8;
    constexpr std::size_t fields = 9;
    if (hints.empty() && !urgent)
        return;
    // Fills a short or missing property up to the nine fields of WM_HINTS with zeros; a longer one
    // keeps its length.
    hints.resize(std::max(hints.size(), fields), 0);
    const uint32_t was = hints[0];
    hints[0] = urgent ? hints[0] | urgencyHint : hints[0] & ~urgencyHint;
    if (hints[0] == was)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_HINTS, XCB_ATOM_WM_HINTS, 32,
                        uint32_t(hints.size()), hints.data());
    xcb_flush(c);
}

void askForDesktop(xcb_connection_t* c, xcb_window_t w, uint32_t desktop)
{
    askManager(c, w, "_NET_WM_DESKTOP", {desktop, kFromTheApplication});
    xcb_flush(c);
}

// Returns true once the move has been asked for. It does nothing if either desktop is unknown, if
// the window is on every desktop or if it is already on the one in view.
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

void askToShowDesktop(xcb_connection_t* c, bool show)
{
    askManager(c, rootOf(c), "_NET_SHOWING_DESKTOP", {show ? 1u : 0u});
}

// Asks the manager to put w directly above or below the sibling; the caller has to flush.
void askForPlace(xcb_connection_t* c, xcb_window_t w, xcb_window_t sibling, bool below)
{
    askManager(c, w, "_NET_RESTACK_WINDOW",
               {kAsAPager, sibling, uint32_t(below ? XCB_STACK_MODE_BELOW : XCB_STACK_MODE_ABOVE)});
}

void askToActivate(xcb_connection_t* c, xcb_window_t w)
{
    askManager(c, w, "_NET_ACTIVE_WINDOW", {kAsAPager});
}

// Takes the focus off any window first, so that w gaining it is a real change even if w held it
// before. The server handles one connection's requests in order, so the focus has moved before the
// manager's message goes out.
void askForKeysAgain(xcb_connection_t* c, xcb_window_t w)
{
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
    askToActivate(c, w);
}

namespace {

// Climbs from w to the ancestor that is a direct child of the root, the frame a manager puts
// around a window. With w inside A, A inside B and B on the root, it returns B. It returns w
// itself when w has no frame or its parent cannot be read; callers test for that. The climb ends
// after eight steps, each a round trip.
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

} // namespace

std::vector<uint32_t> managedWindows(xcb_connection_t* c)
{
    return property32(c, rootOf(c), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
}

bool managed(xcb_connection_t* c, xcb_window_t w)
{
    const std::vector<uint32_t> listed = managedWindows(c);
    return std::find(listed.begin(), listed.end(), w) != listed.end();
}

// The manager's windows from bottom to top as their frames really stand, which can differ from the
// order the manager lists. Each window is sorted by its frame's index among the root's children,
// which the server gives bottom first. With frames F2, F1 and a list of 1, 2 the result is 2, 1.
// If the tree cannot be read, the manager's list is returned as it is.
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
    // A window whose frame is not found gets the index past the end and so lands on top.
    for (uint32_t w : listed)
        placed.emplace_back(std::find(frames.begin(), frames.end(), frameOf(c, w, root)) - frames.begin(), w);
    // Stable, so windows with the same index keep the manager's order.
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < placed.size(); ++i)
        listed[i] = placed[i].second;
    return listed;
}

// Restacks frames of the family, given bottom to top, where they contradict the manager's list. If
// A is listed under B but A's frame stands above B's, A's frame is put directly below B's. Returns
// whether a move was asked for, and does not flush.
bool framesAsListed(xcb_connection_t* c, const std::vector<xcb_window_t>& family)
{
    const xcb_window_t root = rootOf(c);
    const std::vector<uint32_t> listed = property32(c, root, atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const auto place = [](const std::vector<uint32_t>& in, xcb_window_t w) {
        return std::find(in.begin(), in.end(), w) - in.begin();
    };
    const auto listedAt = [&](xcb_window_t w) { return place(listed, w); };
    bool moved = false;
    // Goes from the top pair down, so that each window is set under one whose own place is already
    // settled.
    for (std::size_t i = family.size(); i-- > 1;) {
        const xcb_window_t lower = family[i - 1], upper = family[i];
        // Read anew for each pair, since an earlier move may have changed the order.
        const std::vector<uint32_t> order = stacking(c);
        // Passes over a pair the list itself does not put in this order, one with an unlisted
        // window, and one that already stands right.
        if (listedAt(lower) >= listedAt(upper) || listedAt(upper) == std::ptrdiff_t(listed.size())
            || place(order, lower) < place(order, upper))
            continue;
        const xcb_window_t frame = frameOf(c, lower, root), above = frameOf(c, upper, root);
        if (frame == lower || above == upper)
            continue;
        // The server reads the values in the order of their mask bits, sibling before stack mode.
        const uint32_t values[] = {above, XCB_STACK_MODE_BELOW};
        xcb_configure_window(c, frame, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        moved = true;
    }
    return moved;
}

// Moves other programs' or windows' frames that stand above the whole family, though listed below
// its lowest member, to directly under that member. The chosen window stays where it is.
bool othersFramesAsListed(xcb_connection_t* c, const std::vector<xcb_window_t>& family, xcb_window_t chosen)
{
    if (family.empty())
        return false;
    const xcb_window_t root = rootOf(c);
    const std::vector<uint32_t> listed = property32(c, root, atom(c, "_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
    const auto listedAt = [&](xcb_window_t w) { return std::find(listed.begin(), listed.end(), w) - listed.begin(); };
    const std::vector<uint32_t> order = stacking(c);
    const auto at = [&](xcb_window_t w) { return std::find(order.begin(), order.end(), w) - order.begin(); };
    const xcb_window_t lowest = family.front();
    const xcb_window_t lowestFrame = frameOf(c, lowest, root);
    if (lowestFrame == lowest || listedAt(lowest) == std::ptrdiff_t(listed.size()))
        return false;
    bool moved = false;
    // Going bottom to top keeps the moved windows in order, each landing just under the family and
    // over the one before. With family A, B, a list of X, Y, A, B and a real order of A, B, X, Y,
    // moving X gives X, A, B, Y and moving Y gives X, Y, A, B.
    for (uint32_t other : order) {
        if (other == chosen || std::find(family.begin(), family.end(), other) != family.end()
            || listedAt(other) >= listedAt(lowest) || at(other) < at(family.back()))
            continue;
        const xcb_window_t frame = frameOf(c, other, root);
        if (frame == other)
            continue;
        const uint32_t values[] = {lowestFrame, XCB_STACK_MODE_BELOW};
        xcb_configure_window(c, frame, XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, values);
        moved = true;
    }
    return moved;
}

// Expects the order bottom to top, as stacking gives it. The topmost window and one not in the
// order both give XCB_WINDOW_NONE.
xcb_window_t windowAbove(const std::vector<uint32_t>& order, xcb_window_t w)
{
    const auto at = std::find(order.begin(), order.end(), w);
    return at == order.end() || at + 1 == order.end() ? xcb_window_t(XCB_WINDOW_NONE) : *(at + 1);
}

// Looks through the windows above w for one of the desktop type, at a round trip for each until
// one is found. A window not in the stacking counts as not under it.
bool underTheDesktop(xcb_connection_t* c, xcb_window_t w)
{
    const std::vector<uint32_t> order = stacking(c);
    const auto at = std::find(order.begin(), order.end(), w);
    const xcb_atom_t desktop = atom(c, "_NET_WM_WINDOW_TYPE_DESKTOP");
    return at != order.end() && std::any_of(at + 1, order.end(), [&](uint32_t over) {
               const std::vector<uint32_t> types = property32(c, over, atom(c, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM);
               return std::find(types.begin(), types.end(), desktop) != types.end();
           });
}

bool hasState(xcb_connection_t* c, xcb_window_t w, const char* state)
{
    const std::vector<uint32_t> states = property32(c, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM);
    return std::find(states.begin(), states.end(), atom(c, state)) != states.end();
}

void askForState(xcb_connection_t* c, xcb_window_t w, const char* state, bool held)
{
    // The items are 1 to add or 0 to remove, the state, no second state, and who asks.
    askManager(c, w, "_NET_WM_STATE", {held ? 1u : 0u, atom(c, state), 0, kFromTheApplication});
}

void askToDropState(xcb_connection_t* c, xcb_window_t w, const char* state) { askForState(c, w, state, false); }

// True for a window that is not on screen although nothing accounts for it: its WM_STATE is normal
// rather than iconified or withdrawn, the desktop is not being shown, and the window belongs on
// the desktop in view.
bool leftHidden(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    // This also covers a window that is itself mapped but sits in an unmapped frame.
    const bool unmapped = attributes && attributes->map_state != XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    if (!unmapped)
        return false;
    const xcb_atom_t wmState = atom(c, "WM_STATE");
    const std::vector<uint32_t> state = property32(c, w, wmState, wmState);
    constexpr uint32_t normalState = 1;
    if (state.empty() || state[0] != normalState)
        return false;
    if (desktopShown(c))
        return false;
    const std::vector<uint32_t> on = property32(c, w, atom(c, "_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL);
    const std::vector<uint32_t> inView =
        property32(c, rootOf(c), atom(c, "_NET_CURRENT_DESKTOP"), XCB_ATOM_CARDINAL);
    // An unknown desktop counts as the one in view here, whereas toDesktopInView does nothing
    // then.
    return on.empty() || inView.empty() || on[0] == kEveryDesktop || on[0] == inView[0];
}

bool desktopShown(xcb_connection_t* c)
{
    const std::vector<uint32_t> showing =
        property32(c, rootOf(c), atom(c, "_NET_SHOWING_DESKTOP"), XCB_ATOM_CARDINAL);
    return !showing.empty() && showing[0] != 0;
}

bool altHeld(xcb_connection_t* c)
{
    xcb_query_pointer_reply_t* r = xcb_query_pointer_reply(c, xcb_query_pointer(c, rootOf(c)), nullptr);
    // Mod1 is where Alt usually sits among the modifiers. Without a reply, Alt counts as not held.
    const bool held = r && (r->mask & XCB_MOD_MASK_1);
    std::free(r);
    return held;
}

// The window the manager calls active. The server's own focus, which keysAt reads, can differ from
// it.
xcb_window_t activeWindow(xcb_connection_t* c)
{
    const std::vector<uint32_t> active = property32(c, rootOf(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? xcb_window_t(XCB_WINDOW_NONE) : active[0];
}

// Finds top-level widgets only, and passes over those with no native window without creating one.
QWidget* ourWindow(xcb_window_t w)
{
    if (w == XCB_WINDOW_NONE)
        return nullptr;
    const QWidgetList ours = QApplication::topLevelWidgets();
    const auto window = std::find_if(ours.cbegin(), ours.cend(), [w](const QWidget* o) {
        return o->internalWinId() && xcb_window_t(o->internalWinId()) == w;
    });
    return window != ours.cend() ? *window : nullptr;
}

bool oursWindow(xcb_window_t w) { return ourWindow(w) != nullptr; }

// Viewable means that the window and all its ancestors are mapped. A window that no longer exists
// gives no attributes and so false.
bool viewable(xcb_connection_t* c, xcb_window_t w)
{
    xcb_get_window_attributes_reply_t* attributes =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, w), nullptr);
    const bool mapped = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return mapped;
}

// Besides a window this can be XCB_INPUT_FOCUS_POINTER_ROOT, or XCB_WINDOW_NONE, which stands both
// for no focus and for a failed request.
xcb_window_t keysAt(xcb_connection_t* c)
{
    xcb_get_input_focus_reply_t* focus = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
    const xcb_window_t at = focus ? focus->focus : xcb_window_t(XCB_WINDOW_NONE);
    std::free(focus);
    return at;
}

// Also true when the focus is on a window that is neither one of ours nor in the manager's list.
bool noProgramHasTheKeys(xcb_connection_t* c)
{
    const xcb_window_t keys = keysAt(c);
    return !oursWindow(keys) && !managed(c, keys);
}

xcb_window_t anotherProgramsWindow(xcb_window_t w)
{
    return w == XCB_INPUT_FOCUS_POINTER_ROOT || oursWindow(w) ? xcb_window_t(XCB_WINDOW_NONE) : w;
}

// Gives the keys to our active window only when no window holds them, so that none is robbed of
// the focus.
void takeTheKeyboardBack(xcb_connection_t* c)
{
    const xcb_window_t at = keysAt(c);
    const xcb_window_t active = activeWindow(c);
    // The server refuses the focus to a window that is not viewable, hence the last test.
    if ((at != XCB_WINDOW_NONE && at != XCB_INPUT_FOCUS_POINTER_ROOT) || !oursWindow(active) || !viewable(c, active))
        return;
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, active, XCB_CURRENT_TIME);
    xcb_flush(c);
}

} // namespace windows

#endif
