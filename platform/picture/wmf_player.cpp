#include "platform/picture/wmf_player.h"

#include "platform/picture/wmf_arc.h"
#include "platform/picture/wmf_price.h"
#include "platform/picture/wmf_state.h"
#include "platform/picture/wmf_text.h"

#include <QPaintEngine>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

namespace picture::wmf {

namespace {

// A region's rectangles on the device under one mapping.
struct RegionPixels {
    QTransform toDevice;
    std::vector<QRect> rects;
};

class Player {
public:
    Player(const Document& doc, QPainter& painter, const QRectF& target, qint64 budget, qint64 smoothingBudget,
           const Watch& watch);
    void run();
    PlayReport report() const { return {spent_, cutShort_, shapesMade_, smoothed_, hardEdges_, stopped_}; }

private:
    void applyTransform();
    void applyPen();
    void applyBrush();
    void applyRop();
    void applyBackground();
    void applyAll();
    void restoreTo(int saved);
    void draw(const Record& r, const Price& price);
    void drawLine(const QPoint* points, std::uint32_t count, const Price& price, bool closed);
    void drawPart(const QPoint* points, std::uint32_t count, const Part& part, QPen& pen);
    void drawFigures(const QPainterPath& outline, const Price& price);
    void curve(const Record& r, const Price& price);
    void text(const TextRun& run, const Price& price);
    void blit(const Blit& b);
    void pattern(int code, const QRectF& area);
    QRectF drawBitmap(QImage piece, const QRectF& target);
    void selectClip(const Record& r, const Price& price);
    Canvas canvas() const;
    bool pay(const Cost& cost);
    bool goesOn(qint64 units = 0, double cells = 0);
    bool smooths() const;
    void restorePainter();
    RegionPixels pixelsOf(const QRegion& region) const;
    const RegionPixels& regionPixels(std::uint32_t index);
    const QPainterPath& regionOutline(std::uint32_t index);
    void fillPixels(const RegionPixels& pixels, const QBrush& brush);
    void fillRegion(std::uint32_t index, const QBrush& brush);
    void fillRegion(const QRegion& region, const QBrush& brush);
    void floodFill(const Record& r);
    QRectF box(const Record& r) const
    {
        return QRectF(QPointF(r.a[0], r.a[1]), QPointF(r.a[2], r.a[3])).normalized();
    }

