/*
 * Paints the street map into one kept image out of small cell pictures that are drawn once and
 * then copied. A whole drawing measures the cells, has missing pictures drawn on worker threads,
 * copies them into place and puts the car and the trucks on top. Between whole drawings single
 * cells are repainted, for the image keeps no layers: what a vehicle covered has to be drawn
 * again. The store of pictures is shared by the class and has no lock, so painting belongs to one
 * thread.
 */
#include "zendro/terkepesz/terkeprajz.h"

#include "zendro/terkepesz/terkepkepek.h"

#include "platform/parallel.h"

#include <QHash>
#include <QPainter>
#include <QThreadPool>
#include <algorithm>
#include <cmath>

namespace térképész {

void Térképrajz::méretezés(QSize méret)
{
    kép_ = QImage(méret.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    kép_.fill(kUtca);
}

// Kind, house and size get bits of their own: house 5 at 40 x 30 is 2 << 56 | 5 << 48 | 40 << 16 |
// 30. Keys stay distinct for house indexes below 256 and sides below 65536.
quint64 Térképrajz::bélyegkulcs(Fajta fajta, int ház, QSize méret)
{
    return quint64(fajta) << 56 | quint64(quint8(ház)) << 48 | quint64(quint16(méret.width())) << 16
           | quint16(méret.height());
}

QHash<quint64, QImage>& Térképrajz::bélyegek()
{
    static QHash<quint64, QImage> b;
    return b;
}

QImage Térképrajz::bélyeg(Fajta fajta, int ház, QSize méret)
{
    QImage bélyeg(méret, QImage::Format_RGB32);
    bélyeg.fill(fajta == Fajta::ház ? kHázdoboz : kUtca);
    QPainter bp(&bélyeg);
    const QRectF hely(QPointF(0, 0), QSizeF(méret));
    switch (fajta) {
    case Fajta::érme:
        képek::érme(bp, hely);
        break;
    case Fajta::kassza:
        képek::kassza(bp, hely);
        break;
    case Fajta::ház:
        képek::ház(bp, hely, ház);
        break;
    }
    return bélyeg;
}

// A size asks for 38 pictures: coin, desk and 36 houses. Two widths by two heights of cell make 4
// * 38 = 152. If the store is emptied for room, pictures found in it at the start go too; cellakép
// draws those again when it meets them.
void Térképrajz::bélyegek_előre(const std::vector<QSize>& méretek)
{
    struct Kért {
        Fajta fajta;
        int ház;
        QSize méret;
    };
    std::vector<Kért> hiányzók;
    const auto kér = [&](Fajta fajta, int ház, QSize méret) {
        if (!méret.isEmpty() && !bélyegek().contains(bélyegkulcs(fajta, ház, méret)))
            hiányzók.push_back({fajta, ház, méret});
    };
    for (const QSize& méret : méretek) {
        kér(Fajta::érme, 0, méret);
        kér(Fajta::kassza, 0, méret);
        for (int ház = 0; ház < képek::kHázak; ++ház)
            kér(Fajta::ház, ház, méret);
    }
    if (hiányzók.empty())
        return;
    // Every kind at the few cell sizes of a screen; this many means
    // windows of many sizes, and all are let go.
    if (bélyegek().size() + qsizetype(hiányzók.size()) > 1024)
        bélyegek().clear();
    std::vector<QImage> rajzoltak(hiányzók.size());
    // A worker writes just its own slot of rajzoltak, which has its full length beforehand. The
    // hash is touched by the calling thread alone, after the drawing.
    parallel::forIndices(int(hiányzók.size()), [&](int i) {
        const Kért& k = hiányzók[std::size_t(i)];
        rajzoltak[std::size_t(i)] = bélyeg(k.fajta, k.ház, k.méret);
    }, *QThreadPool::globalInstance());
    for (std::size_t i = 0; i < hiányzók.size(); ++i)
        bélyegek().insert(bélyegkulcs(hiányzók[i].fajta, hiányzók[i].ház, hiányzók[i].méret), rajzoltak[i]);
}

void Térképrajz::cellakép(QPainter& p, const QRect& r, Fajta fajta, int ház)
{
    if (r.isEmpty())
        return;
    const quint64 kulcs = bélyegkulcs(fajta, ház, r.size());
    auto it = bélyegek().constFind(kulcs);
    if (it == bélyegek().cend()) {
        if (bélyegek().size() >= 1024)
            bélyegek().clear();
        it = bélyegek().insert(kulcs, bélyeg(fajta, ház, r.size()));
    }
    p.drawImage(r.topLeft(), *it);
}

// Neighbours share a rounded edge: 100 pixels for 7 columns make cw 14.29, so column 1 covers
// pixels 0 to 13 and column 2 pixels 14 to 28. The - 1 is needed because QRect's second point lies
// inside the rectangle. With fewer pixels than columns some cells come out empty, and cellakép
// passes over them.
QRect Térképrajz::cella(const Térkép& t, int x, int y) const
{
    const double cw = double(kép_.width()) / std::max(1, t.W() - 4);
    const double ch = double(kép_.height()) / std::max(1, t.H() - 4);
    const int bal = int(std::lround((x - 1) * cw));
    const int fent = int(std::lround((y - 1) * ch));
    return QRect(QPoint(bal, fent), QPoint(int(std::lround(x * cw)) - 1, int(std::lround(y * ch)) - 1));
}

void Térképrajz::térkép_rajzolás(Játékmenet& j)
{
    kép_.fill(kUtca);
    const Térkép& t = j.térkép;
    // The cells' sizes are those of the columns by those of the rows: a
    // new size of window or map has its pictures drawn side by side first.
    std::vector<QSize> méretek;
    for (int x = 1; x <= t.W() - 4; ++x)
        for (int y = 1; y <= t.H() - 4; ++y) {
            // A size listed twice would be drawn twice, since missing pictures are looked up
            // before the new ones are stored.
            const QSize m = cella(t, x, y).size();
            if (std::find(méretek.begin(), méretek.end(), m) == méretek.end())
                méretek.push_back(m);
        }
    bélyegek_előre(méretek);
    {
        // This painter has to end before the car and the trucks are drawn: they open their own,
        // and an image takes one painter at a time.
        QPainter p(&kép_);
        for (int x = 1; x <= t.W() - 4; ++x)
            for (int y = 1; y <= t.H() - 4; ++y) {
                const QRect r = cella(t, x, y);
                switch (t.mező(x, y)) {
                case kHáz:
                    cellakép(p, r, Fajta::ház, j.térkép.húzás(képek::kHázak));
                    break;
                case kÉrme:
                    cellakép(p, r, Fajta::érme);
                    break;
                case kKassza:
                    cellakép(p, r, Fajta::kassza);
                    break;
                default:
                    break;
                }
            }
    }
    if (t.látható(j.kocsi.x, j.kocsi.y))
        kocsi_rajzolás(j);
    üldözők_rajzolása(j);
}

void Térképrajz::mező_rajzolás(const Térkép& t, int x, int y)
{
    // The index of a house's picture isn't kept, so a house painted again here could come out as
    // another one.
    if (!t.látható(x, y) || t.ház(x, y))
        return;
    QPainter p(&kép_);
    const QRect r = cella(t, x, y);
    p.fillRect(r, kUtca);
    if (t.mező(x, y) == kÉrme)
        cellakép(p, r, Fajta::érme);
    else if (t.mező(x, y) == kKassza)
        cellakép(p, r, Fajta::kassza);
}

void Térképrajz::kocsi_rajzolás(const Játékmenet& j)
{
    if (!j.térkép.látható(j.kocsi.x, j.kocsi.y))
        return;
    QPainter p(&kép_);
    const QRect r = cella(j.térkép, j.kocsi.x, j.kocsi.y);
    p.fillRect(r, kUtca);
    if (j.térkép.mező(j.kocsi.x, j.kocsi.y) == kKassza)
        cellakép(p, r, Fajta::kassza);
    // A vehicle stays within its cell: only that cell is painted over when
    // it moves on.
    p.setClipRect(r);
    képek::kocsi(p, r, j.kocsi_irány);
}

// Works from the trucks' present places, so it has to run before they move. A car on the same cell
// is wiped too and needs kocsi_rajzolás afterwards.
void Térképrajz::üldözők_törlése(const Játékmenet& j)
{
    for (const Üldöző& t : j.üldözők)
        if (t.elhelyezve())
            mező_rajzolás(j.térkép, t.x, t.y);
}

void Térképrajz::üldözők_rajzolása(const Játékmenet& j)
{
    QPainter p(&kép_);
    for (const Üldöző& t : j.üldözők)
        if (t.elhelyezve() && j.térkép.látható(t.x, t.y)) {
            const QRect r = cella(j.térkép, t.x, t.y);
            p.setClipRect(r);
            képek::vontató(p, r, t.irány);
        }
}

} // namespace térképész
