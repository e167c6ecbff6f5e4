/*
 * Reads five of a window's _NET_WM_STATE marks from the X server and later asks the window manager
 * to bring them back to what was read. managerStates keeps the names it finds;
 * restoreManagerStates reads the window anew through it and sends a request only for a name that
 * differs. Both use Qt's own X connection; without one, the first returns an empty record and the
 * second does nothing.
 */
#include "shared/windows/manager_states.h"

#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#ifdef OZVEL_HAVE_XCB
#include <xcb/xcb.h>
#endif

namespace windows {

// Named, not anonymous: a unity build joins this file with others that
// have helpers of these names.
namespace kept_states {

// A state outside this list, full screen for one, is neither recorded nor touched on restoring.
constexpr const char* kKept[] = {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_BELOW", "_NET_WM_STATE_STICKY",
                                 "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

#ifdef OZVEL_HAVE_XCB
xcb_connection_t* connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    // The 0 lets the server create a name it does not know yet, so XCB_ATOM_NONE comes back only
    // when the request fails.
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

QList<xcb_atom_t> states(xcb_connection_t* c, xcb_window_t w)
{
    QList<xcb_atom_t> held;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, w, atom(c, "_NET_WM_STATE"), XCB_ATOM_ATOM, 0, 64), nullptr);
    // A window without the property answers with format 0, which leaves the list empty.
    if (reply && reply->format == 32) {
        const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
        // The length is in bytes: 12 bytes give three atoms.
        for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
            held.append(data[i]);
    }
    std::free(reply);
    return held;
}
#endif

} // namespace kept_states


ManagerStates managerStates(const QWidget& window)
{
    ManagerStates found;
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = kept_states::connection();
    if (!c || !window.internalWinId())
        return found;
    const QList<xcb_atom_t> held = kept_states::states(c, xcb_window_t(window.internalWinId()));
    for (const char* name : kept_states::kKept)
        if (held.contains(kept_states::atom(c, name)))
            found.held.append(QByteArray(name));
#else
    (void)window;
#endif
    return found;
}

void restoreManagerStates(QWidget& window, const ManagerStates& before)
{
#ifdef OZVEL_HAVE_XCB
    xcb_connection_t* c = kept_states::connection();
    if (!c || !window.internalWinId() || !window.isVisible())
        return;
    const auto native = xcb_window_t(window.internalWinId());
    const ManagerStates now = managerStates(window);
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    for (const char* name : kept_states::kKept) {
        // With ABOVE held before and only SKIP_TASKBAR now, two requests go out: add the first,
        // remove the second. An empty `before` removes whichever of the five are held.
        const bool wanted = before.held.contains(name);
        if (wanted == now.held.contains(name))
            continue;
        // Asked of the manager, whose the property is once it has taken
        // the window on.
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = native;
        e.type = kept_states::atom(c, "_NET_WM_STATE");
        e.data.data32[0] = wanted ? 1 : 0;  // add or remove
        e.data.data32[1] = kept_states::atom(c, name);
        e.data.data32[3] = 1;  // asked by the application itself
        // Sent to the root window with these masks, as the window manager listens there.
        xcb_send_event(c, 0, screen->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
    }
    // xcb buffers requests; unflushed, they could wait here unsent.
    xcb_flush(c);
#else
    (void)window;
    (void)before;
#endif
}

} // namespace windows
