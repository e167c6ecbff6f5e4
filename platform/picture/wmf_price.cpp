#include "platform/picture/wmf_price.h"

#include "platform/picture/smoothing_price.h"
#include "platform/picture/wmf_arc.h"
#include "platform/picture/watch.h"
#include "platform/picture/wmf_text.h"

#include <QFontMetricsF>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace picture::wmf {

namespace {

// A unit of work is about one edge traced, or this many pixels filled.
constexpr qint64 kPixelsPerUnit = 128;
// Edges of one outline that cross a row of the device before sorting them
// costs more than tracing them.
constexpr int kCrowdedEdges = 256;
constexpr double kCrowdedWidth = 400;
// What a unit of work and a cell of smoothing take, about, on a desktop of
// today: the budgets are a second or two of each. A watch is told what the
// next step should take at these rates.
constexpr std::chrono::nanoseconds kUnitTime{50};
constexpr double kCellNanoseconds = 1.5;
// A glyph drawn from the font engine's cache of small glyphs costs about a
// few dozen edges and its pixels; one filled from its outline, each time it
// is drawn, reads that outline from the font, and each of its pixels is as
// dear as a dozen filled.
constexpr qint64 kGlyphUnits = 64;
constexpr qint64 kOutlinePixelsPerUnit = 8;
constexpr qint64 kOutlineGlyphUnits = 256;
// A bitmap enlarged with smoothing costs this many times its pixels filled.
constexpr qint64 kSmoothScaling = 8;
// A dash of a pen of some width is an outline of its own, its two ends
// capped, which the dasher makes and the filler takes in: timed at some
// 2.5 microseconds a dash on the device with hard edges (smoothing, which
// costs three times that more, is priced apart). The dasher skips a line,
// or a piece of a curve, that misses the device whole. A line of a pixel
// is broken by its stroker, a few nanoseconds a dash.
constexpr double kDashUnits = 48;
constexpr double kPixelDashesPerUnit = 8;
// A wide pen's line is cut where the ends of its parts do not show; past
// this many parts' worth it is cut where the next line is, whatever shows.
constexpr int kPartsTooDearToJoin = 4;
// The most pieces a curve is cut into.
constexpr int kMostPieces = 1024;

// What `rect` covers of the device, in pixels.
double devicePixels(const QRectF& rect, const QTransform& toDevice, const QRectF& device)
{
    if (rect.isEmpty())
        return 0;
    const QRectF onDevice = toDevice.mapRect(rect).intersected(device);
    const double pixels = onDevice.width() * onDevice.height();
    return pixels > 0 && std::isfinite(pixels) ? pixels : 0;
}

// The span [t0, t1] of the line from `a` to `b` that lies within `rect`;
// false when the line misses it.
bool clipSpan(QPointF a, QPointF b, const QRectF& rect, double& t0, double& t1)
{
    t0 = 0;
    t1 = 1;
    const double dx = b.x() - a.x(), dy = b.y() - a.y();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x() - rect.left(), rect.right() - a.x(), a.y() - rect.top(), rect.bottom() - a.y()};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
        } else if (p[k] < 0) {
            t0 = std::max(t0, q[k] / p[k]);
        } else {
            t1 = std::min(t1, q[k] / p[k]);
        }
    }
    return t0 <= t1 && std::isfinite(t0) && std::isfinite(t1);
}

qint64 clampedWork(double work, qint64 past)
{
    return !std::isfinite(work) ? past : work <= 0 ? 0 : qint64(std::min(work, 1e15));
}

