#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>

// Where a note may stand and how large it may be, all in twips.
namespace vevad {

// The screens' areas; the primary screen's size as the window layer knows
// it (which tests fix).
QList<QRectF> képernyők();

// A stored place is used only when the whole note lies on one screen;
// a note with any edge off every screen could not be reached.
bool egészen_képernyőn(const QRectF& cetli, const QList<QRectF>& képernyők);

// The random place: the note's own height from the top plus a random share
// of what is left when three notes' heights are taken from the screen, and
// the same across. A note too large for that is kept on the screen.
QPointF véletlen_hely(QSizeF cetli, QSizeF képernyő, double r_fent, double r_bal);

// A size from a file, between the note's smallest size and the screen.
QSizeF korlátozott_méret(QSizeF méret, QSizeF legkisebb, QSizeF képernyő);

} // namespace vevad
