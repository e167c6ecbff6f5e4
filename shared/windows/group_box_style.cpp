#include "shared/windows/group_box_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace windows {

namespace {

class QuickFrameStyle : public QProxyStyle {
public:
    explicit QuickFrameStyle(QStyle* base) : QProxyStyle(base) {}

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const QRect inside = element == PE_FrameGroupBox ? tinted(option, widget) : QRect();
        if (inside.isEmpty()) {
            QProxyStyle::drawPrimitive(element, option, painter, widget);
            return;
        }
        painter->save();
        painter->setClipRegion(QRegion(option->rect).subtracted(inside), Qt::IntersectClip);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        painter->restore();
        painter->fillRect(inside, kTint);
    }

private:
    // The picture's middle, beyond its 6-pixel edges.
    static constexpr int kEdge = 6;
    // Kept clear of the frame's edges and of the title, whatever its height.
    static constexpr int kClear = 4;
    static constexpr int kTitleGap = 3;
    static constexpr QColor kTint{0, 0, 0, 3};

    // The part of the inside that is the tint alone, well within the frame.
    QRect tinted(const QStyleOption* option, const QWidget* widget) const
    {
        if (baseStyle()->name() != QLatin1String("fusion"))
            return {};
        const int title = std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight, option, widget),
                                   option->fontMetrics.height());
        const int side = kEdge + kClear;
        return option->rect.adjusted(side, title + kTitleGap + side, -side, -side);
    }
};

QStyle& quickFrameStyle()
{
    // Held for the run: group boxes of windows kept to the end use it.
    static QStyle* style = [] {
        QStyle* base = QStyleFactory::create(QApplication::style()->name());
        return new QuickFrameStyle(base);
    }();
    return *style;
}

} // namespace

void quickGroupBoxFrame(QGroupBox& groupBox)
{
    QStyle& style = quickFrameStyle();
    if (groupBox.style() != &style)
        groupBox.setStyle(&style);
}

} // namespace windows
