#include "forgolin/shell/diszdoboz.h"

#include "platform/form.h"
#include "platform/picture/deadline.h"

#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

namespace forgolin {

Díszdoboz::Díszdoboz(QWidget* szülő) : QWidget(szülő)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

int Díszdoboz::szélesség() const { return form::pixelsToTwips(width()); }

void Díszdoboz::resizeEvent(QResizeEvent*)
{
    // The drawing keeps what it holds where the new size has room for it.
    QImage új(size(), QImage::Format_ARGB32_Premultiplied);
    új.fill(Qt::transparent);
    if (!rajz_.isNull()) {
        QPainter p(&új);
        p.drawImage(0, 0, rajz_);
    }
    rajz_ = std::move(új);
}

void Díszdoboz::Cls()
{
    rajz_.fill(Qt::transparent);
    hely_ = {};
    update();
}

void Díszdoboz::kép_beállítás(picture::Picture kép)
{
    kép_ = std::move(kép);
    alap_ = {};
    update();
}

void Díszdoboz::kép_törlés()
{
    kép_ = {};
    alap_ = {};
    update();
}

void Díszdoboz::rajzol(const std::vector<dísz::Alakzat>& alakzatok)
{
    if (rajz_.isNull() || alakzatok.empty())
        return;
    {
        QPainter p(&rajz_);
        const double arány = double(width()) / std::max(1, szélesség());
        p.scale(arány, arány);
        dísz::rajzolás(p, alakzatok, hely_, palette().color(QPalette::ButtonText));
    }
    // A tick comes every millisecond; the screen needs far fewer pictures,
    // so repaints are gathered into one a frame.
    if (!frissítés_kért_) {
        frissítés_kért_ = true;
        QTimer::singleShot(20, this, [this] {
            frissítés_kért_ = false;
            update();
        });
    }
}

void Díszdoboz::festés(QPainter& p) const
{
    const qreal arány = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    const QSize képpontok = (QSizeF(size()) * arány).toSize();
    if (alap_.size() != képpontok || alap_.devicePixelRatio() != arány) {
        alap_ = QImage(képpontok, QImage::Format_RGB32);
        alap_.setDevicePixelRatio(arány);
        alap_.fill(Qt::white);
        if (!kép_.isNull()) {
            // Stretched into the box with its proportions kept, centred.
            const QSizeF természetes = kép_.naturalSize();
            QSizeF méret = természetes.scaled(QSizeF(size()), Qt::KeepAspectRatio);
            const QRectF hova(QPointF((width() - méret.width()) / 2, (height() - méret.height()) / 2), méret);
            // Drawn as the box paints: a costly picture stops at its bound,
            // shown in part, rather than holding the window still.
            QPainter alap(&alap_);
            kép_.draw(alap, hova, picture::within(picture::kPaintBound));
        }
    }
    p.drawImage(QPointF(0, 0), alap_);
    p.drawImage(0, 0, rajz_);
}

void Díszdoboz::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    festés(p);
}

QImage Díszdoboz::kép_és_rajz() const
{
    QImage kép(size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&kép);
    festés(p);
    return kép;
}

} // namespace forgolin
