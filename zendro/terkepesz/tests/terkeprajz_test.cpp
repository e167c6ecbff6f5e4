#include "terkep_fixture.h"
#include "zendro/terkepesz/terkepkepek.h"
#include "zendro/terkepesz/terkeprajz.h"

#include <QDir>
#include <QPainter>

namespace {

using namespace térképteszt;

// Saves a picture where OZVEL_SCREENSHOTS points, for a person to look at.
void mentés(const QImage& kép, const QString& név)
{
    const QString mappa = qEnvironmentVariable("OZVEL_SCREENSHOTS");
    if (mappa.isEmpty())
        return;
    QDir().mkpath(mappa);
    kép.save(mappa + QLatin1Char('/') + név + QStringLiteral(".png"));
}

bool aranyszínű(QColor c) { return c.red() > 200 && c.green() > 150 && c.blue() < 120; }

TEST(Térképrajz, EveryCellShowsWhatItHolds)
{
    for (int s : {1, 6}) {
        Játékmenet j(magos(std::uint64_t(40 + s)));
        TérképBeállítások b;
        b.térképméret = s;
        b.üldözők_száma = 3;
        j.új_térkép(b);
        Térképrajz r;
        r.méretezés(QSize(660, 560));
        r.térkép_rajzolás(j);
        mentés(r.kép(), QStringLiteral("terkep_%1").arg(s));
        const Térkép& t = j.térkép;
        // The cells tile the picture without gaps.
        EXPECT_EQ(r.cella(t, 1, 1).topLeft(), QPoint(0, 0));
        EXPECT_EQ(r.cella(t, t.W() - 4, t.H() - 4).bottomRight(), QPoint(659, 559));
        EXPECT_EQ(r.cella(t, 2, 1).left(), r.cella(t, 1, 1).right() + 1);
        for (int x = 1; x <= t.W() - 4; ++x)
            for (int y = 1; y <= t.H() - 4; ++y) {
                const QRect c = r.cella(t, x, y);
                const QColor sarok = r.kép().pixelColor(c.topLeft());
                const QColor közép = r.kép().pixelColor(c.center());
                const bool jármű = Pont{x, y} == j.kocsi || std::any_of(j.üldözők.begin(), j.üldözők.end(),
                                                                           [&](const Üldöző& ü) {
                                                                               return ü.hely() == Pont{x, y};
                                                                           });
                EXPECT_EQ(sarok, t.ház(x, y) ? Térképrajz::kHázdoboz : Térképrajz::kUtca) << x << "," << y;
                if (!jármű && t.mező(x, y) == kÉrme) {
                    EXPECT_TRUE(aranyszínű(közép)) << x << "," << y;
                }
                if (!jármű && t.mező(x, y) == kÚt) {
                    EXPECT_EQ(közép, Térképrajz::kUtca) << x << "," << y;
                }
            }
        // Driving away leaves an empty street behind; erasing the trucks
        // gives back their cells.
        const QRect kocsi = r.cella(t, j.kocsi.x, j.kocsi.y);
        EXPECT_NE(r.kép().pixelColor(kocsi.center()), Térképrajz::kUtca);
        r.üldözők_törlése(j);
        for (const Üldöző& ü : j.üldözők)
            EXPECT_EQ(r.kép().pixelColor(r.cella(t, ü.x, ü.y).center()), Térképrajz::kUtca);
    }
}

// The pictures of the cells are drawn once a size, side by side, and kept:
// a coin shows as it is drawn at its cell's own size, on a map drawn after
// maps of other sizes of cells as on the first.
TEST(Térképrajz, ACellPictureIsTheOneOfItsOwnSize)
{
    for (const QSize méret : {QSize(431, 367), QSize(660, 560), QSize(431, 367), QSize(97, 83)}) {
        Játékmenet j(magos(5));
        TérképBeállítások b;
        b.üldözés = false;
        j.új_térkép(b);
        j.kocsi = {};
        Térképrajz r;
        r.méretezés(méret);
        r.térkép_rajzolás(j);
        int érmék = 0;
        for (int x = 1; x <= j.térkép.W() - 4; ++x)
            for (int y = 1; y <= j.térkép.H() - 4; ++y) {
                if (j.térkép.mező(x, y) != kÉrme)
                    continue;
                const QRect c = r.cella(j.térkép, x, y);
                QImage várt(c.size(), QImage::Format_RGB32);
                várt.fill(Térképrajz::kUtca);
                {
                    QPainter p(&várt);
                    képek::érme(p, QRectF(QPointF(0, 0), QSizeF(c.size())));
                }
                ++érmék;
                EXPECT_TRUE(r.kép().copy(c) == várt) << méret.width() << ": " << x << "," << y;
            }
        EXPECT_GT(érmék, 10);
    }
}

TEST(Térképrajz, AVehicleLeavesNoTraceWhereItWas)
{
    Játékmenet j(magos(9));
    TérképBeállítások b;
    b.üldözés = false;
    j.új_térkép(b);
    Térképrajz r;
    r.méretezés(QSize(500, 420));
    const Pont kocsi = j.kocsi;
    j.kocsi = {};
    r.térkép_rajzolás(j);
    const QImage üres = r.kép();
    // Trucks in every heading on street cells next to houses, then gone.
    j.üldözők.clear();
    for (int x = 1; x <= j.térkép.W() - 4 && j.üldözők.size() < 6; ++x)
        for (int y = 1; y <= j.térkép.H() - 4 && j.üldözők.size() < 6; ++y)
            if (!j.térkép.ház(x, y) && (j.térkép.ház(x, y + 1) || j.térkép.ház(x + 1, y)))
                j.üldözők.push_back({x, y, int(j.üldözők.size())});
    ASSERT_EQ(j.üldözők.size(), 6u);
    r.üldözők_rajzolása(j);
    EXPECT_NE(r.kép(), üres);
    r.üldözők_törlése(j);
    EXPECT_EQ(r.kép(), üres);
    // The car, in its smoky look, drives off its start.
    j.kocsi = kocsi;
    j.kocsi_irány = 5;
    r.kocsi_rajzolás(j);
    r.mező_rajzolás(j.térkép, kocsi.x, kocsi.y);
    EXPECT_EQ(r.kép(), üres);
}

TEST(Térképrajz, ThePicturesLookTheWayTheyFace)
{
    // Each picture, the car and the truck in their six headings, on a sheet
    // for a person to look at; the headings 4 and 5 differ from 0 and 2.
    QImage lap(8 * 64, 8 * 64, QImage::Format_RGB32);
    lap.fill(Térképrajz::kUtca);
    QPainter p(&lap);
    for (int i = 0; i < képek::kHázak; ++i) {
        const QRectF r((i % 8) * 64, (i / 8) * 64, 64, 64);
        p.fillRect(r, Térképrajz::kHázdoboz);
        képek::ház(p, r, i);
    }
    for (int h = 0; h < kIrányok; ++h) {
        képek::kocsi(p, QRectF(h * 64, 5 * 64, 64, 64), h);
        képek::vontató(p, QRectF(h * 64, 6 * 64, 64, 64), h);
    }
    képek::érme(p, QRectF(0, 7 * 64, 64, 64));
    képek::kassza(p, QRectF(64, 7 * 64, 64, 64));
    képek::roncstelep(p, QRectF(128, 7 * 64, 192, 64));
    p.end();
    mentés(lap, QStringLiteral("terkep_kepek"));

    const auto kép = [](auto rajz, int irány) {
        QImage k(64, 64, QImage::Format_RGB32);
        k.fill(Qt::white);
        QPainter q(&k);
        rajz(q, QRectF(0, 0, 64, 64), irány);
        return k;
    };
    const auto kocsi = [](QPainter& q, const QRectF& r, int h) { képek::kocsi(q, r, h); };
    const auto vontató = [](QPainter& q, const QRectF& r, int h) { képek::vontató(q, r, h); };
    EXPECT_NE(kép(kocsi, 0), kép(kocsi, 4));
    EXPECT_NE(kép(kocsi, 2), kép(kocsi, 5));
    EXPECT_NE(kép(vontató, 0), kép(vontató, 4));
    EXPECT_NE(kép(kocsi, 0), kép(kocsi, 1));
    EXPECT_NE(kép(vontató, 1), kép(vontató, 3));
}

} // namespace
