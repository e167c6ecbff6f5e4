#pragma once

#include "platform/picture/wmf_document.h"

#include <QPainterPath>
#include <QRectF>

namespace picture::wmf {

// The curve of an Arc, Chord, Pie or Ellipse record: its box, and where it
// starts and how far it goes round, in degrees of the ellipse's own
// parameter, counter-clockwise, as the painter's arcs take them. Empty for
// a box of no width or height.
struct ArcSpan {
    QRectF rect;
    double start = 0, sweep = 360;
    bool isEmpty() const { return rect.width() <= 0 || rect.height() <= 0; }
    // Piece `k` of `n` equal pieces of the curve.
    QPainterPath piece(int k, int n) const;
};

ArcSpan arcOf(const Record& r);

} // namespace picture::wmf
