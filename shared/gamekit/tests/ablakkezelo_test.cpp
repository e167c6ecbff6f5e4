// Windows acted on through a real window manager (openbox, xfwm4, KWin and
// others, each on a virtual X display and a session bus of its own with a
// configuration of the test's own): minimised, rolled up, hidden behind the
// desktop, sent to another desktop, a game, its dialogs and the main windows
// stay within the child's reach and in their place. Skipped where Xvfb or
// the manager is missing; every wait is bounded, and ends as soon as the
// awaited state holds.
#include "shared/windows/manager_profiles.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#if defined(OZVEL_HAVE_XCB) && defined(WM_PROBE)
#include <pwd.h>
#include <signal.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <functional>
#include <atomic>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// Named, not anonymous: the unity build joins this file with others.
namespace ablakkezelő_próba {

using Óra = std::chrono::steady_clock;

// Asks `kész` again and again until it holds or `ms` have passed.
template <class F>
bool várva(F kész, int ms)
{
    const auto határ = Óra::now() + std::chrono::milliseconds(ms);
    while (!kész()) {
        if (Óra::now() > határ)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Starts the program and returns the first line it writes, where it says
// where it listens (a display's number, a bus's address); empty where it
// ended or said nothing.
QString első_sora(QProcess& p, const QString& program, const QStringList& args)
{
    p.start(program, args);
    if (!p.waitForStarted(5000)
        || !várva([&] {
               p.waitForReadyRead(20);
               return p.canReadLine() || p.state() == QProcess::NotRunning;
           }, testsupport::eseményHatárMs)
        || !p.canReadLine())
        return {};
    return QString::fromUtf8(p.readLine().trimmed());
}

void leállítás(QProcess& p)
{
    if (p.state() == QProcess::NotRunning)
        return;
    p.terminate();
    if (!p.waitForFinished(2000)) {
        p.kill();
        p.waitForFinished(2000);
    }
}

// A connection of the test's own to the display and its root window; null
// where the display can't be reached.
xcb_connection_t* kapcsolat(const QString& kijelző, xcb_window_t& root)
{
    xcb_connection_t* c = xcb_connect(qPrintable(kijelző), nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return nullptr;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return c;
}

// The window the manager put `w` in: its ancestor right under the root.
xcb_window_t keret(xcb_connection_t* c, xcb_window_t root, xcb_window_t w)
{
    for (int mélység = 0; mélység < 8; ++mélység) {
        auto* r = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
        const xcb_window_t szülő = r ? r->parent : xcb_window_t(0);
        std::free(r);
        if (szülő == root || szülő == 0)
            break;
        w = szülő;
    }
    return w;
}

// The display server's side, asked as a pager or a test tool would.
class Kijelző {
public:
    explicit Kijelző(const QString& név)
    {
        c_ = kapcsolat(név, root_);
        if (!c_)
            return;
    }
    ~Kijelző()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    Kijelző(const Kijelző&) = delete;
    Kijelző& operator=(const Kijelző&) = delete;
    bool él() const { return c_ != nullptr; }

    // The caption the window gives itself.
    QString név(xcb_window_t w)
    {
        QString n;
        auto* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, w, atom("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
        if (r && r->format == 8)
            n = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)),
                                  xcb_get_property_value_length(r));
        std::free(r);
        return n;
    }

    // The first shown window of the process whose caption holds `rész`.
    xcb_window_t ablaka(qint64 pid, const QString& rész)
    {
        for (uint32_t w : ügyfelek())
            if (folyamata(w) == pid && látszik(w) && név(w).contains(rész))
                return w;
        return 0;
    }

    xcb_atom_t atom(const char* név)
    {
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(név)), név), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }

    std::vector<uint32_t> tulajdonság(xcb_window_t w, const char* név)
    {
        std::vector<uint32_t> elemek;
        auto* r = xcb_get_property_reply(c_, xcb_get_property(c_, 0, w, atom(név), XCB_GET_PROPERTY_TYPE_ANY, 0, 64),
                                         nullptr);
        if (r && r->format == 32) {
            const auto* d = static_cast<const uint32_t*>(xcb_get_property_value(r));
            elemek.assign(d, d + xcb_get_property_value_length(r) / 4);
        }
        std::free(r);
        return elemek;
    }

    // The windows the manager manages, and the process each belongs to.
    std::vector<uint32_t> ügyfelek() { return tulajdonság(root_, "_NET_CLIENT_LIST"); }
    qint64 folyamata(xcb_window_t w)
    {
        const std::vector<uint32_t> pid = tulajdonság(w, "_NET_WM_PID");
        return pid.empty() ? -1 : qint64(pid[0]);
    }

    // Whether the window asks for a minimise button (Motif hints, as the
    // toolkit sets them): the desktop may minimise it and keep it so. A
    // window without a frame has none.
    bool gombbal_kicsinyíthető(xcb_window_t w)
    {
        const std::vector<uint32_t> h = tulajdonság(w, "_MOTIF_WM_HINTS");
        if (h.size() >= 3 && (h[0] & 2) && h[2] == 0)
            return false;
        if (h.size() < 2 || !(h[0] & 1))
            return true;
        constexpr uint32_t mind = 1, kicsinyítés = 8;
        return (h[1] & mind) ? !(h[1] & kicsinyítés) : (h[1] & kicsinyítés) != 0;
    }

    // The window the keys go to, whatever the manager names active.
    xcb_window_t fókusz()
    {
        auto* r = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t f = r ? r->focus : xcb_window_t(0);
        std::free(r);
        return f;
    }

    // The keyboard left with no window, as xfwm4 left it after a game
    // closed on another desktop: the keys go to whatever the pointer is
    // over.
    void fókusz_sehol()
    {
        xcb_set_input_focus(c_, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_INPUT_FOCUS_POINTER_ROOT, XCB_CURRENT_TIME);
        xcb_flush(c_);
    }

    // No window named active, as a manager names none for a moment while
    // it hands the keys to a window it is about to name.
    void senki_sem_aktív()
    {
        const xcb_window_t senki = XCB_WINDOW_NONE;
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 32, 1,
                            &senki);
        xcb_flush(c_);
    }

    bool van_kezelő() { return !tulajdonság(root_, "_NET_SUPPORTING_WM_CHECK").empty(); }

    // The name the manager gives itself, which its profile is found by.
    QString kezelő_neve()
    {
        const std::vector<uint32_t> w = tulajdonság(root_, "_NET_SUPPORTING_WM_CHECK");
        return w.empty() ? QString() : név(w[0]);
    }

    // A bus some program of the display started on its own, named as such;
    // empty where none. The accessibility bus names itself on the root
    // window; dbus-launch names the session bus it started for a program
    // given none by a selection of the display.
    QString idegen_busz()
    {
        auto* r = xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, root_, atom("AT_SPI_BUS"), XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr);
        const bool akadálymentesítés = r && r->type != XCB_ATOM_NONE;
        std::free(r);
        if (akadálymentesítés)
            return QStringLiteral("the accessibility bus");
        QFile gép(QStringLiteral("/var/lib/dbus/machine-id"));
        if (!gép.open(QIODevice::ReadOnly)) {
            gép.setFileName(QStringLiteral("/etc/machine-id"));
            if (!gép.open(QIODevice::ReadOnly))
                return {};
        }
        const passwd* felhasználó = getpwuid(getuid());
        if (!felhasználó)
            return {};
        const QByteArray kijelölés = QByteArray("_DBUS_SESSION_BUS_SELECTION_") + felhasználó->pw_name + '_'
                                     + gép.readAll().trimmed();
        auto* g = xcb_get_selection_owner_reply(c_, xcb_get_selection_owner(c_, atom(kijelölés.constData())), nullptr);
        const bool gazdája = g && g->owner != XCB_WINDOW_NONE;
        std::free(g);
        return gazdája ? QStringLiteral("a session bus started through dbus-launch") : QString();
    }

    // On the screen: mapped, and in the normal state the manager keeps.
    bool látszik(xcb_window_t w)
    {
        auto* r = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, w), nullptr);
        const bool leképezve = r && r->map_state == XCB_MAP_STATE_VIEWABLE;
        std::free(r);
        const std::vector<uint32_t> állapot = tulajdonság(w, "WM_STATE");
        return leképezve && !állapot.empty() && állapot[0] == 1;
    }

    // Bottom to top, as the server stacks their frames: a manager may list
    // them top first (JWM).
    std::vector<uint32_t> rend()
    {
        std::vector<uint32_t> listázva = tulajdonság(root_, "_NET_CLIENT_LIST_STACKING");
        auto* fa = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (!fa)
            return listázva;
        const xcb_window_t* gyerekek = xcb_query_tree_children(fa);
        const std::vector<xcb_window_t> keretek(gyerekek, gyerekek + xcb_query_tree_children_length(fa));
        std::free(fa);
        const auto kerete = [this](xcb_window_t w) { return keret(c_, root_, w); };
        std::vector<std::pair<std::ptrdiff_t, uint32_t>> helyek;
        for (uint32_t w : listázva)
            helyek.emplace_back(std::find(keretek.begin(), keretek.end(), kerete(w)) - keretek.begin(), w);
        std::stable_sort(helyek.begin(), helyek.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 0; i < helyek.size(); ++i)
            listázva[i] = helyek[i].second;
        return listázva;
    }

    // On the screen, or minimised where a task bar and Alt+Tab list it or
    // the window it belongs to: the user can go back to it.
    bool elérhető(xcb_window_t w, int mélység = 0)
    {
        if (látszik(w))
            return true;
        const std::vector<uint32_t> gazda = tulajdonság(w, "WM_TRANSIENT_FOR");
        if (!gazda.empty() && gazda[0] != 0 && gazda[0] != root_ && mélység < 8 && elérhető(gazda[0], mélység + 1))
            return true;
        const std::vector<uint32_t> állapot = tulajdonság(w, "WM_STATE");
        const std::vector<uint32_t> lista = ügyfelek();
        constexpr uint32_t kicsinyítve = 3;
        return !állapot.empty() && állapot[0] == kicsinyítve && std::find(lista.begin(), lista.end(), w) != lista.end()
               && !állapotban(w, "_NET_WM_STATE_SKIP_TASKBAR");
    }

    xcb_window_t aktív()
    {
        const std::vector<uint32_t> a = tulajdonság(root_, "_NET_ACTIVE_WINDOW");
        return a.empty() ? xcb_window_t(0) : a[0];
    }

    bool kicsinyíthető(xcb_window_t w)
    {
        const xcb_atom_t minimise = atom("_NET_WM_ACTION_MINIMIZE");
        for (uint32_t a : tulajdonság(w, "_NET_WM_ALLOWED_ACTIONS"))
            if (a == minimise)
                return true;
        return false;
    }

    // Returns once the manager has handled every request sent to it before
    // (through this connection or another): it answers a request for the
    // frame a window of ours would get, which it never manages, in turn.
    // Fluxbox answers such a request only for the root window, KWin for
    // neither: it answers, as every manager must, the question which forms
    // its manager's selection takes, in turn too.
    bool szinkron()
    {
        if (!mérőablak_) {
            mérőablak_ = xcb_generate_id(c_);
            xcb_create_window(c_, XCB_COPY_FROM_PARENT, mérőablak_, root_, 0, 0, 1, 1, 0,
                              XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        }
        xcb_delete_property(c_, mérőablak_, atom("OZVEL_SZINKRON"));
        xcb_convert_selection(c_, mérőablak_, atom("WM_S0"), atom("TARGETS"), atom("OZVEL_SZINKRON"),
                              XCB_CURRENT_TIME);
        for (xcb_window_t w : {mérőablak_, root_}) {
            xcb_delete_property(c_, w, atom("_NET_FRAME_EXTENTS"));
            xcb_client_message_event_t e{};
            e.response_type = XCB_CLIENT_MESSAGE;
            e.format = 32;
            e.window = w;
            e.type = atom("_NET_REQUEST_FRAME_EXTENTS");
            xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                           reinterpret_cast<const char*>(&e));
        }
        xcb_flush(c_);
        return várva([&] {
            return !tulajdonság(mérőablak_, "_NET_FRAME_EXTENTS").empty()
                   || !tulajdonság(root_, "_NET_FRAME_EXTENTS").empty()
                   || !tulajdonság(mérőablak_, "OZVEL_SZINKRON").empty();
        }, testsupport::eseményHatárMs);
    }

    // What the caption bar's minimise button and a task bar ask for: the
    // iconic state, asked of the manager through the root window.
    void kicsinyítés(xcb_window_t w)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom("WM_CHANGE_STATE");
        e.data.data32[0] = 3;  // IconicState
        xcb_send_event(c_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    // The desktop in view, and the one the window stands on.
    uint32_t asztal_most()
    {
        const std::vector<uint32_t> a = tulajdonság(root_, "_NET_CURRENT_DESKTOP");
        return a.empty() ? 0 : a[0];
    }
    std::vector<uint32_t> asztala(xcb_window_t w) { return tulajdonság(w, "_NET_WM_DESKTOP"); }

    // The desktop shell's own window, as Plasma's: full-screen, of the
    // desktop's type, on every desktop; the manager keeps it under the
    // others until it shows the desktop.
    void asztalablak()
    {
        const xcb_screen_t* képernyő = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        const xcb_window_t w = xcb_generate_id(c_);
        const uint32_t szín = 0x3050a0;
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, root_, 0, 0, képernyő->width_in_pixels,
                          képernyő->height_in_pixels, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, képernyő->root_visual,
                          XCB_CW_BACK_PIXEL, &szín);
        const xcb_atom_t típus = atom("_NET_WM_WINDOW_TYPE_DESKTOP"), mindenhol = 0xFFFFFFFF;
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &típus);
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, atom("_NET_WM_DESKTOP"), XCB_ATOM_CARDINAL, 32, 1,
                            &mindenhol);
        xcb_map_window(c_, w);
        xcb_flush(c_);
    }

    // Whether a window of the desktop's type stands over the window.
    bool asztal_alatt(xcb_window_t w)
    {
        const std::vector<uint32_t> r = rend();
        const xcb_atom_t asztal = atom("_NET_WM_WINDOW_TYPE_DESKTOP");
        const auto itt = std::find(r.begin(), r.end(), w);
        return itt != r.end() && std::any_of(itt + 1, r.end(), [&](uint32_t felette) {
                   const std::vector<uint32_t> t = tulajdonság(felette, "_NET_WM_WINDOW_TYPE");
                   return std::find(t.begin(), t.end(), asztal) != t.end();
               });
    }

    bool asztal_látszik()
    {
        const std::vector<uint32_t> a = tulajdonság(root_, "_NET_SHOWING_DESKTOP");
        return !a.empty() && a[0] != 0;
    }

    bool állapotban(xcb_window_t w, const char* állapot)
    {
        const xcb_atom_t keresett = atom(állapot);
        for (uint32_t a : tulajdonság(w, "_NET_WM_STATE"))
            if (a == keresett)
                return true;
        return false;
    }

    // What a pager, a task bar or a click on the window asks for.
    void kérés(xcb_window_t w, const char* üzenet, std::initializer_list<uint32_t> adatok)
    {
        xcb_client_message_event_t e{};
        e.response_type = XCB_CLIENT_MESSAGE;
        e.format = 32;
        e.window = w;
        e.type = atom(üzenet);
        int i = 0;
        for (uint32_t a : adatok)
            e.data.data32[i++] = a;
        xcb_send_event(c_, 0, root_, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&e));
        xcb_flush(c_);
    }

    // Rolled up to its caption bar, as the manager's wheel on the caption
    // bar or its button does.
    void felgördítés(xcb_window_t w) { kérés(w, "_NET_WM_STATE", {1, atom("_NET_WM_STATE_SHADED"), 0, 2}); }

    void aktiválás(xcb_window_t w) { kérés(w, "_NET_ACTIVE_WINDOW", {2, 0, 0}); }

    // The desktop shown, or left, as a pager or a task bar's button asks.
    void asztal(bool látszik) { kérés(root_, "_NET_SHOWING_DESKTOP", {látszik ? 1u : 0u}); }

    // Watches from here on whether the window is taken off the screen: a
    // manager unmaps a window it minimises, and the program may bring it
    // back before it, or anyone, has looked at its state.
    void figyelés(xcb_window_t w)
    {
        const uint32_t maszk = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, w, XCB_CW_EVENT_MASK, &maszk);
        xcb_flush(c_);
    }
    bool levették(xcb_window_t w)
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            if ((e->response_type & 0x7f) == XCB_UNMAP_NOTIFY)
                levéve_.push_back(reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window);
            std::free(e);
        }
        return std::find(levéve_.begin(), levéve_.end(), w) != levéve_.end();
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t mérőablak_ = 0;
    std::vector<xcb_window_t> levéve_;
};

constexpr const char* kOpenboxBeállítás = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <desktops><number>2</number></desktops>
  <keyboard>
    <keybind key="W-d"><action name="ToggleShowDesktop"/></keybind>
    <keybind key="A-Tab"><action name="NextWindow"/></keybind>
    <keybind key="C-A-Right"><action name="GoToDesktop"><to>right</to><wrap>no</wrap></action></keybind>
    <keybind key="C-A-Left"><action name="GoToDesktop"><to>left</to><wrap>no</wrap></action></keybind>
  </keyboard>
  <mouse>
    <context name="Frame">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
    <context name="Client">
      <mousebind button="Left" action="Press"><action name="Focus"/><action name="Raise"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Xfwm4 reads its keys and settings through xfconf, from the files of
// the configuration folder it is given: the keys the tests use (a switch
// of desktops with Ctrl+Alt and an arrow, as by default), two desktops, and
// Alt+Tab going through hidden windows too.
constexpr const char* kXfwmBillentyűk = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfce4-keyboard-shortcuts" version="1.0">
  <property name="xfwm4" type="empty">
    <property name="default" type="empty">
      <property name="&lt;Alt&gt;Tab" type="string" value="cycle_windows_key"/>
      <property name="&lt;Primary&gt;&lt;Alt&gt;d" type="string" value="show_desktop_key"/>
      <property name="&lt;Primary&gt;&lt;Alt&gt;Right" type="string" value="right_workspace_key"/>
      <property name="&lt;Primary&gt;&lt;Alt&gt;Left" type="string" value="left_workspace_key"/>
    </property>
    <property name="custom" type="empty">
      <property name="&lt;Alt&gt;Tab" type="string" value="cycle_windows_key"/>
      <property name="&lt;Primary&gt;&lt;Alt&gt;d" type="string" value="show_desktop_key"/>
      <property name="&lt;Primary&gt;&lt;Alt&gt;Right" type="string" value="right_workspace_key"/>
      <property name="&lt;Primary&gt;&lt;Alt&gt;Left" type="string" value="left_workspace_key"/>
      <property name="override" type="bool" value="true"/>
    </property>
  </property>
</channel>
)";

constexpr const char* kXfwmBeállítás = R"(<?xml version="1.0" encoding="UTF-8"?>
<channel name="xfwm4" version="1.0">
  <property name="general" type="empty">
    <property name="workspace_count" type="int" value="2"/>
    <property name="cycle_hidden" type="bool" value="true"/>
    <property name="cycle_minimum" type="bool" value="true"/>
    <property name="cycle_preview" type="bool" value="false"/>
    <property name="use_compositing" type="bool" value="false"/>
  </property>
</channel>
)";

// IceWM reads its settings from the folder ICEWM_PRIVCFG names: no task bar
// (the cases click the screen's lower left corner), two desktops, and its
// Alt+Tab raising each window it passes over, as it may be set to.
constexpr const char* kIceWmBeállítás = R"(ShowTaskBar=0
QuickSwitchRaiseCandidate=1
WorkspaceNames=" 1 ", " 2 "
)";

// JWM binds no key to showing the desktop by default; the others as it does.
constexpr const char* kJwmBeállítás = R"(<?xml version="1.0"?>
<JWM>
  <Desktops width="2" height="1"/>
  <FocusModel>click</FocusModel>
  <Key mask="A" key="Tab">nextstacked</Key>
  <Key mask="CA" key="d">showdesktop</Key>
  <Key mask="CA" key="Right">rdesktop</Key>
  <Key mask="CA" key="Left">ldesktop</Key>
</JWM>
)";

// Fluxbox as Debian sets it up (its init and keys files), but for the key
// that shows the desktop, which it binds to none: the one the others use.
constexpr const char* kFluxboxAsztal = "Control Mod1 d :ShowDesktop\n";

// KWin reads its settings and its keys (through its key daemon, started on
// the manager's own session bus) from the configuration folder it is
// given: two desktops, no compositing, and the keys the others use.
constexpr const char* kKwinBeállítás = R"([Compositing]
Enabled=false

[Desktops]
Number=2
Rows=1
)";

