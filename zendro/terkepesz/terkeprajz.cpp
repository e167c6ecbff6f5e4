#include "zendro/terkepesz/terkeprajz.h"

#include "zendro/terkepesz/terkepkepek.h"

#include <QHash>
#include <QPainter>
#include <cmath>

namespace térképész {

void Térképrajz::méretezés(QSize méret)
{
    kép_ = QImage(méret.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    kép_.fill(kUtca);
}

void Térképrajz::cellakép(QPainter& p, const QRect& r, Fajta fajta, int ház)
{
    if (r.isEmpty())
        return;
    static QHash<QString, QImage> bélyegek;
    const QString kulcs = QString::number(int(fajta)) + QLatin1Char('|') + QString::number(ház) + QLatin1Char('|')
                          + QString::number(r.width()) + QLatin1Char('x') + QString::number(r.height());
    auto it = bélyegek.find(kulcs);
    if (it == bélyegek.end()) {
        // Every kind at the few cell sizes of a screen; this many means
        // windows of many sizes, and all are let go.
        if (bélyegek.size() >= 1024)
            bélyegek.clear();
        QImage bélyeg(r.size(), QImage::Format_RGB32);
        bélyeg.fill(fajta == Fajta::ház ? kHázdoboz : kUtca);
        QPainter bp(&bélyeg);
        const QRectF hely(QPointF(0, 0), QSizeF(r.size()));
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
        bp.end();
        it = bélyegek.insert(kulcs, bélyeg);
    }
    p.drawImage(r.topLeft(), *it);
}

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
    {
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
