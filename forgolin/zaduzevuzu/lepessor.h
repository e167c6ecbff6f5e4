#pragma once

#include <QTimer>
#include <deque>
#include <functional>

namespace forgolin::zaduzevuzu {

// The steps of a turn one after the other on a timer, never in a loop that
// waits: an animation frame a tick, a wait a check each tick. A step returns
// true when it is over; the next one then runs in the same tick. Tests call
// `tick` themselves.
class Lépéssor {
public:
    using Lépés = std::function<bool()>;

    // 16 ms a frame: the animations look the same on every machine.
    static constexpr int kKépkocka = 16;

    Lépéssor();
    void hozzá(Lépés lépés);
    // A step that is over as soon as it has run.
    void azonnal(std::function<void()> tett);
    bool fut() const { return !sor_.empty(); }
    // Drops every step still to come, also from inside a running step.
    void leállítás();
    void tick();

    QTimer időzítő;

private:
    std::deque<Lépés> sor_;
    bool bent_ = false;
    bool törölve_ = false;
};

} // namespace forgolin::zaduzevuzu
