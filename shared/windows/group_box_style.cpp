#include "shared/windows/group_box_style.h"

#include <QApplication>
#include <QCache>
#include <QGroupBox>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>
#include <cmath>
#include <optional>

namespace windows {

namespace {

class QuickFrameStyle : public QProxyStyle {
public:
    explicit QuickFrameStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        // Strips of whole device pixels only: at a fractional scale they
        // would be stretched, and their seams could show.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        if (element != PE_FrameGroupBox || option->rect.isEmpty() || ratio != std::round(ratio)) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        const QPixmap frame = drawn(option, ratio, widget);
        const QRect& r = option->rect;
        for (int y = 0; y < r.height(); y += kStrip)
            painter->drawPixmap(QPointF(r.x(), r.y() + y), frame,
                                QRectF(0, y * ratio, r.width() * ratio, std::min(kStrip, r.height() - y) * ratio));
    }

private:
    // Qt keeps a fill of fewer than 96 spans on the calling thread. The
    // controls inside the frame cut each of its lines into as many spans as
    // there are gaps between them: four lines leave room for 23 a line.
    static constexpr int kStrip = 4;

    // Fusion draws the frame from the box's size, its title's font and
    // whether it has a title or a check box; nothing of its colours.
    struct Key {
        QSize size;
        int fontHeight;
        bool titled;
        bool checkable;
        qreal pixelRatio;
        // The ground the frame is drawn on, when it is one even colour.
        bool onGround;
        QRgb ground;
        bool operator==(const Key&) const = default;
    };
    friend size_t qHash(const Key& k, size_t seed = 0)
    {
        return qHashMulti(seed, k.size.width(), k.size.height(), k.fontHeight, k.titled, k.checkable, k.pixelRatio,
                          k.onGround, k.ground);
    }

    // A box that fills its ground in one opaque colour is filled with it
    // before its frame is drawn: the frame is kept drawn on that colour,
    // and is then copied, not blended.
    static std::optional<QColor> groundOf(const QWidget* widget)
    {
        if (!widget || !widget->autoFillBackground())
            return std::nullopt;
        const QBrush& brush = widget->palette().brush(widget->backgroundRole());
        if (brush.style() != Qt::SolidPattern || !brush.isOpaque())
            return std::nullopt;
        return brush.color();
    }

    QPixmap drawn(const QStyleOption* option, qreal ratio, const QWidget* widget) const
    {
        const auto* box = qobject_cast<const QGroupBox*>(widget);
        const std::optional<QColor> ground = groundOf(widget);
        const Key key{option->rect.size(), option->fontMetrics.height(), box && !box->title().isEmpty(),
                      box && box->isCheckable(), ratio, ground.has_value(), ground ? ground->rgba() : 0};
        if (const QPixmap* kept = frames_.object(key))
            return *kept;
        QPixmap frame(option->rect.size() * ratio);
        frame.setDevicePixelRatio(ratio);
        frame.fill(ground.value_or(Qt::transparent));
        QPainter p(&frame);
        QStyleOptionFrame moved;
        if (const auto* own = qstyleoption_cast<const QStyleOptionFrame*>(option))
            moved = *own;
        else
            static_cast<QStyleOption&>(moved) = *option;
        moved.rect.moveTopLeft(QPoint(0, 0));
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &moved, &p, widget);
        p.end();
        // A frame larger than the whole cache is not kept (the cache drops
        // it at once); it is drawn all the same.
        const int kilobytes = std::max(1, int(qint64(frame.width()) * frame.height() * 4 / 1024));
        frames_.insert(key, new QPixmap(frame), kilobytes);
        return frame;
    }

    // A game's two frames at the largest screen size, and the settings
    // windows' smaller ones beside them.
    mutable QCache<Key, QPixmap> frames_{24 * 1024};
};

QStyle* quickFrameStyle()
{
    // Held for the run: group boxes of windows kept to the end use it.
    // Only Fusion's frame is known to be drawn from nothing but what the
    // kept frames are told apart by; other styles draw their own way.
    static QStyle* style = [] () -> QStyle* {
        if (QApplication::style()->name() != QLatin1String("fusion"))
            return nullptr;
        QStyle* base = QStyleFactory::create(QStringLiteral("fusion"));
        return base ? new QuickFrameStyle(base) : nullptr;
    }();
    return style;
}

} // namespace

void quickGroupBoxFrame(QGroupBox& groupBox)
{
    QStyle* style = quickFrameStyle();
    if (style && groupBox.style() != style)
        groupBox.setStyle(style);
}

} // namespace windows
