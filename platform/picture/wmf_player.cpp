#include "platform/picture/wmf_player.h"

#include "platform/picture/smoothing_price.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <utility>

namespace picture::wmf {

namespace {

constexpr double kPi = 3.14159265358979323846;

// The drawing state a metafile changes record by record, as a device
// context holds it; SaveDC and RestoreDC copy it whole.
struct State {
    int mapMode = 8;
    QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    int pen = -1, brush = -1, font = -1;   // -1: the stock object
    QColor background = Qt::white, textColour = Qt::black;
    bool opaque = true;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int rop2 = 13;
    QPointF position;
};

std::chrono::nanoseconds timeOf(qint64 units, double cells);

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
// few dozen edges and its pixels; a larger one is filled from its outline
// each time it is drawn, each pixel as dear as a dozen filled. Glyphs
// bigger than this many device pixels are not cached.
constexpr double kCachedGlyphPixels = 64;
constexpr qint64 kGlyphUnits = 64;
constexpr qint64 kOutlinePixelsPerUnit = 8;
// Adding a glyph's outline to a path reads it from the font each time.
constexpr qint64 kOutlineGlyphUnits = 256;
// A bitmap enlarged with smoothing costs this many times its pixels filled.
constexpr qint64 kSmoothScaling = 8;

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
    void arc(const Record& r, Op op);
    void text(const TextRun& run);
    void blit(const Blit& b);
    void pattern(int code, const QRectF& area);
    QRectF drawBitmap(QImage piece, const QRectF& target);
    void selectClip(const Record& r);
    double devicePixels(const QRectF& rect, const QTransform& toDevice) const;
    qint64 blitWork(const Blit& b) const;
    bool afford(qint64 edges, const QRectF& logical = {});
    bool goesOn(qint64 units = 0, double cells = 0);
    bool smooths() const;
    double penPixels() const;
    double penCrossings(const QPoint* points, quint32 count, bool closed) const;
    qint64 penWork(double crossings) const;
    qint64 penWork(const QPoint* points, quint32 count, bool closed) const;
    qint64 penWork(const QPainterPath& path) const;
    qint64 penWork(const QRectF& box) const;
    qint64 crowding(const QPainterPath& path) const;
    qint64 crossingWork(const QPainterPath& path, const QTransform& toDevice) const;
    void paySmoothing(const SmoothingPrice& price);
    void restorePainter();
    void pricePoints(const QPoint* points, quint32 count, bool closed, bool filled);
    void pricePath(const QPainterPath& path);
    void priceShape(const QRectF& box, bool filled);
    void priceRegion(const QRegion& region);
    bool affordRegion(const QRegion& region, bool asOutline);
    RegionPixels pixelsOf(const QRegion& region) const;
    const RegionPixels& regionPixels(std::uint32_t index);
    const QPainterPath& regionOutline(std::uint32_t index);
    void fillPixels(const RegionPixels& pixels, const QBrush& brush);
    void fillRegion(std::uint32_t index, const QBrush& brush);
    void fillRegion(const QRegion& region, const QBrush& brush);
    void floodFill(const Record& r);
    QBrush brushOf(const BrushSpec& desc) const;
    QRectF box(const Record& r) const
    {
        return QRectF(QPointF(r.a[0], r.a[1]), QPointF(r.a[2], r.a[3])).normalized();
    }
    QFont fontFor(const FontSpec& desc, double deviceHeight) const;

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
    double stepCells_ = 0;      // paid for the step about to be afforded
    QRectF deviceRect_;         // in the caller's coordinates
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
      budget_(budget), smoothingBudget_(smoothingBudget), watch_(watch), outlines_(doc.regions.size()),
      pixels_(doc.regions.size())
{
    if (const QPaintDevice* device = painter.device())
        deviceRect_ = QRectF(0, 0, device->width(), device->height());
    // The frame maps onto the natural size; the target then scales that.
    // Viewport records in the file thus speak in the picture's own pixels.
    s_.windowOrg = doc.frameOrigin;
    s_.windowExt = QPointF(doc.frameExtent.width(), doc.frameExtent.height());
    s_.viewportExt = QPointF(doc.naturalSize.width(), doc.naturalSize.height());
}

void Player::applyTransform()
{
    double rx = s_.viewportExt.x() / s_.windowExt.x();
    double ry = s_.viewportExt.y() / s_.windowExt.y();
    if (s_.mapMode == 7 && std::abs(rx) != std::abs(ry)) {
        const double m = std::min(std::abs(rx), std::abs(ry));
        rx = std::copysign(m, rx);
        ry = std::copysign(m, ry);
    }
    sx_ = rx * kx_;
    sy_ = ry * ky_;
    const double dx = targetOrigin_.x() + (s_.viewportOrg.x() - s_.windowOrg.x() * rx) * kx_;
    const double dy = targetOrigin_.y() + (s_.viewportOrg.y() - s_.windowOrg.y() * ry) * ky_;
    map_ = QTransform(sx_, 0, 0, sy_, dx, dy);
    painter_.setWorldTransform(map_ * base_);
    applyPen();
    applyBrush();
}

void Player::applyPen()
{
    QPen pen = s_.pen >= 0 ? doc_.pens[s_.pen].pen : QPen(Qt::black, 0);
    const int width = s_.pen >= 0 ? doc_.pens[s_.pen].width : 0;
    // Windows never draws a line thinner than one pixel.
    if (width > 0 && width * std::min(std::abs(sx_), std::abs(sy_)) < 1.0)
        pen.setWidth(0);
    if (s_.rop2 == 1)
        pen.setColor(Qt::black);
    else if (s_.rop2 == 16)
        pen.setColor(Qt::white);
    painter_.setPen(pen);
}

void Player::applyBrush()
{
    if (s_.brush < 0) {
        painter_.setBrush(s_.rop2 == 1 ? Qt::black : Qt::white);
        return;
    }
    painter_.setBrush(brushOf(doc_.brushes[s_.brush]));
}

QBrush Player::brushOf(const BrushSpec& desc) const
{
    QBrush brush = desc.brush;
    if (brush.style() != Qt::NoBrush && (s_.rop2 == 1 || s_.rop2 == 16))
        brush = QBrush(s_.rop2 == 1 ? Qt::black : Qt::white);
    else if (desc.isPattern && sx_ != 0 && sy_ != 0)
        brush.setTransform(QTransform::fromScale(1 / sx_, 1 / sy_));   // patterns stay in device pixels
    return brush;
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

void Player::arc(const Record& r, Op op)
{
    const QRectF rect = box(r);
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    const QPointF c = rect.center();
    // Angles where the radial lines through the two points meet the ellipse,
    // in the ellipse's own parameter, as the painter's arcs take them.
    auto angle = [&](double x, double y) {
        return std::atan2(-(y - c.y()) / (rect.height() / 2), (x - c.x()) / (rect.width() / 2)) * 180.0 / kPi;
    };
    const double start = angle(r.a[4], r.a[5]);
    double sweep = angle(r.a[6], r.a[7]) - start;
    if (sweep <= 0)
        sweep += 360;   // counter-clockwise; equal points give the whole ellipse
    QPainterPath path;
    if (op == Op::Pie) {
        path.moveTo(c);
        path.arcTo(rect, start, sweep);
        path.closeSubpath();
    } else {
        path.arcMoveTo(rect, start);
        path.arcTo(rect, start, sweep);
        if (op == Op::Chord)
            path.closeSubpath();
    }
    if (op == Op::Arc)
        painter_.strokePath(path, painter_.pen());
    else
        painter_.drawPath(path);
}

QFont Player::fontFor(const FontSpec& desc, double deviceHeight) const
{
    QFont font;
    if (!desc.face.isEmpty())
        font.setFamily(desc.face);
    if (desc.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(desc.weight, 100, 900)));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikeOut);
    double pixels = deviceHeight;
    if (desc.height > 0) {
        // A positive height is the cell, internal leading included.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF m(probe);
        if (m.height() > 0)
            pixels = deviceHeight * 100.0 / (m.ascent() + m.descent());
    }
    font.setPixelSize(std::clamp(int(std::lround(pixels)), 1, 2000));
    return font;
}

void Player::text(const TextRun& run)
{
    const FontSpec stock{};
    const FontSpec& desc = s_.font >= 0 ? doc_.fonts[s_.font] : stock;
    const double ax = std::abs(sx_), ay = std::abs(sy_);
    if (ax == 0 || ay == 0)
        return;
    const bool updateCp = s_.textAlign & 1;
    const QPointF at = updateCp ? s_.position : QPointF(run.at);

    painter_.save();
    painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (run.opaque)
        painter_.fillRect(run.rect, s_.background);
    if (run.clipped)
        painter_.setClipRect(run.rect, Qt::IntersectClip);

    const double height = desc.height == 0 ? 16.0 : std::abs(desc.height) * ay;
    const QFont font = fontFor(desc, height);
    const QFontMetricsF metrics(font);
    const double stretch = ax / ay;
    double width = 0;
    if (!run.dx.empty()) {
        for (int d : run.dx)
            width += d * ay;
    } else {
        width = metrics.horizontalAdvance(run.text);
    }

    QTransform local;
    const QPointF device = map_.map(at);
    local.translate(device.x(), device.y());
    local.rotate(-desc.escapement / 10.0);
    local.scale(stretch, 1);
    painter_.setWorldTransform(local * base_);
    painter_.setFont(font);

    const int horizontal = s_.textAlign & 6;
    const int vertical = s_.textAlign & 24;
    const double x0 = horizontal == 2 ? -width : horizontal == 6 ? -width / 2 : 0;
    const double baseline = vertical == 8 ? -metrics.descent() : vertical == 24 ? 0 : metrics.ascent();
    if (s_.opaque && !run.opaque)
        painter_.fillRect(QRectF(x0, baseline - metrics.ascent(), width, metrics.ascent() + metrics.descent()),
                          s_.background);
    // The font engine renders glyphs under ordinary transforms only: a
    // glyph stretched a thousand times over, or a whole screen high, can
    // crash it. Such text is filled as outlines instead.
    const QTransform onDevice = painter_.combinedTransform();
    const double xScale = std::hypot(onDevice.m11(), onDevice.m12());
    const double yScale = std::hypot(onDevice.m21(), onDevice.m22());
    const double glyphPixels = font.pixelSize() * yScale;
    const bool ordinary = yScale > 0 && xScale / yScale >= 0.5 && xScale / yScale <= 2.0
                          && glyphPixels >= 2 && glyphPixels <= 600;
    QPainterPath outlines;
    auto put = [&](double x, const QString& piece) {
        if (ordinary)
            painter_.drawText(QPointF(x, baseline), piece);
        else
            outlines.addText(QPointF(x, baseline), font, piece);
    };
    painter_.setPen(s_.textColour);
    // Each glyph, or the whole run where it has no advances, is paid for
    // before it is drawn: a run of thousands of large glyphs at one spot is
    // drawn in parts, and stops between two of them.
    const double pixelsPerUnit = glyphPixels > kCachedGlyphPixels ? kOutlinePixelsPerUnit : kPixelsPerUnit;
    auto price = [&](double x, double advance, qsizetype glyphs) {
        if (!ordinary)
            return kOutlineGlyphUnits * glyphs;
        const QRectF cell(x, baseline - metrics.ascent(), advance, metrics.ascent() + metrics.descent());
        return kGlyphUnits * glyphs + qint64(devicePixels(cell.normalized(), onDevice) / pixelsPerUnit);
    };
    bool whole = true;
    if (run.dx.empty()) {
        whole = afford(price(x0, width, run.text.size()));
        if (whole)
            put(x0, run.text);
    } else {
        const double glyphWidth = metrics.maxWidth();
        double x = x0;
        for (qsizetype i = 0; i < run.text.size() && whole; ++i) {
            whole = afford(price(x, glyphWidth, 1));
            if (whole)
                put(x, QString(run.text[i]));
            if (size_t(i) < run.dx.size())
                x += run.dx[size_t(i)] * ay;
        }
    }
    if (!ordinary && whole) {
        if (smooths()) {
            SmoothingPrice price(onDevice);
            price.path(outlines);
            paySmoothing(price);
        }
        const double pixels = devicePixels(outlines.controlPointRect(), onDevice);
        if (afford(outlines.elementCount() + crossingWork(outlines, onDevice) + qint64(pixels) / kPixelsPerUnit))
            painter_.fillPath(outlines, s_.textColour);
    }
    restorePainter();

    if (updateCp) {
        const double logical = width * stretch / sx_;
        s_.position.rx() += horizontal == 2 ? -logical : logical;
    }
}

std::chrono::nanoseconds timeOf(qint64 units, double cells)
{
    return kUnitTime * units + std::chrono::nanoseconds(qint64(cells * kCellNanoseconds));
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

QPainterPath pathOf(const QRegion& region)
{
    QPainterPath path;
    path.addRegion(region);
    return path;
}

// A selected region takes the place of every clip the metafile set before;
// the caller's own clip stays.
void Player::selectClip(const Record& r)
{
    painter_.setWorldTransform(base_);
    if (callerClips_)
        painter_.setClipPath(callerClip_, Qt::ReplaceClip);
    else
        painter_.setClipping(false);
    painter_.setWorldTransform(map_ * base_);
    if (!r.a[0])
        return;
    priceRegion(doc_.regions[r.ref]);
    if (affordRegion(doc_.regions[r.ref], true))
        painter_.setClipPath(regionOutline(r.ref), Qt::IntersectClip);
}

// Pays for a drawing out of the budget: `edges` for the outline, and the
// pixels `logical` covers on the device. Once a drawing cannot be paid for,
// the picture stops there. A step that takes the work since the watch was
// last asked past a part is shown to the watch first, at what it should
// take, smoothing included: a watch with a deadline stops the picture
// before a step that would end past it.
bool Player::afford(qint64 edges, const QRectF& logical)
{
    const qint64 cost = 1 + edges + qint64(devicePixels(logical, map_ * base_)) / kPixelsPerUnit;
    const double cells = std::exchange(stepCells_, 0.0);
    if (cost > budget_ - spent_) {
        cutShort_ = true;
        return false;
    }
    if (watch_ && timeOf(unasked_ + cost, unaskedCells_ + cells) >= kPart && !goesOn(cost, cells))
        return false;
    spent_ += cost;
    unasked_ += cost;
    unaskedCells_ += cells;
    return true;
}

// What `rect` covers of the device, in pixels.
double Player::devicePixels(const QRectF& rect, const QTransform& toDevice) const
{
    if (rect.isEmpty())
        return 0;
    const QRectF onDevice = toDevice.mapRect(rect).intersected(deviceRect_);
    const double pixels = onDevice.width() * onDevice.height();
    return pixels > 0 && std::isfinite(pixels) ? pixels : 0;
}

// A bitmap of a bit a pixel is copied whole into colours before it is
// drawn; a bitmap enlarged with smoothing costs many times what a fill of
// its pixels does.
qint64 Player::blitWork(const Blit& b) const
{
    qint64 work = 1;
    if (b.image < 0)
        return work;
    const double source = double(b.source.width()) * b.source.height();
    if (b.monochrome)
        work += qint64(source) / kPixelsPerUnit;
    const double pixels = devicePixels(QRectF(b.target).normalized(), map_ * base_);
    if (painter_.testRenderHint(QPainter::SmoothPixmapTransform) && pixels > source)
        work += qint64(pixels) * (kSmoothScaling - 1) / kPixelsPerUnit;
    return work;
}

// The watch bounds what the prices above missed: every kind of record,
// whatever it costs, is one step between two of its questions, and a
// costly one is shown to it at its price first.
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

// The pen's width on the device; 0 for a line of a pixel, -1 for no pen.
double Player::penPixels() const
{
    const QPen& pen = painter_.pen();
    if (pen.style() == Qt::NoPen)
        return -1;
    if (pen.isCosmetic())
        return 0;
    const QTransform toDevice = map_ * base_;
    return pen.widthF()
           * std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
}

// A pen wider than a pixel is drawn as an outline of its own, filled even
// with hard edges: its two sides and a join for each line cross the
// device's rows, and the filler sorts the crossings of each row, lines
// that cross each other over and over the slowest.
double Player::penCrossings(const QPoint* points, quint32 count, bool closed) const
{
    const double pen = penPixels();
    if (pen <= 1.5 || count == 0)
        return 0;
    const QTransform toDevice = map_ * base_;
    const double rows = std::max(1.0, deviceRect_.height());
    double crossings = 0;
    const quint32 lines = closed ? count : count - 1;
    for (quint32 i = 0; i < lines; ++i) {
        const double high = std::abs(toDevice.map(QPointF(points[(i + 1) % count])).y()
                                     - toDevice.map(QPointF(points[i])).y());
        crossings += 2 * std::min(high + pen, rows);
    }
    return crossings;
}

qint64 Player::penWork(double crossings) const
{
    constexpr double kUnitsPerCrossing = 4, kCrossingsSortedFast = 32;
    const double perRow = crossings / std::max(1.0, deviceRect_.height());
    const double work = crossings * kUnitsPerCrossing * std::max(1.0, perRow / kCrossingsSortedFast);
    return std::isfinite(work) ? qint64(std::min(work, 1e15)) : budget_ + 1;
}

qint64 Player::penWork(const QPoint* points, quint32 count, bool closed) const
{
    return penWork(penCrossings(points, count, closed));
}

qint64 Player::penWork(const QPainterPath& path) const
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

qint64 Player::penWork(const QRectF& box) const
{
    const QPolygon corners = QPolygonF(box).toPolygon();
    return penWork(corners.constData(), 4, true);
}

// A filled outline is sorted row by row across the device, with hard edges
// too; thousands of edges that cross the same rows, as no drawing needs,
// cost that many times each. What goes past a few hundred a row is paid for.
qint64 Player::crowding(const QPainterPath& path) const
{
    return painter_.brush().style() == Qt::NoBrush ? 0 : crossingWork(path, map_ * base_);
}

qint64 Player::crossingWork(const QPainterPath& path, const QTransform& toDevice) const
{
    if (path.elementCount() < kCrowdedEdges)
        return 0;
    const double width = deviceRect_.width(), height = deviceRect_.height();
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
    const double work = crossings * excess * wide;
    return !std::isfinite(work) ? budget_ + 1 : work <= 0 ? 0 : qint64(std::min(work, 1e15));
}

// Once smoothing the drawing cannot be paid for, the rest of the picture
// is drawn with hard edges: all of it still shows, at a cost the budget of
// work bounds.
void Player::paySmoothing(const SmoothingPrice& price)
{
    const double cells = price.price(deviceRect_.width() * deviceRect_.height());
    if (cells <= double(smoothingBudget_ - smoothed_)) {
        smoothed_ += qint64(std::ceil(cells));
        stepCells_ += cells;
        return;
    }
    hardEdges_ = true;
    painter_.setRenderHint(QPainter::Antialiasing, false);
}

// A state saved before the smoothing ran out smooths again once restored.
void Player::restorePainter()
{
    painter_.restore();
    if (hardEdges_)
        painter_.setRenderHint(QPainter::Antialiasing, false);
}

void Player::pricePoints(const QPoint* points, quint32 count, bool closed, bool filled)
{
    if (!smooths())
        return;
    SmoothingPrice price(map_ * base_);
    if (filled && painter_.brush().style() != Qt::NoBrush)
        price.polygon(points, count);
    if (const double pen = penPixels(); pen >= 0)
        price.stroke(points, count, closed, pen);
    paySmoothing(price);
}

void Player::pricePath(const QPainterPath& path)
{
    if (!smooths())
        return;
    SmoothingPrice price(map_ * base_);
    if (painter_.brush().style() != Qt::NoBrush)
        price.path(path);
    if (const double pen = penPixels(); pen >= 0)
        price.strokePath(path, pen);
    paySmoothing(price);
}

// Ellipses, arcs and rounded corners cost about what their box does.
void Player::priceShape(const QRectF& box, bool filled)
{
    if (!smooths())
        return;
    SmoothingPrice price(map_ * base_);
    if (filled && painter_.brush().style() != Qt::NoBrush)
        price.rectangle(box);
    if (const double pen = penPixels(); pen >= 0)
        price.strokeRectangle(box, pen);
    paySmoothing(price);
}

void Player::priceRegion(const QRegion& region)
{
    if (!smooths())
        return;
    SmoothingPrice price(map_ * base_);
    for (const QRect& r : region)
        price.rectangle(QRectF(r.topLeft(), QSizeF(r.width(), r.height())));
    paySmoothing(price);
}

// A region filled as pixel rectangles costs about a unit a rectangle; as an
// outline, with smoothed edges, many times that.
bool Player::affordRegion(const QRegion& region, bool asOutline)
{
    return afford((asOutline ? 16 : 1) * qint64(region.rectCount()), QRectF(region.boundingRect()));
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

bool turns(const QTransform& t) { return t.type() > QTransform::TxScale; }

void Player::fillRegion(std::uint32_t index, const QBrush& brush)
{
    const QRegion& region = doc_.regions[index];
    const bool outline = turns(map_ * base_);
    if (region.isEmpty())
        return;
    // Its smoothing is priced first, so that the watch sees all it costs.
    if (outline)
        priceRegion(region);
    if (!affordRegion(region, outline))
        return;
    if (outline) {
        painter_.fillPath(regionOutline(index), brush);
    } else {
        fillPixels(regionPixels(index), brush);
    }
}

void Player::fillRegion(const QRegion& region, const QBrush& brush)
{
    const bool outline = turns(map_ * base_);
    if (region.isEmpty())
        return;
    if (outline)
        priceRegion(region);
    if (!affordRegion(region, outline))
        return;
    if (outline) {
        painter_.fillPath(pathOf(region), brush);
    } else {
        fillPixels(pixelsOf(region), brush);
    }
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

void Player::run()
{
    if (doc_.naturalSize.isEmpty() || !std::isfinite(kx_) || !std::isfinite(ky_) || kx_ == 0 || ky_ == 0)
        return;
    painter_.save();
    if (doc_.floodFills)
        painter_.setRenderHint(QPainter::Antialiasing, false);
    applyAll();
    for (const Record& r : doc_.records) {
        stepCells_ = 0;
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
        case Op::LineTo: {
            const QPointF to(r.a[0], r.a[1]);
            const QPoint line[2] = {s_.position.toPoint(), to.toPoint()};
            if (!drawNothing_)
                pricePoints(line, 2, false, false);
            if (!drawNothing_ && afford(1 + penWork(line, 2, false)))
                painter_.drawLine(s_.position, to);
            s_.position = to;
            break;
        }
        // Clipping and text do not mix with the line and fill colours.
        case Op::IntersectClip:
            if (afford(4))
                painter_.setClipRect(box(r), Qt::IntersectClip);
            break;
        case Op::ExcludeClip: {
            // A clip of a hole is made anew row by row over the device.
            if (smooths()) {
                SmoothingPrice price(map_ * base_);
                price.rectangle(box(r));
                price.deviceHigh(2 * deviceRect_.height());
                paySmoothing(price);
            }
            if (!afford(4 + qint64(deviceRect_.height()) / 8))
                break;
            QPainterPath outside;
            outside.addRect(QRectF(-100000, -100000, 200000, 200000));
            outside.addRect(box(r));
            outside.setFillRule(Qt::OddEvenFill);
            painter_.setClipPath(outside, Qt::IntersectClip);
            break;
        }
        case Op::SelectClipRegion: selectClip(r); break;
        case Op::Text: {
            const TextRun& run = doc_.texts[r.ref];
            // Its glyphs are paid for as they are drawn.
            if (afford(1, run.opaque ? QRectF(run.rect) : QRectF()))
                text(run);
            break;
        }
        default:
            if (drawNothing_)
                break;
            switch (r.op) {
            case Op::Polygon: {
                const QPoint* points = doc_.points.data() + r.ref;
                pricePoints(points, r.count, true, true);
                QPainterPath outline;
                if (r.count >= kCrowdedEdges)
                    outline.addPolygon(QPolygonF(QPolygon(QList<QPoint>(points, points + r.count))));
                if (afford(r.count + penWork(points, r.count, true) + crowding(outline), pointBounds(points, r.count)))
                    painter_.drawPolygon(points, int(r.count), s_.fillRule);
                break;
            }
            case Op::Polyline: {
                const QPoint* points = doc_.points.data() + r.ref;
                pricePoints(points, r.count, false, false);
                if (afford(r.count + penWork(points, r.count, false)))
                    painter_.drawPolyline(points, int(r.count));
                break;
            }
            case Op::PolyPolygon: {
                QPainterPath path = doc_.paths[r.ref];
                pricePath(path);
                if (!afford(path.elementCount() + penWork(path) + crowding(path), path.controlPointRect()))
                    break;
                path.setFillRule(s_.fillRule);
                painter_.drawPath(path);
                break;
            }
            case Op::Rectangle:
                priceShape(box(r), true);
                if (afford(4 + penWork(box(r)), box(r)))
                    painter_.drawRect(box(r));
                break;
            case Op::Ellipse:
                priceShape(box(r), true);
                if (afford(8 + penWork(box(r)), box(r)))
                    painter_.drawEllipse(box(r));
                break;
            case Op::RoundRect:
                priceShape(box(r), true);
                if (afford(8 + penWork(box(r)), box(r)))
                    painter_.drawRoundedRect(box(r), std::abs(r.a[4]) / 2.0, std::abs(r.a[5]) / 2.0);
                break;
            case Op::Arc:
            case Op::Chord:
            case Op::Pie:
                priceShape(box(r), r.op != Op::Arc);
                if (afford(8 + penWork(box(r)), box(r)))
                    arc(r, r.op);
                break;
            case Op::SetPixel: {
                if (!afford(1))
                    break;
                const QPointF p = map_.map(QPointF(r.a[0], r.a[1]));
                painter_.save();
                painter_.setWorldTransform(base_);
                painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), colourOf(r.ref));
                painter_.restore();
                break;
            }
            case Op::Blit: {
                const Blit& b = doc_.blits[r.ref];
                if (afford(blitWork(b), QRectF(b.target).normalized()))
                    blit(b);
                break;
            }
            case Op::PaintRegion: fillRegion(r.ref, painter_.brush()); break;
            case Op::FillRegion: fillRegion(r.ref, brushOf(doc_.brushes[r.count])); break;
            case Op::FrameRegion: {
                // What is left of the region when it shrinks by the frame's
                // width and height is cut out of it: five passes over it.
                const QRegion& whole = doc_.regions[r.ref];
                if (!afford(5 * qint64(whole.rectCount())))
                    break;
                const int w = std::abs(int(r.a[0])), h = std::abs(int(r.a[1]));
                const QRegion inner = whole & whole.translated(w, 0) & whole.translated(-w, 0)
                                      & whole.translated(0, h) & whole.translated(0, -h);
                fillRegion(whole - inner, brushOf(doc_.brushes[r.count]));
                break;
            }
            case Op::InvertRegion:
                painter_.save();
                painter_.setCompositionMode(QPainter::RasterOp_NotDestination);
                fillRegion(r.ref, Qt::black);
                restorePainter();
                break;
            case Op::FloodFill:
                if (afford(1))
                    floodFill(r);
                break;
            default: break;
            }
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
