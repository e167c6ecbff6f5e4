#include "zendro/dobozolo/vaszon.h"

#include <QImage>
#include <QTemporaryDir>
#include <optional>
#include <gtest/gtest.h>

namespace {

QColor középe(dobozoló::Vászon& v)
{
    const QImage kép = v.grab().toImage();
    return kép.pixelColor(kép.width() / 2, kép.height() / 2);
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
        EXPECT_EQ(középe(első), QColor(Qt::red));

        // Another size is drawn at its own: red to its corners.
        dobozoló::Vászon nagyobb;
        nagyobb.resize(80, 60);
        nagyobb.kép(*piros);
        EXPECT_EQ(nagyobb.grab().toImage().pixelColor(79, 59), QColor(Qt::red));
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
        const QImage zöldön = dobozoló::kitöltve(*piros, méret, Qt::green);
        ASSERT_EQ(zöldön.size(), méret);
        EXPECT_FALSE(zöldön.hasAlphaChannel());
        EXPECT_EQ(zöldön.pixelColor(0, 0), QColor(Qt::green));
        EXPECT_EQ(zöldön.pixelColor(8, 8), QColor(Qt::red));
        EXPECT_EQ(dobozoló::kitöltve(*piros, méret, Qt::blue).pixelColor(0, 0), QColor(Qt::blue));

        dobozoló::Vászon átlátszó;
        átlátszó.resize(méret);
        átlátszó.kép(*piros);
        const QImage látszik = átlátszó.grab().toImage();
        EXPECT_NE(látszik.pixelColor(0, 0), QColor(Qt::green));
        EXPECT_EQ(látszik.pixelColor(8, 8), QColor(Qt::red));
    }
    ír(Qt::yellow);
    const std::optional<windows::ReadPicture> sárga = windows::recentPicture(fájl);
    ASSERT_TRUE(sárga && !sárga->picture.isNull());
    EXPECT_EQ(dobozoló::kitöltve(*sárga, méret, Qt::green).pixelColor(8, 8), QColor(Qt::yellow));
    EXPECT_TRUE(dobozoló::kitöltve({}, méret, Qt::green).isNull()) << "no picture, nothing to show";
}
