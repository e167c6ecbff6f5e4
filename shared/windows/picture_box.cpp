#include "shared/windows/picture_box.h"

#include "platform/form.h"
#include "platform/paths.h"
#include "platform/picture/picture.h"
#include "shared/windows/fitting.h"
#include "shared/windows/geometry.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QThreadPool>
#include <cmath>
#include <memory>

namespace windows {

namespace {

constexpr double kEdgeTwips = 30;

double pixelsPerTwip()
{
    return form::screenDotsPerInch() / form::kTwipsPerInch;
}

} // namespace

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    Font = font();
    // A box has a back colour of its own, not its window's: the button face.
    QPalette own = palette();
    own.setColor(QPalette::Window, QGuiApplication::palette().color(QPalette::Button));
    setPalette(own);
    setAutoFillBackground(true);
}

void PictureBox::setBordered(bool bordered)
{
    if (bordered_ != bordered) {
        bordered_ = bordered;
        drawAhead();
    }
    update();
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
    drawnAhead_.reset();
    drawsAhead_ = false;
    picture_ = std::move(picture);
    naturalSize_ = naturalSize;
    update();
}

bool PictureBox::loadPicture(const QString& path)
{
    clearPicture();
    if (path.isEmpty())
        return false;
    // By content: a picture-set ".wmf" file may hold a bitmap.
    const picture::Picture loaded = picture::load(path);
    if (loaded.isNull())
        return false;
    setPicture([loaded](QPainter& p, const QRectF& r) { loaded.draw(p, r); }, loaded.naturalSize());
    drawsAhead_ = true;
    drawAhead();
    return true;
}

