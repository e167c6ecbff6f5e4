#include "platform/picture/smoothing_price.h"

#include <algorithm>
#include <cmath>

namespace picture::wmf {

namespace {

// Cells the smoothing rasteriser holds in one band: its pool of 8 KB.
constexpr double kCellsPerBand = 256;
// Reading an edge again in every band costs about as much as a few cells.
constexpr double kCellsPerEdge = 4;
// A curve is walked as a few straight pieces.
constexpr double kEdgesPerCurve = 8;

// Cells a straight edge passes: one a row and one a column.
double cellsBetween(QPointF a, QPointF b)
{
    const double cells = std::abs(b.x() - a.x()) + std::abs(b.y() - a.y());
    return std::isfinite(cells) ? std::max(1.0, cells) : HUGE_VAL;
}

} // namespace

SmoothingPrice::SmoothingPrice(const QTransform& toDevice) : toDevice_(toDevice) {}

void SmoothingPrice::edge(QPointF from, QPointF to)
{
    cells_ += cellsBetween(toDevice_.map(from), toDevice_.map(to));
    edges_ += 1;
}

void SmoothingPrice::polygon(const QPoint* points, quint32 count)
{
    for (quint32 i = 0; i < count; ++i)
        edge(points[i], points[(i + 1) % count]);
}

void SmoothingPrice::path(const QPainterPath& logical)
{
    // Each figure is closed by the rasteriser; a curve costs at most what
    // the lines through its control points do.
    forEachClosedEdge(logical, [this](QPointF from, QPointF to, bool curve) {
        edge(from, to);
        if (curve)
            edges_ += kEdgesPerCurve;
    });
}

void SmoothingPrice::rectangle(const QRectF& logical)
{
    edge(logical.topLeft(), logical.topRight());
    edge(logical.topRight(), logical.bottomRight());
    edge(logical.bottomRight(), logical.bottomLeft());
    edge(logical.bottomLeft(), logical.topLeft());
}

void SmoothingPrice::strokeSegment(QPointF from, QPointF to, double pen)
{
    const double length = cellsBetween(toDevice_.map(from), toDevice_.map(to));
    if (pen <= 1.5) {
        thin_ += length;
        return;
    }
    // Both sides of the line, and a cap or a join at its end: about the
    // cells around a square of the pen's width, made of curves.
    cells_ += 2 * length + 4 * pen;
    edges_ += 2 + kEdgesPerCurve;
}

void SmoothingPrice::stroke(const QPoint* points, quint32 count, bool closed, double pen)
{
    for (quint32 i = 0; i + 1 < count; ++i)
        strokeSegment(points[i], points[i + 1], pen);
    if (closed && count > 2)
        strokeSegment(points[count - 1], points[0], pen);
}

void SmoothingPrice::strokeRectangle(const QRectF& logical, double pen)
{
    strokeSegment(logical.topLeft(), logical.topRight(), pen);
    strokeSegment(logical.topRight(), logical.bottomRight(), pen);
    strokeSegment(logical.bottomRight(), logical.bottomLeft(), pen);
    strokeSegment(logical.bottomLeft(), logical.topLeft(), pen);
}

void SmoothingPrice::strokePath(const QPainterPath& logical, double pen)
{
    QPointF start, last;
    for (int i = 0; i < logical.elementCount(); ++i) {
        const QPainterPath::Element e = logical.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                strokeSegment(last, start, pen);
            start = e;
        } else {
            strokeSegment(last, e, pen);
        }
        last = e;
    }
    if (logical.elementCount() > 0)
        strokeSegment(last, start, pen);
}

void SmoothingPrice::dashes(double count, double pen)
{
    // Each dash is small beside a band, and walked whole: timed at some 7
    // microseconds a dash of a pen of a pixel or two on the device, 50 of
    // a pen 50 pixels wide.
    constexpr double kCellsPerDash = 5000, kCellsPerSquarePen = 16;
    thin_ += count * (kCellsPerDash + kCellsPerSquarePen * pen * pen);
}

void SmoothingPrice::deviceHigh(double rows)
{
    cells_ += rows;
    edges_ += 1;
}

double SmoothingPrice::price(double deviceCells) const
{
    const double bands = std::max(1.0, std::min(cells_, deviceCells) / kCellsPerBand);
    const double price = (cells_ + kCellsPerEdge * edges_) * bands + thin_;
    return std::isfinite(price) ? price : HUGE_VAL;
}

} // namespace picture::wmf