constexpr const char* kKwinBillentyűk = R"([kwin]
Show Desktop=Ctrl+Alt+D,Meta+D,Show Desktop
Switch One Desktop to the Left=Ctrl+Alt+Left,Meta+Ctrl+Left,Switch One Desktop to the Left
Switch One Desktop to the Right=Ctrl+Alt+Right,Meta+Ctrl+Right,Switch One Desktop to the Right
Walk Through Windows=Alt+Tab,Alt+Tab,Walk Through Windows
)";

// What the cases do differently under a manager, by its program: the key
// it shows the desktop with and the rest. The managers the cases run under
// are the rows of the profile table (windows::managerProfiles), as the
// build's and scripts/setup's are; one with no row here shows the desktop
// with Ctrl+Alt+D and runs the cases of the fixtures that run under every
// manager. The cases of Ablakkezelo itself run under those marked so alone.
struct Kezelő {
    const char* név;
    const char* asztal;
    bool minden_eset;
    // The manager shows the desktop by raising the desktop shell's own
    // window over the others, which it leaves on the screen (KWin, with
    // Plasma's shell), all but those kept above the others, whoever's they
    // are: the cases that show the desktop with no game on give it one.
    bool asztalablakkal = false;
    // Once an Alt+Tab round whose window list came up under the pointer
    // is over, the manager keeps the keyboard until the pointer enters a
    // window (xfwm4): a user's hand moves the mouse, the test's pointer
    // stands still, and where no window stood under it once the list was
    // gone (the desktop shown, one small window brought back), every key
    // after went to the manager alone. The rounds begin with the pointer
    // in a corner, out of the list's way.
    bool listaEgérreVár = false;
};

const Kezelő kKezelők[] = {{"openbox", "super+d", true},
                           {"xfwm4", "ctrl+alt+d", true, false, true},
                           {"kwin_x11", "ctrl+alt+d", false, true}};

// The managers of the profile table, each with what the cases do
// differently under it; where `csak_minden_esettel`, only those that run
// every case.
std::vector<Kezelő> kezelők(bool csak_minden_esettel)
{
    std::vector<Kezelő> mind;
    for (const windows::ManagerProfile& p : windows::managerProfiles()) {
        if (!*p.program)
            continue;
        const auto saját = std::find_if(std::begin(kKezelők), std::end(kKezelők),
                                        [&](const Kezelő& k) { return std::strcmp(k.név, p.program) == 0; });
        const Kezelő k = saját != std::end(kKezelők) ? *saját : Kezelő{p.program, "ctrl+alt+d", false};
        if (!csak_minden_esettel || k.minden_eset)
            mind.push_back(k);
    }
    return mind;
}

// Faults of a manager that are known and not mended yet: each case runs
// under every other manager, and is skipped here with what the user meets.
struct NyitottHiba {
    const char* eset;
    const char* kezelő;
    const char* miért;
};
const std::vector<NyitottHiba> kNyitottHibák = {
    {"TheDesktopShownAndLeftDuringAGameGivesTheGameBackItsKeysUnderANote", "jwm",
     "asked by a pager to leave the shown desktop during a game with a note kept above, JWM now and then "
     "answers no request for minutes (3 of 6 runs, with the program's hand-back of the keys or without it)"},
};

bool írás(const QString& útvonal, const char* szöveg)
{
    QDir().mkpath(QFileInfo(útvonal).path());
    QFile f(útvonal);
    return f.open(QIODevice::WriteOnly) && f.write(szöveg) == qint64(std::strlen(szöveg));
}

// The probe's windows, by caption.
const QString kJáték = QStringLiteral("Próbajáték");
const QString kPárbeszéd = QStringLiteral("Próbajáték - Beállítások");
const QString kHáttér = QStringLiteral("frmháttér");
const QString kTérkép = QStringLiteral("Próbatérkép");
const QString kSzótár = QStringLiteral("Próbaszótár");
const QString kNyomtatás = QStringLiteral("Próbaszótár - Nyomtatás");
const QString kWeb = QStringLiteral("Próbaweb");
const QString kMásik = QStringLiteral("Másik program");

class Ablakkezelo : public ::testing::TestWithParam<Kezelő> {
protected:
    // The environment of a program started on a home of its own, `otthon`:
    // no setting of an earlier run in the way. Where `telepítve`, the
    // family's built folder stands on its drive C, as installed. False where
    // that folder could not be laid there.
    bool saját_otthon(const QTemporaryDir& otthon, bool telepítve, QProcessEnvironment& env) const
    {
        env = próba_.processEnvironment();
        for (const char* név : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "OZVEL_DRIVE_C"})
            env.insert(QString::fromLatin1(név), otthon.filePath(QString::fromLatin1(név)));
        if (!telepítve)
            return true;
        const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
        const QString c = otthon.filePath(QStringLiteral("OZVEL_DRIVE_C"));
        return QDir().mkpath(c)
               && QFile::link(QDir(mappa.filePath(QStringLiteral(".."))).canonicalPath(), c + QStringLiteral("/ozvel"));
    }

    void SetUp() override
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        const QString kezelő = QStandardPaths::findExecutable(QString::fromLatin1(GetParam().név));
        const bool xfwm = kezelő.endsWith(QLatin1String("xfwm4"));
        const bool kwin = kezelő.endsWith(QLatin1String("kwin_x11"));
        const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (xvfb.isEmpty() || kezelő.isEmpty() || ((xfwm || kwin) && dbus.isEmpty()))
            GTEST_SKIP() << "Xvfb, " << GetParam().név << " or dbus-daemon is not installed";
        const char* eset = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        for (const NyitottHiba& h : kNyitottHibák)
            if (std::strcmp(h.kezelő, GetParam().név) == 0 && std::strncmp(eset, h.eset, std::strlen(h.eset)) == 0)
                GTEST_SKIP() << "not mended yet: " << h.miért;
        // A display the server finds free itself, and names once it listens:
        // a number chosen here could be chosen by another test program at the
        // same moment, and both would then share one server and one manager.
        // Without OpenGL, which nothing here draws with: the server's OpenGL
        // loads a software renderer as it starts, which took seconds on a
        // busy machine and now and then more than the case waits.
        const QString szám = első_sora(
            x_, xvfb,
            {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-extension"), QStringLiteral("GLX"),
             QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1024x768x24"),
             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!szám.isEmpty()) {
            kijelző_ = QLatin1Char(':') + szám;
            auto k = std::make_unique<Kijelző>(kijelző_);
            if (k->él())
                kapcsolat_ = std::move(k);
        }
        ASSERT_TRUE(kapcsolat_) << "Xvfb did not start";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), kijelző_);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("SESSION_MANAGER"));
        // No screen reader on this desktop: a GTK manager (xfwm4) would
        // otherwise start the accessibility bus as it comes up and wait on
        // it, which on a busy machine took up to the bus's 25 s time-out;
        // once started, it named itself on the root window, and every Qt
        // program of the display, all the probes, joined it.
        env.insert(QStringLiteral("NO_AT_BRIDGE"), QStringLiteral("1"));
        // The keys and clicks the tests use bound as the manager binds them
        // by default, whatever the machine's own configuration says.
        ASSERT_TRUE(beállítás_.isValid());
        QProcessEnvironment sajátKezelő = env;
        sajátKezelő.insert(QStringLiteral("XDG_CONFIG_HOME"), beállítás_.path());
        sajátKezelő.insert(QStringLiteral("XDG_CONFIG_DIRS"), beállítás_.path());
        // One session bus for the display, as a desktop session has, whose
        // address the manager and every program of the case get: a program
        // with none started a bus through dbus-launch as it came up, or
        // found the manager's through the display. The bus starts the
        // services the manager asks for (its settings, its keys) with the
        // manager's configuration.
        env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
        if (!dbus.isEmpty()) {
            busz_.setProcessEnvironment(sajátKezelő);
            const QString cím = első_sora(
                busz_, dbus,
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
            ASSERT_FALSE(cím.isEmpty()) << "the session bus did not start";
            env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), cím);
            sajátKezelő.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), cím);
        }
        kezelő_.setProcessEnvironment(env);
        const auto beállításával = [&](const QStringList& args) {
            QProcessEnvironment saját = sajátKezelő;
            if (kwin)
                saját.insert(QStringLiteral("KWIN_COMPOSE"), QStringLiteral("N"));
            kezelő_.setProcessEnvironment(saját);
            kezelő_.start(kezelő, args);
        };
        if (kwin) {
            ASSERT_TRUE(írás(beállítás_.filePath(QStringLiteral("kwinrc")), kKwinBeállítás));
            ASSERT_TRUE(írás(beállítás_.filePath(QStringLiteral("kglobalshortcutsrc")), kKwinBillentyűk));
            beállításával({QStringLiteral("--replace")});
        } else if (xfwm) {
            const QString mappa = beállítás_.filePath(QStringLiteral("xfce4/xfconf/xfce-perchannel-xml/"));
            ASSERT_TRUE(írás(mappa + QStringLiteral("xfce4-keyboard-shortcuts.xml"), kXfwmBillentyűk));
            ASSERT_TRUE(írás(mappa + QStringLiteral("xfwm4.xml"), kXfwmBeállítás));
            beállításával({QStringLiteral("--compositor=off"), QStringLiteral("--sm-client-disable")});
        } else if (kezelő.endsWith(QLatin1String("icewm"))) {
            ASSERT_TRUE(írás(beállítás_.filePath(QStringLiteral("icewm/preferences")), kIceWmBeállítás));
            QProcessEnvironment saját = env;
            saját.insert(QStringLiteral("ICEWM_PRIVCFG"), beállítás_.filePath(QStringLiteral("icewm")));
            kezelő_.setProcessEnvironment(saját);
            kezelő_.start(kezelő, {});
        } else if (kezelő.endsWith(QLatin1String("fluxbox"))) {
            QFile init(QStringLiteral("/etc/X11/fluxbox/init")), billentyűk(QStringLiteral("/etc/X11/fluxbox/keys"));
            QByteArray beállítás = init.open(QIODevice::ReadOnly) ? init.readAll() : QByteArray();
            QByteArray kulcsok = billentyűk.open(QIODevice::ReadOnly) ? billentyűk.readAll() : QByteArray();
            const QString kulcsfájl = beállítás_.filePath(QStringLiteral("fluxbox/keys"));
            beállítás.replace("~/.fluxbox/keys", kulcsfájl.toUtf8());
            if (!beállítás.contains("session.keyFile"))
                beállítás += "\nsession.keyFile: " + kulcsfájl.toUtf8() + '\n';
            // A style of the test's own, with no picture behind the
            // desktop: Debian's hands its picture to a helper that, failing
            // to show it on the test's display, opens a message window,
            // which took the keys at some moment of a case on a busy machine.
            const QString stílus = beállítás_.filePath(QStringLiteral("fluxbox/style"));
            ASSERT_TRUE(írás(stílus, "background: none\n"));
            QByteArrayList sorok = beállítás.split('\n');
            sorok.removeIf([](const QByteArray& sor) { return sor.startsWith("session.styleFile:"); });
            beállítás = sorok.join('\n') + "\nsession.styleFile: " + stílus.toUtf8() + '\n';
            ASSERT_TRUE(írás(kulcsfájl, (kulcsok + '\n' + kFluxboxAsztal).constData()));
            ASSERT_TRUE(írás(beállítás_.filePath(QStringLiteral("fluxbox/init")), beállítás.constData()));
            // Its own home, where it writes what it keeps.
            QProcessEnvironment saját = env;
            saját.insert(QStringLiteral("HOME"), beállítás_.filePath(QStringLiteral("fluxbox")));
            // Fluxbox hands Debian's picture to the helper all the same, as
            // it starts, before it reads the style named: a helper of the
            // test's own, first on its path, shows nothing. The message
            // window opened a moment later, took the keys from the window
            // just shown (what was typed into the dictionary went there),
            // and stood among the windows Alt+Tab goes through.
            const QString segéd = beállítás_.filePath(QStringLiteral("fluxbox/bin/fbsetbg"));
            ASSERT_TRUE(írás(segéd, "#!/bin/sh\nexit 0\n"));
            ASSERT_TRUE(QFile::setPermissions(segéd, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
            saját.insert(QStringLiteral("PATH"), QFileInfo(segéd).path() + QLatin1Char(':') + saját.value(QStringLiteral("PATH")));
            kezelő_.setProcessEnvironment(saját);
            kezelő_.start(kezelő, {QStringLiteral("-rc"), beállítás_.filePath(QStringLiteral("fluxbox/init"))});
        } else if (kezelő.endsWith(QLatin1String("jwm"))) {
            ASSERT_TRUE(írás(beállítás_.filePath(QStringLiteral("jwmrc")), kJwmBeállítás));
            kezelő_.start(kezelő, {QStringLiteral("-f"), beállítás_.filePath(QStringLiteral("jwmrc"))});
        } else if (kezelő.endsWith(QLatin1String("openbox"))) {
            ASSERT_TRUE(írás(beállítás_.filePath(QStringLiteral("rc.xml")), kOpenboxBeállítás));
            kezelő_.start(kezelő, {QStringLiteral("--config-file"), beállítás_.filePath(QStringLiteral("rc.xml"))});
        } else {
            // A manager the test has no configuration of its own for.
            beállításával({});
        }
        ASSERT_TRUE(kezelő_.waitForStarted(5000));
        ASSERT_TRUE(várva([&] { return kapcsolat_->van_kezelő(); }, testsupport::eseményHatárMs)) << GetParam().név << " did not start";
        kezelő_fut_ = true;
        próba_.setProcessEnvironment(env);
        másik_.setProcessEnvironment(env);
        // KWin takes its keys through its key daemon, which starts on the
        // session bus after the manager: a key pressed before it listens
        // went to the program in front, and the desktop was never shown.
        // The case begins once the key shows the desktop and hides it again.
        if (kwin && !QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
            for (const bool látszik : {true, false}) {
                ASSERT_TRUE(várva([&] {
                    return asztal_mutatása()
                           && várva([&] { return kapcsolat_->asztal_látszik() == látszik; }, 500);
                }, testsupport::eseményHatárMs)) << "KWin's keys were not taken";
            }
        }
    }

    void TearDown() override
    {
        // What the programs asked of the manager must not end it: the user
        // would be left with windows nothing moves or brings back (Fluxbox
        // ended so as a game closed after a desktop switch).
        if (kezelő_fut_) {
            // Heard of only when asked: the test runs no event loop.
            kezelő_.waitForFinished(0);
            EXPECT_EQ(kezelő_.state(), QProcess::Running) << GetParam().név << " ended during the case";
            // Every program of the case on the display's own bus, and no
            // screen reader's bus: one started as the manager came up held
            // it for up to 25 s on a busy machine.
            const QString busz = kapcsolat_->idegen_busz();
            EXPECT_TRUE(busz.isEmpty()) << qPrintable(busz) << " came up on the display";
        }
        leállítás(próba_);
        leállítás(másik_);
        kapcsolat_.reset();
        leállítás(kezelő_);
        leállítás(busz_);
        leállítás(x_);
    }

    // Starts the probe; the windows it announces, by caption.
    std::map<QString, xcb_window_t> indítás(const QStringList& args, int ablakok)
    {
        return indítás(próba_, args, ablakok);
    }

    std::map<QString, xcb_window_t> indítás(QProcess& próba, const QStringList& args, int ablakok)
    {
        std::map<QString, xcb_window_t> talált;
        próba.start(QStringLiteral(WM_PROBE), args);
        if (!próba.waitForStarted(5000))
            return talált;
        várva([&] {
            próba.waitForReadyRead(50);
            while (próba.canReadLine()) {
                const QString sor = QString::fromUtf8(próba.readLine()).trimmed();
                kimenet_ << sor;
                if (sor.startsWith(QLatin1String("ablak "))) {
                    const QString id = sor.section(QLatin1Char(' '), 1, 1);
                    talált[sor.section(QLatin1Char(' '), 2)] = id.mid(2).toUInt(nullptr, 16);
                }
            }
            return int(talált.size()) >= ablakok;
        }, testsupport::eseményHatárMs);
        return talált;
    }

    // Whether a line starting so comes within `ms`.
    bool kimenetben(const QString& eleje, int ms)
    {
        return várva([&] {
            próba_.waitForReadyRead(20);
            while (próba_.canReadLine())
                kimenet_ << QString::fromUtf8(próba_.readLine()).trimmed();
            return std::any_of(kimenet_.cbegin(), kimenet_.cend(),
                               [&](const QString& sor) { return sor.startsWith(eleje); });
        }, ms);
    }

    // Returns once the probe has run what it had set itself to do within
    // `ms` of the question (see its "csend"), what it said meanwhile read.
    bool csend(int ms)
    {
        kimenet_.removeAll(QStringLiteral("csend"));
        próba_.write(QByteArray("csend ") + QByteArray::number(ms) + '\n');
        return próba_.waitForBytesWritten(testsupport::eseményHatárMs)
               && kimenetben(QStringLiteral("csend"), testsupport::eseményHatárMs);
    }

    // Returns once the manager has done what it had in hand and the probe
    // what it had set itself to do within `ms`, and that changed nothing
    // `helyzet` tells: `ms` of the program's own time, however long a busy
    // machine makes it, with the screen standing as the program leaves it.
    template <class Helyzet>
    bool nyugalomban(Helyzet helyzet, int ms)
    {
        return várva([&] {
            const auto előtte = helyzet();
            return kapcsolat_->szinkron() && csend(ms) && kapcsolat_->szinkron() && helyzet() == előtte;
        }, testsupport::eseményHatárMs);
    }

    // Runs xdotool on the test's display; false where it is missing or
    // failed.
    bool xdotool(const QStringList& args)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        if (program.isEmpty())
            return false;
        QProcess p;
        p.setProcessEnvironment(próba_.processEnvironment());
        p.start(program, args);
        return p.waitForFinished(testsupport::eseményHatárMs) && p.exitStatus() == QProcess::NormalExit
               && p.exitCode() == 0;
    }

    // Closes the probe's window of that caption, as its own close box would.
    void bezárás(const QString& cím)
    {
        próba_.write((cím + QLatin1Char('\n')).toUtf8());
        próba_.waitForBytesWritten(2000);
    }

    bool openbox() const { return std::strcmp(GetParam().név, "openbox") == 0; }

    // Shows the desktop with the manager's key; true once the manager has
    // taken the key.
    bool asztal_mutatása()
    {
        return xdotool({QStringLiteral("key"), QString::fromLatin1(GetParam().asztal)}) && kapcsolat_->szinkron();
    }

    // The desktop shown, and the screen holding still after it, for a case
    // that reads whether the manager shows it: on a busy machine openbox
    // had yet to hide the windows when the case read it, the case took the
    // desktop for left, and no one went back to the game.
    bool asztal_mutatása_nyugalomig()
    {
        return asztal_mutatása()
               && nyugalomban([&] { return std::pair(kapcsolat_->asztal_látszik(), kapcsolat_->aktív()); },
                              kKörVégeMs);
    }

    // Another program's window, then a game opened from a main window, the
    // game active once shown: the windows by caption, the other program's
    // among them; fewer where they did not all show.
    std::map<QString, xcb_window_t> játék_a_másik_mellett()
    {
        auto ablakok = indítás(másik_, {QStringLiteral("--masik")}, 1);
        ablakok.merge(indítás({QStringLiteral("--foablak")}, 3));
        if (ablakok.size() == 4u)
            várva([&] { return kapcsolat_->látszik(ablakok[kJáték]) && kapcsolat_->aktív() == ablakok[kJáték]; },
                  testsupport::eseményHatárMs);
        return ablakok;
    }

    // The keys of a round of Alt+Tab for xdotool: Alt held, Tab pressed `n`
    // times, Alt let go; `emberi` at a user's pace, a pause before each
    // key, in which a manager shows the window its list stands on.
    QStringList altTabBillentyűk(int n, bool emberi = false) const
    {
        QStringList lépések;
        if (GetParam().listaEgérreVár)
            lépések << QStringLiteral("mousemove") << QStringLiteral("0") << QStringLiteral("0");
        const auto szünet = [&] {
            if (emberi)
                lépések << QStringLiteral("sleep") << QStringLiteral("0.15");
        };
        lépések << QStringLiteral("keydown") << QStringLiteral("alt");
        for (int i = 0; i < n; ++i) {
            szünet();
            lépések << QStringLiteral("key") << QStringLiteral("Tab");
        }
        szünet();
        lépések << QStringLiteral("keyup") << QStringLiteral("alt");
        return lépések;
    }

    // Alt held, Tab pressed `n` times, Alt let go; true once the manager
    // has taken the keys and given the focus, and then heard from the
    // server that the focus came, which is when it names the active window.
    bool altTab(int n, bool emberi = false)
    {
        return xdotool(altTabBillentyűk(n, emberi)) && kapcsolat_->szinkron() && kapcsolat_->szinkron();
    }

    // What the programs do as a manager's Alt+Tab round ends is done within
    // this much of their own time.
    static constexpr int kKörVégeMs = 300;

    // Alt held, Tab pressed once, then twice, and so on until the window is
    // the active one, as the user goes through the windows to the one
    // wanted. Each try goes one window further down the manager's list,
    // where the window the user was at last stands last: as many tries as
    // there are windows reach any of them, however many the programs have
    // opened by then.
    bool váltás(xcb_window_t cél, bool emberi = false)
    {
        const auto aktív = [&] { return kapcsolat_->aktív(); };
        for (int n = 1; n <= int(kapcsolat_->ügyfelek().size()) + 1 && kapcsolat_->aktív() != cél; ++n) {
            // Where the probe runs, once it has done what it does as the
            // round ends (a round ended on the main window under a game
            // hands the keys on to the game) and the window named active
            // stays: the next try starts from there, as the user's next
            // Alt+Tab starts from what the screen shows.
            if (!altTab(n, emberi) || (próba_.state() == QProcess::Running && !nyugalomban(aktív, kKörVégeMs)))
                return false;
        }
        return kapcsolat_->aktív() == cél;
    }

    QTemporaryDir beállítás_;
    QString kijelző_;
    QProcess x_;
    QProcess kezelő_;
    // The display's session bus.
    QProcess busz_;
    // Set once the manager has taken the display.
    bool kezelő_fut_ = false;
    QProcess próba_;
    // Another program's window, which the user goes to.
    QProcess másik_;
    std::unique_ptr<Kijelző> kapcsolat_;
    QStringList kimenet_;
};

