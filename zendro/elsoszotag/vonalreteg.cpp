/*
 * Keeps line drawings as transparent images and lays them over a container widget: one image for
 * the container, one for each picture place. Drawing and wiping both go through rajzolás(), which
 * runs the same painting steps on the container's image and, if asked, on one picture's image. An
 * image stays null until a first line needs it, and null means there is nothing to wipe or show.
 * Painting, render() and szín() share kirajzolás(), so what is read back is composed like what is
 * on the screen.
 */
#include "zendro/elsoszotag/vonalreteg.h"

#include "platform/form.h"
#include "shared/windows/geometry.h"

#include <QEvent>
#include <QPainter>
#include <QRegion>

namespace elsőszótag {

QPointF pixelben(QPointF twips)
{
    // With 1440 twips to the inch, 1500 twips make 100 pixels at 96 dots per inch; fractions are
    // kept for the painter.
    return twips * (form::screenDotsPerInch() / form::kTwipsPerInch);
}

namespace {

QImage üres_kép(QSize méret, qreal arány)
{
    // At least 1 by 1, because a zero-sized QImage is null and would pass for a drawing not yet
    // made. At ratio 2 a 300 by 200 layer gets 600 by 400 pixels, while painters still use layer
    // coordinates.
    QImage kép((méret * arány).expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    kép.setDevicePixelRatio(arány);
    kép.fill(Qt::transparent);
    return kép;
}

QRectF pixeltéglalap(const QRectF& twips)
{
    return QRectF(pixelben(twips.topLeft()), pixelben(twips.bottomRight()));
}

} // namespace

Vonalréteg::Vonalréteg(QWidget& konténer) : QWidget(&konténer)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    konténer.installEventFilter(this);
    setGeometry(konténer.rect());
    törlés();
}

bool Vonalréteg::eventFilter(QObject* watched, QEvent* event)
{
    // The layer covers its container whatever size the window scales it to.
    if (watched == parent() && event->type() == QEvent::Resize)
        igazítás();
    return QWidget::eventFilter(watched, event);
}

void Vonalréteg::igazítás()
{
    // Raised even when the size is unchanged, so that boxes added to the container since then do
    // not cover the lines.
    raise();
    if (geometry() == parentWidget()->rect())
        return;
    setGeometry(parentWidget()->rect());
    törlés();
}

QRect Vonalréteg::képhely_pixelben(int kép) const
{
    // The picture's edges as its box has them on the screen.
    const QRectF& h = képhelyek_[std::size_t(kép)];
    const int bal = windows::toPixels(h.left());
    const int fent = windows::toPixels(h.top());
    // The size is the difference of converted edges, so boxes that share an edge in twips share it
    // in pixels too.
    return QRect(bal, fent, windows::toPixels(h.left() + h.width()) - bal,
                 windows::toPixels(h.top() + h.height()) - fent);
}

void Vonalréteg::képhelyek(const std::array<QRectF, kDarab>& helyek)
{
    képhelyek_ = helyek;
    // The picture drawings were sized for the old places; the container's drawing does not depend
    // on them and stays.
    képek_ = {};
    update();
}

// A drawing is made when the first line goes onto it: the window clears the
// layer several times while it opens, and blank images the size of the
// window would be filled for nothing.
void Vonalréteg::törlés()
{
    felület_ = QImage();
    képek_ = {};
    update();
}

void Vonalréteg::rajzolás_ide(QImage& kép, QPointF eltolás, const QColor& szín,
                              const std::function<void(QPainter&)>& rajz)
{
    QPainter p(&kép);
    // Hard edges, so that wiping with the same pen takes every pixel the
    // drawing gave.
    p.setRenderHint(QPainter::Antialiasing, false);
    // With a picture at x 200, a line at x 230 of the container lands at x 30 of that picture's
    // image.
    p.translate(-eltolás);
    p.setBrush(Qt::NoBrush);
    if (szín.isValid()) {
        p.setPen(QPen(szín, kTollszélesség, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        // Clear mode makes the touched pixels transparent whatever the pen's colour is; only its
        // width and shape matter.
        p.setPen(QPen(Qt::black, kTollszélesség, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    rajz(p);
}

void Vonalréteg::rajzolás(const QColor& szín, int kép, const std::function<void(QPainter&)>& rajz)
{
    // Wiping a drawing that was never made leaves nothing to do.
    if (szín.isValid() && felület_.isNull())
        felület_ = üres_kép(size(), devicePixelRatioF());
    // The container's image takes the line even where a picture lies, since kirajzolás() hides
    // that part; a line begun on a picture can so run on beyond it.
    if (!felület_.isNull())
        rajzolás_ide(felület_, {}, szín, rajz);
    if (kép >= 0 && kép < kDarab) {
        QImage& réteg = képek_[std::size_t(kép)];
        if (szín.isValid() && réteg.isNull())
            réteg = üres_kép(képhely_pixelben(kép).size(), devicePixelRatioF());
        if (!réteg.isNull())
            rajzolás_ide(réteg, képhely_pixelben(kép).topLeft(), szín, rajz);
    }
    update();
}

void Vonalréteg::pont(QPoint hol, const QColor& szín, int kép)
{
    rajzolás(szín, kép, [&](QPainter& p) { p.drawPoint(pixelben(hol)); });
}

void Vonalréteg::szakasz(QPoint honnan, QPoint hova, const QColor& szín, int kép)
{
    rajzolás(szín, kép, [&](QPainter& p) { p.drawLine(pixelben(honnan), pixelben(hova)); });
}

void Vonalréteg::keret(const QRectF& hely, const QColor& szín)
{
    rajzolás(szín, -1, [&](QPainter& p) { p.drawRect(pixeltéglalap(hely)); });
}

void Vonalréteg::út_törlése(const std::vector<QPoint>& pontok)
{
    if (pontok.empty())
        return;
    rajzolás({}, -1, [&](QPainter& p) {
        // The dot wipes a path of a single point, which has no segment.
        p.drawPoint(pixelben(pontok.front()));
        for (std::size_t i = 1; i < pontok.size(); ++i)
            p.drawLine(pixelben(pontok[i - 1]), pixelben(pontok[i]));
    });
}

void Vonalréteg::keret_törlése(const QRectF& hely) { keret(hely, QColor()); }

void Vonalréteg::terület_törlése(const QRectF& hely)
{
    if (felület_.isNull())
        return;
    QPainter p(&felület_);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.fillRect(pixeltéglalap(hely), Qt::black);
    update();
}

void Vonalréteg::kép_törlése(int kép)
{
    if (kép < 0 || kép >= kDarab)
        return;
    képek_[std::size_t(kép)] = QImage();
    update();
}

void Vonalréteg::kirajzolás(QPainter& p) const
{
    // The picture places are cut out of the container's share, then each picture's drawing is
    // clipped to its own place. Each clip replaces the one before, and a null image draws nothing.
    QRegion látható(rect());
    for (int i = 0; i < kDarab; ++i)
        látható -= képhely_pixelben(i);
    p.setClipRegion(látható);
    p.drawImage(QPoint(0, 0), felület_);
    for (int i = 0; i < kDarab; ++i) {
        const QRect hely = képhely_pixelben(i);
        p.setClipRect(hely);
        p.drawImage(hely.topLeft(), képek_[std::size_t(i)]);
    }
}

void Vonalréteg::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    kirajzolás(p);
}

QImage Vonalréteg::render() const
{
    // Ratio 1 makes one image pixel equal one layer coordinate, which szín() relies on when it
    // looks up a point.
    QImage kép = üres_kép(size(), 1);
    QPainter p(&kép);
    kirajzolás(p);
    return kép;
}

QColor Vonalréteg::szín(QPoint hol) const
{
    const QImage kép = render();
    const QPoint px = pixelben(hol).toPoint();
    if (!kép.rect().contains(px))
        return QColor(Qt::transparent);
    return kép.pixelColor(px);
}

} // namespace elsőszótag
