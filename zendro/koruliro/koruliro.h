#pragma once

#include <QString>
#include <optional>
#include <vector>

// The rules of "Körülíró" without a window: where the pictures stand round
// the centre, and which pictures and words make a task.
namespace zendro::körülíró {

// The centre box and the size of a choice box, in twips.
struct Méretek {
    double bal = 0;
    double tető = 0;
    double szélesség = 0;
    double magasság = 0;
    double kép_szélesség = 0;
    double kép_magasság = 0;
};

struct Hely {
    double bal = 0;
    double tető = 0;
    bool operator==(const Hely&) const = default;
};

// The gap between the pictures and the centre: a fixed 120 twips, which
// scaling leaves alone.
inline constexpr double kHézag = 120;

// The places of `n` choice boxes (2 to 6) round the centre: with two or
// three the side pictures are centred on the centre's height, with four
// they sit at 0.6 of it with two above, with five and six they stand two
// high beside the centre with one or two above it. Empty for another `n`.
std::vector<Hely> helyek(int n, const Méretek& m);

struct Feladat {
    int válasz = -1;        // the described picture
    int válasz_helye = 0;   // its box
    std::vector<int> képek; // the picture of every box
    QString szavak;         // the words shown
};

// A task of `n` boxes and at most `v` words: a picture with related words
// in a random box, and pictures of other categories in the rest (the same
// one may come twice). None when the set has no picture with words, or none
// of another category.
std::optional<Feladat> feladat(int n, int v);

// `v` distinct related words of a picture in random order, joined by ", ",
// or all of them when it has fewer; empty entries of the list never show.
QString szavak(int kép, int v);

} // namespace zendro::körülíró
