/*
 * Steps a whole number from two arrow buttons or the arrow keys, both routes ending in `setValue`,
 * which clamps, stores and then runs the callback, while the bound setters write the fields
 * directly.
 */
#include "shared/gamekit/updown.h"

#include <QKeyEvent>
#include <algorithm>

namespace játékkészlet {

UpDown::UpDown(QWidget* parent) : QWidget(parent), fel(this), le(this)
{
    fel.setArrowType(Qt::UpArrow);
    le.setArrowType(Qt::DownArrow);
    for (QToolButton* g : {&fel, &le}) {
        g->setAutoRepeat(true);
        g->setFocusPolicy(Qt::NoFocus);
    }
    connect(&fel, &QToolButton::clicked, this, [this] { stepUp(); });
    connect(&le, &QToolButton::clicked, this, [this] { stepDown(); });
    setFocusPolicy(Qt::StrongFocus);
}

void UpDown::setValue(int value)
{
    value = std::clamp(value, min_, max_);
    // A step at a bound clamps back to the same value and runs no `Change`.
    if (value == value_)
        return;
    value_ = value;
    if (Change)
        Change();
}

void UpDown::setMin(int min)
{
    min_ = min;
    // `std::clamp` needs min no greater than max, so the other bound gives way: 0..10 with value 3
    // and a new min of 12 becomes 12..12 with value 12.
    max_ = std::max(max_, min_);
    value_ = std::max(value_, min_);
}

void UpDown::setMax(int max)
{
    max_ = max;
    min_ = std::min(min_, max_);
    value_ = std::min(value_, max_);
}

void UpDown::resizeEvent(QResizeEvent*)
{
    const int fél = height() / 2;
    fel.setGeometry(0, 0, width(), fél);
    le.setGeometry(0, fél, width(), height() - fél);
}

void UpDown::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Right:
        stepUp();
        return;
    case Qt::Key_Down:
    case Qt::Key_Left:
        stepDown();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

} // namespace játékkészlet