QRectF pointBounds(const QPoint* points, std::uint32_t count)
{
    if (count == 0)
        return {};
    int left = points[0].x(), right = left, top = points[0].y(), bottom = top;
    for (std::uint32_t i = 1; i < count; ++i) {
        left = std::min(left, points[i].x());
        right = std::max(right, points[i].x());
        top = std::min(top, points[i].y());
        bottom = std::max(bottom, points[i].y());
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

double smoothingOf(const SmoothingPrice& price, const Canvas& canvas)
{
    return canvas.smooths ? price.price(canvas.device.width() * canvas.device.height()) : 0;
}

// A filled outline is sorted row by row across the device, with hard edges
// too; thousands of edges that cross the same rows, as no drawing needs,
// cost that many times each. What goes past a few hundred a row is paid for.
qint64 crossingWork(const QPainterPath& path, const QTransform& toDevice, const QRectF& device)
{
    if (path.elementCount() < kCrowdedEdges)
        return 0;
    const double width = device.width(), height = device.height();
    double crossings = 0;
    forEachClosedEdge(path, [&](QPointF a, QPointF b, bool) {
        a = toDevice.map(a);
        b = toDevice.map(b);
        if (std::max(a.x(), b.x()) < 0 || std::min(a.x(), b.x()) > width)
            return;
        crossings += std::max(0.0, std::min(std::max(a.y(), b.y()), height) - std::max(std::min(a.y(), b.y()), 0.0));
    });
    // Timed: past half that many crossings a row the filler slows, and the
    // more so the wider the device's rows.
    const double excess = crossings / std::max(1.0, height) / (kCrowdedEdges / 2) - 1;
    const double wide = std::max(1.0, width / kCrowdedWidth);
    return clampedWork(crossings * excess * wide, qint64(1e15));
}

// Prices the records of one drawing state.
class Pricer {
public:
    Pricer(const Document& doc, const State& state, const Canvas& canvas)
        : doc_(doc), s_(state), canvas_(canvas), map_(mappingOf(state, canvas)), toDevice_(map_ * canvas.base),
          pen_(penOf(doc, state, map_)), brush_(brushOf(doc, state, map_))
    {
    }

    Price price(const Record& r) const;

private:
    // A pay of `edges` and the pixels `logical` covers on the device.
    Cost cost(double edges, const QRectF& logical = {}, double cells = 0) const
    {
        const double pixels = devicePixels(logical, toDevice_, canvas_.device);
        return {1 + clampedWork(edges, qint64(1e15)) + qint64(pixels) / kPixelsPerUnit, cells};
    }
    double smoothing(const SmoothingPrice& price) const { return smoothingOf(price, canvas_); }
    Price whole(Cost c) const { return Price{c, {}, false}; }
    double penPixels() const;
    bool broken() const;
    bool hidesEnds(QPointF from, QPointF to, double pen) const;
    double endsOverlap(QPointF from, QPointF to) const;
    bool dashed() const { return broken() && !pen_.isCosmetic(); }
    double patternPeriod() const
    {
        double period = 0;
        for (qreal d : pen_.dashPattern())
            period += d;
        return period;
    }
    double dashes(QPointF from, QPointF to, bool anywhere) const;
    double dashesAlong(double length) const;
    double dashWork(double count, SmoothingPrice* price) const;
    double penCrossings(const QPoint* points, quint32 count, bool closed) const;
    double penCrossing(QPointF from, QPointF to, double pen) const;
    qint64 penWork(double crossings) const;
    qint64 penWork(const QPoint* points, quint32 count, bool closed) const;
    qint64 penWork(const QPainterPath& path) const;
    qint64 penWork(const QRectF& box) const;
    double dashWork(const QPolygonF& outline, bool closed, SmoothingPrice* price, bool anywhere = false) const;
    double dashWork(const QPainterPath& curve, SmoothingPrice* price) const;
    qint64 crowding(const QPainterPath& path) const;
    qint64 blitWork(const Blit& b) const;
    Price points(const QPoint* points, quint32 count, bool closed, bool filled) const;
    Price polyPolygon(const QPainterPath& path) const;
    Price figures(const QPainterPath& path) const;
    Price shape(const QRectF& box, double edges, bool filled) const;
    Price curve(const Record& r, bool filled) const;
    Price text(const TextRun& run) const;

    const Document& doc_;
    const State& s_;
    const Canvas& canvas_;
    QTransform map_, toDevice_;
    QPen pen_;
    QBrush brush_;
};

// The pen's width on the device; 0 for a line of a pixel, -1 for no pen.
double Pricer::penPixels() const
{
    if (pen_.style() == Qt::NoPen)
        return -1;
    if (pen_.isCosmetic())
        return 0;
    return pen_.widthF()
           * std::max(std::hypot(toDevice_.m11(), toDevice_.m12()), std::hypot(toDevice_.m21(), toDevice_.m22()));
}

bool Pricer::broken() const
{
    return pen_.style() > Qt::SolidLine && pen_.style() <= Qt::CustomDashLine;
}

// Whether the ends of two parts of a wide pen's line, cut in the middle of
// the line from `from` to `to`, hide within what the line draws whole:
// round ends always do where round joins meet, as every piece of such an
// outline is a line's body with a round end; other ends do where the line
// is long enough to hold them.
bool Pricer::hidesEnds(QPointF from, QPointF to, double pen) const
{
    if (pen_.capStyle() == Qt::RoundCap && pen_.joinStyle() == Qt::RoundJoin)
        return true;
    const QPointF d = toDevice_.map(to) - toDevice_.map(from);
    return std::hypot(d.x(), d.y()) >= 2 * pen + 2;
}

// How far past the middle of a line two parts of it go into each other, as
// a share of the line: flat ends that only met would leave a seam of
// smoothed edges; the others overlap by themselves.
double Pricer::endsOverlap(QPointF from, QPointF to) const
{
    if (pen_.capStyle() != Qt::FlatCap)
        return 0;
    const QPointF d = toDevice_.map(to) - toDevice_.map(from);
    const double length = std::hypot(d.x(), d.y());
    return length > 4 && std::isfinite(length) ? 1 / length : 0.25;
}

// The dashes along a line: its length over the pattern's period, both in
// pen widths. The dasher skips a line that misses the device whole, unless
// `anywhere`: a curve's dashes are counted along a box's sides that need
// not meet the device where the curve does.
double Pricer::dashes(QPointF from, QPointF to, bool anywhere) const
{
    const double width = std::max(1.0, penPixels());
    const QPointF a = toDevice_.map(from), b = toDevice_.map(to);
    double t0, t1;
    if (!anywhere && !clipSpan(a, b, canvas_.device.adjusted(-width, -width, width, width), t0, t1))
        return 0;
    return dashesAlong(std::hypot(b.x() - a.x(), b.y() - a.y()));
}

// The dashes along `length` device pixels.
double Pricer::dashesAlong(double length) const
{
    const double period = patternPeriod();
    const double widths = length / std::max(1.0, penPixels());
    if (!std::isfinite(widths))
        return HUGE_VAL;
    if (!(period > 0))
        return 0;
    return std::ceil(widths / period * std::max<qsizetype>(1, pen_.dashPattern().size() / 2));
}

// A pen wider than a pixel is drawn as an outline of its own, filled even
// with hard edges: its two sides and a join for each line cross the
// device's rows, and the filler sorts the crossings of each row, lines
// that cross each other over and over the slowest.
double Pricer::penCrossing(QPointF from, QPointF to, double pen) const
{
    const double rows = std::max(1.0, canvas_.device.height());
    const double high = std::abs(toDevice_.map(to).y() - toDevice_.map(from).y());
    return 2 * std::min(high + pen, rows);
}

double Pricer::penCrossings(const QPoint* points, quint32 count, bool closed) const
{
    const double pen = penPixels();
    if (pen <= 1.5 || count == 0)
        return 0;
    double crossings = 0;
    const quint32 lines = closed ? count : count - 1;
    for (quint32 i = 0; i < lines; ++i)
        crossings += penCrossing(points[i], points[(i + 1) % count], pen);
    return crossings;
}

qint64 Pricer::penWork(double crossings) const
{
    constexpr double kUnitsPerCrossing = 4, kCrossingsSortedFast = 32;
    const double perRow = crossings / std::max(1.0, canvas_.device.height());
    const double work = crossings * kUnitsPerCrossing * std::max(1.0, perRow / kCrossingsSortedFast);
    return clampedWork(work, qint64(1e15));
}

qint64 Pricer::penWork(const QPoint* points, quint32 count, bool closed) const
{
    return penWork(penCrossings(points, count, closed));
}

qint64 Pricer::penWork(const QPainterPath& path) const
{
    if (penPixels() <= 1.5)
        return 0;
    double crossings = 0;
    for (const QPolygonF& figure : path.toSubpathPolygons()) {
        const QPolygon points = figure.toPolygon();
        crossings += penCrossings(points.constData(), quint32(points.size()), true);
    }
    return penWork(crossings);
}

qint64 Pricer::penWork(const QRectF& box) const
{
    const QPolygon corners = QPolygonF(box).toPolygon();
    return penWork(corners.constData(), 4, true);
}

// The dashes of a broken pen along an outline, in units, their smoothing
// added to `price` where given.
double Pricer::dashWork(const QPolygonF& outline, bool closed, SmoothingPrice* price, bool anywhere) const
{
    if (!broken() || outline.size() < 2)
        return 0;
    double count = 0;
    const qsizetype lines = closed ? outline.size() : outline.size() - 1;
    for (qsizetype i = 0; i < lines; ++i)
        count += dashes(outline[i], outline[(i + 1) % outline.size()], anywhere);
    return dashWork(count, price);
}

// Along a curve, all of it where some of it meets the device.
double Pricer::dashWork(const QPainterPath& curve, SmoothingPrice* price) const
{
    const QPainterPath onDevice = toDevice_.map(curve);
    const double grow = std::max(1.0, penPixels()) + 1;
    if (!broken() || !onDevice.controlPointRect().intersects(canvas_.device.adjusted(-grow, -grow, grow, grow)))
        return 0;
    return dashWork(dashesAlong(onDevice.length()), price);
}

double Pricer::dashWork(double count, SmoothingPrice* price) const
{
    if (pen_.isCosmetic())
        return count / kPixelDashesPerUnit;
    if (price)
        price->dashes(count, std::max(1.0, penPixels()));
    return count * kDashUnits;
}

qint64 Pricer::crowding(const QPainterPath& path) const
{
    return brush_.style() == Qt::NoBrush ? 0 : crossingWork(path, toDevice_, canvas_.device);
}

// A bitmap of a bit a pixel is copied whole into colours before it is
// drawn; a bitmap enlarged with smoothing costs many times what a fill of
// its pixels does.
qint64 Pricer::blitWork(const Blit& b) const
{
    qint64 work = 1;
    if (b.image < 0)
        return work;
    const double source = double(b.source.width()) * b.source.height();
    if (b.monochrome)
        work += qint64(source) / kPixelsPerUnit;
    const double pixels = devicePixels(QRectF(b.target).normalized(), toDevice_, canvas_.device);
    if (canvas_.smoothPixmaps && pixels > source)
        work += qint64(pixels) * (kSmoothScaling - 1) / kPixelsPerUnit;
    return work;
}

// A line of many points, or a dashed one, is drawn in parts, each within a
// part of a frame at its dashes' price or of at most kPointsPerPart points,
// a dashed pen's cut to the device; a shape's fill goes first, whole. A
// line that fits in one part, uncut, is drawn whole, as one call.
Price Pricer::points(const QPoint* points, quint32 count, bool closed, bool filled) const
{
    const bool fills = filled && brush_.style() != Qt::NoBrush;
    const double pen = penPixels();
    auto at = [&](quint32 i) { return QPointF(points[i % count]); };

    // The fill, as a whole shape is priced with it.
    QPainterPath outline;
    if (filled && count >= quint32(kCrowdedEdges))
        outline.addPolygon(QPolygonF(QPolygon(QList<QPoint>(points, points + count))));
    SmoothingPrice fillPrice(toDevice_);
    if (fills && canvas_.smooths)
        fillPrice.polygon(points, count);
    const double fillEdges = filled ? double(crowding(outline)) : 0;
    const QRectF fillBox = filled ? pointBounds(points, count) : QRectF();

    // The outline, part by part: each part's smoothing, the crossings of a
    // wide pen and its dashes, the lines it holds.
    struct Share {
        SmoothingPrice smoothing;
        double crossings = 0, dashUnits = 0;
        quint32 lines = 0;
    };
    auto add = [&](Share& share, QPointF a, QPointF b) {
        if (canvas_.smooths && !dashed()) {
            const QPoint line[2] = {a.toPoint(), b.toPoint()};
            share.smoothing.stroke(line, 2, false, pen);
        }
        if (pen > 1.5)
            share.crossings += penCrossing(a, b, pen);
        if (broken())
            share.dashUnits += dashWork(dashes(a, b, false), canvas_.smooths ? &share.smoothing : nullptr);
        ++share.lines;
    };
    auto costOf = [&](const Share& share) {
        return cost(double(share.lines + 1) + double(penWork(share.crossings)) + share.dashUnits, {},
                    smoothing(share.smoothing));
    };
    // A solid pen wider than a pixel is an outline of its own, which the
    // filler sorts and, smoothed, walks band by band: its cost grows faster
    // than its lines, and thousands of lines of it are cut in parts too.
    const bool outlined = !broken() && pen > 1.5;
    auto hides = [&](QPointF a, QPointF b) { return hidesEnds(a, b, pen); };
    auto overlap = [&](QPointF a, QPointF b) { return endsOverlap(a, b); };
    std::vector<Part> parts;
    if (pen >= 0 && count > 1) {
        const quint32 lines = closed && count > 2 ? count : count - 1;
        // Where the pattern stands, in pen widths (a line of a pixel's in
        // device pixels), for the next part to go on from it.
        const double period = patternPeriod();
        const double width = pen_.isCosmetic() ? 1 : std::max(1e-9, pen_.widthF());
        const QTransform measure = pen_.isCosmetic() ? toDevice_ : QTransform();
        double travelled = 0;
        // A dashed pen's line is cut to the device, and a line that misses
        // it left out: the dasher walks only what is drawn.
        const double grow = std::max(1.0, pen) + 1;
        const QRectF shown = canvas_.device.adjusted(-grow, -grow, grow, grow);
        const bool cut = dashed() && toDevice_.isInvertible();
        bool trimmed = false;   // some line cut or left out
        Share share{SmoothingPrice(toDevice_)};
        Part part;
        auto close = [&](std::uint32_t to, double tail) {
            if (share.lines == 0)
                return;
            part.to = to;
            part.tail = tail;
            part.cost = costOf(share);
            parts.push_back(part);
            share = Share{SmoothingPrice(toDevice_)};
        };
        auto open = [&](std::uint32_t from, double head, double along) {
            part = Part{{}, from, from, period > 0 ? std::fmod(travelled + along, period) : 0, head};
        };
        for (quint32 i = 0; i < lines; ++i) {
            const QPointF a = at(i), b = at(i + 1);
            const QPointF d = measure.map(b) - measure.map(a);
            const double length = std::hypot(d.x(), d.y()) / width;
            double t0 = 0, t1 = 1;
            if (cut && !clipSpan(toDevice_.map(a), toDevice_.map(b), shown, t0, t1)) {
                close(i, 1);
                trimmed = true;
                travelled += length;
                continue;
            }
            if (t0 > 0) {
                close(i, 1);
                trimmed = true;
            }
            if (share.lines == 0)
                open(i, t0, t0 * length);
            const QPointF from = a + (b - a) * t0, to = a + (b - a) * t1;
            Share with = share;
            add(with, from, to);
            auto dear = [&] {
                const Cost c = costOf(with);
                return timeOf(c.units, c.cells) > kPart;
            };
            auto farTooDear = [&] {
                const Cost c = costOf(with);
                return timeOf(c.units, c.cells) > kPartsTooDearToJoin * kPart;
            };
            if (outlined && share.lines > 0 && (share.lines >= kPointsPerPart || dear())
                && (hides(a, b) || share.lines >= kPointsPerPart || farTooDear())) {
                // Cut in the middle of the line, where the ends of the two
                // parts lie within it: every join drawn whole, by one part.
                share = std::move(with);
                close(i + 1, 0.5 + overlap(a, b));
                open(i, 0.5 - overlap(a, b), 0);
                with = share;
                add(with, from, to);
            } else if (!outlined && (share.lines >= kPointsPerPart || (broken() && share.lines > 0 && dear()))) {
                close(i, 1);
                open(i, t0, t0 * length);
                with = share;
                add(with, from, to);
            }
            share = std::move(with);
            if (t1 < 1) {
                close(i + 1, t1);
                trimmed = true;
            }
            travelled += length;
        }
        close(lines, 1);
        // A closed outline cut in parts closes in the middle of its first
        // line, as it began: its first corner a join as any other.
        if (outlined && closed && parts.size() > 1 && hides(at(0), at(1))) {
            parts.front().head = 0.5 - overlap(at(0), at(1));
            parts.back().to = lines + 1;
            parts.back().tail = 0.5 + overlap(at(0), at(1));
        }
        // A line cut is drawn as parts, if only one of them, or none: an
        // empty part draws nothing.
        while (trimmed && parts.size() < 2)
            parts.push_back(Part{{}, lines, lines});
    }
    if (parts.size() <= 1) {
        // Drawn whole: one price for the fill and the outline, as one call.
        SmoothingPrice price = fillPrice;
        double dashUnits = 0;
        if (pen >= 0)
            dashUnits = dashWork(QPolygonF(QPolygon(QList<QPoint>(points, points + count))), closed,
                                 canvas_.smooths ? &price : nullptr);
        if (pen >= 0 && canvas_.smooths && !dashed())
            price.stroke(points, count, closed, pen);
        return whole(cost(double(count) + double(penWork(points, count, closed)) + fillEdges + dashUnits,
                          fillBox, smoothing(price)));
    }
    Price price{{}, std::move(parts), false};
    if (fills)
        price.first = cost(double(count) + fillEdges, fillBox, smoothing(fillPrice));
    return price;
}

// Drawn whole, as one call; or, where its pen is broken or wide and the
// whole costs more than a part of a frame, its fill first, whole, and then
// its figures' outlines, each cut in parts as a line of its own is.
Price Pricer::polyPolygon(const QPainterPath& path) const
{
    SmoothingPrice price(toDevice_);
    if (canvas_.smooths && brush_.style() != Qt::NoBrush)
        price.path(path);
    double dashUnits = 0;
    const double pen = penPixels();
    if (pen >= 0) {
        if (broken())
            for (const QPolygonF& figure : path.toSubpathPolygons())
                dashUnits += dashWork(figure, true, canvas_.smooths ? &price : nullptr);
        if (canvas_.smooths && !dashed())
            price.strokePath(path, pen);
    }
    const Cost all = cost(path.elementCount() + double(penWork(path)) + double(crowding(path)) + dashUnits,
                          path.controlPointRect(), smoothing(price));
    if ((broken() || pen > 1.5) && timeOf(all.units, all.cells) > kPart)
        return figures(path);
    return whole(all);
}

Price Pricer::figures(const QPainterPath& path) const
{
    Price price{{}, {}, false};
    if (brush_.style() != Qt::NoBrush) {
        SmoothingPrice fill(toDevice_);
        if (canvas_.smooths)
            fill.path(path);
        price.first = cost(path.elementCount() + double(crowding(path)), path.controlPointRect(), smoothing(fill));
    }
    const std::vector<QPolygon> outlines = figuresOf(path);
    for (size_t k = 0; k < outlines.size(); ++k) {
        const QPolygon& figure = outlines[k];
        Price outline = points(figure.constData(), quint32(figure.size()), true, false);
        if (outline.parts.empty()) {
            Part all;
            all.cost = outline.first;
            all.piece = int(k);
            all.whole = true;
            price.parts.push_back(all);
        }
        for (Part& part : outline.parts) {
            part.piece = int(k);
            price.parts.push_back(part);
        }
    }
    return price;
}

// Ellipses, arcs and rounded corners cost about what their box does.
Price Pricer::shape(const QRectF& box, double edges, bool filled) const
{
    SmoothingPrice price(toDevice_);
    if (canvas_.smooths && filled && brush_.style() != Qt::NoBrush)
        price.rectangle(box);
    const double pen = penPixels();
    double dashUnits = 0;
    if (pen >= 0) {
        dashUnits = dashWork(QPolygonF(box), true, canvas_.smooths ? &price : nullptr, true);
        if (canvas_.smooths && !dashed())
            price.strokeRectangle(box, pen);
    }
    return whole(cost(edges + double(penWork(box)) + dashUnits, box, smoothing(price)));
}

// A curve of a broken pen, of thousands of dashes, is drawn in pieces of
// equal length, each within a part of a frame: its fill first, whole, then
// piece k of n as part k, the pattern going on from the piece before. A
// chord's or a pie's straight sides go with the last piece.
Price Pricer::curve(const Record& r, bool filled) const
{
    const Price whole = shape(arcOf(r).rect, 8, filled);
    const ArcSpan span = arcOf(r);
    if (!broken() || span.isEmpty() || timeOf(whole.first.units, whole.first.cells) <= kPart)
        return whole;
    SmoothingPrice all(toDevice_);
    const double dashUnits = dashWork(span.piece(0, 1), canvas_.smooths ? &all : nullptr);
    const double parts = std::ceil(timeOf(qint64(dashUnits), smoothing(all)) / std::chrono::nanoseconds(kPart));
    const int n = int(std::clamp(parts, 1.0, double(kMostPieces)));
    if (n <= 1)
        return whole;
    Price price{{}, {}, false};
    if (filled && brush_.style() != Qt::NoBrush) {
        SmoothingPrice fill(toDevice_);
        if (canvas_.smooths)
            fill.rectangle(span.rect);
        price.first = cost(8, span.rect, smoothing(fill));
    }
    const double period = patternPeriod();
    const double width = pen_.isCosmetic() ? 1 : std::max(1e-9, pen_.widthF());
    const QTransform measure = pen_.isCosmetic() ? toDevice_ : QTransform();
    double travelled = 0;
    for (int k = 0; k < n; ++k) {
        const QPainterPath piece = span.piece(k, n);
        SmoothingPrice smoothed(toDevice_);
        const double units = dashWork(piece, canvas_.smooths ? &smoothed : nullptr);
        price.parts.push_back({cost(units, {}, smoothing(smoothed)), 0, 0,
                               period > 0 ? std::fmod(travelled, period) : 0, 0, 1, k, n});
        travelled += measure.map(piece).length() / width;
    }
    return price;
}

} // namespace

Cost regionFillCost(const QRegion& region, const QTransform& toDevice, const Canvas& canvas)
{
    // A region filled as pixel rectangles costs about a unit a rectangle;
    // as an outline, with smoothed edges, many times that.
    const bool outline = turns(toDevice);
    SmoothingPrice price(toDevice);
    if (outline && canvas.smooths)
        for (const QRect& r : region)
            price.rectangle(QRectF(r.topLeft(), QSizeF(r.width(), r.height())));
    const double pixels = devicePixels(QRectF(region.boundingRect()), toDevice, canvas.device);
    return {1 + (outline ? 16 : 1) * qint64(region.rectCount()) + qint64(pixels) / kPixelsPerUnit,
            outline ? smoothingOf(price, canvas) : 0};
}

Cost outlineFillCost(const QPainterPath& outlines, const QTransform& onDevice, const Canvas& canvas)
{
    SmoothingPrice price(onDevice);
    if (canvas.smooths)
        price.path(outlines);
    const double pixels = devicePixels(outlines.controlPointRect(), onDevice, canvas.device);
    return {1 + outlines.elementCount() + crossingWork(outlines, onDevice, canvas.device)
                + qint64(pixels) / kPixelsPerUnit,
            smoothingOf(price, canvas)};
}

namespace {

// Each glyph, or a piece of a run that has no advances, is paid for before
// it is drawn: a run of thousands of glyphs is drawn in parts, and stops
// between two of them.
Price Pricer::text(const TextRun& run) const
{
    Price price = whole(cost(1, run.opaque ? QRectF(run.rect) : QRectF()));
    const TextLayout t = layoutOf(doc_, run, s_, canvas_);
    if (!t.drawable)
        return price;
    auto glyphs = [&](double x, double advance, qsizetype count) {
        Cost c{1, 0};
        if (!t.ordinary) {
            c.units += kOutlineGlyphUnits * count;
            return c;
        }
        const QRectF cell(x, t.baseline - t.ascent, advance, t.ascent + t.descent);
        const double pixels = devicePixels(cell.normalized(), t.onDevice, canvas_.device);
        c.units += t.cached ? kGlyphUnits * count + qint64(pixels / kPixelsPerUnit)
                            : kOutlineGlyphUnits * count + qint64(pixels / kOutlinePixelsPerUnit);
        return c;
    };
    const auto length = std::uint32_t(run.text.size());
    if (run.dx.empty()) {
        const QFontMetricsF metrics(t.font);
        double x = t.x0;
        for (std::uint32_t from = 0; from < length; from += kGlyphsPerPart) {
            const std::uint32_t to = std::min(length, from + kGlyphsPerPart);
            const double advance = length <= kGlyphsPerPart ? t.width
                                                            : metrics.horizontalAdvance(run.text.mid(from, to - from));
            price.parts.push_back({glyphs(x, advance, to - from), from, to, x});
            x += advance;
        }
    } else {
        const double glyphWidth = QFontMetricsF(t.font).maxWidth();
        const double ay = std::abs(map_.m22());
        double x = t.x0;
        for (std::uint32_t i = 0; i < length; ++i) {
            price.parts.push_back({glyphs(x, glyphWidth, 1), i, i + 1, x});
            if (i < run.dx.size())
                x += run.dx[i] * ay;
        }
    }
    return price;
}

Price Pricer::price(const Record& r) const
{
    const QRectF box = QRectF(QPointF(r.a[0], r.a[1]), QPointF(r.a[2], r.a[3])).normalized();
    switch (r.op) {
    case Op::IntersectClip: return whole(cost(4));
    case Op::ExcludeClip: {
        // A clip of a hole is made anew row by row over the device.
        SmoothingPrice price(toDevice_);
        if (canvas_.smooths) {
            price.rectangle(box);
            price.deviceHigh(2 * canvas_.device.height());
        }
        return whole(cost(4 + std::floor(canvas_.device.height() / 8), {}, smoothing(price)));
    }
    case Op::SelectClipRegion:
        if (!r.a[0])
            return {};
        {
            // Selected as an outline, whatever the mapping.
            const QRegion& region = doc_.regions[r.ref];
            SmoothingPrice price(toDevice_);
            if (canvas_.smooths)
                for (const QRect& rect : region)
                    price.rectangle(QRectF(rect.topLeft(), QSizeF(rect.width(), rect.height())));
            return whole(cost(16 * double(region.rectCount()), QRectF(region.boundingRect()), smoothing(price)));
        }
    case Op::Text: return text(doc_.texts[r.ref]);
    default: break;
    }
    // The rest draw in the pen and brush, and draw nothing in the mix mode
    // that draws nothing.
    if (s_.rop2 == 11)
        return {};
    switch (r.op) {
    case Op::LineTo: {
        const QPoint line[2] = {s_.position.toPoint(), QPoint(r.a[0], r.a[1])};
        if (Price inParts = points(line, 2, false, false); !inParts.parts.empty())
            return inParts;
        SmoothingPrice price(toDevice_);
        double dashUnits = 0;
        if (penPixels() >= 0) {
            dashUnits = dashWork(QPolygonF({QPointF(line[0]), QPointF(line[1])}), false,
                                 canvas_.smooths ? &price : nullptr);
            if (canvas_.smooths && !dashed())
                price.stroke(line, 2, false, penPixels());
        }
        return whole(cost(1 + double(penWork(line, 2, false)) + dashUnits, {}, smoothing(price)));
    }
    case Op::Polyline: return points(doc_.points.data() + r.ref, r.count, false, false);
    case Op::Polygon: return points(doc_.points.data() + r.ref, r.count, true, true);
    case Op::PolyPolygon: return polyPolygon(doc_.paths[r.ref]);
    case Op::Rectangle: return shape(box, 4, true);
    case Op::RoundRect: return shape(box, 8, true);
    case Op::Ellipse:
    case Op::Chord:
    case Op::Pie: return curve(r, true);
    case Op::Arc: return curve(r, false);
    case Op::SetPixel: return whole(cost(1));
    case Op::Blit: {
        const Blit& b = doc_.blits[r.ref];
        return whole(cost(double(blitWork(b)), QRectF(b.target).normalized()));
    }
    case Op::PaintRegion:
    case Op::FillRegion:
    case Op::InvertRegion:
        if (doc_.regions[r.ref].isEmpty())
            return {};
        return whole(regionFillCost(doc_.regions[r.ref], toDevice_, canvas_));
    // What is left of the region when it shrinks by the frame's width and
    // height is cut out of it: five passes over it, then its fill.
    case Op::FrameRegion: return whole(cost(5 * double(doc_.regions[r.ref].rectCount())));
    case Op::FloodFill: return whole(cost(1));
    default: return {};
    }
}

} // namespace

std::chrono::nanoseconds timeOf(qint64 units, double cells)
{
    return kUnitTime * units + std::chrono::nanoseconds(qint64(cells * kCellNanoseconds));
}

bool turns(const QTransform& t) { return t.type() > QTransform::TxScale; }

std::vector<QPolygon> figuresOf(const QPainterPath& outline)
{
    std::vector<QPolygon> figures;
    for (int i = 0; i < outline.elementCount(); ++i) {
        const QPainterPath::Element e = outline.elementAt(i);
        if (e.isMoveTo() || figures.empty())
            figures.emplace_back();
        figures.back() << QPointF(e).toPoint();
    }
    for (QPolygon& figure : figures)
        if (figure.size() > 1 && figure.first() == figure.last())
            figure.removeLast();
    return figures;
}

Price priceOf(const Document& doc, const Record& record, const State& state, const Canvas& canvas)
{
    // The records that change the state alone cost nothing.
    if (record.op < Op::LineTo)
        return {};
    return Pricer(doc, state, canvas).price(record);
}

} // namespace picture::wmf
