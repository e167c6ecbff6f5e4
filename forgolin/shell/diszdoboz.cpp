/*
 * Shows a picture on a white ground with a lasting drawing over it, held as two separate images so
 * that either can change without the other being redrawn. Figures go into the drawing at once,
 * while the repaint that shows them is delayed and shared. The ground is ordered during painting
 * and arrives through a callback, which asks for another repaint. Until a ground of the right size
 * and pixel ratio is there, plain white is painted in its place.
 */
#include "forgolin/shell/diszdoboz.h"

#include "platform/form.h"
#include "shared/windows/picture_door.h"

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
    // A new QImage has undefined pixels, so the part gained by growing must be cleared before the
    // old drawing is copied in.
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
    alap_elvetése();
    update();
}

void Díszdoboz::kép_törlés()
{
    kép_ = {};
    alap_elvetése();
    update();
}

void Díszdoboz::alap_elvetése()
{
    alap_rajzolás_.giveUp();
    alap_ = {};
    // Forgetting the size makes the next alap_kérése order again; otherwise a new picture at an
    // unchanged size would look already ordered.
    kért_méret_ = {};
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
        // With `this` as context, Qt drops the call if the box is destroyed first.
        QTimer::singleShot(20, this, [this] {
            frissítés_kért_ = false;
            update();
        });
    }
}

void Díszdoboz::alap_kérése(qreal arány) const
{
    if (kép_.isNull() || (kért_méret_ == size() && kért_arány_ == arány))
        return;
    // Noted when ordering, not when finished, so repaints in between do not order the same ground
    // twice.
    kért_méret_ = size();
    kért_arány_ = arány;
    windows::DrawingOrder rendelés;
    rendelés.size = size();
    rendelés.pixelRatio = arány;
    rendelés.background = Qt::white;
    // Stretched into the box with its proportions kept, centred.
    const QSizeF méret = QSizeF(kép_.naturalSize()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // In a 400 by 400 box a 200 by 100 picture becomes 400 by 200, placed at (0, 100).
    rendelés.target = QRectF(QPointF((width() - méret.width()) / 2, (height() - méret.height()) / 2), méret);
    rendelés.picture = windows::drawingOf(kép_);
    alap_rajzolás_.start(std::move(rendelés), [this](QImage alap) {
        alap_ = std::move(alap);
        const_cast<Díszdoboz*>(this)->update();
    });
}

void Díszdoboz::festés(QPainter& p) const
{
    const qreal arány = p.device() ? p.device()->devicePixelRatioF() : 1.0;
    alap_kérése(arány);
    const bool kész = !alap_.isNull() && alap_.size() == (QSizeF(size()) * arány).toSize()
                      && alap_.devicePixelRatio() == arány;
    if (kész)
        p.drawImage(QPointF(0, 0), alap_);
    else
        p.fillRect(rect(), Qt::white);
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
    alap_kérése(kép.devicePixelRatio());
    alap_rajzolás_.finish();
    QPainter p(&kép);
    festés(p);
    return kép;
}

} // namespace forgolin
