/*
 * Hands each X server event to a list of keepers sorted by turn, and reports whether one of them
 * stopped it. With xcb, a native event filter turns the raw event into a plain X11Event, passes it
 * to the one shared dispatcher and returns the answer to Qt, which skips an event answered with
 * true. The list holds bare pointers, so a keeper has to be removed before it is destroyed.
 */
#include "shared/windows/x11_events.h"

#include <algorithm>

#ifdef OZVEL_HAVE_XCB
#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <cstring>
#include <xcb/xcb.h>
#endif

namespace windows {

// Inserts before the first entry of the same or a later turn, which keeps the list sorted with the
// newest of a turn first: among turns 0, 1, 1, 3 a new 1 goes in at index 1.
void X11Events::place(std::vector<Entry>& keepers, Entry entry)
{
    const auto at = std::find_if(keepers.begin(), keepers.end(),
                                 [&entry](const Entry& e) { return e.turn >= entry.turn; });
    keepers.insert(at, entry);
}

void X11Events::add(X11EventKeeper& keeper, X11EventTurn turn)
{
    // A keeper has one live entry at most; adding it again moves it.
    remove(keeper);
    // Inserting now would shift the entries under the index dispatch is walking with.
    if (dispatching_ > 0)
        addedMeanwhile_.push_back({&keeper, turn});
    else
        place(keepers_, {&keeper, turn});
}

void X11Events::remove(X11EventKeeper& keeper)
{
    // While an event is being handed on, the list keeps its places: only
    // the keeper is let go of.
    for (std::vector<Entry>* list : {&keepers_, &addedMeanwhile_})
        for (Entry& e : *list)
            if (e.keeper == &keeper)
                e.keeper = nullptr;
    if (dispatching_ == 0)
        std::erase_if(keepers_, [](const Entry& e) { return !e.keeper; });
}

bool X11Events::dispatch(const X11Event& event)
{
    // A count rather than a flag, since a keeper may set off another dispatch from within heard;
    // the clean-up waits for the outermost one.
    ++dispatching_;
    bool stopped = false;
    for (std::size_t i = 0; i < keepers_.size() && !stopped; ++i)
        if (X11EventKeeper* keeper = keepers_[i].keeper)
            stopped = keeper->heard(event);
    if (--dispatching_ == 0) {
        std::erase_if(keepers_, [](const Entry& e) { return !e.keeper; });
        std::vector<Entry> added;
        added.swap(addedMeanwhile_);
        for (const Entry& e : added)
            if (e.keeper)
                place(keepers_, e);
    }
    return stopped;
}

#ifdef OZVEL_HAVE_XCB
namespace {

X11Event decoded(const xcb_generic_event_t& e)
{
    X11Event d;
    // The top bit marks an event sent by a client: a sent client message arrives as 161, and 161 &
    // 0x7f gives 33, its plain code.
    d.type = e.response_type & 0x7f;
    switch (d.type) {
    case XCB_FOCUS_IN:
    case XCB_FOCUS_OUT: {
        const auto& f = reinterpret_cast<const xcb_focus_in_event_t&>(e);
        d.window = f.event;
        d.mode = f.mode;
        d.detail = f.detail;
        break;
    }
    case XCB_PROPERTY_NOTIFY: {
        const auto& p = reinterpret_cast<const xcb_property_notify_event_t&>(e);
        d.window = p.window;
        d.atom = p.atom;
        d.time = p.time;
        d.state = p.state;
        break;
    }
    case XCB_CLIENT_MESSAGE: {
        const auto& m = reinterpret_cast<const xcb_client_message_event_t&>(e);
        d.window = m.window;
        d.messageType = m.type;
        d.format = m.format;
        // All 20 bytes are copied whatever the format, so the items are true 32-bit numbers only
        // when format is 32.
        std::memcpy(d.data32.data(), m.data.data32, sizeof m.data.data32);
        break;
    }
    case XCB_MAP_NOTIFY:
        d.window = reinterpret_cast<const xcb_map_notify_event_t&>(e).window;
        break;
    case XCB_UNMAP_NOTIFY:
        d.window = reinterpret_cast<const xcb_unmap_notify_event_t&>(e).window;
        break;
    case XCB_SELECTION_NOTIFY:
        d.window = reinterpret_cast<const xcb_selection_notify_event_t&>(e).requestor;
        break;
    default:
        break;
    }
    return d;
}

X11Events& keepersOfTheServersEvents()
{
    // Never destroyed: the whole program's keepers, children of the
    // application, leave it as the application goes.
    static auto* events = new X11Events;
    return *events;
}

// The one filter the toolkit asks about each of the server's events.
class ServerEventsFilter : public QObject, public QAbstractNativeEventFilter {
public:
    explicit ServerEventsFilter(QObject* parent) : QObject(parent)
    {
        QCoreApplication::instance()->installNativeEventFilter(this);
    }
    ~ServerEventsFilter() override
    {
        // The application deletes its children in the last part of its own destruction, when
        // instance() is already null.
        if (QCoreApplication::instance())
            QCoreApplication::instance()->removeNativeEventFilter(this);
    }
    ServerEventsFilter(const ServerEventsFilter&) = delete;
    ServerEventsFilter& operator=(const ServerEventsFilter&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        return keepersOfTheServersEvents().dispatch(decoded(*static_cast<const xcb_generic_event_t*>(message)));
    }
};

} // namespace

void hearTheServer(X11EventKeeper& keeper, X11EventTurn turn)
{
    // Turns null when the application deletes the filter, so a later application gets a new one.
    // With no application yet the keeper is still listed, and the filter waits for a later call.
    static QPointer<ServerEventsFilter> filter;
    if (!filter && QCoreApplication::instance())
        filter = new ServerEventsFilter(QCoreApplication::instance());
    keepersOfTheServersEvents().add(keeper, turn);
}

void stopHearingTheServer(X11EventKeeper& keeper) { keepersOfTheServersEvents().remove(keeper); }
#endif

} // namespace windows
