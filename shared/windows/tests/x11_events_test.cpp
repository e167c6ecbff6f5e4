#include "shared/windows/x11_events.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace x11_events_test {

using windows::X11Event;
using windows::X11EventKeeper;
using windows::X11Events;
using windows::X11EventTurn;

// A keeper that writes its name into the log as it hears an event, and
// stops the event where told to; `once` runs as it hears the next one. Like
// the program's keepers it leaves the dispatcher it was given as it goes.
class LoggingKeeper : public X11EventKeeper {
public:
    LoggingKeeper(std::string name, std::vector<std::string>& log, bool stops = false)
        : name_(std::move(name)), log_(log), stops_(stops)
    {
    }
    ~LoggingKeeper() override
    {
        if (leaves)
            leaves->remove(*this);
    }
    LoggingKeeper(const LoggingKeeper&) = delete;
    LoggingKeeper& operator=(const LoggingKeeper&) = delete;

    bool heard(const X11Event& event) override
    {
        log_.push_back(name_ + ":" + std::to_string(event.type));
        if (once)
            std::exchange(once, nullptr)();
        return stops_;
    }

    std::function<void()> once;
    X11Events* leaves = nullptr;

private:
    std::string name_;
    std::vector<std::string>& log_;
    bool stops_;
};

X11Event eventOfType(uint8_t type)
{
    X11Event e;
    e.type = type;
    return e;
}

TEST(X11Events, KeepersHearInTheirTurnsTheLatestOfATurnFirst)
{
    std::vector<std::string> log;
    LoggingKeeper users("users", log), desktop("desktop", log), reach("reach", log);
    LoggingKeeper backdrop("backdrop", log), family("family", log), game("game", log);
    X11Events events;
    // Added as the program adds them: the whole program's keepers first,
    // a window's own as its windows are made.
    events.add(users, X11EventTurn::UsersChoice);
    events.add(desktop, X11EventTurn::DesktopLeft);
    events.add(reach, X11EventTurn::WithinReach);
    events.add(backdrop, X11EventTurn::OneWindow);
    events.add(family, X11EventTurn::OneWindow);
    events.add(game, X11EventTurn::OneWindow);

    EXPECT_FALSE(events.dispatch(eventOfType(9)));
    EXPECT_EQ(log, (std::vector<std::string>{"game:9", "family:9", "backdrop:9", "reach:9", "desktop:9", "users:9"}));

    // The turn decides, not the order of adding.
    log.clear();
    X11Events late;
    late.add(reach, X11EventTurn::WithinReach);
    late.add(users, X11EventTurn::UsersChoice);
    late.add(family, X11EventTurn::OneWindow);
    late.add(desktop, X11EventTurn::DesktopLeft);
    late.dispatch(eventOfType(28));
    EXPECT_EQ(log, (std::vector<std::string>{"family:28", "reach:28", "desktop:28", "users:28"}));
}

TEST(X11Events, AKeeperThatStopsAnEventKeepsItFromTheOnesAfter)
{
    std::vector<std::string> log;
    LoggingKeeper family("family", log), reach("reach", log, true), users("users", log);
    X11Events events;
    events.add(users, X11EventTurn::UsersChoice);
    events.add(reach, X11EventTurn::WithinReach);
    events.add(family, X11EventTurn::OneWindow);

    EXPECT_TRUE(events.dispatch(eventOfType(9)));
    EXPECT_EQ(log, (std::vector<std::string>{"family:9", "reach:9"}));

    // Gone, it stops nothing more.
    log.clear();
    events.remove(reach);
    EXPECT_FALSE(events.dispatch(eventOfType(10)));
    EXPECT_EQ(log, (std::vector<std::string>{"family:10", "users:10"}));
}

TEST(X11Events, KeepersComingAndGoingWhileAnEventIsHandedOn)
{
    std::vector<std::string> log;
    X11Events events;
    LoggingKeeper first("first", log), self("self", log), last("last", log);
    auto doomed = std::make_unique<LoggingKeeper>("doomed", log);
    doomed->leaves = &events;
    events.add(last, X11EventTurn::UsersChoice);
    events.add(*doomed, X11EventTurn::DesktopLeft);
    events.add(self, X11EventTurn::WithinReach);
    events.add(first, X11EventTurn::OneWindow);

    // The first keeper's hearing ends a keeper after it, which leaves the
    // dispatcher as it goes; one leaves as it hears; one comes.
    LoggingKeeper newcomer("newcomer", log);
    first.once = [&] {
        doomed.reset();
        events.add(newcomer, X11EventTurn::OneWindow);
    };
    self.once = [&] { events.remove(self); };
    EXPECT_FALSE(events.dispatch(eventOfType(9)));
    EXPECT_EQ(log, (std::vector<std::string>{"first:9", "self:9", "last:9"}));

    log.clear();
    events.dispatch(eventOfType(10));
    EXPECT_EQ(log, (std::vector<std::string>{"newcomer:10", "first:10", "last:10"}));

    // One that came and went within the same event is never heard of.
    log.clear();
    LoggingKeeper passing("passing", log);
    first.once = [&] {
        events.add(passing, X11EventTurn::OneWindow);
        events.remove(passing);
    };
    events.dispatch(eventOfType(11));
    events.dispatch(eventOfType(12));
    EXPECT_EQ(log, (std::vector<std::string>{"newcomer:11", "first:11", "last:11", "newcomer:12", "first:12", "last:12"}));
}

} // namespace x11_events_test
