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

// The pace of the decoration's ticks. Its counts (a swap every 22nd tick,
// the first 122 ticks after a new picture, the sweeps' steps) were made for
// a millisecond timer that the system it was drawn on ran at 64 ticks a
// second; at a true millisecond the name's letters swap many times a second
// and no child reads the word. So the ticks come at that rate, whatever the
// timer's own.
struct Ütem {
    static constexpr double kTickIdő = 1000.0 / 64.0;  // ms
    // More ticks due at once than this mean the window was held up (a
    // modal window, a slow machine): one tick then, and the count starts
    // again, so the letters never race to catch up.
    static constexpr int kLegtöbbEgyszerre = 4;

    // The ticks due at `most` (milliseconds on a steady clock) since the
    // last call; the first call only starts the count.
    int esedékes(double most);
    void újrakezdés() { elindult = false; }

    bool elindult = false;
    double utolsó = 0;
};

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
