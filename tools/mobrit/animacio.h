#pragma once

#include <vector>

// The frames of the card movements, as numbers: a flip narrows a card to its
// vertical centre line and widens it again, a found pair shrinks to its
// centre points. The window draws one frame per tick of its frame timer.
namespace mobrit::animáció {

inline constexpr int kártyaméret = 1335;     // twips, a card's width and height
inline constexpr int legkisebb_finomság = 3;
inline constexpr int legnagyobb_finomság = 30;

// The step of a flip for the fineness f: 1335 / f to the nearest whole
// number, halves to the even neighbour.
int lépésköz(int finomság);

// The widths of a narrowing: 1335, 1335 - d, ... while not below 0. The last
// need not be 0.
std::vector<int> szűkítés(int finomság);

// The widths of a widening: 0, d, 2d, ... while not above 1335, and then a
// last frame at 1335 when the steps stopped short of it.
std::vector<int> szélesítés(int finomság);

// The scales of a vanishing: from 1 down by 1 / (2f), by repeated
// subtraction, while not below 0.
std::vector<double> eltüntetés(int finomság);

} // namespace mobrit::animáció
