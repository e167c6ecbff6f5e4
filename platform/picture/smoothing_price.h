#pragma once

#include <QPainterPath>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <QtGlobal>

namespace picture::wmf {

// What one drawing asks of the painter's smoothing rasteriser, priced from
// its outline on the device before it is drawn. That rasteriser walks every
// pixel cell an edge passes, off the device too, and walks the whole
// outline once more for every band of a few hundred cells it can hold: a
// drawing costs its cells times its bands, and a file of a few kilobytes
// can ask for hours that way (an edge across the whole height thousands of
// times over, a pen wider than the screen, a clip of thousands of squares).
// Thin lines go through a stroker of their own, whose cost follows their
// length alone.
// Calls `edge` for each edge of the outline in its logical units, each
// figure closed as a filler closes it.
template <class Edge>
void forEachClosedEdge(const QPainterPath& outline, Edge&& edge)
{
    QPointF start, last;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo()) {
            if (i > 0)
                edge(last, start, false);
            start = e;
        } else {
            edge(last, e, e.isCurveTo());
        }
        last = e;
    }
    if (outline.elementCount() > 0)
        edge(last, start, false);
}

class SmoothingPrice {
public:
    // `toDevice` maps the logical units the outline is given in.
    explicit SmoothingPrice(const QTransform& toDevice);

    void edge(QPointF from, QPointF to);
    void polygon(const QPoint* points, quint32 count);
    void path(const QPainterPath& logical);
    void rectangle(const QRectF& logical);
    // The outline a pen of `pen` device pixels draws along the points, one
    // line of the device pixel wide for a pen of no width.
    void stroke(const QPoint* points, quint32 count, bool closed, double pen);
    void strokeRectangle(const QRectF& logical, double pen);
    void strokePath(const QPainterPath& logical, double pen);
    // `count` dashes of a pen `pen` device pixels wide, each an outline of
    // its own, capped at both ends.
    void dashes(double count, double pen);
    // A vertical edge the height of the device, which the rasteriser walks
    // within the device only.
    void deviceHigh(double rows);

    // In cells walked, on a device of `deviceCells` pixels.
    double price(double deviceCells) const;

private:
    void strokeSegment(QPointF from, QPointF to, double pen);

    QTransform toDevice_;
    double cells_ = 0;   // walked by the smoothing rasteriser
    double edges_ = 0;   // each read once a band
    double thin_ = 0;    // walked by the thin-line stroker, or around small dashes
};

} // namespace picture::wmf
