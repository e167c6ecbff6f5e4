#include "platform/picture/picture.h"
#include "shared/gamekit/kepelokeszites.h"

#include <QDateTime>
#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>
#include <vector>
#include <gtest/gtest.h>

namespace {

// The pictures a main window shows must come out pixel for pixel as the
// picture drawn over transparency, whatever kind of bitmap it was saved as.
TEST(FoablakkepDekodolas, GivesThePixelsOfThePictureDrawnOverTransparency)
{
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    QImage forrás(23, 17, QImage::Format_ARGB32);
    for (int y = 0; y < forrás.height(); ++y)
        for (int x = 0; x < forrás.width(); ++x)
            forrás.setPixel(x, y, qRgba(x * 11, y * 15, (x * y) % 256, (x * 37 + y * 5) % 256));
    struct Eset {
        const char* név;
        QImage kép;
    };
    const Eset esetek[] = {
        {"áttetsző.png", forrás},
        {"átlátszatlan.png", forrás.convertToFormat(QImage::Format_RGB32)},
        {"palettás.png", forrás.convertToFormat(QImage::Format_Indexed8)},
        {"szürke.bmp", forrás.convertToFormat(QImage::Format_Grayscale8)},
        {"fotó.jpg", forrás.convertToFormat(QImage::Format_RGB32)},
    };
    for (const Eset& e : esetek) {
        for (const bool halvány : {false, true}) {
            SCOPED_TRACE(testing::Message() << e.név << (halvány ? " halványan" : ""));
            const QString fájl = mappa.filePath(QString::fromUtf8(e.név));
            ASSERT_TRUE(e.kép.save(fájl));
            const picture::Picture kép = picture::load(fájl);
            ASSERT_FALSE(kép.isNull());
            QImage várt = kép.toImage();
            if (halvány) {
                QImage h(várt.size(), QImage::Format_ARGB32_Premultiplied);
                h.fill(Qt::transparent);
                QPainter p(&h);
                p.setOpacity(0.3);
                p.drawImage(0, 0, várt);
                p.end();
                várt = h;
            }
            const QImage kapott = játékkészlet::főablakkép_dekódolás({fájl, halvány});
            EXPECT_EQ(kapott.format(), QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(kapott, várt);
        }
    }
    EXPECT_TRUE(játékkészlet::főablakkép_dekódolás({mappa.filePath("nincs.png")}).isNull());
}

// Three pictures and a missing one, as a main window asks for them.
struct Gyorstárpróba {
    QTemporaryDir mappa;
    std::vector<játékkészlet::Képkérés> kérések;
    QString gyorstár;

    Gyorstárpróba()
    {
        for (int i = 0; i < 3; ++i) {
            QImage kép(10 + i, 7, QImage::Format_ARGB32);
            kép.fill(QColor(40 * i, 200, 30, 100 + 50 * i));
            const QString fájl = mappa.filePath(QStringLiteral("kép%1.png").arg(i));
            EXPECT_TRUE(kép.save(fájl));
            kérések.push_back({fájl, i == 1});
        }
        kérések.push_back({mappa.filePath(QStringLiteral("nincs.png"))});
        gyorstár = mappa.filePath(QStringLiteral("gyorstár/kepek"));
    }
    std::vector<QImage> dekódolva() const { return játékkészlet::főablakképek_dekódolása(kérések); }
};

// Scaled ahead, a picture is what a label with scaled contents would make of
// it, opaque or not; a label whose size changed since gets the picture
// decoded again, to scale it itself, and no size leaves it unscaled.
TEST(FoablakkepMeretezes, GivesWhatTheLabelWouldScaleAndTheDecodedPictureToALabelOfAnotherSize)
{
    QTemporaryDir mappa;
    ASSERT_TRUE(mappa.isValid());
    QImage forrás(40, 30, QImage::Format_ARGB32);
    for (int y = 0; y < forrás.height(); ++y)
        for (int x = 0; x < forrás.width(); ++x)
            forrás.setPixel(x, y, qRgba(x * 6, y * 8, (x * y) % 256, x < 20 ? 255 : 90));
    const std::vector<játékkészlet::Képkérés> kérések{
        {mappa.filePath(QStringLiteral("áttetsző.png"))},
        {mappa.filePath(QStringLiteral("átlátszatlan.png"))},
        {mappa.filePath(QStringLiteral("halvány.png")), true},
        {mappa.filePath(QStringLiteral("alap.png"))}};
    ASSERT_TRUE(forrás.save(kérések[0].fájl));
    ASSERT_TRUE(forrás.copy(0, 0, 20, 30).save(kérések[1].fájl));
    ASSERT_TRUE(forrás.save(kérések[2].fájl));
    ASSERT_TRUE(forrás.save(kérések[3].fájl));
    const std::vector<QSize> méretek{{13, 11}, {7, 19}, {25, 9}, {}};
    // As QLabel does it at its first paint.
    const auto címkén = [](const QImage& kép, QSize méret) {
        const QImage p = QPixmap::fromImage(kép).toImage();
        return QPixmap::fromImage(p.scaled(méret, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)).toImage();
    };
    játékkészlet::Képelőkészítés előkészítés;
    játékkészlet::Képelőkészítés::Méretezve kész = előkészítés.méretezve(kérések, méretek).get();
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const QImage dekódolva = játékkészlet::főablakkép_dekódolás(kérések[i]);
        const QImage kép = kész.kép(i, méretek[i]);
        EXPECT_EQ(kép.size(), méretek[i]);
        EXPECT_EQ(QPixmap::fromImage(kép).toImage(), címkén(dekódolva, méretek[i]));
    }
    EXPECT_EQ(QPixmap::fromImage(kész.kép(3, QSize())).toImage(),
              QPixmap::fromImage(játékkészlet::főablakkép_dekódolás(kérések[3])).toImage());
    // Given no size, a picture is kept as decoded; a label of another size
    // has its picture decoded again, here from a file gone meanwhile.
    const QImage eredeti = játékkészlet::főablakkép_dekódolás(kérések[3]);
    játékkészlet::Képelőkészítés másik;
    kész = másik.méretezve(kérések, {méretek[0]}).get();
    for (const játékkészlet::Képkérés& k : kérések)
        ASSERT_TRUE(QFile::remove(k.fájl));
    EXPECT_EQ(kész.kép(3, QSize()), eredeti);
    EXPECT_TRUE(kész.kép(0, QSize(14, 11)).isNull());
    EXPECT_TRUE(kész.kép(4, QSize()).isNull());
}

TEST(FoablakkepGyorstar, GivesBackWhatWasDecodedWhileTheFilesStayTheSame)
{
    Gyorstárpróba p;
    const std::vector<QImage> képek = p.dekódolva();
    EXPECT_TRUE(játékkészlet::gyorstár_olvasás(p.gyorstár, p.kérések).empty());  // none yet
    ASSERT_TRUE(játékkészlet::gyorstár_írás(p.gyorstár, p.kérések, képek));
    EXPECT_FALSE(QFile::exists(p.gyorstár + QStringLiteral(".új")));
    const std::vector<QImage> olvasva = játékkészlet::gyorstár_olvasás(p.gyorstár, p.kérések);
    ASSERT_EQ(olvasva.size(), képek.size());
    for (std::size_t i = 0; i < képek.size(); ++i) {
        EXPECT_EQ(olvasva[i].format(), képek[i].isNull() ? QImage::Format_Invalid : QImage::Format_ARGB32_Premultiplied);
        EXPECT_EQ(olvasva[i], képek[i]) << i;
    }
}

// Whatever no longer matches sends every picture back to decoding: a file
// changed, other requests, a file cut short or of another kind.
TEST(FoablakkepGyorstar, IsNotReadWhenItNoLongerMatches)
{
    struct Eset {
        const char* név;
        std::function<void(Gyorstárpróba&)> változás;
    };
    const Eset esetek[] = {
        {"a kép fájlja más idejű",
         [](Gyorstárpróba& p) {
             QFile f(p.kérések[0].fájl);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
         }},
        {"a kép más lett",
         [](Gyorstárpróba& p) {
             QImage más(30, 30, QImage::Format_RGB32);
             más.fill(Qt::red);
             ASSERT_TRUE(más.save(p.kérések[2].fájl));
         }},
        {"a hiányzó kép megjött",
         [](Gyorstárpróba& p) { ASSERT_TRUE(QFile::copy(p.kérések[0].fájl, p.kérések[3].fájl)); }},
        {"más halványság", [](Gyorstárpróba& p) { p.kérések[0].halvány = true; }},
        {"kevesebb kép", [](Gyorstárpróba& p) { p.kérések.pop_back(); }},
        {"elvágott fájl",
         [](Gyorstárpróba& p) {
             QFile f(p.gyorstár);
             ASSERT_TRUE(f.resize(f.size() - 5));
         }},
        {"más formájú fájl",
         [](Gyorstárpróba& p) {
             QFile f(p.gyorstár);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             f.write("OZVKEP9\n");
         }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        Gyorstárpróba p;
        ASSERT_TRUE(játékkészlet::gyorstár_írás(p.gyorstár, p.kérések, p.dekódolva()));
        e.változás(p);
        EXPECT_TRUE(játékkészlet::gyorstár_olvasás(p.gyorstár, p.kérések).empty());

        // The window gets the pictures as they are now, and the cache is
        // made again for the next start.
        játékkészlet::Képelőkészítés előkészítés;
        előkészítés.előkészítés(p.kérések, p.gyorstár);
        const std::vector<QImage> kapott = előkészítés.képek(p.kérések);
        EXPECT_EQ(kapott, p.dekódolva());
        EXPECT_EQ(játékkészlet::gyorstár_olvasás(p.gyorstár, p.kérések), p.dekódolva());
    }
}

TEST(FoablakkepGyorstar, EachSetOfPathsHasAFileOfItsOwnInTheUsersCacheFolder)
{
    Gyorstárpróba p;
    const QString egyik = játékkészlet::főablakképek_gyorstára(QStringLiteral("zendro"), p.kérések);
    EXPECT_TRUE(egyik.contains(QStringLiteral("/ozvel/zendro-"))) << egyik.toStdString();
    EXPECT_EQ(egyik, játékkészlet::főablakképek_gyorstára(QStringLiteral("zendro"), p.kérések));
    std::vector<játékkészlet::Képkérés> máshol = p.kérések;
    máshol[0].fájl += QStringLiteral("x");
    EXPECT_NE(egyik, játékkészlet::főablakképek_gyorstára(QStringLiteral("zendro"), máshol));
    EXPECT_NE(egyik, játékkészlet::főablakképek_gyorstára(QStringLiteral("forgolin"), p.kérések));
}

} // namespace
