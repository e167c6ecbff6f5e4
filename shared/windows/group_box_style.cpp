#include "shared/windows/group_box_style.h"

#include <QApplication>
#include <QCache>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>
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

namespace {

// How far in from each edge a group box's frame lines reach.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct InsideKey {
    const QStyle* style;
    QString font;
    bool titled;
    bool checkable;
    bool flat;
    bool operator==(const InsideKey&) const = default;
};

size_t qHash(const InsideKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.style, k.font, k.titled, k.checkable, k.flat);
}

// The rows (or columns) a line takes, walking in from an edge: the first
// one clearly drawn and those as strong that follow it. A style's faint
// shading inside the line is the ground a control may cover.
int pastLine(const QImage& drawn, bool vertical, int along, int from, int step, int count)
{
    const auto alphaAt = [&](int i) {
        const int at = from + i * step;
        return qAlpha(vertical ? drawn.pixel(along, at) : drawn.pixel(at, along));
    };
    int strongest = 0;
    for (int i = 0; i < count / 2; ++i)
        strongest = std::max(strongest, alphaAt(i));
    if (strongest == 0)
        return 0;
    int i = 0;
    while (i < count / 2 && alphaAt(i) * 2 < strongest)
        ++i;
    while (i < count / 2 && alphaAt(i) * 2 >= strongest)
        ++i;
    return i;
}

// The lines are drawn once for each look, on a picture of their own: the
// style alone knows where it puts them, and it puts them at the same
// distances from the edges whatever the box's size.
Margins frameMargins(const QGroupBox& box)
{
    static QHash<InsideKey, Margins> known;
    const InsideKey key{box.style(), box.font().key(), !box.title().isEmpty(), box.isCheckable(), box.isFlat()};
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.textAlignment = box.alignment();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!box.title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (box.isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box.isFlat())
        option.features |= QStyleOptionFrame::Flat;
    // The quick frame fills its copy with the box's ground; its base draws
    // the lines alone.
    const QStyle* style = box.style();
    if (const auto* quick = dynamic_cast<const QuickFrameStyle*>(style))
        style = quick->baseStyle();
    option.rect = QRect(0, 0, 96, 2 * option.fontMetrics.height() + 96);
    QStyleOptionFrame frame;
    static_cast<QStyleOption&>(frame) = option;
    frame.features = option.features;
    frame.lineWidth = option.lineWidth;
    frame.midLineWidth = option.midLineWidth;
    frame.rect = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, &box);
    QImage drawn(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        style->drawPrimitive(QStyle::PE_FrameGroupBox, &frame, &p, &box);
    }
    const int w = drawn.width();
    const int h = drawn.height();
    Margins m;
    m.top = pastLine(drawn, true, w / 2, 0, 1, h);
    m.bottom = pastLine(drawn, true, w / 2, h - 1, -1, h);
    const int middle = (m.top + h - m.bottom) / 2;
    m.left = pastLine(drawn, false, middle, 0, 1, w);
    m.right = pastLine(drawn, false, middle, w - 1, -1, w);
    known.insert(key, m);
    return m;
}

} // namespace

QRect groupBoxInside(const QGroupBox& box)
{
    const Margins m = frameMargins(box);
    return box.rect().adjusted(m.left, m.top, -m.right, -m.bottom);
}

namespace {

// A label that leaves its ground unpainted is text on the box's ground:
// its rect may lie over a line that its letters do not reach.
bool paintsItsGround(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->autoFillBackground() || label->frameShape() != QFrame::NoFrame;
    return true;
}

} // namespace

QList<QRect> placeInGroupBox(const QGroupBox& box, const QList<QWidget*>& controls, const QList<QRect>& designed)
{
    Q_ASSERT(controls.size() == designed.size());
    const QRect inside = groupBoxInside(box);
    // What lies wholly outside the box is not seen: a window that grows
    // keeps there what its lower part holds.
    const auto counts = [&](qsizetype i) { return designed[i].intersects(box.rect()); };
    int highest = inside.bottom();
    int lowestGround = inside.top();
    int lowest = inside.top();
    for (qsizetype i = 0; i < designed.size(); ++i) {
        if (!counts(i))
            continue;
        lowest = std::max(lowest, designed[i].bottom());
        if (paintsItsGround(controls[i])) {
            highest = std::min(highest, designed[i].top());
            lowestGround = std::max(lowestGround, designed[i].bottom());
        }
    }
    // Down from the top line, or up from the bottom one, as far as the room
    // on the other side allows.
    int shift = 0;
    if (highest < inside.top())
        shift = std::clamp(inside.bottom() - lowest, 0, inside.top() - highest);
    else if (lowestGround > inside.bottom())
        shift = -std::clamp(highest - inside.top(), 0, lowestGround - inside.bottom());
    QList<QRect> placed;
    placed.reserve(designed.size());
    for (qsizetype i = 0; i < designed.size(); ++i) {
        QRect r = designed[i];
        if (counts(i)) {
            r.translate(0, shift);
            if (paintsItsGround(controls[i]) && r.intersects(inside)) {
                r.setTop(std::max(r.top(), inside.top()));
                r.setBottom(std::min(r.bottom(), inside.bottom()));
                r.setLeft(std::max(r.left(), inside.left()));
                r.setRight(std::min(r.right(), inside.right()));
            }
        }
        placed.append(r);
    }
    return placed;
}

} // namespace windows
