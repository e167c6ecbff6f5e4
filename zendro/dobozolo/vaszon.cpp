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
    QImage rajz(const windows::ReadPicture& kép, QSize méret)
    {
        const Kulcs kulcs{kép.turn.get(), méret};
        const auto it = rajzok_.constFind(kulcs);
        if (it != rajzok_.cend() && it->kép.lock() == kép.turn)
            return it->rajz;
        QImage rajz;
        {
            const std::lock_guard<std::mutex> sorban(*kép.turn);
            rajz = kép.picture.toImage(méret);
        }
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
        bool operator==(const Kulcs&) const = default;
    };
    friend size_t qHash(const Kulcs& k, size_t seed = 0)
    {
        return qHashMulti(seed, quintptr(k.kép), k.méret.width(), k.méret.height());
    }
    struct Rajz {
        std::weak_ptr<std::mutex> kép;
        QImage rajz;
    };
    QHash<Kulcs, Rajz> rajzok_;
};

QImage rajzolva(const windows::ReadPicture& kép, QSize méret)
{
    static Rajzoltak rajzoltak;
    return rajzoltak.rajz(kép, méret);
}

} // namespace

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
        gyorsítótár_ = rajzolva(kép_, size());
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
