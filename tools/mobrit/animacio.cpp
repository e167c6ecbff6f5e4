/*
 * Turns a fineness into frame sequences: widths for the two halves of a flip, scales for a
 * vanishing. The fineness is clamped first, so the steps stay positive and the loops end.
 */
#include "tools/mobrit/animacio.h"

#include <algorithm>
#include <cmath>

namespace mobrit::animáció {

namespace {

int korlátozva(int f) { return std::clamp(f, legkisebb_finomság, legnagyobb_finomság); }

} // namespace

int lépésköz(int finomság)
{
    // At fineness 30, 44.5 rounds to 44, so a narrowing ends at 1335 - 30 × 44 = 15, not 0.
    return static_cast<int>(std::nearbyint(double(kártyaméret) / korlátozva(finomság)));
}

std::vector<int> szűkítés(int finomság)
{
    const int d = lépésköz(finomság);
    std::vector<int> szélességek;
    for (int w = kártyaméret; w >= 0; w -= d)
        szélességek.push_back(w);
    return szélességek;
}

std::vector<int> szélesítés(int finomság)
{
    const int d = lépésköz(finomság);
    std::vector<int> szélességek;
    for (int w = 0; w <= kártyaméret; w += d)
        szélességek.push_back(w);
    if (szélességek.back() != kártyaméret)
        szélességek.push_back(kártyaméret);
    return szélességek;
}

std::vector<double> eltüntetés(int finomság)
{
    const double lépés = 1.0 / (2.0 * korlátozva(finomság));
    std::vector<double> arányok;
    for (double t = 1; t >= 0; t -= lépés)
        arányok.push_back(t);
    return arányok;
}

} // namespace mobrit::animáció
