#pragma once

#include "shared/windows/geometry.h"

#include <vector>

// Where the controls of "Emlékező" stand for a sequence of `helyek` slots
// and a pool of `választék` pictures, in twips as designed, before the
// window is scaled to the screen.
namespace zendro::emlékező {

// The pool's row width: the most slots a task can have.
inline constexpr int kSorszélesség = 6;

struct Elrendezés {
    double W = 0;   // the width of both frames
    double s = 0;   // the side of a pool box
    windows::Twips feladat;             // the instruction
    windows::Twips megoldás_keret;      // the frame of the slots
    std::vector<windows::Twips> helyek; // in their frame
    windows::Twips feladvány_keret;     // the frame of the pool
    std::vector<windows::Twips> választék; // in their frame
    windows::Twips kész;
    windows::Twips súgó;                // "?"
    // The display box as the frames' height and centre give it: for short
    // rows it is wider than the frames and reaches past the window's left
    // edge.
    windows::Twips bemutató;

    // The display box as the window shows it: no wider than the frames and
    // centred on them, so a picture and its name never leave the window.
    windows::Twips bemutató_az_ablakban() const;
};

Elrendezés elrendezés(int helyek, int választék);

} // namespace zendro::emlékező
