#include "zendro/dobozolo/vaszon.h"

#include <QPaintEvent>
#include <QPainter>

namespace dobozoló {

Vászon::Vászon(QWidget* parent) : QWidget(parent) {}

void Vászon::kép(const picture::Picture& p)
{
    kép_ = p;
    gyorsítótár_ = QImage();
    update();
}

void Vászon::paintEvent(QPaintEvent*)
{
    if (kép_.isNull() || width() <= 0 || height() <= 0)
        return;
    if (gyorsítótár_.size() != size())
        gyorsítótár_ = kép_.toImage(size());
    QPainter p(this);
    if (!gyorsítótár_.isNull())
        p.drawImage(0, 0, gyorsítótár_);
}

Befőtt::Befőtt(QWidget* parent) : Vászon(parent), felirat(this)
{
    felirat.setAlignment(Qt::AlignCenter);
    felirat.setAttribute(Qt::WA_TranslucentBackground);
}

Rajzfelület::Rajzfelület(QWidget* parent) : QWidget(parent) {}

void Rajzfelület::előkészítés(const QColor& szín)
{
    kép = QImage(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    kép.fill(szín);
    update();
}

void Rajzfelület::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.drawImage(event->rect(), kép, event->rect());
}

} // namespace dobozoló
