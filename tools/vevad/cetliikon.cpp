/*
 * Paints the note picture from fractions of the asked size, so that one routine serves small and
 * large pictures alike. The parts go on back to front: sheet, folded corner, writing, pin, each
 * covering what lies under it. The icon holds the picture painted anew at five sizes instead of
 * one picture scaled.
 */
#include "tools/vevad/cetliikon.h"

#include <QPainter>
#include <QPainterPath>

namespace vevad {

QPixmap cetlikép(int szélesség, int magasság)
{
    // A size of zero or less becomes one pixel, since a null pixmap cannot be painted on.
    QPixmap kép(std::max(1, szélesség), std::max(1, magasság));
    kép.fill(Qt::transparent);
    QPainter p(&kép);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = kép.width();
    const double h = kép.height();
    // Taken from the shorter side: at 48 by 32 the fold is 9.6 pixels both ways, so its two legs
    // stay equal in any shape.
    const double hajtás = std::min(w, h) * 0.3;

    // The sheet with its bottom-right corner folded up.
    QPainterPath lap;
    lap.moveTo(w * 0.08, h * 0.12);
    lap.lineTo(w * 0.92, h * 0.12);
    lap.lineTo(w * 0.92, h * 0.92 - hajtás);
    lap.lineTo(w * 0.92 - hajtás, h * 0.92);
    lap.lineTo(w * 0.08, h * 0.92);
    lap.closeSubpath();
    p.setPen(QPen(QColor(128, 128, 0), std::max(1.0, w / 32)));
    p.setBrush(QColor(255, 235, 60));
    p.drawPath(lap);
    QPainterPath sarok;
    sarok.moveTo(w * 0.92, h * 0.92 - hajtás);
    sarok.lineTo(w * 0.92 - hajtás, h * 0.92 - hajtás);
    sarok.lineTo(w * 0.92 - hajtás, h * 0.92);
    sarok.closeSubpath();
    p.setBrush(QColor(220, 190, 20));
    p.drawPath(sarok);

    // Two lines of writing, where there is room for them.
    if (w >= 24) {
        p.setPen(QPen(QColor(90, 90, 160), w / 24));
        p.drawLine(QPointF(w * 0.2, h * 0.45), QPointF(w * 0.8, h * 0.45));
        p.drawLine(QPointF(w * 0.2, h * 0.62), QPointF(w * 0.6, h * 0.62));
    }

    // The pin at the top.
    p.setPen(QPen(QColor(120, 0, 0), std::max(1.0, w / 40)));
    p.setBrush(QColor(220, 30, 30));
    const double r = std::min(w, h) * 0.13;
    p.drawEllipse(QPointF(w * 0.5, h * 0.14), r, r);
    return kép;
}

QIcon cetliikon()
{
    QIcon ikon;
    for (const int méret : {16, 24, 32, 48, 64})
        ikon.addPixmap(cetlikép(méret, méret));
    return ikon;
}

} // namespace vevad
