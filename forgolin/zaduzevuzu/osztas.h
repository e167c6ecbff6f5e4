#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace windows {
class FontMeasurer;
}

// The deal of "Zaduzevuzu" without a window: which pictures make the pairs,
// where their cards lie on the 6 x 6 board, what a card says, and the one
// font size of the card texts.
namespace forgolin::zaduzevuzu {

inline constexpr int kHelyek = 36;
inline constexpr int kSorhossz = 6;

// Place i of the board: row i div 6, column i mod 6.
inline int sora(int hely) { return hely / kSorhossz; }
inline int oszlopa(int hely) { return hely % kSorhossz; }

// Hungarian letters as the text class counts them (cs, dzs, ... one each),
// for English names as well; a hyphen is a letter.
int betűszám_magyarul(const QString& szöveg);

// The text a card of picture `kép` shows: the syllabified name, the name, or
// the English name; empty for an index outside the table.
QString kártyaszöveg(int kép, bool magyar, bool szótagolva);

// The draw "the whole number nearest to r × n, halves to even, again until
// `szabad` says yes", taken as one choice among the numbers that pass: 0 and
// n get half the weight of the others, as the rounding gives them. `r` in
// [0, 1); none when no number from 0 to n passes.
std::optional<int> kerekített_húzás(double r, int n, const std::function<bool(int)>& szabad);

struct Pár {
    int kép = -1;
    QString szöveg;
    // The picture card's place, and its partner's.
    int képhely = -1;
    int párhely = -1;
};

struct Osztáskérés {
    int párok = 17;
    int betűhatár = 12;
    bool magyar = true;
    bool szótagolva = false;
    // Whether a card text is narrower than a card; the picture's file loads.
    std::function<bool(const QString&)> elfér;
    std::function<bool(int kép)> betölthető;
};

// Draws up to `párok` pairs (never more than the board holds) of distinct
// card texts that pass every test, each card on a free place. Fewer when
// fewer pictures pass; the caller decides whether that is a game.
std::vector<Pár> osztás(const Osztáskérés& kérés);

// The size of every card text: the largest size from 8 points up at which
// the widest text fits 0.9 of the card width (7 when not even 8 does), and
// never so large that a text stands taller than its card.
int kártyabetűméret(windows::FontMeasurer& mérő, const QFont& betű, const QStringList& szövegek,
                    double kártyaszélesség, double kártyamagasság);

} // namespace forgolin::zaduzevuzu
