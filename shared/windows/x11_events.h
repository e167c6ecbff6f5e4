#pragma once

#include <array>
#include <cstdint>
#include <vector>

// The server's events, read once for all the keepers of the program's
// windows and handed to them in one stated order: some of them stop an
// event, and what a keeper after them, or the toolkit, would have made of
// it then never happens.
namespace windows {

// An event of the server's as the keepers read it. The numbers are the
// server's own: the names of the xcb headers apply to them.
struct X11Event {
    // The event's code, whether the server or another client sent it.
    uint8_t type = 0;
    // The window it is about: the one the keys came to or left, whose
    // property changed, a client message is addressed to, mapped or
    // unmapped; for the answer of a selection, the window that asked.
    uint32_t window = 0;
    // The keys coming or going: how (a grab's, or the ordinary way) and
    // where from or to.
    uint8_t mode = 0;
    uint8_t detail = 0;
    // A property changed: which, when, and whether it has a new value.
    uint32_t atom = 0;
    uint32_t time = 0;
    uint8_t state = 0;
    // A client message: its type, its format and its 32-bit items.
    uint32_t messageType = 0;
    uint8_t format = 0;
    std::array<uint32_t, 5> data32{};
};

// One that hears the server's events before the toolkit does.
class X11EventKeeper {
public:
    virtual ~X11EventKeeper() = default;
    // Whether the event stops here: neither the keepers after this one nor
    // the toolkit hear of it.
    virtual bool heard(const X11Event& event) = 0;

protected:
    X11EventKeeper() = default;
    X11EventKeeper(const X11EventKeeper&) = default;
    X11EventKeeper& operator=(const X11EventKeeper&) = default;
};

// The order the keepers hear an event in, first to last; of the keepers of
// one turn (a window's own, one per window), the one added last hears
// first. It is the order they heard the server in while each had a filter
// of its own with the toolkit (which asks the filter installed last first),
// now said in one place rather than left to the order of their making.
// - A window's own keepers (its family put back in order, it kept on every
//   desktop) stop nothing and hear every event: the family's order waits
//   for the manager's hold on the keys to end, which it hears of from the
//   very focus events the keepers after it stop (an Alt+Tab passing over a
//   window a modal one blocks).
// - The windows within reach stop the focus a manager passes over a
//   blocked window, in its Alt+Tab or as it shows the desktop, and the
//   offer of the keys that goes with it: the manager passing over is not
//   the user's doing, which the keepers after it judge.
// - The desktop left stops nothing; it notes the window of the program the
//   manager gave the keys to from the shown desktop, even one the toolkit
//   must not hand them on from late.
// - The user's choice comes last: it stops what the toolkit would answer
//   too late, after the user went on to another program's window.
// The toolkit hears whatever none of them stopped.
enum class X11EventTurn { OneWindow, WithinReach, DesktopLeft, UsersChoice };

// Hands an event to the keepers in their order until one stops it. A
// keeper may come or go while an event is being handed on: one removed is
// not handed it any more, one added hears the next event, not this one.
class X11Events {
public:
    void add(X11EventKeeper& keeper, X11EventTurn turn);
    void remove(X11EventKeeper& keeper);
    // Whether a keeper stopped the event.
    bool dispatch(const X11Event& event);

private:
    struct Entry {
        X11EventKeeper* keeper;
        X11EventTurn turn;
    };
    static void place(std::vector<Entry>& keepers, Entry entry);

    std::vector<Entry> keepers_;
    // Added while an event was being handed on, in the order they came.
    std::vector<Entry> addedMeanwhile_;
    int dispatching_ = 0;
};

#ifdef OZVEL_HAVE_XCB
// The program's one dispatcher, which the toolkit hands each of the
// server's events before it reads it itself: installed as the first keeper
// is added, with the application.
void hearTheServer(X11EventKeeper& keeper, X11EventTurn turn);
void stopHearingTheServer(X11EventKeeper& keeper);
#endif

} // namespace windows
