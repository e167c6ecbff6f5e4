/*
 * Paints the letter cascade's cells and turns mouse positions back into cell numbers, both from
 * the same pixel step. Painting reads the rules through a reference, so they must outlive the
 * widget, and a change in them shows only after a repaint. Press, move and release share
 * lenyomva_, the cell the button went down on, or -1 for none.
 */
#include "zendro/betuzuhatag/betumezo.h"

#include <QMouseEvent>
#include <QPainter>

namespace zendro {

Betűmező::Betűmező(const Zuhatag& zuhatag, QWidget* szülő)
    : QWidget(szülő), betűtípus(QStringLiteral("Times New Roman CE")), zuhatag_(zuhatag)
{
    setMouseTracking(true);
    // The promise holds because paintEvent fills the whole rectangle first; Qt does not erase the
    // background before it.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// One pixel goes to the closing edge: a width of 256 gives 255 / 15 = 17. The floor of 1 keeps
// cella_itt from dividing by zero.
int Betűmező::lépés() const { return std::max(1, (width() - 1) / kZuhatagOldal); }

QSize Betűmező::cellákat_fogó_méret() const
{
    const int s = lépés() * kZuhatagOldal + 1;
    return {s, s};
}

QRect Betűmező::cellatéglalap(int k) const
{
    const int s = lépés();
    // Neighbouring cells share their edge.
    return {oszlopa(k) * s, sora(k) * s, s + 1, s + 1};
}

QRect Betűmező::belső(int k) const { return cellatéglalap(k).adjusted(1, 1, -1, -1); }

int Betűmező::cella_itt(const QPoint& pont) const
{
    const int s = lépés();
    if (pont.x() < 0 || pont.y() < 0 || pont.x() >= s * kZuhatagOldal || pont.y() >= s * kZuhatagOldal)
        return -1;
    return cellaszám(pont.x() / s, pont.y() / s);
}

void Betűmező::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.setFont(betűtípus);
    p.setPen(Qt::black);
    for (int k = 0; k < kZuhatagCellák; ++k) {
        const Zuhatag::Cella& c = zuhatag_.cella(k);
        const QRect b = belső(k);
        p.fillRect(b, c.piros ? QColor(255, 0, 0) : QColor(255, 255, 255));
        if (!c.betű.isEmpty())
            p.drawText(b, Qt::AlignCenter, c.betű);
    }
}

void Betűmező::mouseMoveEvent(QMouseEvent* event)
{
    // While a button is held, the cell it went down on keeps the pointer.
    const int k = lenyomva_ >= 0 ? lenyomva_ : cella_itt(event->position().toPoint());
    if (k >= 0 && rámutatáskor)
        rámutatáskor(k);
}

void Betűmező::mousePressEvent(QMouseEvent* event)
{
    lenyomva_ = cella_itt(event->position().toPoint());
}

void Betűmező::mouseReleaseEvent(QMouseEvent* event)
{
    const int k = lenyomva_;
    // Cleared before the callback runs, so later moves follow the pointer again.
    lenyomva_ = -1;
    if (event->button() == Qt::LeftButton && k >= 0 && k == cella_itt(event->position().toPoint())
        && kattintáskor)
        kattintáskor(k);
}

} // namespace zendro
