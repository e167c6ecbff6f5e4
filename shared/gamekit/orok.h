#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <initializer_list>
#include <vector>

// Timers and window life across the games. Two rules for building a game:
// - A timer that is switched on "unless it is running" goes through
//   `bekapcsolás`: QTimer::start restarts a running timer and so puts its
//   next tick off.
// - What a window does "when activated" runs when it is shown (its
//   showEvent), as the second collection's picture message fits its caption
//   there. Coming back from the help browser activates a window too, so such
//   a handler must do no harm when it runs again over the same task.
namespace játékkészlet {

// Switches the timer on unless it is running; a running timer keeps its
// rhythm.
inline void bekapcsolás(QTimer& időzítő)
{
    if (!időzítő.isActive())
        időzítő.start();
}

// Stops a game's running timers for as long as it lives, around a modal
// window the game opens, and starts again those it stopped, if their window
// is still there. Only for the games that want it: some keep their timers
// running under a message on purpose.
class Időzítőszünet {
public:
    Időzítőszünet(std::initializer_list<QTimer*> időzítők)
    {
        for (QTimer* t : időzítők)
            if (t && t->isActive()) {
                t->stop();
                megállítva_.emplace_back(t);
            }
    }
    ~Időzítőszünet()
    {
        for (const QPointer<QTimer>& t : megállítva_)
            if (t)
                t->start();
    }
    Időzítőszünet(const Időzítőszünet&) = delete;
    Időzítőszünet& operator=(const Időzítőszünet&) = delete;

private:
    std::vector<QPointer<QTimer>> megállítva_;
};

// Watches the window a handler runs for across waits and modal windows:
// once the window has closed or gone, the handler must end at once.
class Ablakőr {
public:
    explicit Ablakőr(QWidget* ablak) : ablak_(ablak), látszott_(ablak && ablak->isVisible()) {}
    // The window is still there and, if it was shown, still shown.
    bool él() const { return ablak_ && (!látszott_ || ablak_->isVisible()); }
    explicit operator bool() const { return él(); }

private:
    QPointer<QWidget> ablak_;
    bool látszott_;
};

} // namespace játékkészlet
