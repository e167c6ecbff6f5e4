/*
 * Computes the places of the game's controls from the two picture counts alone, without touching a
 * widget. The slots fix the common width, the pool boxes are fitted into it, and what lies below
 * follows from the height of the pool.
 */
#include "zendro/emlekezet/elrendezes.h"

#include <algorithm>

namespace zendro::emlékező {

namespace {

constexpr double kKöz = 60;
constexpr double kFeladatmagasság = 255;
constexpr double kHelyTop = 120;
constexpr double kHelyoldal = 1335;

} // namespace

Elrendezés elrendezés(int helyek, int választék)
{
    Elrendezés e;
    const int m = std::min(kSorszélesség, választék);
    e.W = (kKöz + kHelyoldal) * helyek + kKöz;

    for (int j = 0; j < helyek; ++j)
        e.helyek.push_back({kKöz + (kHelyoldal + kKöz) * j, kHelyTop, kHelyoldal, kHelyoldal});
    e.megoldás_keret = {kKöz, kFeladatmagasság, e.W, 1.5 * kHelyTop + kHelyoldal};
    e.feladat = {kKöz, 0, e.W, kFeladatmagasság};

    const double feladványtop = e.megoldás_keret.top + e.megoldás_keret.height;
    // Three slots give W = 4245; with six pictures to a row s is 4185 / 6 - 60 = 637.5, and the
    // last box ends 60 before W.
    e.s = (e.W - kKöz) / m - kKöz;
    for (int k = 0; k < választék; ++k) {
        const int oszlop = k % m;
        const int sor = k / m;
        e.választék.push_back({kKöz + oszlop * (e.s + kKöz), kHelyTop + sor * (e.s + kKöz), e.s, e.s});
    }
    const double utolsótop = e.választék.empty() ? kHelyTop : e.választék.back().top;
    e.feladvány_keret = {kKöz, feladványtop, e.W, utolsótop + e.s + kKöz};

    const double készszélesség = e.W / 2;
    const double készmagasság = készszélesség / 8;
    e.kész = {kKöz + e.W / 2 - készszélesség / 2, e.feladvány_keret.top + e.feladvány_keret.height + kKöz,
              készszélesség, készmagasság};
    e.súgó = {kKöz + e.W - készmagasság, e.kész.top, készmagasság, készmagasság};

    const double oldal = e.kész.top + e.kész.height - e.megoldás_keret.top;
    e.bemutató = {kKöz + e.W / 2 - oldal / 2, e.megoldás_keret.top, oldal, oldal};
    return e;
}

windows::Twips Elrendezés::bemutató_az_ablakban() const
{
    // Two slots and a pool of two give a side of about 3268 against W = 2850: the box becomes 2850
    // wide and starts at 60.
    const double oldal = std::min(bemutató.width, W);
    return {kKöz + W / 2 - oldal / 2, bemutató.top, oldal, oldal};
}

} // namespace zendro::emlékező
