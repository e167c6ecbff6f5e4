#include "shared/windows/picture_box.h"

#include "platform/form.h"
#include "platform/parallel.h"
#include "platform/picture/picture.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"
#include "shared/windows/recent_pictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QRegion>
#include <QResizeEvent>
#include <QThreadPool>
#include <cmath>
#include <memory>
#include <mutex>
#include <optional>

namespace windows {

namespace {

constexpr double kEdgeTwips = 30;

double pixelsPerTwip()
{
    return form::screenDotsPerInch() / form::kTwipsPerInch;
}

// How often a box asks after its picture while it is being drawn: about a
// frame of the screen.
constexpr int kArrivalCheckMs = 15;

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    Font = font();
    // A box has a back colour of its own, not its window's: the button face.
    QPalette own = palette();
    own.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    setPalette(own);
    setAutoFillBackground(true);
    keepEdgeMargins();
    arrival_.setInterval(kArrivalCheckMs);
    connect(&arrival_, &QTimer::timeout, this, [this] { arrivalCheck(); });
}

PictureBox::~PictureBox()
{
    dropDrawnAhead();
    releaseDoneDrawings();
}

void PictureBox::setBordered(bool bordered)
{
    if (bordered_ != bordered) {
        bordered_ = bordered;
        keepEdgeMargins();
        drawAhead();
    }
    update();
}

void PictureBox::keepEdgeMargins()
{
    // The inside a control set into the box has to keep to, as for a frame.
    const int edge = bordered_ ? static_cast<int>(std::lround(kEdgeTwips * pixelsPerTwip())) : 0;
    setContentsMargins(edge, edge, edge, edge);
}

double PictureBox::scaleWidth() const
{
    return std::max(0.0, placeOf(this).width - (bordered_ ? 2 * kEdgeTwips : 0));
}

double PictureBox::scaleHeight() const
{
    return std::max(0.0, placeOf(this).height - (bordered_ ? 2 * kEdgeTwips : 0));
}

QRect PictureBox::innerPixels() const
{
    const int edge = bordered_ ? static_cast<int>(std::lround(kEdgeTwips * pixelsPerTwip())) : 0;
    return rect().adjusted(edge, edge, -edge, -edge);
}

void PictureBox::setPicture(Picture picture, QSizeF naturalSize)
{
    dropDrawnAhead();
    drawsAhead_ = false;
    picture_ = nullptr;
    if (picture)
        picture_ = [drawn = std::move(picture)](QPainter& p, const QRectF& r, const picture::Watch&) { drawn(p, r); };
    naturalSize_ = naturalSize;
    update();
}

bool PictureBox::loadPicture(const QString& path)
{
    clearPicture();
    if (path.isEmpty())
        return false;
    const std::optional<ReadPicture> read = recentPicture(path);
    if (!read)
        return false;
    setPictureDrawnAhead(drawingOf(*read), read->picture.naturalSize());
    return true;
}

void PictureBox::showPicture(const picture::Picture& shown) { showDrawnAhead(shown, false); }

void PictureBox::showPictureAtOwnSize(const picture::Picture& shown) { showDrawnAhead(shown, true); }

void PictureBox::showDrawnAhead(const picture::Picture& shown, bool ownSize)
{
    if (shown.isNull()) {
        clearPicture();
        return;
    }
    // At its own size the picture is handed the whole inside, and places
    // itself in it.
    setPictureDrawnAhead(
        [drawn = drawingOf(shown), own = shown.naturalSize(), ownSize](QPainter& p, const QRectF& r,
                                                                     const picture::Watch& watch) {
            QRectF target = r;
            if (ownSize) {
                QSizeF size = own;
                if (size.width() > r.width() || size.height() > r.height())
                    size = size.scaled(r.size(), Qt::KeepAspectRatio);
                target = QRectF(r.topLeft(), size);
            }
            drawn(p, target, watch);
        },
        ownSize ? QSizeF() : shown.naturalSize());
}

void PictureBox::setPictureDrawnAhead(Picture picture, QSizeF naturalSize)
{
    setPicture(std::move(picture), naturalSize);
    drawsAhead_ = bool(picture_);
    drawAhead();
}

void PictureBox::setPictureDrawnAhead(WatchedPicture picture, QSizeF naturalSize)
{
    setPicture(Picture(), naturalSize);
    picture_ = std::move(picture);
    drawsAhead_ = bool(picture_);
    drawAhead();
}

void PictureBox::setDrawingBound(DrawingBound bound) { bound_ = std::move(bound); }

namespace {

// The picture as the box shows it, the same whether drawn ahead or while
// painting: the two must not be told apart.
void drawPicture(QPainter& p, const PictureBox::WatchedPicture& picture, const QRectF& target,
                 const picture::Watch& watch = {})
{
    p.setRenderHints(picture::kShownHints);
    picture(p, target, watch);
}

} // namespace

void PictureBox::drawAhead() const
{
    dropDrawnAhead();
    releaseDoneDrawings();
    const QRect inner = innerPixels();
    if (!drawsAhead_ || inner.isEmpty())
        return;
    const QColor background = palette().color(backgroundRole());
    const qreal ratio = devicePixelRatioF();
    std::shared_ptr<Drawing> job = drawThroughDoor(
        {picture_, inner.size(), ratio, background, pictureTarget(inner).translated(-inner.topLeft()), bound_});
    drawnAhead_ = DrawnAhead{inner.size(), background.rgba(), ratio, std::move(job), QImage()};
    arrival_.start();
}

void PictureBox::dropDrawnAhead() const
{
    if (drawnAhead_ && drawnAhead_->job)
        drawnAhead_->job->giveUp();
    drawnAhead_.reset();
    arrival_.stop();
}

bool PictureBox::drawnAheadMatches(const QRect& inner, const QColor& background) const
{
    return drawnAhead_ && drawnAhead_->inner == inner.size() && drawnAhead_->background == background.rgba()
           && drawnAhead_->pixelRatio == devicePixelRatioF();
}

bool PictureBox::takeDrawnAhead() const
{
    if (!drawnAhead_)
        return false;
    if (const std::shared_ptr<Drawing> job = drawnAhead_->job) {
        if (!job->done())
            return false;
        drawnAhead_->image = job->take();
        drawnAhead_->job.reset();
        arrival_.stop();
    }
    return true;
}

void PictureBox::arrivalCheck()
{
    releaseDoneDrawings();
    if (takeDrawnAhead())
        update();
}

bool PictureBox::pictureShown() const
{
    return picture_
           && (!drawsAhead_
               || (drawnAheadMatches(innerPixels(), palette().color(backgroundRole())) && takeDrawnAhead()));
}

void PictureBox::finishPicture() const
{
    if (!drawsAhead_ || !picture_)
        return;
    if (!drawnAheadMatches(innerPixels(), palette().color(backgroundRole())))
        drawAhead();
    if (!drawnAhead_ || !drawnAhead_->job)
        return;
    drawnAhead_->job->wait();
    takeDrawnAhead();
}

void PictureBox::clearPicture()
{
    dropDrawnAhead();
    drawsAhead_ = false;
    picture_ = nullptr;
    naturalSize_ = {};
    update();
}

void PictureBox::Cls()
{
    // A cleared box has no drawing until something is drawn on it: games
    // clear many boxes while their window opens, and a blank image the size
    // of each would be painted for nothing.
    drawingSize_ = QSize();
    marks_.clear();
    ++layout_;
    marksAhead_.reset();
    printed_.clear();
    update();
}

QPointF PictureBox::toDrawing(double x, double y) const
{
    const QRect inner = innerPixels();
    return {inner.left() + x * pixelsPerTwip(), inner.top() + y * pixelsPerTwip()};
}

namespace {

// The drawing's own resolution, which its text is measured and set at.
int drawingDotsPerMeter() { return form::screenDotsPerMeter(); }

// The lines in `font` and `color`, the first line's top-left corner at `at`,
// measured as in a drawing of `metricsDevice`'s resolution; within `clip`
// when one is given.
void drawLines(QPaintDevice& device, QPointF at, const QStringList& lines, const QFont& font, const QColor& color,
               const QPaintDevice& metricsDevice, const QRect& clip = QRect())
{
    QPainter p(&device);
    if (!clip.isNull())
        p.setClipRect(clip);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(font);
    p.setPen(color);
    const QFontMetricsF metrics(font, &metricsDevice);
    for (const QString& line : lines) {
        p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), line);
        at.ry() += metrics.height();
    }
}

