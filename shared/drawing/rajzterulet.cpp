#include "shared/drawing/rajzterulet.h"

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

const QImage& Rajzterület::kép() const
{
    háttér_rajza_.finish();
    return kép_;
}

QImage& Rajzterület::kép()
{
    háttér_rajza_.finish();
    return kép_;
}

// The picture at its own size from the top-left corner, as a picture box
// shows its picture, on white. The strokes and fills go onto its pixels: a
// costly file is stopped at its bound and what it drew stays.
void Rajzterület::újrarajzol()
{
    háttér_rajza_.giveUp();
    kép_.fill(Qt::white);
    update();
    if (háttér_.isNull())
        return;
    windows::DrawingOrder rendelés;
    rendelés.picture = windows::drawingOf(háttér_);
    rendelés.size = kép_.size();
    rendelés.background = Qt::white;
    rendelés.target = QRectF(QPointF(0, 0), QSizeF(háttér_.naturalSize()));
    háttér_rajza_.start(std::move(rendelés), [this](QImage rajz) {
        // A larger area got white room meanwhile.
        QPainter p(&kép_);
        p.drawImage(0, 0, rajz);
        p.end();
        update();
    });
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
    if (egérLe && !háttér_készül())
        egérLe(event);
}

void Rajzterület::mouseMoveEvent(QMouseEvent* event)
{
    if (egérMozog && !háttér_készül())
        egérMozog(event);
}

void Rajzterület::mouseReleaseEvent(QMouseEvent* event)
{
    if (egérFel && !háttér_készül())
        egérFel(event);
}
