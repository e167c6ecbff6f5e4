#include "platform/picture/wmf_arc.h"

#include <cmath>

namespace picture::wmf {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

ArcSpan arcOf(const Record& r)
{
    ArcSpan span;
    span.rect = QRectF(QPointF(r.a[0], r.a[1]), QPointF(r.a[2], r.a[3])).normalized();
    if (r.op == Op::Ellipse || span.isEmpty())
        return span;
    const QPointF c = span.rect.center();
    // Angles where the radial lines through the two points meet the ellipse.
    auto angle = [&](double x, double y) {
        return std::atan2(-(y - c.y()) / (span.rect.height() / 2), (x - c.x()) / (span.rect.width() / 2)) * 180.0
               / kPi;
    };
    span.start = angle(r.a[4], r.a[5]);
    span.sweep = angle(r.a[6], r.a[7]) - span.start;
    if (span.sweep <= 0)
        span.sweep += 360;   // counter-clockwise; equal points give the whole ellipse
    return span;
}

QPainterPath ArcSpan::piece(int k, int n) const
{
    const double from = start + sweep * k / n;
    QPainterPath path;
    path.arcMoveTo(rect, from);
    path.arcTo(rect, from, sweep / n);
    return path;
}

} // namespace picture::wmf
