#include "platform/picture/wmf_player.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace picture::wmf {

namespace {

constexpr int kMaxSavedStates = 1000;
constexpr double kPi = 3.14159265358979323846;

QColor refColour(quint32 ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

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

class Player {
public:
    Player(const Document& doc, QPainter& painter, const QRectF& target);
    void run();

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
    QRectF box(const Record& r) const
    {
        return QRectF(QPointF(r.a[0], r.a[1]), QPointF(r.a[2], r.a[3])).normalized();
    }
    QFont fontFor(const FontSpec& desc, double deviceHeight) const;

    const Document& doc_;
    QPainter& painter_;
    QTransform base_;
    QPointF targetOrigin_;
    double kx_, ky_;            // natural pixels to target units
    State s_;
    std::vector<State> saved_;
    QTransform map_;            // logical to target, before the caller's transform
    double sx_ = 1, sy_ = 1;
    bool drawNothing_ = false;  // the "no operation" mix mode
};

Player::Player(const Document& doc, QPainter& painter, const QRectF& target)
    : doc_(doc), painter_(painter), base_(painter.worldTransform()), targetOrigin_(target.topLeft()),
      kx_(target.width() / doc.naturalSize.width()), ky_(target.height() / doc.naturalSize.height())
{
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
    const BrushSpec& desc = doc_.brushes[s_.brush];
    QBrush brush = desc.brush;
    if (brush.style() != Qt::NoBrush && (s_.rop2 == 1 || s_.rop2 == 16))
        brush = QBrush(s_.rop2 == 1 ? Qt::black : Qt::white);
    else if (desc.isPattern && sx_ != 0 && sy_ != 0)
        brush.setTransform(QTransform::fromScale(1 / sx_, 1 / sy_));   // patterns stay in device pixels
    painter_.setBrush(brush);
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
    if (run.dx.empty()) {
        put(x0, run.text);
    } else {
        double x = x0;
        for (qsizetype i = 0; i < run.text.size(); ++i) {
            put(x, QString(run.text[i]));
            if (size_t(i) < run.dx.size())
                x += run.dx[size_t(i)] * ay;
        }
    }
    if (!ordinary)
        painter_.fillPath(outlines, s_.textColour);
    painter_.restore();

    if (updateCp) {
        const double logical = width * stretch / sx_;
        s_.position.rx() += horizontal == 2 ? -logical : logical;
    }
}

void Player::blit(const Blit& b)
{
    QRectF target(b.target);
    if (target.width() == 0 || target.height() == 0)
        return;
    const int code = int((b.rop >> 16) & 0xFF);
    using M = QPainter::CompositionMode;
    painter_.save();
    if (b.image < 0) {
        QBrush fill;
        M mode = M::CompositionMode_SourceOver;
        switch (code) {
        case 0xF0: fill = painter_.brush(); break;
        case 0x5A: fill = painter_.brush(); mode = M::RasterOp_SourceXorDestination; break;
        case 0x55: fill = QBrush(Qt::black); mode = M::RasterOp_NotDestination; break;
        case 0x00: fill = QBrush(Qt::black); break;
        case 0xFF: fill = QBrush(Qt::white); break;
        default: painter_.restore(); return;
        }
        painter_.setCompositionMode(mode);
        painter_.fillRect(target.normalized(), fill);
        painter_.restore();
        return;
    }
    M mode = M::CompositionMode_SourceOver;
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
    // A negative extent mirrors the bitmap along that axis.
    QTransform flip;
    flip.translate(target.left() + (target.width() < 0 ? target.width() : 0),
                   target.top() + (target.height() < 0 ? target.height() : 0));
    const double w = std::abs(target.width()), h = std::abs(target.height());
    if (target.width() < 0) {
        flip.translate(w, 0);
        flip.scale(-1, 1);
    }
    if (target.height() < 0) {
        flip.translate(0, h);
        flip.scale(1, -1);
    }
    painter_.setWorldTransform(flip * map_ * base_);
    painter_.drawImage(QRectF(0, 0, w, h), doc_.images[size_t(b.image)], QRectF(b.source));
    painter_.restore();
}

void Player::run()
{
    if (doc_.naturalSize.isEmpty() || !std::isfinite(kx_) || !std::isfinite(ky_) || kx_ == 0 || ky_ == 0)
        return;
    painter_.save();
    applyAll();
    for (const Record& r : doc_.records) {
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
        case Op::SetBkColor: s_.background = refColour(r.ref); applyBackground(); break;
        case Op::SetTextColor: s_.textColour = refColour(r.ref); break;
        case Op::SetTextAlign: s_.textAlign = r.a[0]; break;
        case Op::SetPolyFillMode: s_.fillRule = r.a[0] == 2 ? Qt::WindingFill : Qt::OddEvenFill; break;
        case Op::SetRop2: s_.rop2 = r.a[0]; applyRop(); applyPen(); applyBrush(); break;
        case Op::MoveTo: s_.position = QPointF(r.a[0], r.a[1]); break;
        case Op::LineTo: {
            const QPointF to(r.a[0], r.a[1]);
            if (!drawNothing_)
                painter_.drawLine(s_.position, to);
            s_.position = to;
            break;
        }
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
        case Op::Text: text(doc_.texts[r.ref]); break;
        default:
            if (drawNothing_)
                break;
            switch (r.op) {
            case Op::Polygon:
                painter_.drawPolygon(doc_.points.data() + r.ref, int(r.count), s_.fillRule);
                break;
            case Op::Polyline: painter_.drawPolyline(doc_.points.data() + r.ref, int(r.count)); break;
            case Op::PolyPolygon: {
                QPainterPath path = doc_.paths[r.ref];
                path.setFillRule(s_.fillRule);
                painter_.drawPath(path);
                break;
            }
            case Op::Rectangle: painter_.drawRect(box(r)); break;
            case Op::Ellipse: painter_.drawEllipse(box(r)); break;
            case Op::RoundRect:
                painter_.drawRoundedRect(box(r), std::abs(r.a[4]) / 2.0, std::abs(r.a[5]) / 2.0);
                break;
            case Op::Arc:
            case Op::Chord:
            case Op::Pie: arc(r, r.op); break;
            case Op::SetPixel: {
                const QPointF p = map_.map(QPointF(r.a[0], r.a[1]));
                painter_.save();
                painter_.setWorldTransform(base_);
                painter_.fillRect(QRectF(std::floor(p.x()), std::floor(p.y()), 1, 1), refColour(r.ref));
                painter_.restore();
                break;
            }
            case Op::Blit: blit(doc_.blits[r.ref]); break;
            default: break;
            }
        }
    }
    for (size_t i = 0; i < saved_.size(); ++i)
        painter_.restore();
    painter_.restore();
}

} // namespace

void play(const Document& document, QPainter& painter, const QRectF& target)
{
    Player(document, painter, target).run();
}

} // namespace picture::wmf