    const Document& doc_;
    QPainter& painter_;
    QTransform base_;
    bool callerClips_;
    QPainterPath callerClip_;   // in the caller's coordinates
    QPointF targetOrigin_;
    double kx_, ky_;            // natural pixels to target units
    State s_;
    std::vector<State> saved_;
    QTransform map_;            // logical to target, before the caller's transform
    double sx_ = 1, sy_ = 1;
    bool drawNothing_ = false;  // the "no operation" mix mode
    // Pixels all flood fills of one drawing may look at: a file of many
    // fills must not hold the window for minutes.
    qint64 floodBudget_ = 64LL * 1024 * 1024;
    // The whole drawing's work, charged record by record before it is done.
    qint64 budget_;
    qint64 spent_ = 0;
    bool cutShort_ = false;
    // Smoothed edges, priced apart: their cost grows with what a drawing
    // covers on the device, which the budget above does not see.
    qint64 smoothingBudget_;
    qint64 smoothed_ = 0;
    bool hardEdges_ = false;
    const Watch& watch_;
    bool stopped_ = false;
    // Work done, and smoothing paid for, since the watch was last asked:
    // past a part's worth the watch is asked before the next step.
    qint64 unasked_ = 0;
    double unaskedCells_ = 0;
    QRectF deviceRect_;         // in the caller's coordinates
    bool smoothPixmaps_;
    // A region's shape, made the first time it is drawn, and its pixels the
    // first time under a mapping: a file may fill one large region
    // thousands of times.
    std::vector<std::optional<QPainterPath>> outlines_;
    std::vector<std::optional<RegionPixels>> pixels_;
    int shapesMade_ = 0;
};

Player::Player(const Document& doc, QPainter& painter, const QRectF& target, qint64 budget,
               qint64 smoothingBudget, const Watch& watch)
    : doc_(doc), painter_(painter), base_(painter.worldTransform()), callerClips_(painter.hasClipping()),
      callerClip_(callerClips_ ? painter.clipPath() : QPainterPath()), targetOrigin_(target.topLeft()),
      kx_(target.width() / doc.naturalSize.width()), ky_(target.height() / doc.naturalSize.height()),
      budget_(budget), smoothingBudget_(smoothingBudget), watch_(watch),
      smoothPixmaps_(painter.testRenderHint(QPainter::SmoothPixmapTransform)), outlines_(doc.regions.size()),
      pixels_(doc.regions.size())
{
    if (const QPaintDevice* device = painter.device())
        deviceRect_ = QRectF(0, 0, device->width(), device->height());
    // The target then scales the natural size.
    s_ = initialState(doc);
}

void Player::applyTransform()
{
    map_ = mappingOf(s_, canvas());
    sx_ = map_.m11();
    sy_ = map_.m22();
    painter_.setWorldTransform(map_ * base_);
    applyPen();
    applyBrush();
}

void Player::applyPen() { painter_.setPen(penOf(doc_, s_, map_)); }

void Player::applyBrush() { painter_.setBrush(brushOf(doc_, s_, map_)); }

Canvas Player::canvas() const
{
    return {base_, deviceRect_, targetOrigin_, kx_, ky_, smooths(), smoothPixmaps_};
}

void Player::applyRop()
{
    using M = QPainter::CompositionMode;
    static constexpr M modes[17] = {
        M::CompositionMode_SourceOver,
        M::CompositionMode_SourceOver,                      // 1 black
        M::RasterOp_NotSourceAndNotDestination,             // 2 not merge pen
        M::RasterOp_NotSourceAndDestination,                // 3 mask not pen
        M::RasterOp_NotSource,                              // 4 not copy pen
        M::RasterOp_SourceAndNotDestination,                // 5 mask pen not
        M::RasterOp_NotDestination,                         // 6 not
        M::RasterOp_SourceXorDestination,                   // 7 xor pen
        M::RasterOp_NotSourceOrNotDestination,              // 8 not mask pen
        M::RasterOp_SourceAndDestination,                   // 9 mask pen
        M::RasterOp_NotSourceXorDestination,                // 10 not xor pen
        M::CompositionMode_SourceOver,                      // 11 no operation
        M::RasterOp_NotSourceOrDestination,                 // 12 merge not pen
        M::CompositionMode_SourceOver,                      // 13 copy pen
        M::RasterOp_SourceOrNotDestination,                 // 14 merge pen not
        M::RasterOp_SourceOrDestination,                    // 15 merge pen
        M::CompositionMode_SourceOver,                      // 16 white
    };
    if (s_.rop2 < 1 || s_.rop2 > 16)
        s_.rop2 = 13;
    drawNothing_ = s_.rop2 == 11;
    painter_.setCompositionMode(modes[s_.rop2]);
}

void Player::applyBackground()
{
    painter_.setBackgroundMode(s_.opaque ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_.setBackground(s_.background);
}

void Player::applyAll()
{
    // A restored painter smooths again; past the budget it must not.
    if (hardEdges_)
        painter_.setRenderHint(QPainter::Antialiasing, false);
    applyRop();
    applyBackground();
    applyTransform();
}

void Player::restoreTo(int wanted)
{
    const int depth = int(saved_.size());
    const int index = wanted < 0 ? depth + wanted : wanted - 1;
    if (wanted == 0 || index < 0 || index >= depth)
        return;
    s_ = saved_[index];
    for (int i = index; i < depth; ++i)
        painter_.restore();
    saved_.resize(index);
    applyAll();
}

// An Ellipse, Arc, Chord or Pie: whole, or its fill and then its curve
// piece by piece, a chord's or a pie's straight sides with the last piece.
void Player::curve(const Record& r, const Price& price)
{
    const ArcSpan span = arcOf(r);
    const bool inParts = !price.parts.empty();
    if (!inParts || (r.op != Op::Arc && painter_.brush().style() != Qt::NoBrush)) {
        if (!pay(price.first))
            return;
        if (inParts)
            painter_.setPen(Qt::NoPen);
        if (r.op == Op::Ellipse) {
            painter_.drawEllipse(span.rect);
        } else if (!span.isEmpty()) {
            QPainterPath path;
            if (r.op == Op::Pie) {
                path.moveTo(span.rect.center());
                path.arcTo(span.rect, span.start, span.sweep);
                path.closeSubpath();
            } else {
                path.arcMoveTo(span.rect, span.start);
                path.arcTo(span.rect, span.start, span.sweep);
                if (r.op == Op::Chord)
                    path.closeSubpath();
            }
            if (r.op == Op::Arc)
                painter_.strokePath(path, painter_.pen());
            else
                painter_.drawPath(path);
        }
        applyPen();
        if (!inParts)
            return;
    }
    QPen pen = painter_.pen();
    const QPointF start = span.piece(0, 1).elementAt(0);
    for (const Part& part : price.parts) {
        if (!pay(part.cost))
            break;
        QPainterPath piece = span.piece(part.piece, part.pieces);
        const bool last = part.piece + 1 == part.pieces;
        if (last && r.op == Op::Pie)
            piece.lineTo(span.rect.center());
        if (last && (r.op == Op::Pie || r.op == Op::Chord))
            piece.lineTo(start);
        pen.setDashOffset(part.offset);
        painter_.strokePath(piece, pen);
    }
}

void Player::text(const TextRun& run, const Price& price)
{
    const TextLayout t = layoutOf(doc_, run, s_, canvas());
    if (!t.drawable)
        return;
    const bool updateCp = s_.textAlign & 1;

    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (run.opaque)
        painter_.fillRect(run.rect, s_.background);
    if (run.clipped)
        painter_.setClipRect(run.rect, Qt::IntersectClip);
    painter_.setWorldTransform(t.local * base_);
    painter_.setFont(t.font);
    if (s_.opaque && !run.opaque) {
        // The box behind the glyphs is as long as the run: cut to the
        // device first, or the smoothing rasteriser walks all of it, off
        // the device too, turned text the slowest.
        const QRectF behind(t.x0, t.baseline - t.ascent, t.width, t.ascent + t.descent);
        const QPolygonF shown = t.onDevice.map(QPolygonF(behind)).intersected(QPolygonF(deviceRect_));
        painter_.setWorldTransform(QTransform());
        painter_.setPen(Qt::NoPen);
        painter_.setBrush(s_.background);
        painter_.drawPolygon(shown);
        painter_.setWorldTransform(t.local * base_);
    }
    QPainterPath outlines;
    painter_.setPen(s_.textColour);
    bool whole = true;
    for (const Part& part : price.parts) {
        whole = pay(part.cost);
        if (!whole)
            break;
        const QString piece = run.text.mid(part.from, part.to - part.from);
        if (t.ordinary)
            painter_.drawText(QPointF(part.offset, t.baseline), piece);
        else
            outlines.addText(QPointF(part.offset, t.baseline), t.font, piece);
    }
    if (!t.ordinary && whole && pay(outlineFillCost(outlines, t.onDevice, canvas())))
        painter_.fillPath(outlines, s_.textColour);
    restorePainter();

    if (updateCp) {
        const double logical = t.width * t.stretch / sx_;
        s_.position.rx() += (s_.textAlign & 6) == 2 ? -logical : logical;
    }
}

// Whether a raster operation reads its source at all.
bool usesSource(int code)
{
    return ((code >> 2) & 0x33) != (code & 0x33);
}

void Player::pattern(int code, const QRectF& area)
{
    using M = QPainter::CompositionMode;
    QBrush fill = painter_.brush();
    M mode = M::CompositionMode_SourceOver;
    switch (code) {
    case 0xF0: break;                                                   // PATCOPY
    case 0x5A: mode = M::RasterOp_SourceXorDestination; break;          // PATINVERT
    case 0x0F: mode = M::RasterOp_NotSource; break;                     // the brush inverted
    case 0xA0: mode = M::RasterOp_SourceAndDestination; break;
    case 0xFA: mode = M::RasterOp_SourceOrDestination; break;
    case 0x50: mode = M::RasterOp_SourceAndNotDestination; break;      // PDna: the brush where the page is dark
    case 0x0A: mode = M::RasterOp_NotSourceAndDestination; break;      // DPna: the page less the brush
    case 0x55: fill = QBrush(Qt::black); mode = M::RasterOp_NotDestination; break;   // DSTINVERT
    case 0x00: fill = QBrush(Qt::black); break;                         // BLACKNESS
    case 0xFF: fill = QBrush(Qt::white); break;                         // WHITENESS
    default: return;                                                    // 0xAA leaves all as it is
    }
    painter_.setCompositionMode(mode);
    painter_.fillRect(area, fill);
}

void Player::blit(const Blit& b)
{
    const QRectF target(b.target);
    if (target.width() == 0 || target.height() == 0)
        return;
    const int code = int((b.rop >> 16) & 0xFF);
    using M = QPainter::CompositionMode;
    painter_.save();
    if (b.image < 0 || !usesSource(code)) {
        pattern(code, target.normalized());
        painter_.restore();
        return;
    }
    M mode = M::CompositionMode_SourceOver;
    // MERGECOPY, the brush and the bitmap together: the bitmap is copied,
    // and the brush then masks it.
    const bool merge = code == 0xC0;
    switch (code) {
    case 0xEE: mode = M::RasterOp_SourceOrDestination; break;
    case 0x88: mode = M::RasterOp_SourceAndDestination; break;
    case 0x66: mode = M::RasterOp_SourceXorDestination; break;
    case 0x33: mode = M::RasterOp_NotSource; break;
    case 0x44: mode = M::RasterOp_SourceAndNotDestination; break;
    case 0x11: mode = M::RasterOp_NotSourceAndNotDestination; break;
    case 0xBB: mode = M::RasterOp_NotSourceOrDestination; break;
    default: break;
    }
    painter_.setCompositionMode(mode);
    const QImage& whole = doc_.images[size_t(b.image)];
    QImage piece;
    if (b.monochrome) {
        piece = whole.copy(b.source);
        piece.setColorTable({s_.textColour.rgb(), s_.background.rgb()});
        piece = piece.convertToFormat(QImage::Format_RGB32);
    } else if (b.source == whole.rect()) {
        piece = whole;
    } else {
        // A view of the part rather than a copy: a large bitmap drawn small
        // is then never copied at its full size.
        piece = QImage(whole.constScanLine(b.source.top()) + 4 * qsizetype(b.source.left()), b.source.width(),
                       b.source.height(), whole.bytesPerLine(), whole.format());
    }
    const QRectF covered = drawBitmap(std::move(piece), target);
    if (merge && !covered.isEmpty()) {
        // Over the very pixels the bitmap went to; the brush keeps its
        // pattern where the painter's coordinates have changed.
        bool invertible = false;
        const QTransform fromWorld = painter_.worldTransform().inverted(&invertible);
        QBrush brush = painter_.brush();
        if (invertible)
            brush.setTransform(brush.transform() * map_ * base_ * fromWorld);
        painter_.setCompositionMode(M::RasterOp_SourceAndDestination);
        painter_.fillRect(covered, brush);
    }
    painter_.restore();
}

// Qt 6.4 can crash drawing an image mirrored and shrunk to a pixel or two
// without smoothing, and a metafile's small bitmap drawn upside down meets
// that at many ordinary sizes. So the painter is never asked to mirror or
// shrink a bitmap: both are done on the image, and the painter only places
// it, or enlarges it, on whole device pixels, as Windows puts a bitmap.
// Gives where it went, in the painter's coordinates as it leaves them.
QRectF Player::drawBitmap(QImage piece, const QRectF& target)
{
    const QTransform toDevice = map_ * base_;
    if (toDevice.type() > QTransform::TxScale) {
        // Turned by the caller: Qt draws that through its general
        // transform, not the plain scaling that crashes. The mirroring is
        // still done here.
        piece = piece.mirrored(target.width() < 0, target.height() < 0);
        painter_.setWorldTransform(toDevice);
        painter_.drawImage(target.normalized(), piece);
        return target.normalized();
    }
    const QPointF a = toDevice.map(target.topLeft()), c = toDevice.map(target.bottomRight());
    static constexpr double kFar = 1 << 22;   // beyond any screen, well within the painter's arithmetic
    auto edge = [](double v) { return int(std::lround(std::clamp(v, -kFar, kFar))); };
    const QRect area(QPoint(edge(std::min(a.x(), c.x())), edge(std::min(a.y(), c.y()))),
                     QPoint(edge(std::max(a.x(), c.x())) - 1, edge(std::max(a.y(), c.y())) - 1));
    if (area.isEmpty())
        return {};   // less than a pixel: Windows draws nothing either
    const QSize fitted(std::min(piece.width(), area.width()), std::min(piece.height(), area.height()));
    if (fitted != piece.size())
        piece = piece.scaled(fitted, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (c.x() < a.x() || c.y() < a.y())
        piece = piece.mirrored(c.x() < a.x(), c.y() < a.y());
    painter_.setWorldTransform(QTransform());
    painter_.drawImage(QRectF(area), piece);
    return QRectF(area);
}

QPainterPath pathOf(const QRegion& region)
{
    QPainterPath path;
    path.addRegion(region);
    return path;
}

// A selected region takes the place of every clip the metafile set before;
// the caller's own clip stays.
void Player::selectClip(const Record& r, const Price& price)
{
    painter_.setWorldTransform(base_);
    if (callerClips_)
        painter_.setClipPath(callerClip_, Qt::ReplaceClip);
    else
        painter_.setClipping(false);
    painter_.setWorldTransform(map_ * base_);
    if (!price.free && pay(price.first))
        painter_.setClipPath(regionOutline(r.ref), Qt::IntersectClip);
}

// Pays for a step out of the budgets, before it is drawn: its smoothing
// first, and where that cannot be paid for the rest of the picture is drawn
// with hard edges, which the budget of work bounds; then its work, and once
// that cannot be paid for the picture stops there. A step that takes the
// work since the watch was last asked past a part is shown to the watch
// first, at what it should take: a watch with a deadline stops the picture
// before a step that would end past it.
bool Player::pay(const Cost& cost)
{
    double cells = cost.cells;
    if (cells > 0 && smooths()) {
        if (cells <= double(smoothingBudget_ - smoothed_)) {
            smoothed_ += qint64(std::ceil(cells));
        } else {
            hardEdges_ = true;
            painter_.setRenderHint(QPainter::Antialiasing, false);
            cells = 0;
        }
    } else {
        cells = 0;
    }
    if (cost.units > budget_ - spent_) {
        cutShort_ = true;
        return false;
    }
    if (watch_ && timeOf(unasked_ + cost.units, unaskedCells_ + cells) >= kPart && !goesOn(cost.units, cells))
        return false;
    spent_ += cost.units;
    unasked_ += cost.units;
    unaskedCells_ += cells;
    return true;
}

// The watch bounds what the prices missed: every kind of record, whatever
// it costs, is one step between two of its questions, and a costly one is
// shown to it at its price first.
bool Player::goesOn(qint64 units, double cells)
{
    unasked_ = 0;
    unaskedCells_ = 0;
    if (!watch_)
        return true;
    switch (watch_(timeOf(units, cells))) {
    case Pace::On: return true;
    case Pace::HardEdges:
        if (!hardEdges_) {
            hardEdges_ = true;
            painter_.setRenderHint(QPainter::Antialiasing, false);
        }
        return true;
    case Pace::Stop: break;
    }
    stopped_ = true;
    return false;
}

bool Player::smooths() const
{
    return !hardEdges_ && painter_.testRenderHint(QPainter::Antialiasing);
}

// A state saved before the smoothing ran out smooths again once restored.
void Player::restorePainter()
{
    painter_.restore();
    if (hardEdges_)
        painter_.setRenderHint(QPainter::Antialiasing, false);
}

// Windows keeps a region as whole device pixels: under a mapping that
// only scales, a region is filled as the pixel rectangles it covers, with
// hard edges, far faster than as an outline of thousands of rectangles.
// Each edge goes to the pixel boundary past the centres it takes in, so
// that rectangles that touch still touch and never overlap: an inverted
// region has no seams.
RegionPixels Player::pixelsOf(const QRegion& region) const
{
    RegionPixels pixels{map_ * base_, {}};
    static constexpr double kFar = 1 << 22;
    auto edge = [](double v) { return int(std::ceil(std::clamp(v, -kFar, kFar) - 0.5)); };
    const QRect within = deviceRect_.toAlignedRect();
    pixels.rects.reserve(size_t(region.rectCount()));
    for (const QRect& r : region) {
        const QPointF a = pixels.toDevice.map(QPointF(r.topLeft()));
        const QPointF c = pixels.toDevice.map(QPointF(r.right() + 1, r.bottom() + 1));
        const QRect onDevice = QRect(QPoint(edge(std::min(a.x(), c.x())), edge(std::min(a.y(), c.y()))),
                                     QPoint(edge(std::max(a.x(), c.x())) - 1, edge(std::max(a.y(), c.y())) - 1))
                               & within;
        if (!onDevice.isEmpty())
            pixels.rects.push_back(onDevice);
    }
    return pixels;
}

const RegionPixels& Player::regionPixels(std::uint32_t index)
{
    std::optional<RegionPixels>& pixels = pixels_[index];
    if (!pixels || pixels->toDevice != map_ * base_) {
        pixels = pixelsOf(doc_.regions[index]);
        ++shapesMade_;
    }
    return *pixels;
}

const QPainterPath& Player::regionOutline(std::uint32_t index)
{
    std::optional<QPainterPath>& outline = outlines_[index];
    if (!outline) {
        outline = pathOf(doc_.regions[index]);
        ++shapesMade_;
    }
    return *outline;
}

void Player::fillPixels(const RegionPixels& pixels, const QBrush& brush)
{
    // The brush keeps the pattern it had in logical units.
    QBrush onDevice = brush;
    onDevice.setTransform(brush.transform() * pixels.toDevice);
    painter_.save();
    painter_.setWorldTransform(QTransform());
    // Whole pixels have no edge to smooth; the smoothing rasteriser would
    // only double the time.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect& r : pixels.rects)
        painter_.fillRect(r, onDevice);
    painter_.restore();
}

// Both after their price is paid.
void Player::fillRegion(std::uint32_t index, const QBrush& brush)
{
    if (turns(map_ * base_))
        painter_.fillPath(regionOutline(index), brush);
    else
        fillPixels(regionPixels(index), brush);
}

void Player::fillRegion(const QRegion& region, const QBrush& brush)
{
    if (turns(map_ * base_))
        painter_.fillPath(pathOf(region), brush);
    else
        fillPixels(pixelsOf(region), brush);
}

// Fills outward from a point over the pixels already drawn, so it works on
// a device whose pixels it can read; elsewhere it draws nothing.
void Player::floodFill(const Record& r)
{
    QPaintEngine* engine = painter_.paintEngine();
    auto* canvas = engine ? dynamic_cast<QImage*>(engine->paintDevice()) : nullptr;
    if (!canvas || drawNothing_)
        return;
    const QImage::Format format = canvas->format();
    if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32
        && format != QImage::Format_ARGB32_Premultiplied)
        return;
    // The fill spreads only where it may be drawn: within the painter's
    // clip, and within the widget on a window's pixels.
    const QTransform toDevice = painter_.deviceTransform();
    QRect area = canvas->rect();
    if (const QRegion system = engine->systemClip(); !system.isEmpty())
        area &= system.boundingRect();
    if (painter_.hasClipping())
        area &= toDevice.mapRect(painter_.clipBoundingRect()).toAlignedRect();
    const QPointF at = toDevice.map(QPointF(r.a[0], r.a[1])) - QPointF(area.topLeft());
    const int width = area.width(), height = area.height();
    if (area.isEmpty() || !(at.x() >= 0 && at.y() >= 0 && at.x() < width && at.y() < height))
        return;
    const QRgb colour = colourOf(r.ref).rgb() & 0xFFFFFF;
    const bool surface = r.a[2] != 0;
    const QImage& pixels = *canvas;
    auto fillable = [&](int x, int y) {
        const QRgb pixel = reinterpret_cast<const QRgb*>(pixels.constScanLine(y + area.top()))[x + area.left()];
        return surface == ((pixel & 0xFFFFFF) == colour);
    };
    const int x0 = int(at.x()), y0 = int(at.y());
    if (!fillable(x0, y0))
        return;
    floodBudget_ -= qint64(width) * height;
    if (floodBudget_ < 0)
        return;
    // Span by span: each span filled whole, the rows above and below
    // searched for the spans that touch it.
    std::vector<std::uint8_t> filled(size_t(width) * size_t(height), 0);
    std::vector<QPoint> todo{{x0, y0}};
    QRect bounds;
    while (!todo.empty()) {
        const QPoint p = todo.back();
        todo.pop_back();
        std::uint8_t* row = filled.data() + size_t(p.y()) * size_t(width);
        if (row[p.x()] || !fillable(p.x(), p.y()))
            continue;
        int left = p.x(), right = p.x();
        while (left > 0 && !row[left - 1] && fillable(left - 1, p.y()))
            --left;
        while (right + 1 < width && !row[right + 1] && fillable(right + 1, p.y()))
            ++right;
        std::fill(row + left, row + right + 1, std::uint8_t(1));
        bounds |= QRect(left, p.y(), right - left + 1, 1);
        for (int y : {p.y() - 1, p.y() + 1}) {
            if (y < 0 || y >= height)
                continue;
            const std::uint8_t* next = filled.data() + size_t(y) * size_t(width);
            for (int x = left; x <= right; ++x) {
                if (!next[x] && fillable(x, y) && (x == left || next[x - 1] || !fillable(x - 1, y)))
                    todo.emplace_back(x, y);
            }
        }
    }
    // The brush painted on a layer of the filled pixels, the layer then
    // put on the device as any drawing is, clip and mix mode included.
    QImage layer(bounds.size(), QImage::Format_ARGB32_Premultiplied);
    if (layer.isNull())
        return;
    layer.fill(Qt::transparent);
    {
        QPainter brushPainter(&layer);
        QBrush brush = painter_.brush();
        brush.setTransform(brush.transform() * painter_.deviceTransform()
                           * QTransform::fromTranslate(-bounds.left(), -bounds.top()));
        brushPainter.setBackgroundMode(painter_.backgroundMode());
        brushPainter.setBackground(painter_.background());
        brushPainter.fillRect(layer.rect(), brush);
    }
    for (int y = 0; y < layer.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(layer.scanLine(y));
        const std::uint8_t* row = filled.data() + size_t(y + bounds.top()) * size_t(width) + bounds.left();
        for (int x = 0; x < layer.width(); ++x)
            if (!row[x])
                line[x] = 0;
    }
    // In device pixels: a widget's painter is offset into its window's
    // pixels, and scaled on a screen of more than one pixel a point.
    bool invertible = false;
    const QTransform fromDevice = painter_.deviceTransform().inverted(&invertible);
    if (!invertible)
        return;
    painter_.save();
    painter_.setWorldTransform(fromDevice * painter_.worldTransform());
    painter_.drawImage(bounds.topLeft() + area.topLeft(), layer);
    painter_.restore();
}

// Draws a record once its price is paid: whole, or part by part, each
// part paid for before it is drawn.
void Player::draw(const Record& r, const Price& price)
{
    if (r.op == Op::Polyline || r.op == Op::Polygon) {
        drawLine(doc_.points.data() + r.ref, r.count, price, r.op == Op::Polygon);
        return;
    }
    if (r.op == Op::Ellipse || r.op == Op::Arc || r.op == Op::Chord || r.op == Op::Pie) {
        if (!price.free)
            curve(r, price);
        return;
    }
    if (r.op == Op::Text) {
        // Its glyphs are paid for as they are drawn.
        if (pay(price.first))
            text(doc_.texts[r.ref], price);
        return;
    }
    if (r.op == Op::LineTo) {
        const QPointF to(r.a[0], r.a[1]);
        const QPoint line[2] = {s_.position.toPoint(), to.toPoint()};
        if (!price.parts.empty())
            drawLine(line, 2, price, false);
        else if (!price.free && pay(price.first))
            painter_.drawLine(s_.position, to);
        s_.position = to;
        return;
    }
    if (r.op == Op::PolyPolygon && !price.parts.empty()) {
        drawFigures(doc_.paths[r.ref], price);
        return;
    }
    if (price.free || !pay(price.first))
        return;
    switch (r.op) {
    // Clipping and text do not mix with the line and fill colours.
    case Op::IntersectClip: painter_.setClipRect(box(r), Qt::IntersectClip); break;
    case Op::ExcludeClip: {
        QPainterPath outside;
        outside.addRect(QRectF(-100000, -100000, 200000, 200000));
        outside.addRect(box(r));
        outside.setFillRule(Qt::OddEvenFill);
        painter_.setClipPath(outside, Qt::IntersectClip);
        break;
    }
    case Op::PolyPolygon: {
        QPainterPath path = doc_.paths[r.ref];
        path.setFillRule(s_.fillRule);
        painter_.drawPath(path);
        break;
    }
    case Op::Rectangle: painter_.drawRect(box(r)); break;
    case Op::RoundRect: painter_.drawRoundedRect(box(r), std::abs(r.a[4]) / 2.0, std::abs(r.a[5]) / 2.0); break;
    case Op::SetPixel: {
        const QPointF p = map_.map(QPointF(r.a[0], r.a[1]));
        painter_.save();
        painter_.setWorldTransform(base_);
        painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colourOf(r.ref));
        painter_.restore();
        break;
    }
    case Op::Blit: blit(doc_.blits[r.ref]); break;
    case Op::PaintRegion: fillRegion(r.ref, painter_.brush()); break;
    case Op::FillRegion: fillRegion(r.ref, brushOf(doc_.brushes[r.count], s_, map_)); break;
    case Op::FrameRegion: {
        const QRegion& whole = doc_.regions[r.ref];
        const int w = std::abs(int(r.a[0])), h = std::abs(int(r.a[1]));
        const QRegion inner = whole & whole.translated(w, 0) & whole.translated(-w, 0)
                              & whole.translated(0, h) & whole.translated(0, -h);
        const QRegion frame = whole - inner;
        if (!frame.isEmpty() && pay(regionFillCost(frame, map_ * base_, canvas())))
            fillRegion(frame, brushOf(doc_.brushes[r.count], s_, map_));
        break;
    }
    case Op::InvertRegion:
        painter_.save();
        painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
        fillRegion(r.ref, Qt::black);
        restorePainter();
        break;
    case Op::FloodFill: floodFill(r); break;
    default: break;
    }
}

// A line drawn in parts goes on with its dashes where the part before
// left them; a shape's fill goes first, whole.
void Player::drawLine(const QPoint* points, std::uint32_t count, const Price& price, bool closed)
{
    if (price.free)
        return;
    if (price.parts.empty()) {
        if (!pay(price.first))
            return;
        if (closed)
            painter_.drawPolygon(points, int(count), s_.fillRule);
        else
            painter_.drawPolyline(points, int(count));
        return;
    }
    if (closed && painter_.brush().style() != Qt::NoBrush) {
        if (!pay(price.first))
            return;
        painter_.setPen(Qt::NoPen);
        painter_.drawPolygon(points, int(count), s_.fillRule);
        applyPen();
    }
    const QBrush brush = painter_.brush();
    painter_.setBrush(Qt::NoBrush);
    QPen pen = painter_.pen();
    for (const Part& part : price.parts) {
        if (!pay(part.cost))
            break;
        drawPart(points, count, part, pen);
    }
    painter_.setBrush(brush);
    applyPen();
}

void Player::drawPart(const QPoint* points, std::uint32_t count, const Part& part, QPen& pen)
{
    if (part.from == part.to)
        return;
    auto at = [&](std::uint32_t i) { return QPointF(points[i % count]); };
    QPolygonF line;
    line.reserve(qsizetype(part.to - part.from) + 1);
    line << at(part.from) + (at(part.from + 1) - at(part.from)) * part.head;
    for (std::uint32_t i = part.from + 1; i < part.to; ++i)
        line << at(i);
    line << at(part.to - 1) + (at(part.to) - at(part.to - 1)) * part.tail;
    pen.setDashOffset(part.offset);
    painter_.setPen(pen);
    painter_.drawPolyline(line);
}

// A PolyPolygon drawn in parts: its fill first, whole, then each figure's
// outline, whole or in parts as a polygon's is.
void Player::drawFigures(const QPainterPath& outline, const Price& price)
{
    if (painter_.brush().style() != Qt::NoBrush) {
        if (!pay(price.first))
            return;
        QPainterPath path = outline;
        path.setFillRule(s_.fillRule);
        painter_.setPen(Qt::NoPen);
        painter_.drawPath(path);
        applyPen();
    }
    const std::vector<QPolygon> figures = figuresOf(outline);
    const QBrush brush = painter_.brush();
    painter_.setBrush(Qt::NoBrush);
    QPen pen = painter_.pen();
    for (const Part& part : price.parts) {
        if (!pay(part.cost))
            break;
        const QPolygon& figure = figures[size_t(part.piece)];
        if (part.whole) {
            pen.setDashOffset(0);
            painter_.setPen(pen);
            painter_.drawPolygon(figure);
        } else {
            drawPart(figure.constData(), std::uint32_t(figure.size()), part, pen);
        }
    }
    painter_.setBrush(brush);
    applyPen();
}

void Player::run()
{
    if (doc_.naturalSize.isEmpty() || !std::isfinite(kx_) || !std::isfinite(ky_) || kx_ == 0 || ky_ == 0)
        return;
    painter_.save();
    if (doc_.floodFills)
        painter_.setRenderHint(QPainter::Antialiasing, false);
    applyAll();
    for (const Record& r : doc_.records) {
        if (!goesOn())
            break;
        if (!doc_.followsWindow && r.op <= Op::SetMapMode)
            continue;   // the frame came from what it draws; its window means nothing more
        switch (r.op) {
        case Op::SetWindowOrg: s_.windowOrg = QPointF(r.a[0], r.a[1]); applyTransform(); break;
        case Op::SetViewportOrg: s_.viewportOrg = QPointF(r.a[0], r.a[1]); applyTransform(); break;
        case Op::OffsetWindowOrg: s_.windowOrg += QPointF(r.a[0], r.a[1]); applyTransform(); break;
        case Op::OffsetViewportOrg: s_.viewportOrg += QPointF(r.a[0], r.a[1]); applyTransform(); break;
        case Op::SetWindowExt:
        case Op::SetViewportExt:
            // Windows refuses a zero extent, and so do we.
            if (r.a[0] != 0 && r.a[1] != 0 && s_.mapMode >= 7) {
                (r.op == Op::SetWindowExt ? s_.windowExt : s_.viewportExt) = QPointF(r.a[0], r.a[1]);
                applyTransform();
            }
            break;
        case Op::ScaleWindowExt:
        case Op::ScaleViewportExt: {
            if (r.a[1] == 0 || r.a[3] == 0 || r.a[0] == 0 || r.a[2] == 0 || s_.mapMode < 7)
                break;
            QPointF& ext = r.op == Op::ScaleWindowExt ? s_.windowExt : s_.viewportExt;
            ext = QPointF(ext.x() * r.a[0] / r.a[1], ext.y() * r.a[2] / r.a[3]);
            applyTransform();
            break;
        }
        case Op::SetMapMode:
            // The frame decides the scale; only the isotropic mode's equal
            // axes are a matter of the records.
            s_.mapMode = r.a[0] == 7 ? 7 : 8;
            applyTransform();
            break;
        case Op::SaveDC:
            if (saved_.size() < kMaxSavedStates) {
                saved_.push_back(s_);
                painter_.save();
            }
            break;
        case Op::RestoreDC: restoreTo(r.a[0]); break;
        case Op::SelectPen: s_.pen = int(r.ref); applyPen(); break;
        case Op::SelectBrush: s_.brush = int(r.ref); applyBrush(); break;
        case Op::SelectFont: s_.font = int(r.ref); break;
        case Op::SetBkMode: s_.opaque = r.a[0] == 2; applyBackground(); break;
        case Op::SetBkColor: s_.background = colourOf(r.ref); applyBackground(); break;
        case Op::SetTextColor: s_.textColour = colourOf(r.ref); break;
        case Op::SetTextAlign: s_.textAlign = r.a[0]; break;
        case Op::SetPolyFillMode: s_.fillRule = r.a[0] == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case Op::SetRop2: s_.rop2 = r.a[0]; applyRop(); applyPen(); applyBrush(); break;
        case Op::MoveTo: s_.position = QPointF(r.a[0], r.a[1]); break;
        case Op::SelectClipRegion: selectClip(r, priceOf(doc_, r, s_, canvas())); break;
        default: draw(r, priceOf(doc_, r, s_, canvas())); break;
        }
        if (cutShort_ || stopped_)
            break;
    }
    for (size_t i = 0; i < saved_.size(); ++i)
        painter_.restore();
    painter_.restore();
}

} // namespace

PlayReport play(const Document& document, QPainter& painter, const QRectF& target, qint64 workBudget,
                qint64 smoothingBudget, const Watch& watch)
{
    Player player(document, painter, target, workBudget, smoothingBudget, watch);
    player.run();
    return player.report();
}

} // namespace picture::wmf
