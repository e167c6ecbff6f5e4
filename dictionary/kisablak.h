#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <functional>

// The rules of the mini window that need no window: what a copied text is
// looked up as, where the window glides, which corner comes next and where
// a saved place is shown. Places and sizes are twips of the screen.
namespace szótár::kisablak {

// A copied text as the search box takes it: its first line with text in it,
// without surrounding blanks, in lower case, at most this long. A copy of a
// whole page costs no more than a word.
inline constexpr qsizetype kLeghosszabbKeresés = 64;
QString keresett_szöveg(const QString& vágólap);

// The longest beginning of a text of `hossz` characters that still finds a
// headword, when the whole text found none. `talál(n)` looks up the first n
// characters. A shorter beginning of a matching text always matches too, so
// halving the lengths finds it in a few look-ups; 0 when no beginning does.
qsizetype leghosszabb_talált_eleje(qsizetype hossz, const std::function<bool(qsizetype)>& talál);

// A glide runs through 101 places from the start to the end and then stands
// exactly at the end: place i of 0 to 101.
inline constexpr int kSiklásHelyek = 102;
QPointF siklás_helye(QPointF honnan, QPointF hová, int i);

// The next corner on F2, clockwise from the top-right one; from anywhere
// that is not exactly a corner, the top-right one.
QPointF következő_sarok(QPointF hely, QSizeF ablak, QSizeF képernyő);

// Where a saved place is shown: as it is while any part of the window lies
// on one of the screens, otherwise in the top-right corner of the screen.
QPointF látható_hely(QPointF mentett, QSizeF ablak, const QList<QRectF>& képernyők, QSizeF képernyő);

} // namespace szótár::kisablak