// The cases that run under every manager of the profile table.
class Mindenhol : public Ablakkezelo {};

// Where a window stands in the manager's stacking, bottom first; -1: nowhere.
int helye(const std::vector<uint32_t>& rend, xcb_window_t w)
{
    const auto i = std::find(rend.begin(), rend.end(), w);
    return i == rend.end() ? -1 : int(i - rend.begin());
}

// A click on the backdrop, which openbox answers by raising it, keeps the
// game and the dialog over the game above it: else the dialog would stand
// alone on black with its game hidden.
TEST_P(Ablakkezelo, AClickOnTheBackdropKeepsTheGameAndItsDialogAboveIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = indítás({QStringLiteral("--parbeszed")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t háttér = ablakok[kHáttér], játék = ablakok[kJáték], párbeszéd = ablakok[kPárbeszéd];
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(párbeszéd); }, testsupport::eseményHatárMs));
    // The lower left corner: the game stands in the middle, the clock right.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("3"), QStringLiteral("765"),
                         QStringLiteral("click"), QStringLiteral("1")}));
    const auto rendben = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return helye(r, háttér) >= 0 && helye(r, háttér) < helye(r, játék) && helye(r, játék) < helye(r, párbeszéd);
    };
    // Once openbox has taken the click and raised the backdrop, the game
    // and the dialog must stand over it again.
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(várva(rendben, testsupport::eseményHatárMs));
}

TEST_P(Ablakkezelo, AGameOrItsDialogMinimisedThroughOpenboxStaysOrComesBack)
{
    struct Eset {
        const char* név;
        QStringList args;
        QString kicsinyített;
        // Announced as a toolbar, openbox offers no minimising and refuses
        // it; without, it minimises and the window comes back by itself.
        bool kicsinyíthető;
    };
    const Eset esetek[] = {
        {"game, toolbar announced", {}, kJáték, false},
        {"game, nothing announced", {QStringLiteral("--tipus-nelkul")}, kJáték, true},
        {"dialog over the game, toolbar announced", {QStringLiteral("--parbeszed")}, kPárbeszéd, false},
        {"dialog over the game, nothing announced",
         {QStringLiteral("--parbeszed"), QStringLiteral("--tipus-nelkul")}, kPárbeszéd, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        kimenet_.clear();
        const bool párbeszéddel = e.args.contains(QStringLiteral("--parbeszed"));
        auto ablakok = indítás(e.args, párbeszéddel ? 3 : 2);
        ASSERT_TRUE(ablakok.count(e.kicsinyített)) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t cél = ablakok[e.kicsinyített];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(cél); }, testsupport::eseményHatárMs));
        // Other managers read the hints that take minimising away.
        const bool kicsinyíthető = kapcsolat_->kicsinyíthető(cél);
        if (openbox()) {
            EXPECT_EQ(kicsinyíthető, e.kicsinyíthető);
        }
        kapcsolat_->figyelés(cél);
        kapcsolat_->kicsinyítés(cél);
        // Openbox minimises a window with the windows it belongs to (the
        // game with the backdrop); which of them the program hears of first
        // depends on the moment, and on a busy machine the window may be
        // back before the program reads that it was minimised.
        if (kicsinyíthető)
            EXPECT_TRUE(várva([&] {
                return kapcsolat_->levették(cél) || kimenetben(QStringLiteral("kicsinyítve "), 0);
            }, testsupport::eseményHatárMs)) << "the manager did not minimise it";
        else
            ASSERT_TRUE(kapcsolat_->szinkron());
        for (const auto& [cím, ablak] : ablakok) {
            SCOPED_TRACE(cím.toStdString());
            EXPECT_TRUE(várva([&, w = ablak] { return kapcsolat_->látszik(w); }, testsupport::eseményHatárMs));
        }
        leállítás(próba_);
    }
}

// Showing the desktop hides every window; going back to the game alone
// (Alt+Tab) brings back the game with the backdrop, and openbox minimises
// the rest: the main window too, or, one it cannot minimise (announced as a
// toolbar, as zendro's map), it leaves hidden while it says it is shown.
// When the game ends the main window must come back shown and active: else
// the child faces an empty screen that no click or Alt+Tab changes.
TEST_P(Ablakkezelo, AfterShowingTheDesktopTheMainWindowComesBackWhenTheGameEnds)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    for (const QString& foablak : {QStringLiteral("--foablak"), QStringLiteral("--foablak-gomb-nelkul")}) {
        SCOPED_TRACE(foablak.toStdString());
        kimenet_.clear();
        auto ablakok = indítás({foablak}, 3);
        ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t térkép = ablakok[kTérkép], játék = ablakok[kJáték];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; }, testsupport::eseményHatárMs));
        ASSERT_TRUE(asztal_mutatása());
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("alt+Tab")}));
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék); }, testsupport::eseményHatárMs))
            << "Alt+Tab did not bring the game back";
        bezárás(kJáték);
        ASSERT_TRUE(kimenetben(QStringLiteral("vége"), testsupport::eseményHatárMs)) << qPrintable(kimenet_.join(u'|'));
        EXPECT_TRUE(várva([&] { return kapcsolat_->látszik(térkép) && kapcsolat_->aktív() == térkép; }, testsupport::eseményHatárMs));
        leállítás(próba_);
    }
}

// A game sent to another desktop, or a view moved to another desktop, must
// not leave the main window blocked by a game the child cannot reach: the
// game and the dialog over it stand on every desktop. When the game ends
// with the view away from the main window's desktop, the main window comes
// to the desktop in view, shown and active.
TEST_P(Ablakkezelo, TheGameAndItsDialogStayOnTheDesktopInViewAndTheMainWindowComesThereAfter)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    struct Eset {
        const char* név;
        QStringList args;
        // Given the windows by caption, what openbox is asked to do.
        std::function<QStringList(std::map<QString, xcb_window_t>&)> lépés;
        QString figyelt;
    };
    const Eset esetek[] = {
        {"the game sent to the second desktop",
         {QStringLiteral("--foablak")},
         [](std::map<QString, xcb_window_t>& a) {
             return QStringList{QStringLiteral("set_desktop_for_window"), QString::number(a[kJáték]),
                                QStringLiteral("1")};
         },
         kJáték},
        {"the view moved to the second desktop under a dialog over the game",
         {QStringLiteral("--foablak"), QStringLiteral("--parbeszed")},
         [](std::map<QString, xcb_window_t>&) {
             return QStringList{QStringLiteral("set_desktop"), QStringLiteral("1")};
         },
         kPárbeszéd},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        kimenet_.clear();
        ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
        auto ablakok = indítás(e.args, e.args.size() + 2);
        ASSERT_TRUE(ablakok.count(e.figyelt) && ablakok.count(kTérkép)) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t térkép = ablakok[kTérkép], figyelt = ablakok[e.figyelt];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(figyelt); }, testsupport::eseményHatárMs));
        ASSERT_TRUE(xdotool(e.lépés(ablakok)));
        // Openbox hides a window at once when it leaves the desktop in
        // view; the window then comes back.
        ASSERT_TRUE(kapcsolat_->szinkron());
        EXPECT_TRUE(várva([&] { return kapcsolat_->látszik(figyelt) && kapcsolat_->aktív() == figyelt; }, testsupport::eseményHatárMs));
        if (e.figyelt == kPárbeszéd)
            bezárás(kPárbeszéd);
        bezárás(kJáték);
        ASSERT_TRUE(kimenetben(QStringLiteral("vége"), testsupport::eseményHatárMs)) << qPrintable(kimenet_.join(u'|'));
        EXPECT_TRUE(várva([&] { return kapcsolat_->látszik(térkép) && kapcsolat_->aktív() == térkép; }, testsupport::eseményHatárMs));
        leállítás(próba_);
    }
}


// Showing the desktop, then going to another program's window: openbox
// leaves a window it cannot minimise unmapped while its state says shown,
// and nothing the user does brings it back. During a game every window of
// the program is on the screen again within a second, and a window blocked
// by a modal one under it; with no game on, each is on the screen or
// minimised where the task bar and Alt+Tab find it, as the manager leaves
// any program's windows.
TEST_P(Ablakkezelo, EveryWindowWithoutAMinimiseButtonIsBackAfterTheDesktopIsLeftForAnotherProgram)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    const xcb_window_t másik_ablak = másik[kMásik];
    struct Eset {
        const char* név;
        QStringList args;
        int ablakok;
        // Captions bottom first: the windows that must stand in this order.
        QStringList rendben;
    };
    const Eset esetek[] = {
        {"main window", {QStringLiteral("--szotar")}, 1, {}},
        {"main window under a modal dialog", {QStringLiteral("--szotar"), QStringLiteral("--modalis")}, 2,
         {kSzótár, kNyomtatás}},
        {"main window with a window opened from it", {QStringLiteral("--szotar"), QStringLiteral("--web")}, 2, {}},
        {"main window under a game", {QStringLiteral("--foablak-gomb-nelkul")}, 3, {kTérkép, kHáttér, kJáték}},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        kimenet_.clear();
        auto ablakok = indítás(e.args, e.ablakok);
        ASSERT_EQ(int(ablakok.size()), e.ablakok) << qPrintable(kimenet_.join(u'|'));
        const auto mind_látszik = [&] {
            return std::all_of(ablakok.cbegin(), ablakok.cend(),
                               [&](const auto& a) { return kapcsolat_->látszik(a.second); });
        };
        ASSERT_TRUE(várva(mind_látszik, testsupport::eseményHatárMs));
        ASSERT_TRUE(asztal_mutatása());
        // With no game on every window stays hidden, and xfwm4's Alt+Tab
        // over hidden windows alone then at times leaves none focused, for
        // good: the other program is picked as from a task bar.
        const bool játék = ablakok.count(kJáték) != 0;
        if (játék) {
            ASSERT_TRUE(váltás(másik_ablak)) << "Alt+Tab did not reach the other program's window";
        } else {
            kapcsolat_->aktiválás(másik_ablak);
        }
        ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == másik_ablak; }, testsupport::eseményHatárMs))
            << "the other program's window was not reached";
        for (const auto& [cím, ablak] : ablakok) {
            SCOPED_TRACE(cím.toStdString());
            EXPECT_TRUE(várva([&, w = ablak] { return játék ? kapcsolat_->látszik(w) : kapcsolat_->elérhető(w); },
                              testsupport::eseményHatárMs));
        }
        ASSERT_TRUE(kapcsolat_->szinkron());
        const std::vector<uint32_t> r = kapcsolat_->rend();
        for (int i = 1; i < e.rendben.size(); ++i)
            EXPECT_LT(helye(r, ablakok[e.rendben[i - 1]]), helye(r, ablakok[e.rendben[i]]))
                << qPrintable(e.rendben[i - 1]) << " stands over " << qPrintable(e.rendben[i]);
        leállítás(próba_);
    }
}

// The same with the family's own programs, all open at once, no game on:
// every window of theirs without a minimise button (the dictionary's, the
// launcher's tip window, talvend's, mobrit's, vevad's note) is on the
// screen again within a second, or minimised where the task bar and
// Alt+Tab find it.
TEST_P(Ablakkezelo, EveryProgramsWindowsAreBackAfterTheDesktopIsLeftForAnotherProgram)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
    const QStringList programok{QStringLiteral("zivera"), QStringLiteral("zizava"), QStringLiteral("talvend"),
                                QStringLiteral("mobrit"), QStringLiteral("vevad")};
    for (const QString& p : programok)
        if (!QFileInfo(mappa.filePath(p)).isExecutable())
            GTEST_SKIP() << qPrintable(p) << " is not built";
    if (!QFileInfo(mappa.filePath(QStringLiteral("../angol"))).isDir())
        GTEST_SKIP() << "the data root is not built";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    std::vector<std::unique_ptr<QProcess>> futók;
    for (const QString& p : programok) {
        futók.push_back(std::make_unique<QProcess>());
        futók.back()->setProcessEnvironment(próba_.processEnvironment());
        futók.back()->start(mappa.filePath(p), {});
        ASSERT_TRUE(futók.back()->waitForStarted(5000)) << qPrintable(p);
    }
    // Each program's windows the manager offers no minimising for, once
    // every program shows one.
    std::map<qint64, std::vector<xcb_window_t>> ablakai;
    const auto felmérés = [&] {
        ablakai.clear();
        for (uint32_t w : kapcsolat_->ügyfelek())
            if (kapcsolat_->látszik(w) && !kapcsolat_->gombbal_kicsinyíthető(w))
                ablakai[kapcsolat_->folyamata(w)].push_back(w);
        return std::all_of(futók.cbegin(), futók.cend(), [&](const auto& f) {
            return f->state() == QProcess::Running && ablakai.count(f->processId());
        });
    };
    const bool mind_látszik = várva(felmérés, testsupport::eseményHatárMs);
    for (std::size_t i = 0; i < futók.size(); ++i)
        EXPECT_TRUE(futók[i]->state() == QProcess::Running && ablakai.count(futók[i]->processId()))
            << qPrintable(programok[int(i)]) << " shows no window without a minimise button: "
            << qPrintable(QString::fromUtf8(futók[i]->readAllStandardError()).right(300));
    ASSERT_TRUE(mind_látszik);
    ASSERT_TRUE(asztal_mutatása());
    ASSERT_TRUE(váltás(másik[kMásik])) << "Alt+Tab did not reach the other program's window";
    for (std::size_t i = 0; i < futók.size(); ++i) {
        SCOPED_TRACE(programok[int(i)].toStdString());
        for (xcb_window_t w : ablakai[futók[i]->processId()])
            EXPECT_TRUE(várva([&] { return kapcsolat_->elérhető(w); }, testsupport::eseményHatárMs)) << "window " << w;
    }
    for (auto& f : futók)
        leállítás(*f);
}

// vevad's note, kept above the other windows, is where the user was as the
// desktop was shown; the first Alt+Tab goes back to it. xfwm4 gave it the
// keys and took them back at once, naming no window active: the note stood
// on the screen, and what was typed went nowhere.
TEST_P(Ablakkezelo, ANoteReachedByAltTabFromTheDesktopHasTheKeys)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QString vevad = QDir(QStringLiteral(OZVEL_PROGRAMS)).filePath(QStringLiteral("vevad"));
    if (!QFileInfo(vevad).isExecutable())
        GTEST_SKIP() << "vevad is not built";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    QProcess program;
    program.setProcessEnvironment(próba_.processEnvironment());
    program.start(vevad, {});
    ASSERT_TRUE(program.waitForStarted(5000));
    xcb_window_t cetli = 0;
    ASSERT_TRUE(várva([&] { return (cetli = kapcsolat_->ablaka(program.processId(), QStringLiteral("Vevad"))) != 0; },
                      testsupport::eseményHatárMs))
        << qPrintable(QString::fromUtf8(program.readAllStandardError()).right(300));
    kapcsolat_->aktiválás(cetli);
    ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == cetli && kapcsolat_->fókusz() == cetli; },
                      testsupport::eseményHatárMs));
    ASSERT_TRUE(asztal_mutatása());
    ASSERT_TRUE(altTab(1));
    EXPECT_TRUE(várva([&] { return kapcsolat_->aktív() == cetli && kapcsolat_->fókusz() == cetli; },
                      testsupport::eseményHatárMs))
        << "active " << kapcsolat_->aktív() << ", keys at " << kapcsolat_->fókusz() << ", the note " << cetli;
    leállítás(program);
}

// Showing the desktop during a game: xfwm4 minimises the main window alone,
// which comes back. It comes back under the backdrop and the game, not
// active over them: else a click on it opens a second game over the first.
TEST_P(Ablakkezelo, AfterShowingTheDesktopDuringAGameTheMainWindowStaysUnderIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = indítás({QStringLiteral("--foablak-gomb-nelkul")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t térkép = ablakok[kTérkép], háttér = ablakok[kHáttér], játék = ablakok[kJáték];
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; }, testsupport::eseményHatárMs));
    ASSERT_TRUE(asztal_mutatása_nyugalomig());
    // Openbox shows the desktop until the user goes back to a window.
    if (kapcsolat_->asztal_látszik()) {
        ASSERT_TRUE(váltás(játék));
    }
    const auto helyén = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return kapcsolat_->látszik(térkép) && kapcsolat_->látszik(háttér) && kapcsolat_->látszik(játék)
               && helye(r, térkép) < helye(r, háttér) && helye(r, háttér) < helye(r, játék)
               && kapcsolat_->aktív() != térkép;
    };
    EXPECT_TRUE(várva(helyén, testsupport::eseményHatárMs))
        << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " active " << kapcsolat_->aktív()
        << " main window " << térkép << (kapcsolat_->látszik(térkép) ? "" : " hidden") << " backdrop " << háttér
        << (kapcsolat_->látszik(háttér) ? "" : " hidden") << " game " << játék
        << (kapcsolat_->látszik(játék) ? "" : " hidden") << (kapcsolat_->asztal_látszik() ? ", desktop shown" : "");
}

// Rolled up to its caption bar (the wheel on it, or its button), a game
// leaves a bare caption bar over the black backdrop: a game or a dialog
// that cannot be minimised unrolls at once.
TEST_P(Ablakkezelo, AGameOrItsDialogRolledUpUnrolls)
{
    auto ablakok = indítás({QStringLiteral("--parbeszed")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    for (const QString& cím : {kJáték, kPárbeszéd}) {
        SCOPED_TRACE(cím.toStdString());
        const xcb_window_t w = ablakok[cím];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(w); }, testsupport::eseményHatárMs));
        kapcsolat_->felgördítés(w);
        ASSERT_TRUE(kapcsolat_->szinkron());
        EXPECT_TRUE(várva([&] { return !kapcsolat_->állapotban(w, "_NET_WM_STATE_SHADED") && kapcsolat_->látszik(w); },
                          testsupport::eseményHatárMs));
    }
}

