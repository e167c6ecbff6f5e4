#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <cstdint>

namespace forgolin {

// The wait window: loaded by `wait`, never shown, unloaded when the wait
// ends. A game pauses with it while window events go on.
class frmwait : public QWidget {
public:
    frmwait();

    QTimer waittimer;
    bool ticked = false;
    bool done = false;

    // Lets events run until the second tick of a timer of `interval`
    // milliseconds. An interval above 65535 is lowered to 65535, in the
    // caller's variable too; one below 1 is taken as 1. Ends early when
    // `ablak` (the game that waits) closes or goes away. Always true.
    bool wait(std::int32_t& interval, QWidget* ablak = nullptr);

    void waittimer_Timer();

    // The longest interval the timer takes.
    static constexpr std::int32_t kLeghosszabb = 65535;
};

// Loads the wait window, waits and unloads it.
bool wait(std::int32_t& interval, QWidget* ablak = nullptr);

} // namespace forgolin
