#include "zendro/dobozolo/vaszon.h"

#include <QPaintEvent>
#include <QHash>
#include <QPainter>
#include <memory>
#include <mutex>

namespace dobozoló {

Vászon::Vászon(QWidget* parent) : QWidget(parent) {}

namespace {

// The pictures as drawn at a size, for the boxes and jars of every opening:
// each is a metafile, slow to draw. An entry holds while the picture read
// from the file does; a file changed since is read and drawn anew.
class Rajzoltak {
public:
    // Transparent where the picture does not cover it, unless `háttér` is
    // opaque: then the drawing is opaque too, to be copied as it is.
    QImage rajz(const windows::ReadPicture& kép, QSize méret, const QColor& háttér = Qt::transparent)
    {
        const Kulcs kulcs{kép.turn.get(), méret, háttér.rgba()};
        const auto it = rajzok_.constFind(kulcs);
        if (it != rajzok_.cend() && it->kép.lock() == kép.turn)
            return it->rajz;
        QImage rajz;
        {
            const std::lock_guard<std::mutex> sorban(*kép.turn);
            rajz = kép.picture.toImage(méret, háttér);
        }
        if (háttér.alpha() == 255)
            rajz = std::move(rajz).convertToFormat(QImage::Format_RGB32);
        if (rajzok_.size() >= kMegtartott)
            rajzok_.clear();
        rajzok_.insert(kulcs, {kép.turn, rajz});
        return rajz;
    }

private:
    static constexpr qsizetype kMegtartott = 32;
    struct Kulcs {
        const std::mutex* kép;
        QSize méret;
        QRgb háttér;
        bool operator==(const Kulcs&) const = default;
    };
    friend size_t qHash(const Kulcs& k, size_t seed = 0)
    {
        return qHashMulti(seed, quintptr(k.kép), k.méret.width(), k.méret.height(), k.háttér);
    }
    struct Rajz {
        std::weak_ptr<std::mutex> kép;
        QImage rajz;
    };
    QHash<Kulcs, Rajz> rajzok_;
};

Rajzoltak& rajzoltak()
{
    static Rajzoltak r;
    return r;
}

} // namespace

QImage kitöltve(const windows::ReadPicture& kép, QSize méret, const QColor& háttér)
{
    if (kép.picture.isNull() || méret.isEmpty())
        return {};
    QColor teli = háttér;
    teli.setAlpha(255);
    return rajzoltak().rajz(kép, méret, teli);
}

void Vászon::kép(const windows::ReadPicture& p)
{
    kép_ = p;
    gyorsítótár_ = QImage();
    update();
}

void Vászon::paintEvent(QPaintEvent*)
{
    if (kép_.picture.isNull() || width() <= 0 || height() <= 0)
        return;
    if (gyorsítótár_.size() != size())
        gyorsítótár_ = rajzoltak().rajz(kép_, size());
    QPainter p(this);
    if (!gyorsítótár_.isNull())
        p.drawImage(0, 0, gyorsítótár_);
}

Befőtt::Befőtt(QWidget* parent) : Vászon(parent), felirat(this)
{
    felirat.setAlignment(Qt::AlignCenter);
    felirat.setAttribute(Qt::WA_TranslucentBackground);
}

Rajzfelület::Rajzfelület(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

void Rajzfelület::előkészítés(const QColor& szín)
{
    háttér_ = szín;
    szalagok_ = {};
    update();
}

void Rajzfelület::szalag(std::size_t melyik, const QImage& kép, QPoint hol)
{
    if (kép.isNull() || melyik >= kSzalagok)
        return;
    Szalag& sz = szalagok_[melyik];
    const QRegion régi = sz.téglalap();
    sz = {kép, hol};
    update(régi + sz.téglalap());
}

void Rajzfelület::paintEvent(QPaintEvent* event)
{
    // The belts cover all of their rows; only what they leave is filled.
    QPainter p(this);
    QRegion háttér = event->region();
    for (const Szalag& sz : szalagok_)
        háttér -= sz.téglalap();
    for (const QRect& r : háttér)
        p.fillRect(r, háttér_);
    for (const Szalag& sz : szalagok_) {
        if (!sz.kép.isNull() && event->region().intersects(sz.téglalap()))
            p.drawImage(sz.hol, sz.kép);
    }
}

} // namespace dobozoló