// The dictionary's web window stands over the main window when it opens
// and whenever the user activates it: a main window announced as belonging
// to the whole program would be kept above it.
TEST_P(Ablakkezelo, AWindowOpenedFromTheMainWindowComesToTheFrontWhenActivated)
{
    auto ablakok = indítás({QStringLiteral("--szotar"), QStringLiteral("--web")}, 2);
    ASSERT_EQ(ablakok.size(), 2u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t főablak = ablakok[kSzótár], web = ablakok[kWeb];
    const auto felül = [&](xcb_window_t fent, xcb_window_t lent) {
        return [&, fent, lent] {
            const std::vector<uint32_t> r = kapcsolat_->rend();
            return kapcsolat_->látszik(fent) && helye(r, fent) > helye(r, lent) && helye(r, lent) >= 0;
        };
    };
    EXPECT_TRUE(várva(felül(web, főablak), testsupport::eseményHatárMs)) << "opened under the main window";
    // It opens maximised, as asked: a manager may refuse that to a window
    // of some types.
    const auto maximalizált = [&] {
        const std::vector<uint32_t> állapot = kapcsolat_->tulajdonság(web, "_NET_WM_STATE");
        const auto van = [&](const char* név) {
            return std::find(állapot.begin(), állapot.end(), kapcsolat_->atom(név)) != állapot.end();
        };
        return van("_NET_WM_STATE_MAXIMIZED_VERT") && van("_NET_WM_STATE_MAXIMIZED_HORZ");
    };
    EXPECT_TRUE(várva(maximalizált, testsupport::eseményHatárMs)) << "not maximised";
    kapcsolat_->aktiválás(főablak);
    ASSERT_TRUE(várva(felül(főablak, web), testsupport::eseményHatárMs));
    kapcsolat_->aktiválás(web);
    EXPECT_TRUE(várva(felül(web, főablak), testsupport::eseményHatárMs)) << "activated, it stays under the main window";
}

const QString kSzójáték = QStringLiteral("Próbaszójáték");
const QString kCetli = QStringLiteral("Próbacetli");

// Showing the desktop during one of the dictionary's vocabulary games
// (the main window hidden, the game a window out of the task bar): the
// game keeps the keyboard or gets it back at once, and a click into its
// answer box always gives it: else the child's typed answer is lost with
// no sign why.
TEST_P(Ablakkezelo, TheDictionarysGameHasTheKeyboardAfterTheDesktopIsShown)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    // Another program's window, which showing the desktop minimises.
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    auto ablakok = indítás({QStringLiteral("--szojatek")}, 1);
    ASSERT_TRUE(ablakok.count(kSzójáték)) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t játék = ablakok[kSzójáték];
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; }, testsupport::eseményHatárMs));
    const auto gépelés = [&](const QString& szöveg, const QString& várt) {
        kimenet_.clear();
        return xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), szöveg})
               && kimenetben(QStringLiteral("gépelve ") + várt, testsupport::eseményHatárMs);
    };
    ASSERT_TRUE(asztal_mutatása_nyugalomig());
    // Openbox hides the game with the rest until the user goes back to it.
    if (kapcsolat_->asztal_látszik() && !kapcsolat_->látszik(játék)) {
        ASSERT_TRUE(váltás(játék));
    }
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék); }, testsupport::eseményHatárMs));
    EXPECT_TRUE(várva([&] { return kapcsolat_->fókusz() == játék; }, testsupport::eseményHatárMs))
        << "the keys go to " << kapcsolat_->fókusz() << ", the manager names " << kapcsolat_->aktív();
    EXPECT_TRUE(gépelés(QStringLiteral("al"), QStringLiteral("al"))) << "the game lost the keyboard";
    // Into the answer box (the game stands at 200,150; the box 50,100 in
    // it), then typed on.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(játék),
                         QStringLiteral("100"), QStringLiteral("115"), QStringLiteral("click"), QStringLiteral("1")}));
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(gépelés(QStringLiteral("ma"), QStringLiteral("alma")))
        << "a click into the answer box did not give the keyboard";
}

// The launcher with its tip of the day (a modal window without a minimise
// button) and the dictionary in front of it, in a vocabulary game or in its
// mini window, which never hide: showing the desktop, the manager passed
// the focus on to the launcher as it hid it, the toolkit asked for its tip
// instead, and the manager brought the tip back with the launcher over the
// game, with the keys; a second press of the key left them so. The
// dictionary's window keeps the front and the keys, or, where the manager
// hides it too (openbox), has them once the user goes back to it.
TEST_P(Mindenhol, TheDictionarysWindowThatNeverHidesKeepsTheKeysOverTheLaunchersTip)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
    for (const char* p : {"zivera", "zizava", "forgolin"})
        if (!QFileInfo(mappa.filePath(QString::fromLatin1(p))).isExecutable())
            GTEST_SKIP() << p << " is not built";
    if (!QFileInfo(mappa.filePath(QStringLiteral("../angol"))).isDir())
        GTEST_SKIP() << "the data root is not built";
    struct Eset {
        const char* név;
        // The dictionary's key that opens the window, and a part of its caption.
        const char* billentyű;
        const char* cím;
        int lenyomások;
    };
    // Going back from the desktop, xfwm4 and JWM bring back the launcher
    // with its tip, which the desktop hid, and give the keys to the top
    // window of the ordinary layer, passing over one kept above the others:
    // the manager's choice as the user leaves the desktop. Each window is
    // looked at after the first press alone.
    const Eset esetek[] = {{"a vocabulary game", "ctrl+m", "Memória", 1}, {"the mini window", "Escape", "Zivera", 1}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        // Each case starts with the manager out of its desktop mode, as
        // after the user's last press of the key: the case before ends with
        // the desktop still shown under the dictionary's window (JWM), and
        // a press would then take the manager back from the desktop, which
        // brings back the launcher with its tip and the keys.
        if (kapcsolat_->asztal_látszik()) {
            ASSERT_TRUE(asztal_mutatása());
            ASSERT_TRUE(várva([&] { return !kapcsolat_->asztal_látszik(); }, testsupport::eseményHatárMs));
        }
        // A home of its own, with the family's folder on drive C, as installed.
        QTemporaryDir otthon;
        ASSERT_TRUE(otthon.isValid());
        QProcessEnvironment env;
        ASSERT_TRUE(saját_otthon(otthon, true, env));
        const QString c = otthon.filePath(QStringLiteral("OZVEL_DRIVE_C"));
        // Six pairs at least, as the memory game asks.
        const QString szavak = c + QStringLiteral("/szavak.szs");
        ASSERT_TRUE(írás(szavak, "cat:macska\r\ndog:kutya\r\nbird:madar\r\nfish:hal\r\nhorse:lo\r\ncow:tehen\r\n"));
        QProcess indító, szótár;
        for (QProcess* p : {&indító, &szótár}) {
            p->setProcessEnvironment(env);
            p->setWorkingDirectory(mappa.path());
        }
        indító.start(mappa.filePath(QStringLiteral("zizava")), {});
        ASSERT_TRUE(indító.waitForStarted(5000));
        xcb_window_t ötlet = 0;
        ASSERT_TRUE(várva([&] { return (ötlet = kapcsolat_->ablaka(indító.processId(), QStringLiteral("ötlet"))) != 0; },
                          testsupport::eseményHatárMs))
            << "the launcher shows no tip: " << qPrintable(QString::fromUtf8(indító.readAllStandardError()).right(300));
        szótár.start(mappa.filePath(QStringLiteral("zivera")), {szavak});
        ASSERT_TRUE(szótár.waitForStarted(5000));
        xcb_window_t főablak = 0;
        ASSERT_TRUE(várva([&] {
            return (főablak = kapcsolat_->ablaka(szótár.processId(), QStringLiteral("szótár"))) != 0;
        }, testsupport::eseményHatárMs));
        // The window in front with the keys, and staying so: started after
        // the launcher, the dictionary may start behind it, and the
        // launcher's tip may take the keys back a moment after.
        const auto elöl = [&](xcb_window_t w) {
            for (int n = 0; n < 5; ++n) {
                kapcsolat_->aktiválás(w);
                if (várva([&] { return kapcsolat_->aktív() == w && kapcsolat_->fókusz() == w; }, 5000)
                    && !várva([&] { return kapcsolat_->aktív() != w || kapcsolat_->fókusz() != w; }, 500))
                    return true;
            }
            return false;
        };
        xcb_window_t cél = 0;
        const auto megnyílt = [&] {
            cél = kapcsolat_->ablaka(szótár.processId(), QString::fromUtf8(e.cím));
            return cél != 0 && !kapcsolat_->látszik(főablak);
        };
        for (int n = 0; n < 5 && !megnyílt(); ++n) {
            ASSERT_TRUE(elöl(főablak));
            ASSERT_TRUE(xdotool({QStringLiteral("key"), QString::fromLatin1(e.billentyű)}));
            várva(megnyílt, 5000);
        }
        ASSERT_TRUE(megnyílt());
        ASSERT_TRUE(elöl(cél));
        // In front with the keys, and no window of the launcher over it.
        const auto rendben = [&] {
            if (!kapcsolat_->látszik(cél) || kapcsolat_->aktív() != cél || kapcsolat_->fókusz() != cél)
                return false;
            const std::vector<uint32_t> r = kapcsolat_->rend();
            return std::none_of(r.begin() + std::max(helye(r, cél), 0), r.end(), [&](uint32_t w) {
                return kapcsolat_->folyamata(w) == indító.processId() && kapcsolat_->látszik(w);
            });
        };
        const auto helyzet = [&] {
            return "stacking " + ::testing::PrintToString(kapcsolat_->rend()) + " active "
                   + std::to_string(kapcsolat_->aktív()) + " keys " + std::to_string(kapcsolat_->fókusz())
                   + " dictionary's window " + std::to_string(cél) + " tip " + std::to_string(ötlet)
                   + (kapcsolat_->asztal_látszik() ? " desktop shown" : "");
        };
        // Openbox hides the dictionary with the rest until the user goes
        // back to it; others show the desktop a moment before the
        // dictionary's window comes back.
        const auto rejtve = [&] { return kapcsolat_->asztal_látszik() && !kapcsolat_->látszik(cél); };
        constexpr int kRendbenMs = 10'000;
        for (int n = 1; n <= e.lenyomások; ++n) {
            SCOPED_TRACE("press " + std::to_string(n));
            ASSERT_TRUE(asztal_mutatása());
            várva([&] { return rendben() || rejtve(); }, kRendbenMs);
            if (rejtve() && !várva([&] { return !rejtve(); }, 500)) {
                ASSERT_TRUE(váltás(cél));
            }
            EXPECT_TRUE(várva(rendben, kRendbenMs)) << helyzet();
            // And it stays so once the manager and both programs have done
            // all they do.
            ASSERT_TRUE(kapcsolat_->szinkron());
            EXPECT_FALSE(várva([&] { return !rendben(); }, 1000)) << helyzet();
        }
        leállítás(szótár);
        leállítás(indító);
    }
}

// Showing the desktop, then Alt+Tab to another program: the program's
// windows come back on the screen (with no game on, they may stay
// minimised where the task bar finds them), but the window the user chose
// stays in front with the keyboard. A window coming back as one that asks for the
// focus (mapped again, or its modal window activated) would cover it.
TEST_P(Ablakkezelo, AfterTheDesktopTheProgramTheUserWentToStaysInFront)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    const xcb_window_t másik_ablak = másik[kMásik];
    struct Eset {
        const char* név;
        QStringList args;
        int ablakok;
        // Kept above every other window: it stays over the chosen one.
        QString felül_marad;
        // Xfwm4 leaves a window out of the task bar on the screen while it
        // shows the desktop, and then goes to no other window with Alt+Tab
        // whatever the program does: only openbox hides it.
        bool csak_openbox = false;
    };
    const Eset esetek[] = {
        {"the dictionary's web window, maximised", {QStringLiteral("--szotar"), QStringLiteral("--web")}, 2, {}},
        {"a game over its backdrop", {QStringLiteral("--foablak-gomb-nelkul")}, 3, {}},
        {"a note", {QStringLiteral("--cetli")}, 1, kCetli, true},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        if (e.csak_openbox && !openbox())
            continue;
        kimenet_.clear();
        auto ablakok = indítás(e.args, e.ablakok);
        ASSERT_EQ(int(ablakok.size()), e.ablakok) << qPrintable(kimenet_.join(u'|'));
        const auto mind_látszik = [&] {
            return std::all_of(ablakok.cbegin(), ablakok.cend(),
                               [&](const auto& a) { return kapcsolat_->látszik(a.second); });
        };
        ASSERT_TRUE(várva(mind_látszik, testsupport::eseményHatárMs));
        ASSERT_TRUE(asztal_mutatása());
        // The user chooses once the screen has settled: openbox shows the
        // desktop until a window is chosen, xfwm4 shows the program's
        // windows again at once.
        const auto miénk = [&](xcb_window_t w) {
            return std::any_of(ablakok.cbegin(), ablakok.cend(), [&](const auto& a) { return a.second == w; });
        };
        ASSERT_TRUE(várva([&] {
            return kapcsolat_->asztal_látszik()
                   || (mind_látszik() && miénk(kapcsolat_->aktív()) && miénk(kapcsolat_->fókusz()));
        }, testsupport::eseményHatárMs));
        // A user looks at the screen before choosing, half a second of the
        // program's time: what it does right after the manager's moves (it
        // looks again 50 to 400 ms after them) is done by then.
        ASSERT_TRUE(kapcsolat_->szinkron() && csend(500) && kapcsolat_->szinkron());
        // Chosen once, as with Alt+Tab or a task bar: going through the
        // windows until the chosen one is active would pass over a window
        // of ours that took the focus back.
        kapcsolat_->aktiválás(másik_ablak);
        ASSERT_TRUE(kapcsolat_->szinkron());
        // Once the program's windows are back (a window that takes the
        // focus does so as it comes back), the chosen one is in front.
        // With no game on, a window of ours may stay minimised, as the
        // manager leaves any program's window.
        const bool játékkal = ablakok.count(kJáték) != 0;
        const auto helyén = [&] {
            return std::all_of(ablakok.cbegin(), ablakok.cend(), [&](const auto& a) {
                return játékkal ? kapcsolat_->látszik(a.second) : kapcsolat_->elérhető(a.second);
            });
        };
        const auto rendben = [&] {
            if (!helyén() || kapcsolat_->aktív() != másik_ablak)
                return false;
            const std::vector<uint32_t> r = kapcsolat_->rend();
            return std::all_of(ablakok.cbegin(), ablakok.cend(), [&](const auto& a) {
                return a.first == e.felül_marad || helye(r, a.second) < helye(r, másik_ablak);
            });
        };
        const auto helyzet = [&] {
            QString s;
            for (const auto& [cím, ablak] : ablakok)
                s += QStringLiteral("%1 %2 %3; ").arg(cím).arg(ablak).arg(kapcsolat_->látszik(ablak) ? "shown" : "hidden");
            return s.toStdString() + "stacking " + ::testing::PrintToString(kapcsolat_->rend()) + " active "
                   + std::to_string(kapcsolat_->aktív()) + " chosen " + std::to_string(másik_ablak);
        };
        EXPECT_TRUE(várva(rendben, testsupport::eseményHatárMs)) << helyzet();
        // And it stays so once the program has done all it does: a second,
        // more than twice the longest it waits before looking again.
        const auto képernyő = [&] {
            std::vector<uint32_t> k = kapcsolat_->rend();
            for (const auto& a : ablakok)
                k.push_back(kapcsolat_->látszik(a.second));
            k.insert(k.end(), {kapcsolat_->aktív(), kapcsolat_->fókusz(), kapcsolat_->asztal_látszik()});
            return k;
        };
        ASSERT_TRUE(nyugalomban(képernyő, 1000));
        EXPECT_TRUE(rendben()) << helyzet();
        leállítás(próba_);
    }
}

// Every window the manager names the active one, however briefly, while
// it lives: read on a connection of its own as soon as the manager says it
// changed, before the program answers (the backdrop, activated, hands the
// keys on to the game within a few milliseconds).
class Aktívnapló {
public:
    explicit Aktívnapló(const QString& kijelző)
    {
        c_ = kapcsolat(kijelző, root_);
        if (!c_)
            return;
        const char név[] = "_NET_ACTIVE_WINDOW";
        auto* r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(std::strlen(név)), név), nullptr);
        aktív_ = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        const uint32_t maszk = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &maszk);
        xcb_flush(c_);
        szál_ = std::thread([this] {
            while (!vége_) {
                xcb_generic_event_t* e = xcb_poll_for_event(c_);
                if (!e) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    continue;
                }
                const bool ez = (e->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                                && reinterpret_cast<xcb_property_notify_event_t*>(e)->atom == aktív_;
                std::free(e);
                if (!ez)
                    continue;
                auto* v = xcb_get_property_reply(
                    c_, xcb_get_property(c_, 0, root_, aktív_, XCB_ATOM_WINDOW, 0, 1), nullptr);
                if (v && v->format == 32 && xcb_get_property_value_length(v) >= 4) {
                    const xcb_window_t w = *static_cast<const xcb_window_t*>(xcb_get_property_value(v));
                    std::lock_guard<std::mutex> zár(m_);
                    látott_.push_back(w);
                }
                std::free(v);
            }
        });
    }
    ~Aktívnapló()
    {
        vége_ = true;
        if (szál_.joinable())
            szál_.join();
        if (c_)
            xcb_disconnect(c_);
    }
    Aktívnapló(const Aktívnapló&) = delete;
    Aktívnapló& operator=(const Aktívnapló&) = delete;
    bool él() const { return c_ != nullptr; }

    bool volt(xcb_window_t w)
    {
        std::lock_guard<std::mutex> zár(m_);
        return std::find(látott_.begin(), látott_.end(), w) != látott_.end();
    }

    // The windows named active, in turn.
    std::vector<xcb_window_t> sorban()
    {
        std::lock_guard<std::mutex> zár(m_);
        return látott_;
    }

private:
    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_atom_t aktív_ = XCB_ATOM_NONE;
    std::atomic<bool> vége_{false};
    std::mutex m_;
    std::vector<xcb_window_t> látott_;
    std::thread szál_;
};

// The order and the mapping of the windows on the screen, kept up to date
// from every change the server tells of: a window standing over another
// for a few milliseconds only is seen, where asking for the order now and
// then may miss it.
class Rendnapló {
public:
    explicit Rendnapló(const QString& kijelző)
    {
        c_ = kapcsolat(kijelző, root_);
        if (!c_)
            return;
        // Told of the changes first, then the order as it stands: a change
        // told of twice is applied twice to the same effect.
        const uint32_t maszk = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(c_, root_, XCB_CW_EVENT_MASK, &maszk);
        auto* fa = xcb_query_tree_reply(c_, xcb_query_tree(c_, root_), nullptr);
        if (fa) {
            const xcb_window_t* gyerekek = xcb_query_tree_children(fa);
            keretek_.assign(gyerekek, gyerekek + xcb_query_tree_children_length(fa));
        }
        std::free(fa);
        for (xcb_window_t k : keretek_) {
            auto* a = xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, k), nullptr);
            if (a && a->map_state == XCB_MAP_STATE_VIEWABLE)
                látható_.push_back(k);
            std::free(a);
        }
    }
    ~Rendnapló()
    {
        if (c_)
            xcb_disconnect(c_);
    }
    Rendnapló(const Rendnapló&) = delete;
    Rendnapló& operator=(const Rendnapló&) = delete;
    bool él() const { return c_ != nullptr; }

    xcb_window_t kerete(xcb_window_t w) { return keret(c_, root_, w); }

    // Applies the changes told of since; whether there were any.
    bool olvasás()
    {
        bool volt = false;
        while (xcb_generic_event_t* e = xcb_poll_for_event(c_)) {
            volt = alkalmaz(e) || volt;
            std::free(e);
        }
        return volt;
    }

    bool látszik(xcb_window_t keret) const
    {
        return std::find(látható_.begin(), látható_.end(), keret) != látható_.end();
    }

    // The first of `keretek` on the screen over `alatta`; 0: none.
    xcb_window_t felette(xcb_window_t alatta, const std::vector<xcb_window_t>& keretek) const
    {
        for (auto i = std::find(keretek_.begin(), keretek_.end(), alatta); i != keretek_.end(); ++i)
            if (*i != alatta && látszik(*i) && std::find(keretek.begin(), keretek.end(), *i) != keretek.end())
                return *i;
        return 0;
    }

private:
    void ki(xcb_window_t w) { keretek_.erase(std::remove(keretek_.begin(), keretek_.end(), w), keretek_.end()); }
    void felülre(xcb_window_t w)
    {
        ki(w);
        keretek_.push_back(w);
    }

    bool alkalmaz(const xcb_generic_event_t* e)
    {
        switch (e->response_type & 0x7f) {
        case XCB_CONFIGURE_NOTIFY: {
            const auto* k = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
            ki(k->window);
            const auto alatta = std::find(keretek_.begin(), keretek_.end(), k->above_sibling);
            keretek_.insert(alatta == keretek_.end() ? keretek_.begin() : alatta + 1, k->window);
            return true;
        }
        case XCB_CIRCULATE_NOTIFY: {
            const auto* k = reinterpret_cast<const xcb_circulate_notify_event_t*>(e);
            ki(k->window);
            keretek_.insert(k->place == XCB_PLACE_ON_TOP ? keretek_.end() : keretek_.begin(), k->window);
            return true;
        }
        case XCB_MAP_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<const xcb_map_notify_event_t*>(e)->window;
            if (!látszik(w))
                látható_.push_back(w);
            return true;
        }
        case XCB_UNMAP_NOTIFY: {
            const xcb_window_t w = reinterpret_cast<const xcb_unmap_notify_event_t*>(e)->window;
            látható_.erase(std::remove(látható_.begin(), látható_.end(), w), látható_.end());
            return true;
        }
        case XCB_CREATE_NOTIFY:
            felülre(reinterpret_cast<const xcb_create_notify_event_t*>(e)->window);
            return true;
        case XCB_DESTROY_NOTIFY:
            ki(reinterpret_cast<const xcb_destroy_notify_event_t*>(e)->window);
            return true;
        case XCB_REPARENT_NOTIFY: {
            const auto* r = reinterpret_cast<const xcb_reparent_notify_event_t*>(e);
            if (r->parent == root_)
                felülre(r->window);
            else
                ki(r->window);
            return true;
        }
        default:
            return false;
        }
    }

    xcb_connection_t* c_ = nullptr;
    xcb_window_t root_ = 0;
    // Bottom to top.
    std::vector<xcb_window_t> keretek_;
    std::vector<xcb_window_t> látható_;
};

