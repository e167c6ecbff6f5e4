#pragma once

#include "forgolin/szovillam/szovillam.h"

#include <array>

// A clock that the tests move by hand: the three timers fire as window
// timers would, each at its interval after it was switched on, in the order
// they fall due.
class KeziÓra : public forgolin::Villámóra::Óra {
public:
    bool fut(forgolin::Villámóra::Időzítő i) const override { return t_[i].fut; }
    void indít(forgolin::Villámóra::Időzítő i, int ms) override { t_[i] = {true, ms, most_ + ms}; }
    void bekapcsol(forgolin::Villámóra::Időzítő i) override
    {
        if (!t_[i].fut)
            indít(i, i == forgolin::Villámóra::visszaszámláló ? forgolin::Villámóra::kSzámlálóköz
                                                             : forgolin::Villámóra::kKérdőjelkésés);
    }
    void leállít(forgolin::Villámóra::Időzítő i) override { t_[i].fut = false; }

    // Moves the clock on by `ms`, calling `tick` for every timer that falls
    // due on the way.
    template <class Tick>
    void előre(int ms, Tick tick)
    {
        const long long vég = most_ + ms;
        for (;;) {
            int első = -1;
            for (int i = 0; i < 3; ++i)
                if (t_[i].fut && t_[i].esedékes <= vég && (első < 0 || t_[i].esedékes < t_[első].esedékes))
                    első = i;
            if (első < 0)
                break;
            most_ = t_[első].esedékes;
            t_[első].esedékes += t_[első].köz;
            tick(forgolin::Villámóra::Időzítő(első));
        }
        most_ = vég;
    }
    long long most() const { return most_; }
    int köz(forgolin::Villámóra::Időzítő i) const { return t_[i].köz; }

private:
    struct Időzítő {
        bool fut = false;
        int köz = 0;
        long long esedékes = 0;
    };
    std::array<Időzítő, 3> t_{};
    long long most_ = 0;
};
