/*
 * Turns what QPainter draws into solid fills handed to a WmfWriter. QPainter reports changes
 * through updateState, which caches them, and the draw calls that follow work from that cache.
 * Polygons become paths, and drawPath sends the interior and the stroke outline through fillPath,
 * which clips, flattens, thins and blends before writing. RecordingDevice holds the engine and
 * tells QPainter the size and resolution.
 */
#include "recording_engine.h"

#include "wmf_writer.h"

#include <QPainterPathStroker>
#include <cmath>

namespace {

// A plain brush, or a gradient without stops, gives the brush's own colour.
QColor meanColour(const QBrush& brush) {
    const QGradient* g = brush.gradient();
    if (!g || g->stops().isEmpty()) return brush.color();
    // Weight every stop by the share of the ramp it covers.
    const QGradientStops stops = g->stops();
    double r = 0, gr = 0, b = 0, a = 0, total = 0;
    for (int i = 0; i < stops.size(); ++i) {
        // A stop's share runs from halfway to its left neighbour to halfway to its right one.
        // Stops at 0, 0.5 and 1 weigh 0.25, 0.5 and 0.25.
        const double left = i == 0 ? 0.0 : (stops[i].first + stops[i - 1].first) / 2;
        const double right = i + 1 == stops.size() ? 1.0 : (stops[i].first + stops[i + 1].first) / 2;
        // Stops at the same position would weigh nothing; the floor keeps total above zero for the
        // divisions below.
        const double w = std::max(right - left, 1e-3);
        const QColor c = stops[i].second;
        r += c.redF() * w;
        gr += c.greenF() * w;
        b += c.blueF() * w;
        a += c.alphaF() * w;
        total += w;
    }
    QColor c;
    c.setRgbF(float(r / total), float(gr / total), float(b / total), float(a / total));
    return c;
}

// The pictures are always shown on white, so translucency is baked in.
QColor onWhite(QColor c, double opacity) {
    const double a = c.alphaF() * opacity;
    // Opaque black at opacity 0.5 gives 0.5 * 255 = 127.5, rounded to 128 in each channel.
    auto mix = [a](float v) { return int(std::lround((v * a + (1.0 - a)) * 255.0)); };
    return QColor(mix(c.redF()), mix(c.greenF()), mix(c.blueF()));
}

double distanceToSegment(QPointF p, QPointF a, QPointF b) {
    const QPointF d = b - a;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    // A segment of no length would divide by zero below, so the distance to its one point is
    // taken.
    if (len2 == 0) return std::hypot(p.x() - a.x(), p.y() - a.y());
    double t = ((p.x() - a.x()) * d.x() + (p.y() - a.y()) * d.y()) / len2;
    // Keeps the nearest point between a and b; without it a point beyond an end would be measured
    // against the endless line.
    t = std::clamp(t, 0.0, 1.0);
    const QPointF q = a + t * d;
    return std::hypot(p.x() - q.x(), p.y() - q.y());
}

// Marks the points between from and to that must stay. The one farthest from the chord splits the
// run, and both halves are thinned again. With tolerance 0.6, (5,0.5) between (0,0) and (10,0)
// goes, while (5,1) stays.
void thin(const QPolygonF& in, int from, int to, double tol, QList<bool>& keep) {
    if (to <= from + 1) return;
    double worst = -1;
    int at = -1;
    for (int i = from + 1; i < to; ++i) {
        const double d = distanceToSegment(in[i], in[from], in[to]);
        if (d > worst) {
            worst = d;
            at = i;
        }
    }
    if (worst <= tol) return;
    keep[at] = true;
    thin(in, from, at, tol, keep);
    thin(in, at, to, tol, keep);
}

QPolygon simplify(const QPolygonF& poly, double tol) {
    QPolygonF in = poly;
    // A repeated start point would make the first chord zero-length, so the ring is kept open;
    // filling closes it.
    if (in.size() > 1 && in.first() == in.last()) in.removeLast();
    if (in.size() < 3) return {};
    QList<bool> keep(in.size(), false);
    keep[0] = true;
    keep[in.size() - 1] = true;
    thin(in, 0, int(in.size()) - 1, tol, keep);
    QPolygon out;
    for (int i = 0; i < in.size(); ++i) {
        if (!keep[i]) continue;
        const QPoint p(int(std::lround(in[i].x())), int(std::lround(in[i].y())));
        // Rounding can put neighbouring points on the same unit, so repeats are dropped, and a
        // shape left with fewer than three points comes back empty.
        if (out.isEmpty() || out.last() != p) out.append(p);
    }
    if (out.size() > 1 && out.first() == out.last()) out.removeLast();
    if (out.size() < 3) return {};
    return out;
}

}  // namespace