// The one thread that draws printed text ahead. Qt keeps its fonts per
// thread: every thread of a pool would find and load each size of each font
// again, which cost more than the drawing. It lives as long as the
// application, and its fonts with it.
QThreadPool* textPool = nullptr;

QThreadPool& textThread()
{
    if (!textPool) {
        textPool = new QThreadPool;
        textPool->setMaxThreadCount(1);
        textPool->setExpiryTimeout(-1);
        // Its fonts go while the application's still stand.
        qAddPostRoutine([] {
            delete textPool;
            textPool = nullptr;
        });
    }
    return *textPool;
}

} // namespace

void PictureBox::mark(Mark m)
{
    ensureDrawingSize();
    m.within = drawingSize_;
    marks_.push_back(std::move(m));
    update();
}

QImage PictureBox::blankDrawing(QSize size, int dotsPerMeter)
{
    QImage drawing(size, QImage::Format_ARGB32_Premultiplied);
    drawing.setDotsPerMeterX(dotsPerMeter);
    drawing.setDotsPerMeterY(dotsPerMeter);
    drawing.fill(Qt::transparent);
    return drawing;
}

void PictureBox::drawMarks(QImage& drawing, std::vector<Mark>::const_iterator from,
                           std::vector<Mark>::const_iterator to)
{
    for (; from != to; ++from) {
        const Mark& m = *from;
        const QRect within(QPoint(0, 0), m.within);
        switch (m.kind) {
        case Mark::Kind::Lines:
            drawLines(drawing, m.at.front(), m.lines, m.font, m.color, drawing, within);
            break;
        case Mark::Kind::Stamps: {
            const QFontMetricsF metrics(m.font, &drawing);
            // The ink of every line, from the first line's top-left corner.
            QRectF ink;
            for (int i = 0; i < m.lines.size(); ++i)
                ink |= metrics.boundingRect(m.lines[i]).translated(0, metrics.ascent() + i * metrics.height());
            const QRect area = ink.toAlignedRect().adjusted(-2, -2, 2, 2);
            QImage stamp = blankDrawing(area.size().expandedTo(QSize(1, 1)), drawing.dotsPerMeterX());
            drawLines(stamp, QPointF(-area.left(), -area.top()), m.lines, m.font, m.color, drawing);
            QPainter p(&drawing);
            p.setClipRect(within);
            for (const QPointF& at : m.at)
                p.drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))) + area.topLeft(), stamp);
            break;
        }
        case Mark::Kind::Fill: {
            QPainter p(&drawing);
            p.setClipRect(within);
            p.fillRect(m.rect, m.color);
            break;
        }
        case Mark::Kind::Outline: {
            QPainter p(&drawing);
            p.setClipRect(within);
            p.setPen(QPen(m.color, 0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(m.rect);
            break;
        }
        }
    }
}

