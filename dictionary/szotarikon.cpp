/*
 * Paints the icon at five sizes, each drawn afresh instead of scaled from one picture. Lengths are
 * fractions of the side, so the proportions hold at every size. Since it paints on pixmaps, the
 * application object must exist before the icon is asked for.
 */
#include "dictionary/szotarikon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace szótár {

namespace {

// An open book on a blue tile, "A" on one page and "Á" on the other: the
// two languages side by side.
QPixmap ikonkép(int méret)
{
    QPixmap kép(méret, méret);
    // A new pixmap starts with undefined content; this also leaves the corners outside the rounded
    // tile clear.
    kép.fill(Qt::transparent);
    QPainter p(&kép);
    p.setRenderHint(QPainter::Antialiasing);
    const double s = méret;
    p.setPen(QPen(QColor(0, 0, 120), s / 24));
    p.setBrush(QColor(0, 0, 192));
    p.drawRoundedRect(QRectF(s * 0.04, s * 0.04, s * 0.92, s * 0.92), s * 0.18, s * 0.18);

    p.setPen(QPen(QColor(150, 70, 0), s / 32));
    p.setBrush(Qt::white);
    // The sign mirrors one page about the middle: the outer edge falls at 0.12 of the side for -1
    // and at 0.88 for 1.
    for (const double irány : {-1.0, 1.0}) {
        QPainterPath lap;
        lap.moveTo(s * 0.5, s * 0.30);
        lap.cubicTo(s * (0.5 + irány * 0.12), s * 0.22, s * (0.5 + irány * 0.28), s * 0.22,
                    s * (0.5 + irány * 0.38), s * 0.26);
        lap.lineTo(s * (0.5 + irány * 0.38), s * 0.78);
        lap.cubicTo(s * (0.5 + irány * 0.28), s * 0.74, s * (0.5 + irány * 0.12), s * 0.74,
                    s * 0.5, s * 0.82);
        lap.closeSubpath();
        p.drawPath(lap);
    }
    // At 16 pixels the letters would be only 4 pixels high, so that size goes without.
    if (méret >= 24) {
        QFont betű(QStringLiteral("Liberation Sans"));
        betű.setBold(true);
        betű.setPixelSize(int(s * 0.28));
        p.setFont(betű);
        p.setPen(QColor(255, 140, 40));
        p.drawText(QRectF(s * 0.14, s * 0.30, s * 0.34, s * 0.42), Qt::AlignCenter, QStringLiteral("A"));
        p.setPen(QColor(0, 0, 192));
        p.drawText(QRectF(s * 0.52, s * 0.30, s * 0.34, s * 0.42), Qt::AlignCenter,
                   QString::fromUtf8("Á"));
    }
    return kép;
}

} // namespace

QIcon szótárikon()
{
    QIcon ikon;
    for (const int méret : {16, 24, 32, 48, 64})
        ikon.addPixmap(ikonkép(méret));
    return ikon;
}

} // namespace szótár
