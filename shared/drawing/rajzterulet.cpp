#include "shared/drawing/rajzterulet.h"

#include "platform/picture/deadline.h"

#include <QMouseEvent>
#include <QPainter>

Rajzterület::Rajzterület(QWidget* parent) : QWidget(parent)
{
    setCursor(Qt::CrossCursor);
    setMouseTracking(true);
    kép_ = QImage(1, 1, QImage::Format_RGB32);
    kép_.fill(Qt::white);
}

void Rajzterület::háttér_beállítás(const picture::Picture& háttér)
{
    háttér_ = háttér;
    újrarajzol();
}

void Rajzterület::törlés()
{
    háttér_ = {};
    újrarajzol();
}

// The picture at its own size from the top-left corner, as a picture box
// shows its picture, on white. Drawn here and now, as the strokes and fills
// go onto its pixels: a costly file is stopped after a while and what it
// drew stays, rather than hold the window.
void Rajzterület::újrarajzol()
{
    kép_.fill(Qt::white);
    if (!háttér_.isNull()) {
        QPainter p(&kép_);
        háttér_.draw(p, QRectF(QPointF(0, 0), QSizeF(háttér_.naturalSize())),
                     picture::within(std::chrono::seconds(2)));
    }
    update();
}

void Rajzterület::resizeEvent(QResizeEvent*) { igazítás(); }

void Rajzterület::igazítás()
{
    // A larger area keeps the drawing and adds white around it.
    const QSize új = size().expandedTo(QSize(1, 1));
    if (új == kép_.size())
        return;
    QImage kép(új, QImage::Format_RGB32);
    kép.fill(Qt::white);
    QPainter p(&kép);
    p.drawImage(0, 0, kép_);
    p.end();
    kép_ = kép;
}

void Rajzterület::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawImage(0, 0, kép_);
    QPen szalag(Qt::black, 1);
    p.setPen(szalag);
    if (keret)
        p.drawRect(keret->normalized());
    if (vonal)
        p.drawLine(*vonal);
    if (radír) {
        p.setCompositionMode(QPainter::RasterOp_NotSourceXorDestination);
        p.fillRect(*radír, radírSzín);
    }
}

void Rajzterület::mousePressEvent(QMouseEvent* event)
{
    if (egérLe)
        egérLe(event);
}

void Rajzterület::mouseMoveEvent(QMouseEvent* event)
{
    if (egérMozog)
        egérMozog(event);
}

void Rajzterület::mouseReleaseEvent(QMouseEvent* event)
{
    if (egérFel)
        egérFel(event);
}