// With two of the family's programs open, one of them with a game and the
// settings dialog over it, the desktop shown, then another program chosen:
// no window of ours comes over the chosen one, not even for a moment, and
// the chosen one has the keys. Under it the game's windows stand in their
// order, and the other program's main window, which stood under the game,
// does not come over it: put back in place through the manager, the game's
// windows were lowered with every window they belong to under it. Fluxbox
// takes the full-screen backdrop with the game's windows down under every
// other window while another program's has the keys, ours too: what stands
// under the chosen window is the manager's until the user goes back to the
// game.
TEST_P(Mindenhol, WithTwoOfOurProgramsOpenTheProgramChosenAfterTheDesktopIsNeverCovered)
{
    const bool alulra = std::strcmp(GetParam().név, "fluxbox") == 0;
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    const xcb_window_t választott = másik[kMásik];
    // The other collection: a main window without a minimise button.
    QProcess gyűjtemény;
    gyűjtemény.setProcessEnvironment(próba_.processEnvironment());
    auto ablakok = indítás(gyűjtemény, {QStringLiteral("--szotar")}, 1);
    ASSERT_TRUE(ablakok.count(kSzótár)) << qPrintable(kimenet_.join(u'|'));
    ablakok.merge(indítás({QStringLiteral("--foablak-gomb-nelkul"), QStringLiteral("--parbeszed")}, 4));
    ASSERT_EQ(ablakok.size(), 5u) << qPrintable(kimenet_.join(u'|'));
    const auto mind_látszik = [&] {
        return std::all_of(ablakok.cbegin(), ablakok.cend(),
                           [&](const auto& a) { return kapcsolat_->látszik(a.second); });
    };
    ASSERT_TRUE(várva(mind_látszik, testsupport::eseményHatárMs));
    // The child at the settings, the other program's main window under the
    // game.
    kapcsolat_->aktiválás(ablakok[kPárbeszéd]);
    ASSERT_TRUE(várva([&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return kapcsolat_->aktív() == ablakok[kPárbeszéd] && helye(r, ablakok[kSzótár]) < helye(r, ablakok[kJáték]);
    }, testsupport::eseményHatárMs)) << "stacking " << ::testing::PrintToString(kapcsolat_->rend());
    Rendnapló napló(kijelző_);
    ASSERT_TRUE(napló.él());
    const xcb_window_t választott_kerete = napló.kerete(választott), játék_kerete = napló.kerete(ablakok[kJáték]);
    const std::vector<xcb_window_t> szótár_kerete{napló.kerete(ablakok[kSzótár])};
    std::map<xcb_window_t, QString> miénk;
    std::vector<xcb_window_t> keretek;
    for (const auto& [cím, ablak] : ablakok) {
        keretek.push_back(napló.kerete(ablak));
        miénk[keretek.back()] = cím;
    }
    // Until nothing has changed on the screen for a second (what the
    // programs do after the manager's moves is done by then), the screen
    // looked at every millisecond, once the changes told of are applied: a
    // manager that restacks every window in one go (JWM) passes through
    // orders that are never drawn, the server taking its requests at once.
    const auto nyugalomig = [&](const std::function<void()>& változáskor) {
        auto utolsó = Óra::now();
        const auto határ = utolsó + testsupport::eseményHatár;
        while (Óra::now() - utolsó < std::chrono::seconds(1)) {
            if (Óra::now() > határ)
                return false;
            if (napló.olvasás()) {
                utolsó = Óra::now();
                változáskor();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    };
    ASSERT_TRUE(asztal_mutatása());
    ASSERT_TRUE(nyugalomig([] {}));
    ASSERT_TRUE(kapcsolat_->szinkron());
    // Chosen once, as with Alt+Tab or a task bar.
    kapcsolat_->aktiválás(választott);
    ASSERT_TRUE(kapcsolat_->szinkron());
    // Once the chosen window has stood over all of ours, none comes over it.
    bool elöl = false, játék_fölött = false;
    QStringList takarták;
    ASSERT_TRUE(nyugalomig([&] {
        játék_fölött = játék_fölött || (napló.látszik(játék_kerete) && napló.felette(játék_kerete, szótár_kerete));
        if (!napló.látszik(választott_kerete))
            return;
        const xcb_window_t felette = napló.felette(választott_kerete, keretek);
        if (!felette)
            elöl = true;
        else if (elöl && !takarták.contains(miénk[felette]))
            takarták << miénk[felette];
    }));
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(elöl) << "the chosen window never stood over ours";
    EXPECT_TRUE(takarták.isEmpty()) << "over the chosen window for a moment: " << qPrintable(takarták.join(u", "));
    if (!alulra) {
        EXPECT_FALSE(játék_fölött) << "the other program's main window came over the game";
    }
    // The game's program brings its windows back; the other, with no game
    // on, may be left minimised where the task bar and Alt+Tab find it.
    EXPECT_TRUE(std::all_of(ablakok.cbegin(), ablakok.cend(), [&](const auto& a) {
        return a.first == kSzótár ? kapcsolat_->elérhető(a.second) : kapcsolat_->látszik(a.second);
    })) << "a window of ours did not come back";
    EXPECT_EQ(kapcsolat_->aktív(), választott);
    EXPECT_EQ(kapcsolat_->fókusz(), választott) << "the chosen window has not the keys";
    const std::vector<uint32_t> r = kapcsolat_->rend();
    const QStringList alulról = alulra ? QStringList{kHáttér, kJáték, kPárbeszéd}
                                       : QStringList{kTérkép, kHáttér, kJáték, kPárbeszéd};
    for (int i = 1; i < alulról.size(); ++i)
        EXPECT_LT(helye(r, ablakok[alulról[i - 1]]), helye(r, ablakok[alulról[i]]))
            << qPrintable(alulról[i - 1]) << " stands over " << qPrintable(alulról[i]);
    // The other program, with no game on, is the manager's to bring back
    // from the desktop where it puts it (JWM: over the windows it had left).
    leállítás(gyűjtemény);
}

// Mobrit started on its own has a single window: behind another program's
// window, Alt+Tab must still reach it, else nothing brings it back.
TEST_P(Ablakkezelo, AProgramsOnlyWindowOutOfTheTaskBarIsReachedByAltTab)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QString program = QDir(QStringLiteral(OZVEL_PROGRAMS)).filePath(QStringLiteral("mobrit"));
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "mobrit is not built";
    QProcess mobrit;
    mobrit.setProcessEnvironment(próba_.processEnvironment());
    mobrit.start(program, {});
    ASSERT_TRUE(mobrit.waitForStarted(5000));
    xcb_window_t ablak = 0;
    ASSERT_TRUE(várva([&] {
        for (uint32_t w : kapcsolat_->ügyfelek())
            if (kapcsolat_->folyamata(w) == mobrit.processId() && kapcsolat_->látszik(w))
                ablak = w;
        return ablak != 0;
    }, testsupport::eseményHatárMs)) << qPrintable(QString::fromUtf8(mobrit.readAllStandardError()).right(300));
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    kapcsolat_->aktiválás(másik[kMásik]);
    ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == másik[kMásik]; }, testsupport::eseményHatárMs));
    EXPECT_TRUE(váltás(ablak)) << "Alt+Tab does not reach mobrit's window";
    leállítás(mobrit);
}

const QString kMásodik = QStringLiteral("második játék");

// Whether the main window, where it is shown at all, stands under the
// windows over it and is not the active one, and those stand in the order
// given, bottom first: a main window the manager keeps minimised under a
// game is where it should be.
bool sorban(Kijelző& k, xcb_window_t főablak, const std::vector<xcb_window_t>& alulról)
{
    const std::vector<uint32_t> r = k.rend();
    if (k.aktív() == főablak || (k.látszik(főablak) && helye(r, főablak) >= helye(r, alulról.front())))
        return false;
    for (std::size_t i = 0; i < alulról.size(); ++i)
        if (!k.látszik(alulról[i]) || (i > 0 && helye(r, alulról[i - 1]) >= helye(r, alulról[i])))
            return false;
    return true;
}

// After showing the desktop during a game, with the game alone or with a
// dialog over it, the manager's ways back to the main window (one Alt+Tab,
// a switch to the other desktop and back, its taskbar button) leave it
// under the backdrop, the game and the dialog, not active, and unable to
// open a second game: a click where it stands opens nothing.
TEST_P(Ablakkezelo, AfterShowingTheDesktopNoWayBackBringsTheMainWindowOverTheGame)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    struct Út {
        const char* név;
        std::function<bool(xcb_window_t térkép)> lépés;
    };
    const Út utak[] = {
        {"Alt+Tab",
         [this](xcb_window_t) {
             return xdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("key"),
                             QStringLiteral("Tab"), QStringLiteral("keyup"), QStringLiteral("alt")});
         }},
        {"a switch to the other desktop and back",
         [this](xcb_window_t) {
             return xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+Right")}) && kapcsolat_->szinkron()
                    && xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+Left")});
         }},
        // What a panel's window list asks for.
        {"the taskbar button",
         [this](xcb_window_t térkép) {
             kapcsolat_->aktiválás(térkép);
             return true;
         }},
    };
    for (const bool párbeszéddel : {false, true}) {
        for (const Út& út : utak) {
            SCOPED_TRACE(std::string(út.név) + (párbeszéddel ? ", a dialog over the game" : ""));
            kimenet_.clear();
            ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
            QStringList args{QStringLiteral("--foablak")};
            if (párbeszéddel)
                args << QStringLiteral("--parbeszed");
            auto ablakok = indítás(args, párbeszéddel ? 4 : 3);
            ASSERT_EQ(ablakok.size(), párbeszéddel ? 4u : 3u) << qPrintable(kimenet_.join(u'|'));
            const xcb_window_t térkép = ablakok[kTérkép];
            std::vector<xcb_window_t> alulról{ablakok[kHáttér], ablakok[kJáték]};
            if (párbeszéddel)
                alulról.push_back(ablakok[kPárbeszéd]);
            ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(alulról.back()); }, testsupport::eseményHatárMs));
            ASSERT_TRUE(asztal_mutatása());
            ASSERT_TRUE(út.lépés(térkép));
            // Judged once the screen stands as the manager and the program
            // leave it: xfwm4 on a busy machine ended its Alt+Tab round on
            // the main window only after it had answered, leaving the
            // desktop then, and the program handed the keys on to the game
            // right after. Read before, the desktop still showed, and the
            // game, active at that moment, was not a moment later: a moment
            // the user never sees.
            ASSERT_TRUE(nyugalomban([&] { return std::pair(kapcsolat_->asztal_látszik(), kapcsolat_->aktív()); },
                                    kKörVégeMs));
            // Openbox shows the desktop until the user goes back to a window.
            if (kapcsolat_->asztal_látszik()) {
                ASSERT_TRUE(váltás(alulról.back()));
            }
            EXPECT_TRUE(várva([&] { return sorban(*kapcsolat_, térkép, alulról); }, testsupport::eseményHatárMs))
                << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " active " << kapcsolat_->aktív()
                << " main window " << térkép;
            // Where the main window stands, away from the game in the middle.
            ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("130"), QStringLiteral("150"),
                                 QStringLiteral("click"), QStringLiteral("1")}));
            // Had the click opened a game (at once, as a tile does), the probe
            // has said so within a second of its own time.
            ASSERT_TRUE(kapcsolat_->szinkron());
            ASSERT_TRUE(csend(1000));
            EXPECT_FALSE(kimenetben(kMásodik, 0)) << "a second game opened over the first";
            leállítás(próba_);
        }
    }
}

// With the pointer resting on the black backdrop beside a game of zendro
// ("Tomzi kedvence"), the settings closed with Esc leave the backdrop under
// the game, and the save dialog opened next stands over both: the manager
// hands the focus on to the main window as the settings close, and a
// full-screen backdrop it raised with it stood over the game, black over
// the whole screen, the save dialog under it.
TEST_P(Ablakkezelo, ThePointerOnTheBackdropLeavesItUnderTheGameAndItsDialogs)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
    if (!QFileInfo(mappa.filePath(QStringLiteral("zendro"))).isExecutable()
        || !QFileInfo(mappa.filePath(QStringLiteral("../zendro"))).isDir())
        GTEST_SKIP() << "zendro or its data root is not built";
    // Openbox, bound as here, takes every click on the main window for
    // itself, and the fault is a full-screen window's with the focus.
    if (openbox())
        GTEST_SKIP() << "openbox takes the click on the tile for itself";
    QProcess zendro;
    QTemporaryDir otthon;
    ASSERT_TRUE(otthon.isValid());
    QProcessEnvironment env;
    ASSERT_TRUE(saját_otthon(otthon, false, env));
    zendro.setProcessEnvironment(env);
    zendro.setWorkingDirectory(mappa.path());
    zendro.start(mappa.filePath(QStringLiteral("zendro")), {});
    ASSERT_TRUE(zendro.waitForStarted(5000));
    const qint64 pid = zendro.processId();
    xcb_window_t térkép = 0;
    ASSERT_TRUE(várva([&] { return (térkép = kapcsolat_->ablaka(pid, QStringLiteral("Zendró"))) != 0; }, testsupport::eseményHatárMs))
        << "zendro's main window did not show";
    // The tile of "Tomzi kedvence", where the main window lays it out on this
    // screen; clicked again while the window is still getting ready.
    xcb_window_t játék = 0, háttér = 0;
    auto kattintva = Óra::now() - std::chrono::seconds(10);
    ASSERT_TRUE(várva([&] {
        if (Óra::now() - kattintva > std::chrono::seconds(2)) {
            kattintva = Óra::now();
            xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(térkép),
                     QStringLiteral("676"), QStringLiteral("100"), QStringLiteral("click"), QStringLiteral("1")});
        }
        játék = kapcsolat_->ablaka(pid, QStringLiteral("Tomzi"));
        háttér = kapcsolat_->ablaka(pid, kHáttér);
        return játék && háttér;
    }, testsupport::eseményHatárMs)) << "the game did not open: " << qPrintable(QString::fromUtf8(zendro.readAllStandardError()).right(300));
    // The lower left corner, beside the game.
    ASSERT_TRUE(xdotool({QStringLiteral("mousemove"), QStringLiteral("3"), QStringLiteral("765")}));
    ASSERT_TRUE(kapcsolat_->szinkron());
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("F3")}));
    xcb_window_t beállítások = 0;
    ASSERT_TRUE(várva([&] { return (beállítások = kapcsolat_->ablaka(pid, QStringLiteral("Beállítások"))) != 0; },
                      testsupport::eseményHatárMs))
        << "the settings did not open";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
    ASSERT_TRUE(várva([&] { return !kapcsolat_->látszik(beállítások); }, testsupport::eseményHatárMs));
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(várva([&] { return sorban(*kapcsolat_, térkép, {háttér, játék}); }, testsupport::eseményHatárMs))
        << "the settings closed: stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " backdrop "
        << háttér;
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(sorban(*kapcsolat_, térkép, {háttér, játék}))
        << "the settings closed: stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " backdrop "
        << háttér;
    // Ctrl+S: the save dialog, a window of the program's beside these.
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+s")}));
    xcb_window_t mentés = 0;
    ASSERT_TRUE(várva([&] {
        for (uint32_t w : kapcsolat_->ügyfelek())
            if (kapcsolat_->folyamata(w) == pid && kapcsolat_->látszik(w) && w != térkép && w != háttér && w != játék)
                mentés = w;
        return mentés != 0;
    }, testsupport::eseményHatárMs)) << "the save dialog did not open";
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(várva([&] { return sorban(*kapcsolat_, térkép, {háttér, játék, mentés}); }, testsupport::eseményHatárMs))
        << "the save dialog opened: stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " backdrop "
        << háttér;
    leállítás(zendro);
    if (zendro.state() != QProcess::NotRunning)
        zendro.kill();
}

constexpr uint32_t kMindenAsztal = 0xFFFFFFFF;

// What the program does once a manager has acted is done within this: the
// starting of servers and programs is given longer.
constexpr int kEgyPillanatMs = 10'000;

// The backdrop stands on every desktop while the game is on, and a manager
// moves the window it belongs to with it (openbox): after the game every
// window of the program is on the desktop the child played on alone, else
// the main window covers the programs of every other desktop and takes
// their keys.
TEST_P(Mindenhol, AfterAGameEveryWindowIsOnTheDesktopInViewOnly)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    struct Eset {
        const char* név;
        // The desktop in view when the game ends.
        int játék_végén;
    };
    const Eset esetek[] = {{"played on the first desktop", 0}, {"the view moved to the second during the game", 1}};
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        kimenet_.clear();
        ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
        auto ablakok = indítás({QStringLiteral("--foablak")}, 3);
        ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t térkép = ablakok[kTérkép], háttér = ablakok[kHáttér], játék = ablakok[kJáték];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék); }, testsupport::eseményHatárMs));
        // Once the manager has put the backdrop on every desktop.
        ASSERT_TRUE(várva([&] {
            const std::vector<uint32_t> a = kapcsolat_->asztala(háttér);
            return !a.empty() && a[0] == kMindenAsztal;
        }, testsupport::eseményHatárMs));
        if (e.játék_végén != 0) {
            ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QString::number(e.játék_végén)}));
            ASSERT_TRUE(kapcsolat_->szinkron());
        }
        bezárás(kJáték);
        ASSERT_TRUE(kimenetben(QStringLiteral("vége"), testsupport::eseményHatárMs)) << qPrintable(kimenet_.join(u'|'));
        const auto egyetlenen = [&] {
            const std::vector<uint32_t> a = kapcsolat_->asztala(térkép);
            return kapcsolat_->látszik(térkép) && !a.empty() && a[0] == kapcsolat_->asztal_most()
                   && a[0] == uint32_t(e.játék_végén);
        };
        EXPECT_TRUE(várva(egyetlenen, kEgyPillanatMs))
            << "the main window is on desktop " << ::testing::PrintToString(kapcsolat_->asztala(térkép))
            << ", the view on " << kapcsolat_->asztal_most();
        // And the keys are on it, as the server says: xfwm4 named it active
        // and left the keyboard to whatever the pointer was over, now and
        // then. Left so on purpose, the keys come back to it.
        const auto billentyűk = [&] { return kapcsolat_->aktív() == térkép && kapcsolat_->fókusz() == térkép; };
        EXPECT_TRUE(várva(billentyűk, kEgyPillanatMs) && nyugalomban(billentyűk, 500) && billentyűk())
            << "active " << kapcsolat_->aktív() << ", keys on " << kapcsolat_->fókusz() << ", main window " << térkép;
        kapcsolat_->fókusz_sehol();
        EXPECT_TRUE(várva(billentyűk, kEgyPillanatMs))
            << "active " << kapcsolat_->aktív() << ", keys on " << kapcsolat_->fókusz() << ", main window " << térkép;
        leállítás(próba_);
    }
}

