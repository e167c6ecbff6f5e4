/*
 * Paints the pit that a Verem holds as one widget, keeping no copy of its letters or marks: each
 * repaint reads them afresh. Places are reckoned in design twips, scaled by the widget's present
 * height against its built height, and rounded to pixels last. méretek() sets the design sizes,
 * frissítés() only asks for a repaint of some cells, and paintEvent() does the drawing, taking
 * each letter's size and place from a cache that illesztés() fills on demand.
 */
#include "zendro/betupotyogo/veremkep.h"

#include "platform/form.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace betűpotyogó {

namespace {

// Cells are 10 twips larger than their step, so that neighbours overlap.
constexpr double kÁtfedés = 10;

double pixelPerTwip() { return form::screenDotsPerInch() / form::kTwipsPerInch; }

QFont cellabetű() { return QFont(QStringLiteral("Times New Roman")); }

} // namespace

QColor színminta(int i)
{
    switch (i) {
    case 0: return QApplication::palette().color(QPalette::Base);
    case 1: return QColor(255, 255, 128);
    case 2: return QColor(224, 224, 224);
    default: return QColor(255, 0, 0);
    }
}

// The pit is held by reference, so it must outlive the widget. Qt leaves the background of an
// opaque widget alone, hence the black fill with which paintEvent() begins.
Veremkép::Veremkép(const Verem& verem, QWidget* szülő) : QWidget(szülő), verem_(verem)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Veremkép::méretek(double cellaszélesség, double cellamagasság, double veremmagasság)
{
    cellaszélesség_ = cellaszélesség;
    cellamagasság_ = cellamagasság;
    veremmagasság_ = veremmagasság;
    update();
}

double Veremkép::arány() const
{
    // A pit built 3600 twips high and now 4320 high gives 1.2. The one ratio serves widths as
    // well, and a height of 0 falls back to 1 instead of dividing by it.
    return veremmagasság_ > 0 ? windows::placeOf(this).height / veremmagasság_ : 1.0;
}

QRectF Veremkép::cellahely(int c) const
{
    const double k = arány();
    const int oszlop = c % kOszlopok;
    const int sor = c / kOszlopok;
    // Row 0 is at the bottom while y grows downwards. With the default sizes and no scaling, cell
    // 57 is column 7, row 5: left 1260, top 3600 - 6 × 180 = 2520.
    return {oszlop * cellaszélesség_ * k, (veremmagasság_ - (sor + 1) * cellamagasság_) * k,
            (cellaszélesség_ + kÁtfedés) * k, (cellamagasság_ + kÁtfedés) * k};
}

QColor Veremkép::cellaszín(int c) const
{
    const int oszlop = c % kOszlopok;
    const int sor = c / kOszlopok;
    // The mark is asked first, since a marked cell that still holds its letter must show red.
    if (verem_.jelölt(oszlop, sor))
        return színminta(3);
    if (verem_.foglalt(oszlop, sor))
        return színminta(1);
    return színminta(oszlop % 2 == 0 ? 2 : 0);
}

QRect Veremkép::cellapixelek(int c) const
{
    const QRectF t = cellahely(c);
    // Edges are rounded, not sizes, so that neighbours stay flush.
    const int x0 = windows::toPixels(t.left());
    const int y0 = windows::toPixels(t.top());
    // QRect's second corner belongs to the rectangle, so one pixel is taken off the right and
    // bottom edges.
    return QRect(QPoint(x0, y0), QPoint(windows::toPixels(t.right()) - 1, windows::toPixels(t.bottom()) - 1));
}

const Veremkép::Illesztés& Veremkép::illesztés(const QString& betű) const
{
    const QSizeF méret = cellahely(0).size();
    // Fits hold for one cell size only, so a changed size drops them all, and references returned
    // earlier with them. Adding a letter leaves the others valid, as std::map does not move its
    // entries.
    if (méret != illesztett_méret_) {
        illesztések_.clear();
        illesztett_méret_ = méret;
    }
    auto talált = illesztések_.find(betű);
    if (talált != illesztések_.end())
        return talált->second;
    // The rule of a text in a picture box without a border.
    const windows::Profile& profil = windows::Profile::firstCollection();
    const double w = méret.width() * profil.pictureShare;
    const double h = méret.height() * profil.pictureShare;
    const int pont = std::max(1, windows::fitPoints(windows::measurer(), cellabetű(), betű, w, h, profil.pictureRule));
    const windows::TextSize kiterjedés = windows::measurer().measure(cellabetű(), pont, betű);
    const QPointF hely = windows::pictureTextPosition(betű, kiterjedés, méret, profil.capitalsSitLower);
    return illesztések_.emplace(betű, Illesztés{pont, hely}).first->second;
}

void Veremkép::frissítés(const std::vector<int>& cellák)
{
    // One pixel more on each side takes in what rounding may have shifted; the neighbours touched
    // are redrawn too.
    QRegion terület;
    for (int c : cellák)
        terület += cellapixelek(c).adjusted(-1, -1, 1, 1);
    update(terület);
}

void Veremkép::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), Qt::black);
    // Empty cells lie behind their neighbours, occupied ones in front.
    for (int réteg = 0; réteg < 2; ++réteg) {
        for (int c = 0; c < kCellák; ++c) {
            const QString& betű = verem_.betű(c % kOszlopok, c / kOszlopok);
            if (betű.isEmpty() != (réteg == 0))
                continue;
            const QRect hely = cellapixelek(c);
            if (!event->region().intersects(hely))
                continue;
            p.fillRect(hely, cellaszín(c));
            if (betű.isEmpty())
                continue;
            const Illesztés& i = illesztés(betű);
            QFont f = cellabetű();
            f.setPointSize(i.pont);
            p.setFont(f);
            p.setPen(Qt::black);
            // A letter stays inside its cell, as in a box of its own.
            p.setClipRect(hely);
            const QFontMetricsF mérték(f, this);
            // drawText() wants the baseline, so the ascent is added to the letter's top.
            p.drawText(QPointF(hely.left() + i.hely.x() * pixelPerTwip(),
                               hely.top() + i.hely.y() * pixelPerTwip() + mérték.ascent()),
                       betű);
            p.setClipping(false);
        }
    }
}

} // namespace betűpotyogó