void PictureBox::drawAhead()
{
    drawnAhead_.reset();
    const QRect inner = innerPixels();
    if (!drawsAhead_ || inner.isEmpty())
        return;
    const QColor background = palette().color(backgroundRole());
    const qreal ratio = devicePixelRatioF();
    auto promise = std::make_shared<std::promise<QImage>>();
    drawnAhead_ = DrawnAhead{inner.size(), background.rgba(), ratio, promise->get_future().share()};
    // Only pictures read from files are drawn ahead: their drawing reads
    // nothing but its own copy of the picture, so another thread may run it.
    QThreadPool::globalInstance()->start(
        [picture = picture_, target = pictureTarget(inner).translated(-inner.topLeft()), size = inner.size(),
         background, ratio, promise] {
            QImage image((QSizeF(size) * ratio).toSize(),
                         background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            image.fill(background);
            {
                QPainter p(&image);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                p.setRenderHint(QPainter::Antialiasing);
                picture(p, target);
            }
            promise->set_value(std::move(image));
        });
}

const QImage* PictureBox::drawnAhead(const QRect& inner, const QColor& background) const
{
    if (!drawnAhead_ || drawnAhead_->inner != inner.size() || drawnAhead_->background != background.rgba()
        || drawnAhead_->pixelRatio != devicePixelRatioF())
        return nullptr;
    return &drawnAhead_->image.get();
}

void PictureBox::clearPicture()
{
    drawnAhead_.reset();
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
    drawing_ = QImage();
    printed_.clear();
    update();
}

QPointF PictureBox::toDrawing(double x, double y) const
{
    const QRect inner = innerPixels();
    return {inner.left() + x * pixelsPerTwip(), inner.top() + y * pixelsPerTwip()};
}

void PictureBox::drawLines(QPaintDevice& device, QPointF at, const QStringList& lines) const
{
    QPainter p(&device);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setFont(Font);
    p.setPen(ForeColor);
    const QFontMetricsF metrics(Font, &drawing_);
    for (const QString& line : lines) {
        p.drawText(QPointF(at.x(), at.y() + metrics.ascent()), line);
        at.ry() += metrics.height();
    }
}

void PictureBox::print(double x, double y, const QString& text)
{
    ensureDrawingSize();
    printed_.push_back({QPointF(x, y), text, ForeColor, Font.pointSize(), false, false, QSizeF()});
    drawLines(drawing_, toDrawing(x, y), textLines(text));
    update();
}

void PictureBox::printEach(const std::vector<QPointF>& places, const QString& text)
{
    if (places.empty())
        return;
    ensureDrawingSize();
    const QFontMetricsF metrics(Font, &drawing_);
    const QStringList lines = textLines(text);
    // The ink of every line, from the first line's top-left corner.
    QRectF ink;
    for (int i = 0; i < lines.size(); ++i)
        ink |= metrics.boundingRect(lines[i]).translated(0, metrics.ascent() + i * metrics.height());
    const QRect area = ink.toAlignedRect().adjusted(-2, -2, 2, 2);
    QImage stamp(area.size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    stamp.setDotsPerMeterX(drawing_.dotsPerMeterX());
    stamp.setDotsPerMeterY(drawing_.dotsPerMeterY());
    stamp.fill(Qt::transparent);
    drawLines(stamp, QPointF(-area.left(), -area.top()), lines);
    QPainter p(&drawing_);
    for (const QPointF& place : places) {
        printed_.push_back({place, text, ForeColor, Font.pointSize(), false, false, QSizeF()});
        const QPointF at = toDrawing(place.x(), place.y());
        p.drawImage(QPoint(int(std::lround(at.x())), int(std::lround(at.y()))) + area.topLeft(), stamp);
    }
    update();
}

void PictureBox::fillRect(double x, double y, double width, double height, const QColor& color)
{
    ensureDrawingSize();
    printed_.push_back({QPointF(x, y), QString(), color, 0, true, false, QSizeF(width, height)});
    QPainter p(&drawing_);
    const QPointF a = toDrawing(x, y);
    const QPointF b = toDrawing(x + width, y + height);
    p.fillRect(QRectF(a, b), color);
    update();
}

void PictureBox::drawRect(double x1, double y1, double x2, double y2, const QColor& color)
{
    ensureDrawingSize();
    printed_.push_back({QPointF(x1, y1), QString(), color, 0, false, true, QSizeF(x2 - x1, y2 - y1)});
    QPainter p(&drawing_);
    p.setPen(QPen(color, 0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(toDrawing(x1, y1), toDrawing(x2, y2)));
    update();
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

void PictureBox::paintBox(QPainter& p) const
{
    const QRect inner = innerPixels();
    const QColor background = palette().color(backgroundRole());
    p.fillRect(rect(), background);
    if (picture_ && !inner.isEmpty()) {
        if (const QImage* ahead = drawnAhead(inner, background)) {
            p.drawImage(inner.topLeft(), *ahead);
        } else {
            p.save();
            p.setClipRect(inner);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.setRenderHint(QPainter::Antialiasing);
            picture_(p, pictureTarget(inner));
            p.restore();
        }
    }
    if (!drawing_.isNull())
        p.drawImage(QPoint(0, 0), drawing_);
    if (bordered_) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

QImage PictureBox::render() const
{
    QImage image(size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintBox(p);
    return image;
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    paintBox(p);
}

void PictureBox::ensureDrawingSize()
{
    // The drawing keeps what it holds; a larger box gets blank room.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (drawing_.size() == wanted)
        return;
    const QImage old = drawing_;
    drawing_ = QImage(wanted, QImage::Format_ARGB32_Premultiplied);
    const int dotsPerMeter = static_cast<int>(std::lround(form::screenDotsPerInch() / 0.0254));
    drawing_.setDotsPerMeterX(dotsPerMeter);
    drawing_.setDotsPerMeterY(dotsPerMeter);
    drawing_.fill(Qt::transparent);
    if (!old.isNull()) {
        QPainter p(&drawing_);
        p.drawImage(QPoint(0, 0), old);
    }
}

void PictureBox::resizeEvent(QResizeEvent* event)
{
    if (!drawing_.isNull())
        ensureDrawingSize();
    // Windows scale their controls after filling them.
    drawAhead();
    QWidget::resizeEvent(event);
}

void PictureBox::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange)
        drawAhead();
    QWidget::changeEvent(event);
}

} // namespace windows
