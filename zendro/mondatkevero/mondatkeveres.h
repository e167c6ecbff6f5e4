#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The rules of "Mondatkeverő", without a window: which picture's true
// statement makes a task, where the words are scattered, how an arrangement
// reads, how it is judged, and where the words go on "Rendez" and under the
// mouse and the keys. Places are in the mixing area's own units.
namespace zendro::mondatkeverő {

// A picture can make a task when its true statement is not empty and has at
// most `szóhatár` words without their marks.
bool feladatkép(int kép, int szóhatár);

// The next task's picture: one that can make a task and is not the previous
// one (-1 before the first task); none when no other picture fits.
std::optional<int> képválasztás(int előző, int szóhatár);

// A word's caption: one blank on either side.
inline QString felirat(const QString& szó) { return QLatin1Char(' ') + szó + QLatin1Char(' '); }

// Places for the words of `méretek` (in word order) in an area of
// `terület`, none overlapping an earlier one where the area leaves room:
// each drawn at random a bounded number of times, then the first free place
// row by row from the top; a word with no free place left at all is put at
// random, over the others, rather than left out.
std::vector<QPoint> szórás(const std::vector<QSize>& méretek, const QSize& terület);

// The arrangement as it reads from left to right: the captions ordered by
// their left edges, each without its outer blanks, one blank between them.
// Only the left edges count, not the heights.
QString kirakott_mondat(const std::vector<int>& balszélek, const QStringList& feliratok);

enum class Ítélet { helyes, kérdés, hibás };
// Exact equality is right. Another order is put to the adult only when both
// texts end in "." and start with a character that upper-casing leaves as it
// is; anything else is wrong, so "!" and "?" sentences are never asked about.
Ítélet ellenőrzés(const QString& feladat, const QString& kirakott);

// The words' places on "Rendez": one row in their present left-to-right
// order, the leftmost at 0 and at its own height, each next one at the
// previous left + width − `szóköz` (the captions' blanks then stand one
// blank apart). Index i is the place of word i.
std::vector<QPoint> rendezés(const std::vector<QRect>& szavak, int szóköz);

// The word after `kijelölt` from left to right, the leftmost again after
// the rightmost, the leftmost when none is selected (-1).
int következő_kijelölés(const std::vector<int>& balszélek, int kijelölt);

// A drag on one axis: the new edge, or none when it would reach 0 or the far
// side (`terület` − `méret`), which the drag never touches.
std::optional<int> húzott_él(int új, int terület, int méret);

// An arrow key on one axis: `lépés` towards the near (negative) or far
// side, stopping at 0 and at `terület` − `méret`.
int léptetett_él(int él, int lépés, int terület, int méret);

} // namespace zendro::mondatkeverő
