#include "zendro/dobozolo/vaszon.h"

#include <QImage>
#include <QTemporaryDir>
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

    dobozoló::Vászon első;
    első.resize(40, 30);
    első.kép(*windows::recentPicture(fájl));
    EXPECT_EQ(középe(első), QColor(Qt::red));

    dobozoló::Vászon nagyobb;
    nagyobb.resize(80, 60);
    nagyobb.kép(*windows::recentPicture(fájl));
    EXPECT_EQ(nagyobb.grab().size(), QSize(80, 60));
    EXPECT_EQ(középe(nagyobb), QColor(Qt::red));

    ír(QSize(24, 24), Qt::blue);
    dobozoló::Vászon újra;
    újra.resize(40, 30);
    újra.kép(*windows::recentPicture(fájl));
    EXPECT_EQ(középe(újra), QColor(Qt::blue));
}