// Whatever a manager raises or lowers during a game (the main window
// activated after the desktop was shown, as a pager or a task bar asks;
// each window its Alt+Tab passes over raised as a preview; the game put on
// the layer below the others from the manager's menu, then the backdrop
// clicked, as a child does), within a moment the main window stands under
// the backdrop, the backdrop under the game, and the game has the keys:
// else the child faces a black screen, the keys on a hidden window.
TEST_P(Mindenhol, WhateverTheManagerRaisesOrLowersTheGameIsOnTopAgain)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    struct Út {
        const char* név;
        std::function<bool(std::map<QString, xcb_window_t>&)> lépés;
    };
    const Út utak[] = {
        {"the main window activated after the desktop was shown",
         [this](std::map<QString, xcb_window_t>& a) {
             if (!asztal_mutatása())
                 return false;
             kapcsolat_->aktiválás(a[kTérkép]);
             return true;
         }},
        {"Alt+Tab past the main window",
         [this](std::map<QString, xcb_window_t>&) {
             return xdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("key"),
                             QStringLiteral("--delay"), QStringLiteral("300"), QStringLiteral("Tab"),
                             QStringLiteral("Tab"), QStringLiteral("keyup"), QStringLiteral("alt")});
         }},
        // IceWM raises the window its Alt+Tab offers and refuses every
        // restacking while the keys are held: a child holding them a second
        // on the main window left it over the backdrop for good.
        {"Alt+Tab held a while on the main window",
         [this](std::map<QString, xcb_window_t>& a) {
             if (!xdotool({QStringLiteral("keydown"), QStringLiteral("alt")}))
                 return false;
             for (int n = 0; n < 4; ++n) {
                 if (!xdotool({QStringLiteral("key"), QStringLiteral("Tab")}) || !kapcsolat_->szinkron())
                     break;
                 // Offered once raised, where the manager raises what it offers.
                 if (várva([&] {
                         const std::vector<uint32_t> r = kapcsolat_->rend();
                         return helye(r, a[kTérkép]) > helye(r, a[kJáték]);
                     }, 700))
                     break;
             }
             std::this_thread::sleep_for(std::chrono::milliseconds(1500));
             return xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
         }},
        {"the game put on the layer below, then the backdrop clicked",
         [this](std::map<QString, xcb_window_t>& a) {
             kapcsolat_->kérés(a[kJáték], "_NET_WM_STATE", {1, kapcsolat_->atom("_NET_WM_STATE_BELOW"), 0, 2});
             return kapcsolat_->szinkron()
                    && xdotool({QStringLiteral("mousemove"), QStringLiteral("3"), QStringLiteral("765"),
                                QStringLiteral("click"), QStringLiteral("1")});
         }},
    };
    for (const Út& út : utak) {
        SCOPED_TRACE(út.név);
        kimenet_.clear();
        auto ablakok = indítás({QStringLiteral("--foablak")}, 3);
        ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t térkép = ablakok[kTérkép], háttér = ablakok[kHáttér], játék = ablakok[kJáték];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; },
                          testsupport::eseményHatárMs));
        ASSERT_TRUE(út.lépés(ablakok));
        ASSERT_TRUE(kapcsolat_->szinkron());
        // Openbox shows the desktop until the user goes back to a window.
        if (kapcsolat_->asztal_látszik()) {
            ASSERT_TRUE(váltás(játék));
        }
        const auto rendben = [&] {
            return sorban(*kapcsolat_, térkép, {háttér, játék}) && kapcsolat_->aktív() == játék
                   && kapcsolat_->fókusz() == játék;
        };
        EXPECT_TRUE(várva(rendben, kEgyPillanatMs))
            << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " active " << kapcsolat_->aktív()
            << " keys on " << kapcsolat_->fókusz()
            << " main window " << térkép << " backdrop " << háttér << " game " << játék;
        leállítás(próba_);
    }
}

// The game's own dialog gone to (Alt+Tab or a task bar) after another of the
// family's programs was in front: a manager may raise the dialog alone
// (IceWM, JWM), leaving the other program's window over the black backdrop
// and the game, the dialog on its own above. Within a moment no other
// program's window stands between the backdrop and the dialog.
TEST_P(Mindenhol, NoOtherProgramsWindowStaysBetweenTheBackdropAndTheGamesDialog)
{
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    QProcess gyűjtemény;
    gyűjtemény.setProcessEnvironment(próba_.processEnvironment());
    auto ablakok = indítás(gyűjtemény, {QStringLiteral("--szotar")}, 1);
    ASSERT_TRUE(ablakok.count(kSzótár)) << qPrintable(kimenet_.join(u'|'));
    ablakok.merge(indítás({QStringLiteral("--foablak-gomb-nelkul"), QStringLiteral("--parbeszed")}, 4));
    ASSERT_EQ(ablakok.size(), 5u) << qPrintable(kimenet_.join(u'|'));
    ablakok[kMásik] = másik[kMásik];
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(ablakok[kPárbeszéd]); }, testsupport::eseményHatárMs));
    for (const QString& előtte : {kMásik, kSzótár}) {
        kapcsolat_->aktiválás(ablakok[előtte]);
        ASSERT_TRUE(várva([&] {
            const std::vector<uint32_t> r = kapcsolat_->rend();
            return kapcsolat_->aktív() == ablakok[előtte] && helye(r, ablakok[előtte]) > helye(r, ablakok[kJáték]);
        }, testsupport::eseményHatárMs)) << qPrintable(előtte) << " did not come to the front";
    }
    kapcsolat_->aktiválás(ablakok[kPárbeszéd]);
    ASSERT_TRUE(kapcsolat_->szinkron());
    const auto együtt = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return sorban(*kapcsolat_, ablakok[kTérkép], {ablakok[kHáttér], ablakok[kJáték], ablakok[kPárbeszéd]})
               && helye(r, ablakok[kSzótár]) < helye(r, ablakok[kHáttér])
               && helye(r, ablakok[kMásik]) < helye(r, ablakok[kHáttér]) && kapcsolat_->aktív() == ablakok[kPárbeszéd];
    };
    std::string nevek;
    for (const auto& [cím, ablak] : ablakok)
        nevek += cím.toStdString() + " " + std::to_string(ablak) + "; ";
    EXPECT_TRUE(várva(együtt, kEgyPillanatMs))
        << nevek << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " active " << kapcsolat_->aktív();
    leállítás(gyűjtemény);
}

// The backdrop is a part of the game: no task bar or pager lists it, and
// the manager's Alt+Tab never goes to it, whichever window it starts from.
TEST_P(Mindenhol, TheBackdropIsInNoList)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    // Every window named active from the opening on. The toolkit held its
    // request to activate the backdrop back until it read the backdrop
    // mapped, which it read after the game was shown: IceWM and JWM, which
    // name a window active as they map it, named the backdrop active after
    // the game at every opening, on a quiet machine too (on a busy one
    // within the user's first Alt+Tab).
    Aktívnapló nyitás(kijelző_);
    ASSERT_TRUE(nyitás.él());
    auto ablakok = játék_a_másik_mellett();
    ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t háttér = ablakok[kHáttér], játék = ablakok[kJáték];
    ASSERT_EQ(kapcsolat_->aktív(), játék);
    EXPECT_TRUE(várva([&] {
        return kapcsolat_->állapotban(háttér, "_NET_WM_STATE_SKIP_TASKBAR")
               && kapcsolat_->állapotban(háttér, "_NET_WM_STATE_SKIP_PAGER");
    }, kEgyPillanatMs)) << "a task bar or a pager lists the backdrop";
    // IceWM and xfwm4 listed it all the same (IceWM reads neither mark,
    // xfwm4 lists every modal window): chosen, it was the active window for
    // a moment, until the program handed the keys on to the game.
    Aktívnapló napló(kijelző_);
    ASSERT_TRUE(napló.él());
    for (int n = 1; n <= 3; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(xdotool(altTabBillentyűk(n)));
        ASSERT_TRUE(kapcsolat_->szinkron());
        EXPECT_NE(kapcsolat_->aktív(), háttér) << "Alt+Tab went to the backdrop";
        // Whether the backdrop came before the manager had gone anywhere
        // (at the first Tab, under IceWM and JWM on two busy cores) tells
        // the manager's own step from an answer of the program's.
        EXPECT_FALSE(napló.volt(háttér)) << "Alt+Tab went to the backdrop for a moment; named active in turn "
                                         << ::testing::PrintToString(napló.sorban()) << " (backdrop " << háttér
                                         << ", game " << játék << ", main window " << ablakok[kTérkép] << ")";
        // From the game again.
        kapcsolat_->aktiválás(játék);
        ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == játék; }, kEgyPillanatMs));
    }
    const std::vector<xcb_window_t> sor = nyitás.sorban();
    EXPECT_EQ(std::find(std::find(sor.begin(), sor.end(), játék), sor.end(), háttér), sor.end())
        << "the backdrop was named active after the game; in turn " << ::testing::PrintToString(sor)
        << " (backdrop " << háttér << ", game " << játék << ")";
}

// As a game opens, its window waits once shown until the backdrop under it
// is mapped (see TheBackdropIsInNoList), and work the program had queued
// runs meanwhile. A close of the game asked for then is carried out once
// the game is shown: closed in the middle of being shown, the game was left
// hidden but still blocking every window of the program, its modal loop
// never ended and the black backdrop stayed.
TEST_P(Mindenhol, AGameClosedAsItOpensLeavesNothingBehind)
{
    auto ablakok = indítás({QStringLiteral("--foablak"), QStringLiteral("--bezarva")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    ASSERT_TRUE(kimenetben(QStringLiteral("vége"), testsupport::eseményHatárMs))
        << "the game never ended: " << qPrintable(kimenet_.join(u'|'));
    EXPECT_TRUE(kimenetben(QStringLiteral("modális nincs"), 0)) << qPrintable(kimenet_.join(u'|'));
    EXPECT_TRUE(várva([&] { return !kapcsolat_->látszik(ablakok[kJáték]) && !kapcsolat_->látszik(ablakok[kHáttér]); },
                      kEgyPillanatMs))
        << "the game or the backdrop left on the screen";
}

// During a game the user goes to another program's window with Alt+Tab,
// then chooses it again (its task entry, a pager): KWin hid a program's
// tool windows (a utility window on every desktop) while another program
// was in front: the game and the backdrop minimised, the game out of the
// task list, and the main window left on the screen taking no click. The
// game and the backdrop stay on the screen, the game where a task bar
// lists it, and choosing the game brings it back with the keys.
TEST_P(Mindenhol, AnotherProgramChosenDuringAGameHidesNeitherTheGameNorTheBackdrop)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = játék_a_másik_mellett();
    ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t háttér = ablakok[kHáttér], játék = ablakok[kJáték], más = ablakok[kMásik];
    ASSERT_EQ(kapcsolat_->aktív(), játék);
    // Whether a task bar lists the game is the manager's to say (xfwm4
    // leaves the game out from the start); it must not change.
    const bool listázva = !kapcsolat_->állapotban(játék, "_NET_WM_STATE_SKIP_TASKBAR");
    ASSERT_TRUE(váltás(más)) << "the other program's window was not reached";
    kapcsolat_->aktiválás(más);
    ASSERT_TRUE(kapcsolat_->szinkron());
    const auto elrejtve = [&] {
        std::string mi;
        for (const auto& [név, w] : {std::pair{"the game", játék}, std::pair{"the backdrop", háttér}}) {
            if (!kapcsolat_->látszik(w))
                mi += std::string(név) + " off the screen; ";
            if (kapcsolat_->állapotban(w, "_NET_WM_STATE_HIDDEN"))
                mi += std::string(név) + " hidden; ";
        }
        const std::vector<uint32_t> lista = kapcsolat_->ügyfelek();
        if (std::find(lista.begin(), lista.end(), játék) == lista.end()
            || (listázva && kapcsolat_->állapotban(játék, "_NET_WM_STATE_SKIP_TASKBAR")))
            mi += "the game out of the task list; ";
        return mi;
    };
    // A manager hides another program's tool windows a moment after it
    // has activated a window: looked at until then, and a while after.
    std::string látott;
    várva([&] { return !(látott = elrejtve()).empty(); }, 3000);
    EXPECT_EQ(látott, "") << "with the other program in front";
    ASSERT_TRUE(nyugalomban(elrejtve, 500));
    EXPECT_EQ(elrejtve(), "") << "with the other program in front";
    // Chosen again, the game is in front with the keys.
    kapcsolat_->aktiválás(játék);
    EXPECT_TRUE(várva([&] {
        return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék && kapcsolat_->fókusz() == játék;
    }, kEgyPillanatMs)) << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz();
}

// A process stopped for as long as this lives, as a busy machine leaves a
// program or a manager without a turn; it goes on however the case ends, or
// it would never close nor let go of the display.
class Megállítva {
public:
    explicit Megállítva(const QProcess& p) : pid_(pid_t(p.processId())), megállt_(::kill(pid_, SIGSTOP) == 0) {}
    ~Megállítva() { tovább(); }
    Megállítva(const Megállítva&) = delete;
    Megállítva& operator=(const Megállítva&) = delete;
    bool megállt() const { return megállt_; }
    bool tovább() { return ::kill(pid_, SIGCONT) == 0; }

private:
    pid_t pid_;
    bool megállt_;
};

// During a game another program's window comes to the front, opened then
// or chosen from a task bar: Fluxbox left the collection's main window, with
// all its tiles, over the black backdrop and the game. Within a moment the
// main window stands under the backdrop and the game under the program in
// front, and they stay so.
// Chosen as the game opens while the program reads the server's events
// late (a busy machine): the toolkit, hearing only then that the backdrop
// and the game were mapped, activated them as it does a modal window, and
// handed the keys on to the game as they came to and left the windows it
// blocks; xfwm4 brought the backdrop and the game over the window chosen.
// The manager reading late as well, the toolkit's request crossed the
// user's choice: sent before the manager had carried the choice out, it
// was carried out after it, and by the time the program heard its own
// request the game was in front again, the window chosen under it.
TEST_P(Mindenhol, WithAnotherProgramInFrontTheMainWindowStaysUnderTheBackdrop)
{
    struct Út {
        const char* név;
        bool előtte_nyitva;
        bool késve = false;
        // The manager stands still from the user's choice until the
        // program has sent its request and heard it.
        bool kezelő_késve = false;
    };
    for (const Út út : {Út{"another program opened during the game", false},
                        Út{"another program chosen from a task bar", true},
                        Út{"another program chosen as the game opens, the program reading late", true, true},
                        Út{"another program chosen as the game opens, the program and the manager reading late", true,
                           true, true}}) {
        SCOPED_TRACE(út.név);
        kimenet_.clear();
        std::map<QString, xcb_window_t> ablakok;
        if (út.késve) {
            ablakok = indítás(másik_, {QStringLiteral("--masik")}, 1);
            ablakok.merge(indítás({QStringLiteral("--foablak"), QStringLiteral("--kesve")}, 3));
        } else if (út.előtte_nyitva) {
            ablakok = játék_a_másik_mellett();
        } else {
            ablakok = indítás({QStringLiteral("--foablak")}, 3);
        }
        const xcb_window_t térkép = ablakok[kTérkép], háttér = ablakok[kHáttér], játék = ablakok[kJáték];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; },
                          testsupport::eseményHatárMs)) << qPrintable(kimenet_.join(u'|'));
        if (!út.előtte_nyitva)
            ablakok.merge(indítás(másik_, {QStringLiteral("--masik")}, 1));
        const xcb_window_t más = ablakok[kMásik];
        ASSERT_NE(más, 0u) << qPrintable(kimenet_.join(u'|'));
        if (út.kezelő_késve) {
            Megállítva kezelő(kezelő_);
            ASSERT_TRUE(kezelő.megállt());
            kapcsolat_->aktiválás(más);
            // Read back from the server: the choice is at the manager before
            // the program's request.
            kapcsolat_->fókusz();
            próba_.write("tovább\n");
            ASSERT_TRUE(kimenetben(QStringLiteral("ébren"), testsupport::eseményHatárMs));
            ASSERT_TRUE(csend(300));
            ASSERT_TRUE(kezelő.tovább());
        } else {
            ASSERT_TRUE(várva([&] {
                if (kapcsolat_->aktív() == más)
                    return true;
                kapcsolat_->aktiválás(más);
                return kapcsolat_->szinkron() && kapcsolat_->aktív() == más;
            }, testsupport::eseményHatárMs)) << "the other program's window did not come to the front";
            if (út.késve) {
                próba_.write("tovább\n");
                ASSERT_TRUE(kimenetben(QStringLiteral("ébren"), testsupport::eseményHatárMs));
            }
        }
        const auto rossz = [&] {
            const std::vector<uint32_t> r = kapcsolat_->rend();
            std::string mi;
            if (kapcsolat_->látszik(térkép) && helye(r, térkép) > helye(r, háttér))
                mi += "the main window over the backdrop; ";
            if (helye(r, játék) > helye(r, más))
                mi += "the game over the program in front; ";
            return mi;
        };
        EXPECT_TRUE(várva([&] { return rossz().empty(); }, kEgyPillanatMs))
            << rossz() << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " main window " << térkép
            << " backdrop " << háttér << " game " << játék << " other " << más;
        ASSERT_TRUE(nyugalomban(rossz, 500));
        EXPECT_EQ(rossz(), "") << "stacking " << ::testing::PrintToString(kapcsolat_->rend());
        leállítás(próba_);
        leállítás(másik_);
    }
}

// During a game the user goes to another program's window with Alt+Tab and
// back, then switches to another desktop and back: KWin left the game on
// top looking active, the keys with the other program's window hidden
// under the backdrop, where a child typed into a window nobody sees. The
// keys are the game's, as the server says, not only as the manager says.
TEST_P(Mindenhol, AfterAltTabAndADesktopSwitchTheKeysAreTheGames)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    ASSERT_TRUE(xdotool({QStringLiteral("set_desktop"), QStringLiteral("0")}));
    auto ablakok = játék_a_másik_mellett();
    ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t térkép = ablakok[kTérkép], háttér = ablakok[kHáttér], játék = ablakok[kJáték];
    ASSERT_EQ(kapcsolat_->aktív(), játék);
    ASSERT_TRUE(várva([&] {
        const std::vector<uint32_t> a = kapcsolat_->asztala(háttér);
        return !a.empty() && a[0] == kMindenAsztal;
    }, testsupport::eseményHatárMs));
    ASSERT_TRUE(váltás(ablakok[kMásik])) << "the other program's window was not reached";
    ASSERT_TRUE(váltás(játék)) << "Alt+Tab did not bring the game back";
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+Right")}) && kapcsolat_->szinkron());
    ASSERT_TRUE(várva([&] { return kapcsolat_->asztal_most() == 1; }, testsupport::eseményHatárMs));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+alt+Left")}) && kapcsolat_->szinkron());
    ASSERT_TRUE(várva([&] { return kapcsolat_->asztal_most() == 0; }, testsupport::eseményHatárMs));
    const auto a_játékéi = [&] {
        return sorban(*kapcsolat_, térkép, {háttér, játék}) && kapcsolat_->aktív() == játék
               && kapcsolat_->fókusz() == játék;
    };
    EXPECT_TRUE(várva(a_játékéi, kEgyPillanatMs))
        << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << " game " << játék
        << " other program " << ablakok[kMásik];
    // And they stay so.
    EXPECT_TRUE(nyugalomban([&] { return a_játékéi(); }, 500) && a_játékéi())
        << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << " game " << játék;
}

// ---- Alt+Tab from a game -----------------------------------------------------

// What a task bar and a pager read of a window: whether they list it.
bool listázva(Kijelző& k, xcb_window_t w)
{
    return !k.állapotban(w, "_NET_WM_STATE_SKIP_TASKBAR") && !k.állapotban(w, "_NET_WM_STATE_SKIP_PAGER");
}

