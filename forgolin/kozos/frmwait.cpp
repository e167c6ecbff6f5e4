#include "forgolin/kozos/frmwait.h"

#include "platform/form.h"
#include "shared/windows/single_window.h"

#include <algorithm>

namespace forgolin {

namespace {
// How long one turn of the event loop lasts before the flags are looked at
// again: short enough that the end of the wait is not noticeably late.
constexpr int kSzelet_ms = 10;
} // namespace

frmwait::frmwait() : waittimer(this)
{
    connect(&waittimer, &QTimer::timeout, this, &frmwait::waittimer_Timer);
}

void frmwait::waittimer_Timer()
{
    if (ticked) {
        done = true;
        // Nothing ticks after the end, however late the loop notices it.
        waittimer.stop();
    }
    ticked = true;
}

bool frmwait::wait(std::int32_t& interval, QWidget* ablak)
{
    if (interval > kLeghosszabb)
        interval = kLeghosszabb;
    waittimer.stop();
    ticked = false;
    done = false;
    // A timer of 0 would tick at every turn of the loop; the callers never
    // ask for it, and 1 ms keeps the two-tick rule.
    waittimer.start(std::max(interval, std::int32_t{1}));
    // The game that waits may close meanwhile (its close box, the program
    // ending): then the wait ends at once and nothing of it runs on.
    const bool figyel = ablak != nullptr;
    QPointer<QWidget> őrzött(ablak);
    QPointer<frmwait> én(this);
    while (én && !done) {
        if (figyel && (!őrzött || !őrzött->isVisible()))
            break;
        form::wait_ms(std::min(kSzelet_ms, std::max(interval, std::int32_t{1})),
                      figyel ? őrzött.data() : nullptr);
    }
    if (én)
        waittimer.stop();
    return true;
}

bool wait(std::int32_t& interval, QWidget* ablak)
{
    QPointer<frmwait> w = &windows::window<frmwait>();
    w->wait(interval, ablak);
    if (w && windows::isLoaded<frmwait>() && &windows::window<frmwait>() == w)
        windows::unload<frmwait>();
    return true;
}

} // namespace forgolin
