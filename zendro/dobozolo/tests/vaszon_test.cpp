#include "zendro/dobozolo/vaszon.h"

#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {

// The control as shown once its picture is drawn.
QImage látszik(dobozoló::Vászon& v)
{
    v.grab();
    v.rajz_megvárása();
    return v.grab().toImage();
}

QColor középe(dobozoló::Vászon& v)
{
    const QImage kép = látszik(v);
    return kép.pixelColor(kép.width() / 2, kép.height() / 2);
}

QImage kitöltve(const windows::ReadPicture& kép, QSize méret, const QColor& háttér)
{
    QObject ablak;
    dobozoló::Rajzkérés kérés(&ablak);
    if (QImage kész = kérés.kitöltve(kép, méret, háttér, {}); !kész.isNull())
        return kész;
    kérés.megvárás();
    return kérés.kitöltve(kép, méret, háttér, {});
}

} // namespace

// A picture is drawn at a size once and kept for the next opening; a file
// changed since shows its new picture, and a box of another size draws it
// at its own.
TEST(DobozVászon, KeepsWhatItDrewUntilTheFileChanges)
{
    QTemporaryDir mappa;
    const QString fájl = mappa.filePath(QStringLiteral("doboz.png"));
    const auto ír = [&](QSize méret, const QColor& szín) {
        QImage kép(méret, QImage::Format_RGB32);
        kép.fill(szín);
        ASSERT_TRUE(kép.save(fájl, "PNG"));
    };
    ír(QSize(16, 16), Qt::red);
    {
        const std::optional<windows::ReadPicture> piros = windows::recentPicture(fájl);
        ASSERT_TRUE(piros && !piros->picture.isNull());
        dobozoló::Vászon első;
        első.resize(40, 30);
        első.kép(*piros);
        // Drawn off the window's thread: the first paint shows what lies
        // behind the control.
        const QImage elsőre = első.grab().toImage();
        EXPECT_NE(elsőre.pixelColor(20, 15), QColor(Qt::red)) << "the paint drew the picture itself";
        EXPECT_EQ(középe(első), QColor(Qt::red));
        // Kept: another control of its size shows it at its first paint.
        dobozoló::Vászon másik;
        másik.resize(40, 30);
        másik.kép(*piros);
        EXPECT_EQ(másik.grab().toImage().pixelColor(20, 15), QColor(Qt::red));

        // Another size is drawn at its own: red to its corners.
        dobozoló::Vászon nagyobb;
        nagyobb.resize(80, 60);
        nagyobb.kép(*piros);
        EXPECT_EQ(látszik(nagyobb).pixelColor(79, 59), QColor(Qt::red));
    }
    // The boxes are gone, and with them the picture read first: the new
    // one may be given the same place in memory.
    ír(QSize(24, 24), Qt::blue);
    const std::optional<windows::ReadPicture> kék = windows::recentPicture(fájl);
    ASSERT_TRUE(kék && !kék->picture.isNull());
    dobozoló::Vászon újra;
    újra.resize(40, 30);
    újra.kép(*kék);
    EXPECT_EQ(középe(újra), QColor(Qt::blue));
}

// A belt's drawing is opaque on its background, a jar's or a box's shows
// what lies behind it: the same picture at the same size is kept once for
// each, and a changed file is drawn anew for the belts too.
TEST(DobozVászon, AnOpaqueDrawingIsKeptApartFromTheTransparentOneAndFollowsTheFile)
{
    QTemporaryDir mappa;
    const QString fájl = mappa.filePath(QStringLiteral("szalag.png"));
    const auto ír = [&](const QColor& szín) {
        QImage kép(QSize(8, 8), QImage::Format_ARGB32);
        kép.fill(Qt::transparent);
        for (int i = 2; i < 6; ++i)
            for (int j = 2; j < 6; ++j)
                kép.setPixelColor(i, j, szín);
        ASSERT_TRUE(kép.save(fájl, "PNG"));
    };
    ír(Qt::red);
    const QSize méret(16, 16);
    {
        const std::optional<windows::ReadPicture> piros = windows::recentPicture(fájl);
        ASSERT_TRUE(piros && !piros->picture.isNull());
        const QImage zöldön = kitöltve(*piros, méret, Qt::green);
        ASSERT_EQ(zöldön.size(), méret);
        EXPECT_FALSE(zöldön.hasAlphaChannel());
        EXPECT_EQ(zöldön.pixelColor(0, 0), QColor(Qt::green));
        EXPECT_EQ(zöldön.pixelColor(8, 8), QColor(Qt::red));
        EXPECT_EQ(kitöltve(*piros, méret, Qt::blue).pixelColor(0, 0), QColor(Qt::blue));

        dobozoló::Vászon átlátszó;
        átlátszó.resize(méret);
        átlátszó.kép(*piros);
        const QImage mutatja = látszik(átlátszó);
        EXPECT_NE(mutatja.pixelColor(0, 0), QColor(Qt::green));
        EXPECT_EQ(mutatja.pixelColor(8, 8), QColor(Qt::red));
    }
    ír(Qt::yellow);
    const std::optional<windows::ReadPicture> sárga = windows::recentPicture(fájl);
    ASSERT_TRUE(sárga && !sárga->picture.isNull());
    EXPECT_EQ(kitöltve(*sárga, méret, Qt::green).pixelColor(8, 8), QColor(Qt::yellow));
    EXPECT_TRUE(kitöltve({}, méret, Qt::green).isNull()) << "no picture, nothing to show";
}