// The teacher's program in front, a child opens a game; one Alt+Tab leads
// back to that program with the keys, and one more to the game. The
// managers' switchers started on the collection's main window, which the
// game blocks: activated, it handed the keys straight back to the game
// (xfwm4, IceWM, Fluxbox), and so did every further Alt+Tab. Coming back to
// the game by the collection's task-bar button made the main window the
// last one used, and one Alt+Tab stayed on the game (IceWM, JWM, Fluxbox).
// During a game the game stands for the collection in the lists, the main
// window and the backdrop out of them. Fluxbox left the main window, with
// its tiles, over the game after such an Alt+Tab, and the game sank under
// every other program's window, a third program, open but not chosen,
// among them: the game stays right under the window chosen.
TEST_P(Mindenhol, OneAltTabFromAGameLeadsToTheProgramUsedBefore)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    struct Út {
        const char* név;
        // Back at the game by the collection's task-bar button, from the
        // other program, before the Alt+Tab.
        bool feladatsávról;
    };
    for (const Út út : {Út{"the game just opened", false}, Út{"back at the game by its task-bar button", true}}) {
        SCOPED_TRACE(út.név);
        kimenet_.clear();
        QProcess harmadik_program;
        harmadik_program.setProcessEnvironment(másik_.processEnvironment());
        const xcb_window_t harmadik = indítás(harmadik_program, {QStringLiteral("--masik")}, 1)[kMásik];
        ASSERT_NE(harmadik, 0u);
        auto ablakok = játék_a_másik_mellett();
        ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t térkép = ablakok[kTérkép], háttér = ablakok[kHáttér], játék = ablakok[kJáték],
                           más = ablakok[kMásik];
        ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, kKörVégeMs));
        ASSERT_EQ(kapcsolat_->aktív(), játék);
        // A manager that lists no window belonging to another keeps
        // listing the main window, the only way back to the game.
        const bool főablakkal =
            windows::managerProfile(kapcsolat_->kezelő_neve()).listsNoWindowThatBelongsToAnother;
        const auto listák = [&] {
            std::string mi;
            if (listázva(*kapcsolat_, térkép) != főablakkal)
                mi += főablakkal ? "the main window unlisted; " : "the main window listed; ";
            if (listázva(*kapcsolat_, háttér))
                mi += "the backdrop listed; ";
            if (!főablakkal && !listázva(*kapcsolat_, játék))
                mi += "the game unlisted; ";
            return mi;
        };
        EXPECT_TRUE(várva([&] { return listák().empty(); }, kEgyPillanatMs)) << listák();
        if (út.feladatsávról) {
            ASSERT_TRUE(váltás(más)) << "the other program's window was not reached";
            // A task bar asks for the window it shows the button of.
            kapcsolat_->aktiválás(listázva(*kapcsolat_, térkép) ? térkép : játék);
            ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == játék && kapcsolat_->fókusz() == játék; },
                              kEgyPillanatMs))
                << "the task-bar button did not bring the game back: active " << kapcsolat_->aktív();
            ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, kKörVégeMs));
        }
        for (const xcb_window_t cél : {más, játék}) {
            Aktívnapló napló(kijelző_);
            ASSERT_TRUE(napló.él());
            // Alt let go once the manager has taken the Tab, as a hand
            // lets go: let go of in the same moment, openbox now and then
            // missed it and kept its list up, the round never over.
            const auto kör = [&] {
                QStringList lenyomva = altTabBillentyűk(1);
                lenyomva.resize(lenyomva.size() - 2);
                const bool lenyomta = xdotool(lenyomva) && kapcsolat_->szinkron();
                return xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}) && lenyomta
                       && kapcsolat_->szinkron() && kapcsolat_->szinkron();
            };
            ASSERT_TRUE(kör());
            const auto ott = [&] { return kapcsolat_->aktív() == cél && kapcsolat_->fókusz() == cél; };
            // On a busy machine openbox now and then takes no round at all:
            // nothing is named active and the keys stay where they were. A
            // hand would press the keys once more; a round that went astray
            // names some window and is judged as it went.
            if (!várva(ott, kEgyPillanatMs / 2) && napló.sorban().empty()) {
                ASSERT_TRUE(kör());
            }
            EXPECT_TRUE(várva(ott, kEgyPillanatMs) && nyugalomban(ott, kKörVégeMs) && ott())
                << "one Alt+Tab from " << (cél == más ? "the game" : "the other program") << ": active "
                << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << ", named active in turn "
                << ::testing::PrintToString(napló.sorban()) << " (main window " << térkép
                << ", backdrop " << háttér << ", game " << játék << ", other program " << más << ")";
            if (!ott())
                break;
            const auto rossz = [&] {
                const std::vector<uint32_t> r = kapcsolat_->rend();
                std::string mi;
                if (kapcsolat_->látszik(térkép) && helye(r, térkép) > helye(r, háttér))
                    mi += "the main window over the backdrop; ";
                if (helye(r, játék) < helye(r, harmadik))
                    mi += "the game under the program not chosen; ";
                if ((helye(r, játék) < helye(r, más)) != (cél == más))
                    mi += cél == más ? "the game over the program chosen; " : "the game under the other program; ";
                return mi;
            };
            EXPECT_TRUE(várva([&] { return rossz().empty(); }, kEgyPillanatMs) && nyugalomban(rossz, 500)
                        && rossz().empty())
                << rossz() << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " (main window "
                << térkép << ", backdrop " << háttér << ", game " << játék << ", other program " << más
                << ", the program not chosen " << harmadik << ")";
        }
        leállítás(próba_);
        leállítás(másik_);
        leállítás(harmadik_program);
    }
}

INSTANTIATE_TEST_SUITE_P(Kezelők, Ablakkezelo, ::testing::ValuesIn(kezelők(true)),
                         [](const ::testing::TestParamInfo<Kezelő>& i) { return std::string(i.param.név); });
INSTANTIATE_TEST_SUITE_P(MindenKezelő, Mindenhol, ::testing::ValuesIn(kezelők(false)),
                         [](const ::testing::TestParamInfo<Kezelő>& i) { return std::string(i.param.név); });

// ---- Each program's main window, started alone, under every manager --------

// The same display and managers.
class Foablakok : public Ablakkezelo {};


// Whether the keys go to the window or to one inside it.
bool fókuszban(const QString& kijelző, xcb_window_t ablak)
{
    xcb_connection_t* c = xcb_connect(qPrintable(kijelző), nullptr);
    bool benne = false;
    if (!xcb_connection_has_error(c)) {
        auto* f = xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr);
        xcb_window_t w = f ? f->focus : xcb_window_t(XCB_WINDOW_NONE);
        std::free(f);
        for (int mélység = 0; mélység < 16 && w > XCB_INPUT_FOCUS_POINTER_ROOT && !benne; ++mélység) {
            benne = w == ablak;
            auto* fa = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
            w = fa && fa->parent != fa->root ? fa->parent : xcb_window_t(XCB_WINDOW_NONE);
            std::free(fa);
        }
    }
    xcb_disconnect(c);
    return benne;
}

// What a manager reads of a window to list it in its task bar and Alt+Tab
// and to focus it: empty when it is an ordinary top-level window, else what
// makes it something else.
std::string nem_rendes(Kijelző& k, xcb_window_t w)
{
    std::string hiba;
    const std::vector<uint32_t> típusok = k.tulajdonság(w, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t rendes = k.atom("_NET_WM_WINDOW_TYPE_NORMAL");
    // Qt names a window without a frame a KDE override first, which the
    // others do not know and pass over.
    const xcb_atom_t kde = k.atom("_KDE_NET_WM_WINDOW_TYPE_OVERRIDE");
    const auto első = std::find_if(típusok.begin(), típusok.end(), [&](uint32_t t) { return t != kde; });
    if (első == típusok.end() || *első != rendes)
        hiba += "not of the normal type; ";
    if (!k.tulajdonság(w, "WM_TRANSIENT_FOR").empty())
        hiba += "transient for another window; ";
    for (const char* állapot : {"_NET_WM_STATE_MODAL", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        if (k.állapotban(w, állapot))
            hiba += std::string(állapot) + "; ";
    return hiba;
}

// On a busy machine a program reads the manager's focus changes late, after
// the user has let go of Alt on another program's window. Fluxbox gives the
// keys to each window its Alt+Tab passes, the main window under the game
// among them: the game's program, told of that focus late, asked for the
// game then and took the keys back from the program the user chose. The
// game's program stands still here while the user goes through the windows.
TEST_P(Mindenhol, AnotherProgramReachedByAltTabKeepsTheKeysThoughTheGameHearsOfItLate)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = játék_a_másik_mellett();
    ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t más = ablakok[kMásik];
    ASSERT_EQ(kapcsolat_->aktív(), ablakok[kJáték]);
    // What the program set itself to do as the game opened is done first:
    // only what it hears of the round comes late.
    ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, 500));
    ASSERT_EQ(kapcsolat_->aktív(), ablakok[kJáték]);
    Megállítva próba(próba_);
    ASSERT_TRUE(próba.megállt());
    for (int n = 1; n <= int(kapcsolat_->ügyfelek().size()) + 1 && kapcsolat_->aktív() != más; ++n)
        ASSERT_TRUE(altTab(n));
    ASSERT_EQ(kapcsolat_->aktív(), más) << "Alt+Tab did not reach the other program's window";
    ASSERT_TRUE(próba.tovább());
    const auto a_másiké = [&] { return kapcsolat_->aktív() == más && kapcsolat_->fókusz() == más; };
    EXPECT_TRUE(nyugalomban(a_másiké, 500) && a_másiké())
        << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << " other program " << más
        << " game " << ablakok[kJáték];
}

// On a busy machine Fluxbox reads an Alt+Tab round late: the user has let
// go of Alt on another program's window while the manager is still behind.
// Its round gave the keys to the main window under the game, then listed:
// the game's program took Alt let go for the round's end there and asked
// for the game; the manager carried that out after the rest of the round,
// and took the keys from the program the user chose. The main window is
// out of the round during a game now, and the first Tab reaches the other
// program; the manager stands still here while Alt is let go and the
// program runs what it sets itself to do then.
TEST_P(Mindenhol, AnotherProgramReachedByAltTabKeepsTheKeysThoughTheManagerReadsTheRoundLate)
{
    if (std::strcmp(GetParam().név, "fluxbox") != 0)
        GTEST_SKIP() << "a case for Fluxbox, whose Alt+Tab gives the keys to each window it passes over";
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = játék_a_másik_mellett();
    ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t játék = ablakok[kJáték], más = ablakok[kMásik];
    ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, 500));
    ASSERT_EQ(kapcsolat_->aktív(), játék);
    // The first Tab goes to the program the user was at before the game.
    const bool elsőre = xdotool({QStringLiteral("keydown"), QStringLiteral("alt"), QStringLiteral("key"),
                                 QStringLiteral("Tab")})
                        && várva([&] { return kapcsolat_->aktív() == más && kapcsolat_->fókusz() == más; },
                                 kEgyPillanatMs);
    if (!elsőre)
        xdotool({QStringLiteral("keyup"), QStringLiteral("alt")});
    ASSERT_TRUE(elsőre) << "the first Tab did not reach the other program: active " << kapcsolat_->aktív();
    Megállítva kezelő(kezelő_);
    ASSERT_TRUE(kezelő.megállt());
    ASSERT_TRUE(xdotool({QStringLiteral("keyup"), QStringLiteral("alt")}));
    ASSERT_TRUE(csend(300));
    ASSERT_TRUE(kezelő.tovább());
    const auto a_másiké = [&] { return kapcsolat_->aktív() == más && kapcsolat_->fókusz() == más; };
    EXPECT_TRUE(várva(a_másiké, kEgyPillanatMs) && nyugalomban(a_másiké, 500) && a_másiké())
        << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << " other program " << más
        << " game " << játék;
}

// Every program's main window, started alone, is an ordinary top-level
// window: one that every manager lists in its task bar and its Alt+Tab and
// gives the keys at start. A dialog (or a utility window) of the whole
// program, modal or not, is one that JWM lists nowhere: once covered,
// nothing brought it back, and it started without the keys.
TEST_P(Foablakok, EachProgramsMainWindowAloneIsListedFocusedAndReachedByAltTab)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
    if (!QFileInfo(mappa.filePath(QStringLiteral("../zendro"))).isDir())
        GTEST_SKIP() << "the data root is not built";
    struct Program {
        const char* név;
        // A part of its main window's caption.
        const char* cím;
        // Runs only from the family's folder on drive C.
        bool telepítve = false;
    };
    const Program programok[] = {{"zendro", "Zendró"},   {"forgolin", "Forgolin"},
                                 {"talvend", "Képkészlet", true}, {"mobrit", "Zaduzevuzu"},
                                 {"vevad", "Vevad"},      {"zivera", "Zivera"}};
    for (const Program& p : programok)
        if (!QFileInfo(mappa.filePath(QString::fromLatin1(p.név))).isExecutable())
            GTEST_SKIP() << p.név << " is not built";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    for (const Program& p : programok) {
        SCOPED_TRACE(p.név);
        const QString program = mappa.filePath(QString::fromLatin1(p.név));
        // A home of its own: no setting of an earlier run in the way.
        QTemporaryDir otthon;
        ASSERT_TRUE(otthon.isValid());
        // The family's folder there is the built one, as installed.
        QProcessEnvironment env;
        ASSERT_TRUE(saját_otthon(otthon, p.telepítve, env));
        QProcess futó;
        futó.setProcessEnvironment(env);
        futó.setWorkingDirectory(mappa.path());
        futó.start(program, {});
        ASSERT_TRUE(futó.waitForStarted(5000));
        const qint64 pid = futó.processId();
        xcb_window_t ablak = 0;
        const bool látszik = várva([&] {
            return (ablak = kapcsolat_->ablaka(pid, QString::fromUtf8(p.cím))) != 0;
        }, testsupport::eseményHatárMs);
        if (!látszik) {
            ADD_FAILURE() << "no window of the manager's list shows, for the caption " << p.cím << ": "
                          << qPrintable(QString::fromUtf8(futó.readAllStandardError()).right(300));
            leállítás(futó);
            continue;
        }
        EXPECT_EQ(nem_rendes(*kapcsolat_, ablak), "");
        // The keys at start, and the manager names it the active window.
        EXPECT_TRUE(várva([&] { return kapcsolat_->aktív() == ablak && fókuszban(kijelző_, ablak); },
                          testsupport::eseményHatárMs))
            << "not focused at start: active " << kapcsolat_->aktív() << ", the window " << ablak;
        // Covered by another program's window, Alt+Tab brings it back.
        kapcsolat_->aktiválás(másik[kMásik]);
        ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == másik[kMásik]; }, testsupport::eseményHatárMs));
        EXPECT_TRUE(váltás(ablak)) << "Alt+Tab does not reach the window";
        leállítás(futó);
    }
}

INSTANTIATE_TEST_SUITE_P(MindenKezelő, Foablakok, ::testing::ValuesIn(kezelők(false)),
                         [](const ::testing::TestParamInfo<Kezelő>& i) { return std::string(i.param.név); });

// ---- The desktop's commands with no game on, and the state a game leaves --

class Asztalparancsok : public Ablakkezelo {
protected:
    // The process's windows on the screen, bottom first: none under the
    // desktop's own window.
    std::vector<uint32_t> látszók(qint64 pid)
    {
        std::vector<uint32_t> ablakok;
        for (uint32_t w : kapcsolat_->rend())
            if (kapcsolat_->folyamata(w) == pid && kapcsolat_->látszik(w) && !kapcsolat_->asztal_alatt(w))
                ablakok.push_back(w);
        return ablakok;
    }
};

// With no game on, showing the desktop hides a program of the family as
// it hides any other, and nothing of the program's undoes it: the window
// keeper took the hidden windows for lost ones and showed and activated
// them again (xfwm4: the main windows; the launcher's tip came back alone,
// without its launcher), and the manager left the desktop. KWin leaves the
// windows mapped under the desktop shell's own window, which it raises and
// gives the keys: the keeper took them back for the window the user was
// at, and KWin, activating it, left the desktop. Leaving the desktop brings
// every window back, in its order.
TEST_P(Asztalparancsok, WithNoGameShowingTheDesktopHidesAProgramAloneUntilTheUserLeavesIt)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    // IceWM leaves a window that cannot be minimised on the screen while it
    // shows the desktop, and Fluxbox's ShowDesktop hides nothing here.
    if (std::strcmp(GetParam().név, "icewm") == 0 || std::strcmp(GetParam().név, "fluxbox") == 0)
        GTEST_SKIP() << GetParam().név << " hides none of these windows for the desktop";
    const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
    if (!QFileInfo(mappa.filePath(QStringLiteral("../zendro"))).isDir())
        GTEST_SKIP() << "the data root is not built";
    struct Program {
        const char* név;
        // A part of the caption of each window it shows at start.
        std::vector<const char*> címek;
    };
    const Program programok[] = {{"zendro", {"Zendró"}},         {"talvend", {"Képkészlet"}},
                                 {"mobrit", {"Zaduzevuzu"}},     {"vevad", {"Vevad"}},
                                 {"zivera", {"Zivera"}},         {"zizava", {"ötlet"}}};
    for (const Program& p : programok)
        if (!QFileInfo(mappa.filePath(QString::fromLatin1(p.név))).isExecutable())
            GTEST_SKIP() << p.név << " is not built";
    if (GetParam().asztalablakkal)
        kapcsolat_->asztalablak();
    for (const Program& p : programok) {
        SCOPED_TRACE(p.név);
        // A home of its own, with the family's folder on drive C, as installed.
        QTemporaryDir otthon;
        ASSERT_TRUE(otthon.isValid());
        QProcessEnvironment env;
        ASSERT_TRUE(saját_otthon(otthon, true, env));
        const QString c = otthon.filePath(QStringLiteral("OZVEL_DRIVE_C"));
        QProcess futó;
        futó.setProcessEnvironment(env);
        futó.setWorkingDirectory(mappa.path());
        futó.start(mappa.filePath(QString::fromLatin1(p.név)), {});
        ASSERT_TRUE(futó.waitForStarted(5000));
        const qint64 pid = futó.processId();
        const auto elindult = [&] {
            return std::all_of(p.címek.begin(), p.címek.end(), [&](const char* cím) {
                return kapcsolat_->ablaka(pid, QString::fromUtf8(cím)) != 0;
            });
        };
        ASSERT_TRUE(várva(elindult, testsupport::eseményHatárMs))
            << qPrintable(QString::fromUtf8(futó.readAllStandardError()).right(300));
        // Once the program stands as it starts: a second without a change.
        std::vector<uint32_t> előtte = látszók(pid);
        ASSERT_TRUE(várva([&] {
            const std::vector<uint32_t> most = látszók(pid);
            const bool marad = !várva([&] { return látszók(pid) != most; }, 1000);
            előtte = most;
            return marad;
        }, testsupport::eseményHatárMs));
        const auto helyzet = [&] {
            return "the program's windows " + ::testing::PrintToString(látszók(pid)) + ", before "
                   + ::testing::PrintToString(előtte) + ", active " + std::to_string(kapcsolat_->aktív())
                   + (kapcsolat_->asztal_látszik() ? ", desktop shown" : "");
        };
        // JWM goes on naming the hidden window active: what is on the
        // screen tells. A window kept above the others stays over the
        // desktop's own window (vevad's icon).
        std::vector<uint32_t> felül;
        if (GetParam().asztalablakkal)
            std::copy_if(előtte.begin(), előtte.end(), std::back_inserter(felül),
                         [&](uint32_t w) { return kapcsolat_->állapotban(w, "_NET_WM_STATE_ABOVE"); });
        const auto rejtve = [&] { return látszók(pid) == felül; };
        ASSERT_TRUE(asztal_mutatása());
        EXPECT_TRUE(várva(rejtve, kEgyPillanatMs)) << "showing the desktop hid nothing: " << helyzet();
        // And nothing of the program's comes back: it looks again within
        // half a second of the manager's last move.
        EXPECT_FALSE(várva([&] { return !rejtve(); }, 2000)) << "came back by itself: " << helyzet();
        ASSERT_TRUE(asztal_mutatása());
        EXPECT_TRUE(várva([&] { return látszók(pid) == előtte; }, kEgyPillanatMs))
            << "leaving the desktop did not bring it back as it stood: " << helyzet();
        leállítás(futó);
    }
}

// After a game every window of the program has the states it had before
// (its layer, on every desktop or not, its lists): Fluxbox moved the main
// window with its full-screen backdrop onto the layer above every other
// program's, and left it there, so that the next program the user opened
// came up under it. That program comes up over the main window.
TEST_P(Asztalparancsok, AfterAGameTheMainWindowHasItsStatesAgainAndTheNextProgramComesUpOverIt)
{
    for (const QString& foablak : {QStringLiteral("--foablak"), QStringLiteral("--foablak-gomb-nelkul")}) {
        SCOPED_TRACE(foablak.toStdString());
        kimenet_.clear();
        auto ablakok = indítás({foablak}, 3);
        ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
        const xcb_window_t térkép = ablakok[kTérkép], játék = ablakok[kJáték];
        ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; },
                          testsupport::eseményHatárMs));
        ASSERT_TRUE(kapcsolat_->szinkron());
        bezárás(kJáték);
        ASSERT_TRUE(kimenetben(QStringLiteral("vége"), testsupport::eseményHatárMs)) << qPrintable(kimenet_.join(u'|'));
        // An ordinary main window, as it stood before the game.
        const auto maradék = [&] {
            std::string van;
            for (const char* állapot : {"_NET_WM_STATE_ABOVE", "_NET_WM_STATE_BELOW", "_NET_WM_STATE_STICKY",
                                        "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER",
                                        "_NET_WM_STATE_MODAL"})
                if (kapcsolat_->állapotban(térkép, állapot))
                    van += std::string(állapot) + " ";
            return van;
        };
        EXPECT_TRUE(várva([&] { return kapcsolat_->látszik(térkép) && maradék().empty(); }, kEgyPillanatMs))
            << "left over: " << maradék();
        auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
        ASSERT_TRUE(másik.count(kMásik));
        const auto felül = [&] {
            const std::vector<uint32_t> r = kapcsolat_->rend();
            return kapcsolat_->látszik(másik[kMásik]) && helye(r, másik[kMásik]) > helye(r, térkép)
                   && kapcsolat_->aktív() == másik[kMásik];
        };
        EXPECT_TRUE(várva(felül, kEgyPillanatMs))
            << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " active " << kapcsolat_->aktív()
            << " main window " << térkép << " the other program " << másik[kMásik];
        leállítás(másik_);
        leállítás(próba_);
    }
}

