#include "shared/windows/family_art.h"

#include <QPainter>
#include <QPainterPath>

namespace windows {

namespace {

QPixmap iconPixmap(int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(QPen(QColor(150, 70, 0), s / 24));
    p.setBrush(QColor(255, 150, 40));
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);
    QPainterPath z;
    z.moveTo(s * 0.24, s * 0.26);
    z.lineTo(s * 0.74, s * 0.26);
    z.lineTo(s * 0.30, s * 0.74);
    z.lineTo(s * 0.78, s * 0.74);
    p.setPen(QPen(Qt::white, s * 0.13, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(z);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(s * 0.80, s * 0.20), s * 0.08, s * 0.08);
    return pixmap;
}

} // namespace

QIcon familyIcon()
{
    // Every window asks for it, the first ones on the way to the first
    // paint: drawn once. Never destroyed, since a pixmap must not outlive
    // the application object.
    static const QIcon* const icon = [] {
        auto* drawn = new QIcon;
        for (int size : {16, 24, 32, 48, 64})
            drawn->addPixmap(iconPixmap(size));
        return drawn;
    }();
    return *icon;
}

QPixmap pointingHand(int pixels)
{
    QPixmap pixmap(pixels, pixels);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(pixels / 32.0, pixels / 32.0);
    // Drawn on a 32 × 32 grid: the finger tip at the top left is the hot spot.
    QPainterPath hand;
    hand.moveTo(3, 3);
    hand.cubicTo(5, 1, 8, 2, 9, 4);
    hand.lineTo(15, 11);
    hand.cubicTo(17, 9, 19, 10, 20, 12);
    hand.cubicTo(22, 11, 24, 12, 24, 14);
    hand.cubicTo(26, 13, 28, 15, 28, 17);
    hand.lineTo(28, 22);
    hand.cubicTo(28, 27, 24, 30, 20, 30);
    hand.lineTo(16, 30);
    hand.cubicTo(13, 30, 11, 28, 9, 25);
    hand.lineTo(6, 20);
    hand.cubicTo(5, 18, 7, 16, 9, 17);
    hand.lineTo(11, 19);
    hand.lineTo(3, 8);
    hand.cubicTo(2, 6, 2, 4, 3, 3);
    p.setPen(QPen(Qt::black, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPath(hand);
    p.drawLine(QPointF(15, 11), QPointF(18, 16));
    p.drawLine(QPointF(20, 12), QPointF(22, 17));
    p.drawLine(QPointF(24, 14), QPointF(25, 18));
    return pixmap;
}

} // namespace windows
