#include "shared/windows/caption_buttons.h"

#include "shared/windows/manager_profiles.h"
#include "shared/windows/window_return.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace windows {

namespace {

bool& extraTypesEnabled()
{
    static bool enabled = true;
    return enabled;
}

} // namespace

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
    if (managerProfile(windowManager).buttonlessAsToolbar && hasCaptionBar(flags) && !buttons.minimise
        && !buttons.maximise)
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
            const xcb_window_t keyboardAt = keysAt(c);
            if (!nobodyAt) {
                takeTheKeyboardBack(c);
                return;
            }
            // A manager gives a window it activates the keys before it names
            // it: another program's window over this one that has them while
            // none is named is coming to the front now (the next program the
            // user opened after the game), and stays there.
            if (anotherProgramsWindow(keyboardAt) != XCB_WINDOW_NONE) {
                const std::vector<uint32_t> order = stacking(c);
                const auto keys = std::find(order.begin(), order.end(), keyboardAt);
                if (keys != order.end() && std::find(order.begin(), keys, native) != keys)
                    return;
            }
            if (desktopShown(c))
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

void announceAsGameWindow(QWidget& window)
{
#ifdef OZVEL_HAVE_XCB
    if (extraTypesEnabled() && xcbConnection())
        announceTypes(window, runningManagerProfile().gameWindowTypes);
#else
    (void)window;
#endif
}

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
        if (window.isVisible() && viewable(c, native))
            askForState(c, native, name, true);
    }
    if (changed && !viewable(c, native))
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, native, stateProperty, XCB_ATOM_ATOM, 32,
                            uint32_t(states.size()), states.data());
    // IceWM's Alt+Tab and its window list (Ctrl+Alt+Esc) read neither
    // mark: it leaves out a window its options say to, and takes options
    // for the windows of a name from the root window, before they map, as
    // its icewmhint tool gives them. The window is given a name of its own
    // for it, the program's class kept.
    if (runningManagerProfile().listsByOwnOptions) {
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
