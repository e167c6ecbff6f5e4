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