// After a game the main window is asked for again for a few seconds, as
// xfwm4 may name no window active once the game is gone. The next program
// the user opens meanwhile gets the keys from the manager before it is named
// active: that moment, held here by stopping the manager for as long as the
// main window's requests go on, is the program's, and the main window came
// over it with the keys (xfwm4 on a busy machine).
TEST_P(Asztalparancsok, AProgramGivenTheKeysAfterAGameBeforeItIsNamedActiveStaysInFront)
{
    auto ablakok = indítás({QStringLiteral("--foablak")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t térkép = ablakok[kTérkép], játék = ablakok[kJáték];
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék) && kapcsolat_->aktív() == játék; },
                      testsupport::eseményHatárMs));
    bezárás(kJáték);
    ASSERT_TRUE(kimenetben(QStringLiteral("vége"), testsupport::eseményHatárMs)) << qPrintable(kimenet_.join(u'|'));
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    const xcb_window_t új = másik[kMásik];
    const auto elöl = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return kapcsolat_->látszik(új) && helye(r, új) > helye(r, térkép) && kapcsolat_->fókusz() == új;
    };
    ASSERT_TRUE(várva([&] { return elöl() && kapcsolat_->aktív() == új; }, kEgyPillanatMs));
    Megállítva kezelő(kezelő_);
    ASSERT_TRUE(kezelő.megállt());
    kapcsolat_->senki_sem_aktív();
    // Every request the main window makes after the game is made by now
    // (they go on for four seconds after it: the other program shows well
    // within them).
    ASSERT_TRUE(csend(5000));
    ASSERT_TRUE(kezelő.tovább());
    ASSERT_TRUE(kapcsolat_->szinkron());
    // The manager has handled what the main window asked meanwhile.
    EXPECT_FALSE(várva([&] { return !elöl(); }, 1000))
        << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " keys at " << kapcsolat_->fókusz()
        << " main window " << térkép << " the other program " << új;
}

// The desktop shown and left again during a game, as a pager asks, with
// another program's window and a note kept above every window, as vevad's:
// the game is back in front of its backdrop with the keys, no other
// program between them. IceWM, leaving the desktop, named the note active
// (its topmost window) just before it said it had left: the program took
// that for the user's choice, and what the child typed went into the note.
TEST_P(Asztalparancsok, TheDesktopShownAndLeftDuringAGameGivesTheGameBackItsKeysUnderANote)
{
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    QProcess jegyzet;
    jegyzet.setProcessEnvironment(próba_.processEnvironment());
    const auto cetli = indítás(jegyzet, {QStringLiteral("--cetli")}, 1);
    ASSERT_TRUE(cetli.count(kCetli));
    auto ablakok = indítás({QStringLiteral("--foablak")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t játék = ablakok[kJáték], háttér = ablakok[kHáttér];
    // The user at the game: the probe opens it by itself, and the program
    // leaves the user at the note where the manager still names it then.
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(játék); }, testsupport::eseményHatárMs));
    kapcsolat_->aktiválás(játék);
    ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == játék && kapcsolat_->fókusz() == játék; },
                      testsupport::eseményHatárMs))
        << "active " << kapcsolat_->aktív() << ", keys at " << kapcsolat_->fókusz();
    // The game over its backdrop with the keys, only the game's own
    // windows between the two.
    const auto rendben = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        const int h = helye(r, háttér), j = helye(r, játék);
        if (!kapcsolat_->látszik(játék) || !kapcsolat_->látszik(háttér) || h < 0 || j <= h
            || kapcsolat_->aktív() != játék || kapcsolat_->fókusz() != játék)
            return false;
        return std::all_of(r.begin() + h + 1, r.begin() + j,
                           [&](uint32_t w) { return kapcsolat_->folyamata(w) == próba_.processId(); });
    };
    const auto helyzet = [&] {
        return "stacking " + ::testing::PrintToString(kapcsolat_->rend()) + " active "
               + std::to_string(kapcsolat_->aktív()) + " keys at " + std::to_string(kapcsolat_->fókusz())
               + " game " + std::to_string(játék) + " backdrop " + std::to_string(háttér) + " note "
               + std::to_string(cetli.at(kCetli)) + " other program " + std::to_string(másik[kMásik])
               + (kapcsolat_->asztal_látszik() ? " desktop shown" : "");
    };
    const auto képernyő = [&] {
        std::vector<uint32_t> k = kapcsolat_->rend();
        k.insert(k.end(), {kapcsolat_->aktív(), kapcsolat_->fókusz(), kapcsolat_->asztal_látszik()});
        return k;
    };
    // Twice: the second time starts from where the first left the program.
    for (int n = 1; n <= 2; ++n) {
        SCOPED_TRACE("time " + std::to_string(n));
        kapcsolat_->asztal(true);
        ASSERT_TRUE(nyugalomban(képernyő, kKörVégeMs)) << helyzet();
        kapcsolat_->asztal(false);
        ASSERT_TRUE(kapcsolat_->szinkron());
        EXPECT_TRUE(várva(rendben, kEgyPillanatMs)) << helyzet();
        // And it stays so once the programs have done all they do.
        ASSERT_TRUE(nyugalomban(képernyő, 1000));
        EXPECT_TRUE(rendben()) << helyzet();
    }
    leállítás(jegyzet);
}

INSTANTIATE_TEST_SUITE_P(MindenKezelő, Asztalparancsok, ::testing::ValuesIn(kezelők(false)),
                         [](const ::testing::TestParamInfo<Kezelő>& i) { return std::string(i.param.név); });

// ---- A program's first keys and its early messages, under every manager ----

// The same display and managers, with one of the family's programs started
// alone, on a home of its own.
class Elso_ablak : public Ablakkezelo {
protected:
    // False (the case skipped) where the program is not built.
    bool indítás_egyedül(QProcess& futó, const char* név, const QStringList& args)
    {
        const QDir mappa(QStringLiteral(OZVEL_PROGRAMS));
        const QString program = mappa.filePath(QString::fromLatin1(név));
        if (!QFileInfo(program).isExecutable() || !otthon_.isValid())
            return false;
        QProcessEnvironment env;
        if (!saját_otthon(otthon_, false, env))
            return false;
        futó.setProcessEnvironment(env);
        futó.setWorkingDirectory(mappa.path());
        futó.start(program, args);
        return futó.waitForStarted(5000);
    }

    QTemporaryDir otthon_;
};

// The text the display's clipboard holds, asked as a program pasting it asks.
QString vágólap(const QString& kijelző)
{
    QString szöveg;
    xcb_window_t root = 0;
    xcb_connection_t* c = kapcsolat(kijelző, root);
    if (!c)
        return szöveg;
    const auto atom = [c](const char* név) {
        auto* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(név)), név), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    const xcb_atom_t cél = atom("OZVEL_VAGOLAP");
    xcb_convert_selection(c, w, atom("CLIPBOARD"), atom("UTF8_STRING"), cél, XCB_CURRENT_TIME);
    xcb_flush(c);
    bool megjött = false;
    várva([&] {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            megjött = megjött || (e->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            std::free(e);
        }
        return megjött;
    }, testsupport::eseményHatárMs);
    if (megjött) {
        auto* r = xcb_get_property_reply(c, xcb_get_property(c, 1, w, cél, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024),
                                         nullptr);
        if (r && r->format == 8)
            szöveg = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r)),
                                       xcb_get_property_value_length(r));
        std::free(r);
    }
    xcb_disconnect(c);
    return szöveg;
}

// The dictionary is there to type a word into: a word typed as soon as its
// window has the keys lands in the search box, and the blank in it is part
// of the word, not a press of "Kisablak", which would turn the program into
// its mini window.
TEST_P(Elso_ablak, TheDictionarysSearchBoxHasTheKeysAsSoonAsItsWindowShows)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    QProcess zivera;
    if (!indítás_egyedül(zivera, "zivera", {}))
        GTEST_SKIP() << "zivera is not built";
    const qint64 pid = zivera.processId();
    xcb_window_t ablak = 0;
    ASSERT_TRUE(várva([&] { return (ablak = kapcsolat_->ablaka(pid, QStringLiteral("Zivera"))) != 0; },
                      testsupport::eseményHatárMs));
    ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == ablak && fókuszban(kijelző_, ablak); },
                      testsupport::eseményHatárMs));
    // Typed at once; the word then selected whole and copied where it stands.
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("alma fa")}));
    ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")}));
    ASSERT_TRUE(kapcsolat_->szinkron());
    EXPECT_TRUE(várva([&] { return vágólap(kijelző_) == QStringLiteral("alma fa"); }, 5000))
        << "the clipboard holds \"" << qPrintable(vágólap(kijelző_)) << "\", the active window is \""
        << qPrintable(kapcsolat_->név(kapcsolat_->aktív())) << "\"";
    EXPECT_TRUE(kapcsolat_->látszik(ablak)) << "the main window gave way to the mini window";
    leállítás(zivera);
}

// A message shown before its program's main window is a window the manager
// lists: of the normal type, owned by no window (one owned by a hidden
// window, or by the whole program, JWM lists nowhere), with the program's
// icon; covered by another program's window, Alt+Tab brings it back.
TEST_P(Elso_ablak, AMessageBeforeTheMainWindowIsListedAndReachedByAltTab)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto másik = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ASSERT_TRUE(másik.count(kMásik));
    QProcess zivera;
    if (!indítás_egyedül(zivera, "zivera", {QStringLiteral("/nincs/ilyen.szs")}))
        GTEST_SKIP() << "zivera is not built";
    const qint64 pid = zivera.processId();
    xcb_window_t üzenet = 0;
    ASSERT_TRUE(várva([&] { return (üzenet = kapcsolat_->ablaka(pid, QStringLiteral("Zivera"))) != 0; },
                      testsupport::eseményHatárMs))
        << "no window of the manager's list shows";
    EXPECT_TRUE(kapcsolat_->tulajdonság(üzenet, "WM_TRANSIENT_FOR").empty()) << "owned by a window";
    const std::vector<uint32_t> típus = kapcsolat_->tulajdonság(üzenet, "_NET_WM_WINDOW_TYPE");
    EXPECT_TRUE(!típus.empty() && típus[0] == kapcsolat_->atom("_NET_WM_WINDOW_TYPE_NORMAL"))
        << "not of the normal type";
    for (const char* állapot : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        EXPECT_FALSE(kapcsolat_->állapotban(üzenet, állapot)) << állapot;
    EXPECT_FALSE(kapcsolat_->tulajdonság(üzenet, "_NET_WM_ICON").empty()) << "without an icon";
    ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == üzenet; }, testsupport::eseményHatárMs))
        << "not active at start";
    // Asked again should the program's own request for its window, made as
    // it was mapped, reach the manager only after the first; the other
    // window must stay active a while, or Alt+Tab would have nothing to do.
    ASSERT_TRUE(várva([&] {
        if (kapcsolat_->aktív() != másik[kMásik]) {
            kapcsolat_->aktiválás(másik[kMásik]);
            kapcsolat_->szinkron();
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return kapcsolat_->szinkron() && kapcsolat_->aktív() == másik[kMásik];
    }, testsupport::eseményHatárMs));
    EXPECT_TRUE(váltás(üzenet)) << "Alt+Tab does not reach the message";
    leállítás(zivera);
}

INSTANTIATE_TEST_SUITE_P(MindenKezelő, Elso_ablak, ::testing::ValuesIn(kezelők(false)),
                         [](const ::testing::TestParamInfo<Kezelő>& i) { return std::string(i.param.név); });

// ---- A game's own windows: its menus, and what it opens by itself ----

class Jatek_ablakai : public Ablakkezelo {
protected:
    // Whether a line starting so has come by now.
    bool volt(const QString& eleje) const
    {
        return std::any_of(kimenet_.cbegin(), kimenet_.cend(), [&](const QString& sor) { return sor.startsWith(eleje); });
    }

    // Where a point of the window's own stands on the screen, asked of the
    // server: xdotool's own reckoning counts a manager's frame twice
    // (openbox), and its click missed the menu bar.
    QPoint a_képernyőn(xcb_window_t ablak, int x, int y) const
    {
        xcb_connection_t* c = xcb_connect(qPrintable(kijelző_), nullptr);
        QPoint hol(-1, -1);
        if (!xcb_connection_has_error(c)) {
            const xcb_window_t gyökér = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
            auto* r = xcb_translate_coordinates_reply(
                c, xcb_translate_coordinates(c, ablak, gyökér, int16_t(x), int16_t(y)), nullptr);
            if (r)
                hol = QPoint(r->dst_x, r->dst_y);
            std::free(r);
        }
        xcb_disconnect(c);
        return hol;
    }
};

// A game's menu opens and stays open, by its key and by a click on it. A
// keeper that took the menu for a window the game blocks kept its keyboard
// from the toolkit, which took the program for left and closed the menu
// as it opened (xfwm4): the child reached the settings and the exit only by
// the function keys and the close box.
TEST_P(Jatek_ablakai, AGamesMenuOpensByItsKeyAndByAClickAndStaysOpen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = indítás({QStringLiteral("--foablak")}, 3);
    ASSERT_EQ(ablakok.size(), 3u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t játék = ablakok[kJáték];
    const auto a_játéké = [&] { return kapcsolat_->aktív() == játék && fókuszban(kijelző_, játék); };
    ASSERT_TRUE(várva(a_játéké, testsupport::eseményHatárMs));
    ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, 500));
    struct Mód {
        const char* név;
        QStringList lépések;
    };
    // "Fájl" stands first on the menu bar, at the game's upper left corner.
    const QPoint fájl = a_képernyőn(játék, 12, 8);
    ASSERT_GE(fájl.x(), 0);
    const Mód módok[] = {
        {"Alt+F", {QStringLiteral("key"), QStringLiteral("alt+f")}},
        {"a click", {QStringLiteral("mousemove"), QString::number(fájl.x()), QString::number(fájl.y()),
                     QStringLiteral("click"), QStringLiteral("1")}},
    };
    for (const Mód& m : módok) {
        SCOPED_TRACE(m.név);
        // Openbox passes the click on the game's menu bar to nowhere (the
        // menu neither opens nor closes), a fault of its own to mend.
        if (openbox() && m.lépések.contains(QStringLiteral("click")))
            continue;
        kimenet_.clear();
        ASSERT_TRUE(xdotool(m.lépések));
        ASSERT_TRUE(kimenetben(QStringLiteral("menü nyitva"), kEgyPillanatMs)) << "the menu did not open";
        ASSERT_TRUE(kapcsolat_->szinkron() && csend(500) && kapcsolat_->szinkron() && csend(100));
        EXPECT_FALSE(volt(QStringLiteral("menü zárva"))) << "the menu closed as it opened";
        // Closed again, the keys are the game's.
        ASSERT_TRUE(xdotool({QStringLiteral("key"), QStringLiteral("Escape")}));
        EXPECT_TRUE(kimenetben(QStringLiteral("menü zárva"), kEgyPillanatMs));
        EXPECT_TRUE(várva(a_játéké, testsupport::eseményHatárMs));
    }
}

// A window the program opens by itself while the user is at another
// program (a game's record window, the game ended by itself) stays behind
// that program, which keeps the keys: the teacher's letter went into the
// child's name box, the record window in front with the black backdrop
// (IceWM, JWM). It is listed, asks for attention where the manager offers
// it, and the user coming back to the game finds it on top with the keys.
TEST_P(Jatek_ablakai, AWindowTheProgramOpensByItselfLeavesTheUserInTheProgramTheyAreIn)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = játék_a_másik_mellett();
    ASSERT_EQ(ablakok.size(), 4u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t más = ablakok[kMásik], játék = ablakok[kJáték];
    const auto a_másiké = [&] { return kapcsolat_->aktív() == más && kapcsolat_->fókusz() == más; };
    ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, 500));
    kapcsolat_->aktiválás(más);
    ASSERT_TRUE(várva(a_másiké, testsupport::eseményHatárMs));
    ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, 500) && a_másiké());
    kimenet_.clear();
    bezárás(QStringLiteral("rekord"));
    const QString kRekord = QStringLiteral("Próbarekord");
    ASSERT_TRUE(kimenetben(QStringLiteral("ablak "), kEgyPillanatMs)) << "the record window did not open";
    xcb_window_t rekord = 0;
    for (const QString& sor : std::as_const(kimenet_))
        if (sor.startsWith(QLatin1String("ablak ")) && sor.endsWith(kRekord))
            rekord = sor.section(QLatin1Char(' '), 1, 1).mid(2).toUInt(nullptr, 16);
    ASSERT_NE(rekord, 0u) << qPrintable(kimenet_.join(u'|'));
    ASSERT_TRUE(várva([&] { return kapcsolat_->látszik(rekord); }, kEgyPillanatMs));
    const auto hol = [&] { return std::pair(kapcsolat_->aktív(), kapcsolat_->fókusz()); };
    EXPECT_TRUE(nyugalomban(hol, 500) && a_másiké())
        << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << " other program " << más
        << " record window " << rekord;
    // What the user types now is the other program's.
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("x")}));
    ASSERT_TRUE(kapcsolat_->szinkron() && csend(300));
    EXPECT_FALSE(volt(QStringLiteral("gépelve"))) << "a letter went into the record window";
    const std::vector<uint32_t> lista = kapcsolat_->ügyfelek();
    EXPECT_NE(std::find(lista.begin(), lista.end(), rekord), lista.end()) << "the record window is not listed";
    // Marked urgent (ICCCM), which every manager may read; a manager that
    // keeps a state for it is asked for that too, as the toolkit asks.
    const auto sürgős = [&] {
        const std::vector<uint32_t> jelek = kapcsolat_->tulajdonság(rekord, "WM_HINTS");
        return !jelek.empty() && (jelek[0] & (1u << 8));
    };
    EXPECT_TRUE(várva(sürgős, kEgyPillanatMs))
        << "the record window does not ask for attention; its states "
        << ::testing::PrintToString(kapcsolat_->tulajdonság(rekord, "_NET_WM_STATE"));
    // Back at the game, the record window is on top with the keys.
    kapcsolat_->aktiválás(játék);
    EXPECT_TRUE(várva([&] { return kapcsolat_->aktív() == rekord && fókuszban(kijelző_, rekord); },
                      kEgyPillanatMs))
        << "active " << kapcsolat_->aktív() << " keys on " << kapcsolat_->fókusz() << " record window " << rekord;
    kimenet_.clear();
    ASSERT_TRUE(xdotool({QStringLiteral("type"), QStringLiteral("y")}));
    EXPECT_TRUE(kimenetben(QStringLiteral("gépelve y"), kEgyPillanatMs));
    EXPECT_TRUE(várva([&] { return !sürgős(); }, kEgyPillanatMs)) << "still urgent once the user is back";
}

// An Alt+Tab round from a game's dialog that ends on another program's
// window leaves the dialog over its game: KWin, raising the game as its
// round, gone through at a user's pace, passed over it, left the dialog
// under it, and the game looked playable while it was blocked until
// clicked.
TEST_P(Jatek_ablakai, AnAltTabRoundFromAGamesDialogToAnotherProgramLeavesTheDialogOverItsGame)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        GTEST_SKIP() << "xdotool is not installed";
    auto ablakok = indítás(másik_, {QStringLiteral("--masik")}, 1);
    ablakok.merge(indítás({QStringLiteral("--foablak"), QStringLiteral("--parbeszed"), QStringLiteral("--eszkoz")}, 4));
    ASSERT_EQ(ablakok.size(), 5u) << qPrintable(kimenet_.join(u'|'));
    const xcb_window_t más = ablakok[kMásik], játék = ablakok[kJáték], párbeszéd = ablakok[kPárbeszéd];
    ASSERT_TRUE(várva([&] { return kapcsolat_->aktív() == párbeszéd; }, testsupport::eseményHatárMs));
    ASSERT_TRUE(nyugalomban([&] { return kapcsolat_->aktív(); }, 500));
    ASSERT_TRUE(váltás(más, true)) << "Alt+Tab did not reach the other program's window";
    const auto rendben = [&] {
        const std::vector<uint32_t> r = kapcsolat_->rend();
        return kapcsolat_->aktív() == más && helye(r, párbeszéd) > helye(r, játék) && helye(r, más) > helye(r, párbeszéd);
    };
    EXPECT_TRUE(várva(rendben, kEgyPillanatMs) && nyugalomban([&] { return kapcsolat_->rend(); }, kKörVégeMs)
                && rendben())
        << "stacking " << ::testing::PrintToString(kapcsolat_->rend()) << " active " << kapcsolat_->aktív()
        << " game " << játék << " dialog " << párbeszéd << " other program " << más;
}

INSTANTIATE_TEST_SUITE_P(MindenKezelő, Jatek_ablakai, ::testing::ValuesIn(kezelők(false)),
                         [](const ::testing::TestParamInfo<Kezelő>& i) { return std::string(i.param.név); });

} // namespace ablakkezelő_próba

#else

TEST(Ablakkezelo, AGameOrItsDialogMinimisedThroughOpenboxStaysOrComesBack)
{
    GTEST_SKIP() << "built without X11";
}

#endif