void PictureBox::drawMarksAhead()
{
    const bool drawn = drawnLayout_ == layout_ && drawnMarks_ == marks_.size();
    if (drawingSize_.isEmpty() || drawn || (marksAhead_ && marksAhead_->layout == layout_))
        return;
    auto promise = std::make_shared<std::promise<QImage>>();
    marksAhead_ = MarksAhead{layout_, marks_.size(), promise->get_future()};
    // The worker's marks share no font with the box's own, which this
    // thread may draw from meanwhile (a box resized before the worker is
    // done). The screen is asked here: only the window's thread may.
    std::vector<Mark> marks = marks_;
    // The marks of one drawing go to one thread and may share a copy.
    const Mark* previous = nullptr;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (previous && marks_[i].font.isCopyOf(previous->font))
            marks[i].font = marks[i - 1].font;
        else
            marks[i].font = form::ownCopy(marks_[i].font);
        previous = &marks_[i];
    }
    parallel::start(textThread(),
        [size = drawingSize_, dotsPerMeter = drawingDotsPerMeter(), marks = std::move(marks), promise] {
            QImage drawing = blankDrawing(size, dotsPerMeter);
            drawMarks(drawing, marks.cbegin(), marks.cend());
            promise->set_value(std::move(drawing));
        });
}

