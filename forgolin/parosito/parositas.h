#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <array>
#include <optional>

namespace windows {
class FontMeasurer;
}

// The rules of "Mondatpárosító" without a window: the board, the judging
// of a finished line, the restart when a column is used up, and the one
// size of the five definitions.
namespace forgolin::parosito {

inline constexpr int kPárok = 5;

// The one line of `paros.ini`: "True" when every pair is checked at once.
// A line missing or not a truth value leaves the default, checking only
// when every box has its pair.
struct Beállítások {
    bool Option_ellenőr0 = false;
    void mezők(játékkészlet::Beállításmezők& m) { m.igaz_hamis(Option_ellenőr0); }
};

QString meghatározása(int kép);

// The record shown in each box of the two columns.
struct Tábla {
    std::array<int, kPárok> képek{};
    std::array<int, kPárok> meghatározások{};
};

// Five records with pairwise different definitions, so that no two
// definitions on a board read alike; each pair's definition and picture at
// places drawn among the free ones of their columns. None when the table
// has fewer than five different definitions.
std::optional<Tábla> tábla();

enum class Oszlop { kép, meghatározás };

// The first box that holds `p` strictly inside (a point on an edge is
// outside); -1 for none.
int célpont(const std::array<QRect, kPárok>& dobozok, QPoint p);

// What a finished line brings.
struct Lezárás {
    bool törlés = false;     // the line goes: no target, or a wrong pair checked at once
    bool jó = false;         // praise: the pair is right and closed
    bool hiba = false;       // the error sound: a wrong pair
    bool kész = false;       // the fifth right pair: the panel, then a new board
    bool újrakezdés = false; // a column used up: the error sound, the same board again
};

// One board in play: which boxes are still open and which pictures are
// joined rightly.
class Játszma {
public:
    explicit Játszma(const Tábla& t = {}) : tábla_(t) { újrakezdés(); }

    const Tábla& tábla() const { return tábla_; }
    bool nyitott(Oszlop o, int i) const;
    int megoldott() const;

    // A line from box `honnan` of column `o` released over box `cél` of the
    // other column (-1: none). `mindenkor`: every pair is checked at once,
    // a wrong line goes and its boxes stay open; otherwise every line stays
    // and closes both of its boxes, right or wrong.
    Lezárás vonal(Oszlop o, int honnan, int cél, bool mindenkor);
    // The same board from the start: every box open, nothing solved.
    void újrakezdés();

private:
    Tábla tábla_;
    std::array<bool, kPárok> kép_nyitott_{};
    std::array<bool, kPárok> meghatározás_nyitott_{};
    std::array<bool, kPárok> megoldva_{};
};

// The one size of the five definitions: the widest of them (a later one
// only when strictly wider, measured in `betű` at 8 points) grown from 8
// points to the first size at which it overflows 0.9 of a box (`szélesség`
// × `magasság` twips), that size itself. A text too long even at 8 points
// stays at 8.
int pontméret(windows::FontMeasurer& mérő, const QFont& betű, const std::array<QString, kPárok>& szövegek,
              double szélesség, double magasság);

} // namespace forgolin::parosito
