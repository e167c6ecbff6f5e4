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
    struct Kulcs {
        const std::mutex* kép = nullptr;
        QSize méret;
        QRgb háttér = 0;
        bool operator==(const Kulcs&) const = default;
    };
    static Kulcs kulcs(const windows::ReadPicture& kép, QSize méret, const QColor& háttér)
    {
        return {kép.turn.get(), méret, háttér.rgba()};
    }

    // What was drawn for the picture as it is now; null when nothing was.
    QImage rajz(const windows::ReadPicture& kép, const Kulcs& k) const
    {
        const auto it = rajzok_.constFind(k);
        return it != rajzok_.cend() && it->kép.lock() == kép.turn ? it->rajz : QImage();
    }
    void megtart(const windows::ReadPicture& kép, const Kulcs& k, const QImage& rajz)
    {
        if (rajzok_.size() >= kMegtartott)
            rajzok_.clear();
        rajzok_.insert(k, {kép.turn, rajz});
    }

private:
    static constexpr qsizetype kMegtartott = 32;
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

QImage Rajzkérés::kitöltve(const windows::ReadPicture& kép, QSize méret, const QColor& háttér,
                           std::function<void()> ha_kész)
{
    if (kép.picture.isNull() || méret.isEmpty())
        return {};
    const Rajzoltak::Kulcs k = Rajzoltak::kulcs(kép, méret, háttér);
    if (QImage kész = rajzoltak().rajz(kép, k); !kész.isNull())
        return kész;
    if (rajzolás_.underWay() && kért_ == k.kép && méret_ == méret && háttér_ == k.háttér)
        return {};
    kért_ = k.kép;
    méret_ = méret;
    háttér_ = k.háttér;
    windows::DrawingOrder rendelés;
    rendelés.size = méret;
    rendelés.background = háttér;
    rendelés.picture = windows::drawingOf(kép);
    // Drawn as the game has always shown them, without smoothing.
    rendelés.hints = {};
    rajzolás_.start(std::move(rendelés), [kép, k, ha_kész = std::move(ha_kész)](QImage rajz) {
        if (rajz.isNull())
            return;
        rajzoltak().megtart(kép, k, rajz);
        if (ha_kész)
            ha_kész();
    });
    return {};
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
        gyorsítótár_ = rajzkérés_.kitöltve(kép_, size(), Qt::transparent, [this] { update(); });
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
