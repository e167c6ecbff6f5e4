#include "forgolin/zaduzevuzu/lepessor.h"

namespace forgolin::zaduzevuzu {

Lépéssor::Lépéssor()
{
    időzítő.setInterval(kKépkocka);
    időzítő.setTimerType(Qt::PreciseTimer);
    QObject::connect(&időzítő, &QTimer::timeout, [this] { tick(); });
}

void Lépéssor::hozzá(Lépés lépés)
{
    sor_.push_back(std::move(lépés));
    if (!időzítő.isActive())
        időzítő.start();
}

void Lépéssor::azonnal(std::function<void()> tett)
{
    hozzá([tett = std::move(tett)] {
        tett();
        return true;
    });
}

void Lépéssor::leállítás()
{
    sor_.clear();
    törölve_ = bent_;
    időzítő.stop();
}

void Lépéssor::tick()
{
    // A step that opens a modal window lets the timer tick inside it.
    if (bent_)
        return;
    bent_ = true;
    while (!sor_.empty()) {
        // A copy: the step may clear the queue while it runs.
        const Lépés lépés = sor_.front();
        const bool kész = lépés();
        if (törölve_) {
            törölve_ = false;
            continue;
        }
        if (!kész)
            break;
        sor_.pop_front();
    }
    bent_ = false;
    if (sor_.empty())
        időzítő.stop();
}

} // namespace forgolin::zaduzevuzu
