#pragma once

#include <QString>
#include <cstdint>
#include <functional>

// The rules of the text main window's decoration box, apart from any
// window: when the picture changes, when and how two letters of its name
// swap, and the sweeps of the drawing mode with their greys and patterns.
// The clock and the random source come from the caller.
namespace forgolin::dísz {

using Véletlen = std::function<double()>;  // [0, 1)

// To the nearest whole number, halves to the even one.
std::int32_t egészre(double x);

// The picture of the table to show next: 0 to `utolsó_képindex`; -1 when the
// table holds at most one picture (or none), which shows no picture.
int képindex(double véletlen, int utolsó_képindex);

// Two neighbouring letters of the name change places, the letters counted as
// the text class counts them (a digraph is one letter, never split). The
// pair is drawn from `véletlen`. A name of fewer than two letters has no
// pair and stays as it is.
QString betűcsere(const QString& név, double véletlen);

// The picture mode's clock and swap counter.
struct Képóra {
    double képváltás_ideje = 0;  // days, as the clock counts them
    std::int32_t csere_számláló = 0;

    struct Lépés {
        bool képváltás = false;
        bool csere = false;
    };
    // One tick: a new picture once the name has stayed 8.64 seconds for each
    // of its characters; a swap every 22nd tick when swapping is on, the
    // first one 122 ticks after a new picture.
    Lépés tick(double most, qsizetype névhossz, bool forgolinázás);
    // After a game or the graphic main window.
    void újrakezdés();
};

inline constexpr double kMásodperc = 1.0 / 86400.0;

// The drawing mode's sweeps.
struct Söprés {
    std::int32_t díszszélesség = 0;  // W, twips
    std::int32_t söprés_helye = 0;   // s, twips
    std::int16_t minta = 0;
    std::int16_t szürke = 0;
    double szürke_lépés = 128;

    // The state the window's load gives: the sweep starts one step before
    // the box's edge, in black, with a pattern drawn at random.
    void betöltés(double véletlen);
    // One step of a sweep for a box `szélesség` twips wide; at the end of a
    // sweep the next grey, and after a white sweep, one time in six, another
    // pattern of 0 to 8 (patterns 7 and 8 stay until a click). True when
    // the pattern was drawn anew, which starts the curve of pattern 8 again.
    bool tick(double szélesség, const Véletlen& véletlen);
    // A click on the box in drawing mode: another pattern, the sweep and the
    // grey where they were.
    void új_minta(double véletlen);
};

} // namespace forgolin::dísz