RecordingEngine::RecordingEngine(WmfWriter& writer)
    : QPaintEngine(QPaintEngine::AllFeatures), writer_(writer) {}

// Only values flagged as dirty are copied; the others keep what an earlier call stored.
void RecordingEngine::updateState(const QPaintEngineState& state) {
    const DirtyFlags f = state.state();
    if (f & DirtyTransform) transform_ = state.transform();
    if (f & DirtyBrush) brush_ = state.brush();
    if (f & DirtyPen) pen_ = state.pen();
    if (f & DirtyOpacity) opacity_ = state.opacity();
    if (f & DirtyClipEnabled) clipOn_ = state.isClipEnabled();
    if (f & (DirtyClipPath | DirtyClipRegion)) {
        QPainterPath clip;
        if (f & DirtyClipPath) {
            // The clip is mapped with the transform in force now, so later transform changes do
            // not move it.
            clip = state.transform().map(state.clipPath());
        } else {
            clip.addRegion(state.transform().map(state.clipRegion()));
        }
        if (state.clipOperation() == Qt::NoClip) {
            clipOn_ = false;
        } else if (state.clipOperation() == Qt::IntersectClip && clipOn_) {
            clip_ = clip_.intersected(clip);
        } else {
            clip_ = clip;
            clipOn_ = true;
        }
    }
}

void RecordingEngine::fillPath(const QPainterPath& devicePath, const QBrush& brush) {
    if (brush.style() == Qt::NoBrush) return;
    QPainterPath path = devicePath;
    if (clipOn_) path = path.intersected(clip_);
    QColor colour = onWhite(meanColour(brush), opacity_);
    // Below 2 percent coverage the fill would hardly show on white, so no record is spent on it.
    if (meanColour(brush).alphaF() * opacity_ < 0.02) return;
    QList<QPolygon> polygons;
    for (const QPolygonF& sub : path.toSubpathPolygons()) {
        const QPolygon p = simplify(sub, tolerance);
        if (!p.isEmpty()) polygons.append(p);
    }
    // The subpaths go out as one fill, so the fill rule can still cut holes where they overlap.
    writer_.fill(polygons, colour, path.fillRule());
}

void RecordingEngine::drawPath(const QPainterPath& path) {
    if (brush_.style() != Qt::NoBrush) fillPath(transform_.map(path), brush_);
    if (pen_.style() != Qt::NoPen && pen_.widthF() > 0) {
        // The outline is made before the transform is applied, so the pen width scales with the
        // picture. Being written after the interior, the stroke lies on top of it.
        QPainterPathStroker stroker(pen_);
        QPainterPath outline = stroker.createStroke(path);
        outline.setFillRule(Qt::WindingFill);
        fillPath(transform_.map(outline), pen_.brush());
    }
}

void RecordingEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) {
    QPainterPath path;
    if (count < 2) return;
    path.moveTo(points[0]);
    for (int i = 1; i < count; ++i) path.lineTo(points[i]);
    if (mode == PolylineMode) {
        // An open line has no interior. The brush is put back afterwards because updateState sends
        // it again only when it changes.
        const QBrush saved = brush_;
        brush_ = Qt::NoBrush;
        drawPath(path);
        brush_ = saved;
        return;
    }
    path.closeSubpath();
    path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
    drawPath(path);
}

RecordingDevice::RecordingDevice(WmfWriter& writer, QSize size) : engine_(writer), size_(size) {}

int RecordingDevice::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        // Millimetres at 96 units per inch, in whole numbers: 1024 * 254 / 960 gives 270.
        return size_.width() * 254 / 960;
    case PdmHeightMM:
        return size_.height() * 254 / 960;
    case PdmNumColors:
        return 0x7fffffff;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(QPaintDevice::devicePixelRatioFScale());
    }
    return 0;
}
