/*
 * Paints one tool picture per call onto a transparent square pixmap, choosing the shape by tool
 * number. Any number outside 0 to 3 gives the straight line.
 */
#include "shared/drawing/eszkozkepek.h"

#include <QPainter>
#include <QPainterPath>

QPixmap eszközkép(int eszköz, int méret)
{
    QPixmap kép(méret, méret);
    kép.fill(Qt::transparent);
    QPainter p(&kép);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is laid out on a 32 by 32 grid, pen widths included: at a size of 28 the
    // factor is 0.875, so a 1.5 wide outline comes out about 1.3 pixels wide.
    p.scale(méret / 32.0, méret / 32.0);
    switch (eszköz) {
    case 0: { // a pencil, tip at the bottom left
        QPainterPath ceruza;
        ceruza.moveTo(6, 26);
        ceruza.lineTo(9, 18);
        ceruza.lineTo(23, 4);
        ceruza.lineTo(28, 9);
        ceruza.lineTo(14, 23);
        ceruza.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(255, 200, 40));
        p.drawPath(ceruza);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(7, 25), 1.8, 1.8);
        break;
    }
    case 1: // an eraser
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(250, 150, 170));
        // The origin moves to the centre first, so that the rotation tilts the eraser in place.
        p.translate(16, 16);
        p.rotate(-35);
        p.drawRoundedRect(QRectF(-12, -6, 24, 12), 3, 3);
        p.setBrush(QColor(90, 130, 230));
        p.drawRoundedRect(QRectF(-12, -6, 8, 12), 3, 3);
        break;
    case 2: { // a paint bucket with a drop
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(QColor(120, 190, 255));
        QPainterPath vödör;
        vödör.moveTo(6, 12);
        vödör.lineTo(20, 12);
        vödör.lineTo(18, 28);
        vödör.lineTo(8, 28);
        vödör.closeSubpath();
        p.drawPath(vödör);
        p.setBrush(QColor(220, 40, 40));
        p.drawEllipse(QPointF(25, 20), 3, 4);
        p.setBrush(Qt::NoBrush);
        // Angles count in sixteenths of a degree from three o'clock, so this is the upper half of
        // the ellipse.
        p.drawArc(QRectF(8, 4, 10, 14), 0, 180 * 16);
        break;
    }
    case 3: // a rectangle
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(QRectF(5, 8, 22, 16));
        break;
    default: // a straight line
        p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 27), QPointF(27, 5));
        break;
    }
    return kép;
}