const QImage& PictureBox::drawing() const
{
    if (drawingSize_.isEmpty()) {
        drawing_ = QImage();
        drawnLayout_ = layout_;
        drawnMarks_ = 0;
        return drawing_;
    }
    if (drawnLayout_ != layout_ || drawnMarks_ > marks_.size()) {
        if (marksAhead_ && marksAhead_->layout == layout_ && marksAhead_->marks <= marks_.size()) {
            drawing_ = marksAhead_->image.get();  // moved out: the worker's share is gone
            drawnMarks_ = marksAhead_->marks;
            marksAhead_.reset();  // the drawing holds it now
        } else {
            drawing_ = blankDrawing(drawingSize_, drawingDotsPerMeter());
            drawnMarks_ = 0;
        }
        drawnLayout_ = layout_;
    }
    // Only what was printed since: a game may print into a shown box for
    // as long as it runs.
    if (drawnMarks_ < marks_.size()) {
        drawMarks(drawing_, marks_.cbegin() + std::ptrdiff_t(drawnMarks_), marks_.cend());
        drawnMarks_ = marks_.size();
    }
    return drawing_;
}

void PictureBox::print(double x, double y, const QString& text)
{
    printed_.push_back({QPointF(x, y), text, ForeColor, Font.pointSize(), false, false, QSizeF()});
    Mark m;
    m.kind = Mark::Kind::Lines;
    m.font = Font;
    m.color = ForeColor;
    m.lines = textLines(text);
    m.at = {toDrawing(x, y)};
    mark(std::move(m));
}

void PictureBox::printEach(const std::vector<QPointF>& places, const QString& text)
{
    if (places.empty())
        return;
    Mark m;
    m.kind = Mark::Kind::Stamps;
    m.font = Font;
    m.color = ForeColor;
    m.lines = textLines(text);
    for (const QPointF& place : places) {
        printed_.push_back({place, text, ForeColor, Font.pointSize(), false, false, QSizeF()});
        m.at.push_back(toDrawing(place.x(), place.y()));
    }
    mark(std::move(m));
}

void PictureBox::fillRect(double x, double y, double width, double height, const QColor& color)
{
    printed_.push_back({QPointF(x, y), QString(), color, 0, true, false, QSizeF(width, height)});
    Mark m;
    m.kind = Mark::Kind::Fill;
    m.color = color;
    m.rect = QRectF(toDrawing(x, y), toDrawing(x + width, y + height));
    mark(std::move(m));
}

void PictureBox::drawRect(double x1, double y1, double x2, double y2, const QColor& color)
{
    printed_.push_back({QPointF(x1, y1), QString(), color, 0, false, true, QSizeF(x2 - x1, y2 - y1)});
    Mark m;
    m.kind = Mark::Kind::Outline;
    m.color = color;
    m.rect = QRectF(toDrawing(x1, y1), toDrawing(x2, y2));
    mark(std::move(m));
}

