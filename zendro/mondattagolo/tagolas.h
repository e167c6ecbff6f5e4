#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <QStringList>
#include <optional>

// The rules of "Mondat-tagoló", without a window: which picture's true
// statement makes a task, the letters it is written with, what a drag or
// the space bar does to the blank before a letter, and when the split
// sentence is right.
namespace zendro::mondattagoló {

// The one line of `tagol.ini`: the longest sentence in words, punctuation
// marks not counted.
struct Beállítások {
    static constexpr int kAlja = 5;
    static constexpr int kTeteje = 15;
    int szavakszáma = 10;
    void mezők(játékkészlet::Beállításmezők& m) { m.szám(szavakszáma, kAlja, kTeteje); }
};

// A sentence as the game compares it: trimmed, each run of blanks cut to
// one, as its letters are shown.
QString rendezett(const QString& mondat);

// A picture gives a task when its true statement has at most the set
// number of words and at least one blank between them: a sentence of one
// word needs no blank, and "Kész" only answers while one stands, so such a
// task could never be solved.
bool feladatkép(int kép, const Beállítások& b);
std::optional<int> kép_sorsolás(const Beállítások& b);

// The sentence's letters in order, without its blanks: the Hungarian
// letters of each token of the sentence ("ty" and "ssz" one letter each,
// a mark a letter of its own).
QStringList betűk(const QString& mondat);

// The split sentence: the captions of the letter labels joined, each with
// the blank the child put before it.
inline QString tagolt(const QStringList& feliratok) { return feliratok.join(QString()); }

// Right when the split sentence reads exactly as the stored one.
inline bool helyes(const QString& tagolt_mondat, const QString& tárolt) { return tagolt_mondat == rendezett(tárolt); }

// What moving the mouse over letter `betű` does, the left button held (and
// no other), at `x` inside the letter, having gone down at `lenyomás_x`:
// further right than a fifth of the first letter's width puts a blank
// before the letter, further left takes it away. Never before the first
// letter. Positions and widths in one unit.
enum class Változás { semmi, beszúrás, törlés };
Változás húzás(int betű, bool csak_bal_gomb, double x, double lenyomás_x, double első_szélesség,
               bool szóközzel);

} // namespace zendro::mondattagoló
