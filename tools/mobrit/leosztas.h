#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// Choosing the pictures of a board and laying the pairs on it. A picture can
// be dealt when its description has a JPEG twin of the same base name and a
// word that fits a card; each word goes on the board once.
namespace mobrit {

inline constexpr int kártyaszám = 36;
inline constexpr int legkevesebb_pár = 2;
inline constexpr double kártyaszélesség = 1335;   // twips

// The picture's word: line `nyelvkód` (2 Hungarian, 4 English) of its
// description, exactly as it stands; nullopt when the file cannot be read
// or has fewer lines.
std::optional<QString> képnévnyelv(const QString& leírásútvonal, int nyelvkód);

// What the panel decides of a deal at the moment it is made.
struct Leosztási_szabály {
    int nyelvkód = 2;
    int betűszám = 12;     // the longest word, in characters
    int párszám = 13;      // the pairs wanted
    // The width of a word in the card font at the current size, in twips.
    std::function<double(const QString&)> szélesség;
};

// One card as dealt: the base name of its picture ("" for an empty cell) and
// whether it is the picture card of its pair rather than the partner.
struct Lap {
    QString tag;
    bool képoldal = false;
};

struct Leosztás {
    std::array<Lap, kártyaszám> lapok;
    int párok = 0;
    int képfájlszám = 0;   // the description files the one listing held
};

// The base names of a listing's pictures whose word qualifies, with their
// words: the JPEG twin is there, the line of the language is there, not
// empty, not longer than the limit and narrower than a card. Whether the
// JPEG really loads is left to the draw, which opens only what it deals.
struct Jelölt {
    QString név;
    QString szó;
};
std::vector<Jelölt> jelöltek(const QString& képmappa, const QStringList& leírások,
                             const Leosztási_szabály& szabály);

// A cell for a card: the nearest whole number to r × 35 (halves to even),
// so that the two end cells come half as often as the rest, taken among the
// free cells only, as drawing again until a free one comes up would. -1 when
// no cell is free. `r` is a uniform number in [0, 1).
int szabad_hely(const std::array<bool, kártyaszám>& foglalt, double r);

// Deals a board from the picture folder, listed once: as many pairs as
// wanted, or as many as there are distinct qualifying words when fewer, each
// drawn uniformly among the pictures still left. Draws come from
// `rnd::next`.
Leosztás leosztás(const QString& képmappa, const Leosztási_szabály& szabály);

// Whether a picture file loads as a picture, by its content.
bool betölthető_kép(const QString& útvonal);

} // namespace mobrit