QRectF PictureBox::pictureTarget(const QRect& inner) const
{
    if (naturalSize_.width() <= 0 || naturalSize_.height() <= 0)
        return QRectF(inner);
    const QSizeF fitted = naturalSize_.scaled(inner.size(), Qt::KeepAspectRatio);
    return QRectF(QPointF(inner.left() + (inner.width() - fitted.width()) / 2,
                          inner.top() + (inner.height() - fitted.height()) / 2),
                  fitted);
}

namespace {

// A pen stroked around a rectangle pixel by pixel; filling the four edges
// gives the same pixels for far less work, and a game window has dozens of
// framed boxes to paint as it opens.
void frameInside(QPainter& p, const QRect& r, const QColor& colour)
{
    if (r.isEmpty())
        return;
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour);
    p.fillRect(QRect(r.left(), r.top(), 1, r.height()), colour);
    p.fillRect(QRect(r.right(), r.top(), 1, r.height()), colour);
}

} // namespace

void PictureBox::paintBox(QPainter& p) const
{
    const QRect inner = innerPixels();
    const QColor background = palette().color(backgroundRole());
    // A picture drawn ahead shows once it is drawn, never waited for.
    const QImage* ahead = picture_ && drawsAhead_ && !inner.isEmpty() && drawnAheadMatches(inner, background)
                                  && takeDrawnAhead()
                              ? &drawnAhead_->image
                              : nullptr;
    const QColor dark = palette().color(QPalette::Dark);
    const QColor shadow = palette().color(QPalette::Shadow);
    if (ahead && !ahead->hasAlphaChannel()) {
        // The picture drawn ahead is opaque and covers the inside whole. An
        // edge of at most two pixels is all covered by the two opaque rings
        // of the frame drawn last: filled first, it would only be painted
        // over, at the cost of a fill for each of its four sides.
        const bool frameCoversEdge = bordered_ && inner.left() - rect().left() <= 2 && dark.alpha() == 255
                                     && shadow.alpha() == 255;
        if (!frameCoversEdge)
            for (const QRect& around : QRegion(rect()).subtracted(inner))
                p.fillRect(around, background);
    } else {
        p.fillRect(rect(), background);
    }
    if (picture_ && !inner.isEmpty()) {
        if (ahead) {
            p.drawImage(inner.topLeft(), *ahead);
        } else if (!drawsAhead_) {
            p.save();
            p.setClipRect(inner);
            drawPicture(p, picture_, pictureTarget(inner));
            p.restore();
        }
    }
    if (const QImage& drawn = drawing(); !drawn.isNull())
        p.drawImage(QPoint(0, 0), drawn);
    if (bordered_) {
        frameInside(p, rect(), dark);
        frameInside(p, rect().adjusted(1, 1, -1, -1), shadow);
    }
}

QImage PictureBox::render() const
{
    finishPicture();
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintBox(p);
    return image;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    // A change that reached the box by no event of its own (another
    // screen's pixel ratio) starts the drawing again.
    if (picture_ && drawsAhead_ && !drawnAheadMatches(innerPixels(), palette().color(backgroundRole())))
        drawAhead();
    QPainter p(this);
    paintBox(p);
}

void PictureBox::ensureDrawingSize()
{
    // The drawing keeps what it holds; a larger box gets blank room, and
    // what a smaller one cut off stays cut off.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (drawingSize_ == wanted)
        return;
    drawingSize_ = wanted;
    for (Mark& m : marks_)
        m.within = m.within.boundedTo(wanted);
    ++layout_;
    marksAhead_.reset();
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    if (!drawingSize_.isEmpty())
        ensureDrawingSize();
    // Windows scale their controls after filling them.
    drawAhead();
    QWidget::resizeEvent(event);
}

void PictureBox::showEvent(QShowEvent* event)
{
    // Whatever was printed while the window was being set up is drawn
    // while it shows.
    drawMarksAhead();
    QWidget::showEvent(event);
}

void PictureBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        drawAhead();
    QWidget::changeEvent(event);
}

} // namespace windows
