#include "zendro/kisesnagy/vezerlok.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zendro::kisésnagy {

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
    if (value == value_)
        return;
    value_ = value;
    if (Change)
        Change();
}

void UpDown::setMin(int min)
{
    min_ = min;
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

Alakzat::Alakzat(QWidget* parent, QColor szín) : QWidget(parent), FillColor(szín)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Alakzat::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(FillColor);
    // Corners that stay round however wide the marker is.
    const double r = std::min(width(), height()) / 6.0;
    p.drawRoundedRect(QRectF(rect()), r, r);
}

Kattintás::Kattintás(QWidget& vezérlő, std::function<void()> kezelő)
    : QObject(&vezérlő), kezelő_(std::move(kezelő))
{
    vezérlő.installEventFilter(this);
}

bool Kattintás::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonRelease)
        return false;
    auto* e = static_cast<QMouseEvent*>(event);
    if (e->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonPress) {
        lenyomva_ = true;
        return false;
    }
    const bool kattintás = lenyomva_ && static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint());
    lenyomva_ = false;
    if (kattintás && kezelő_)
        kezelő_();
    return false;
}

Vonal::Vonal(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Vonal::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(QRect(width() / 2, 0, 1, height()), Qt::black);
}

} // namespace zendro::kisésnagy
