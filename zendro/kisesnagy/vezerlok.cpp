/*
 * Paints the marker and the dividing line, and turns a left press and release on a control into a
 * call. Both painted widgets let the mouse through, so they don't block clicks on what lies
 * beneath.
 */
#include "zendro/kisesnagy/vezerlok.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace zendro::kisésnagy {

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
    // The shorter side sets the radius: a 120 by 30 marker gets 5.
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
    // Qt sends the release to the control that was pressed even when the pointer has left it, so
    // the position decides whether this was a click.
    const bool kattintás = lenyomva_ && static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint());
    lenyomva_ = false;
    if (kattintás && kezelő_)
        kezelő_();
    // Returning false lets the control handle the event as well.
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
