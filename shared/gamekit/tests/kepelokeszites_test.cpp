#include "platform/picture/picture.h"
#include "shared/gamekit/kepelokeszites.h"
#include "testsupport/nem_rendes_fajl.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <functional>
#include <tuple>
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

// Three translucent pictures, a missing one and an opaque one, as a main
// window asks for them; and the sizes it shows them at: the first three
// scaled (down, up, to a strip), the opaque one past the sizes given and so
// left as it is.
struct Gyorstárpróba {
    QTemporaryDir mappa;
    std::vector<játékkészlet::Képkérés> kérések;
    std::vector<QSize> méretek{{5, 4}, {22, 9}, {13, 3}, {6, 6}};
    QString gyorstár;

    Gyorstárpróba()
    {
        for (int i = 0; i < 3; ++i) {
            QImage kép(10 + i, 7, QImage::Format_ARGB32);
            kép.fill(QColor(40 * i, 200, 30, 100 + 50 * i));
            kép.setPixel(i, 3, qRgba(250, 10, 90, 255));
            const QString fájl = mappa.filePath(QStringLiteral("kép%1.png").arg(i));
            EXPECT_TRUE(kép.save(fájl));
            kérések.push_back({fájl, i == 1});
        }
        kérések.push_back({mappa.filePath(QStringLiteral("nincs.png"))});
        QImage átlátszatlan(9, 8, QImage::Format_RGB32);
        for (int y = 0; y < átlátszatlan.height(); ++y)
            for (int x = 0; x < átlátszatlan.width(); ++x)
                átlátszatlan.setPixel(x, y, qRgb(x * 25, y * 30, 128));
        kérések.push_back({mappa.filePath(QStringLiteral("átlátszatlan.png"))});
        EXPECT_TRUE(átlátszatlan.save(kérések.back().fájl));
        gyorstár = mappa.filePath(QStringLiteral("gyorstár/kepek"));
    }
    std::vector<QImage> dekódolva() const { return játékkészlet::főablakképek_dekódolása(kérések); }
    QString méretezett() const { return játékkészlet::méretezett_gyorstára(gyorstár); }

    // One start of the window: what its labels get, once what it keeps
    // for the next start is written.
    std::vector<QImage> indítás(const std::vector<QSize>& m) const
    {
        játékkészlet::Képelőkészítés előkészítés;
        előkészítés.előkészítés(kérések, gyorstár);
        return előkészítés.méretezve(kérések, m).get().képek;
    }
    // The same without any cache: decoded and scaled now.
    std::vector<QImage> frissen(const std::vector<QSize>& m) const
    {
        játékkészlet::Képelőkészítés előkészítés;
        return előkészítés.méretezve(kérések, m).get().képek;
    }
};

// Pixel for pixel and in the same format: a label given an opaque picture
// draws it otherwise than one with an alpha channel.
void ugyanúgy_rajzolva(const std::vector<QImage>& kapott, const std::vector<QImage>& várt)
{
    ASSERT_EQ(kapott.size(), várt.size());
    for (std::size_t i = 0; i < várt.size(); ++i) {
        EXPECT_EQ(kapott[i].format(), várt[i].format()) << i;
        EXPECT_EQ(kapott[i], várt[i]) << i;
    }
}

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

// Drawn from the cache of the pictures as drawn, a label gets what the
// scaling gives it without any cache; and such a picture stays whole after
// its file is replaced (the next start writes it anew) and may be drawn on.
TEST(FoablakkepMeretezettGyorstar, GivesTheLabelsThePixelsTheScalingGives)
{
    Gyorstárpróba p;
    const std::vector<QImage> friss = p.frissen(p.méretek);
    ASSERT_EQ(friss[0].size(), p.méretek[0]);
    EXPECT_EQ(friss[0].format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(friss[4].format(), QImage::Format_RGB32);
    EXPECT_TRUE(friss[3].isNull());

    ugyanúgy_rajzolva(p.indítás(p.méretek), friss);  // scaled now, and kept
    const játékkészlet::Méretezett tárolt = játékkészlet::méretezett_olvasás(p.méretezett(), p.kérések);
    ugyanúgy_rajzolva(tárolt.képek, friss);
    EXPECT_EQ(tárolt.méretek, (std::vector<QSize>{{5, 4}, {22, 9}, {13, 3}, {6, 6}, {}}));
    std::vector<QImage> második = p.indítás(p.méretek);
    ugyanúgy_rajzolva(második, friss);

    ASSERT_TRUE(QFile::remove(p.méretezett()));
    ASSERT_TRUE(QFile::remove(p.gyorstár));
    ugyanúgy_rajzolva(második, friss);
    for (const QImage& kép : második)
        EXPECT_EQ(QPixmap::fromImage(kép).toImage(), QPixmap::fromImage(kép.copy()).toImage());
    // Its only holder may draw on it: the cache's pixels are not its own.
    QImage rajz = std::move(második[0]);
    {
        QPainter painter(&rajz);
        painter.fillRect(rajz.rect(), Qt::blue);
    }
    EXPECT_EQ(rajz.pixel(2, 2), qRgb(0, 0, 255));
}

// The pictures as drawn count only while the window asks for the sizes they
// were drawn at, their files and the program are still the ones that drew
// them and the file holds all of them and nothing else; else they are drawn
// now as without a cache, and kept for the next start. While they serve,
// the full-size pictures are not read: here their cache is gone and stays
// so. A pipe, a folder or a device under the cache's name never holds a
// start up.
TEST(FoablakkepMeretezettGyorstar, ServesOnlyWhileEverythingItWasDrawnFromStaysTheSame)
{
    // friss: drawn anew and kept anew; helyén: drawn anew, and whatever
    // stands under the cache's name is left as it is.
    enum class Várt { tárolt, friss, helyén };
    struct Eset {
        const char* név;
        std::function<void(Gyorstárpróba&, QStringList&)> változás;
        Várt várt;
    };
    const auto fájlban = [](Gyorstárpróba& p, const std::function<void(QFile&)>& tett) {
        QFile f(p.méretezett());
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        tett(f);
    };
    std::vector<Eset> esetek{
        {"semmi sem változott", [](Gyorstárpróba&, QStringList&) {}, Várt::tárolt},
        {"más méretű címke", [](Gyorstárpróba& p, QStringList&) { p.méretek[1] = QSize(21, 9); }, Várt::friss},
        {"egy méret már nem adott", [](Gyorstárpróba& p, QStringList&) { p.méretek.pop_back(); }, Várt::friss},
        {"a kép más lett",
         [](Gyorstárpróba& p, QStringList&) {
             QImage más(12, 7, QImage::Format_RGB32);
             más.fill(Qt::red);
             ASSERT_TRUE(más.save(p.kérések[2].fájl));
         },
         Várt::friss},
        {"a kép fájlja más idejű",
         [](Gyorstárpróba& p, QStringList&) {
             QFile f(p.kérések[4].fájl);
             ASSERT_TRUE(f.open(QIODevice::ReadWrite));
             ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
         },
         Várt::friss},
        {"más halványság", [](Gyorstárpróba& p, QStringList&) { p.kérések[0].halvány = true; }, Várt::friss},
        // The program's size follows the file's mark.
        {"más program rajzolta",
         [&](Gyorstárpróba& p, QStringList&) {
             fájlban(p, [](QFile& f) {
                 ASSERT_TRUE(f.seek(8));
                 f.write("\x7f", 1);
             });
         },
         Várt::friss},
        {"elvágott fájl", [&](Gyorstárpróba& p, QStringList&) { fájlban(p, [](QFile& f) { f.resize(f.size() - 5); }); },
         Várt::friss},
        {"toldott fájl", [&](Gyorstárpróba& p, QStringList&) { fájlban(p, [](QFile& f) { f.seek(f.size()); f.write("x"); }); },
         Várt::friss},
        {"szemét", [&](Gyorstárpróba& p, QStringList&) { fájlban(p, [](QFile& f) { f.write(QByteArray(f.size(), 'x')); }); },
         Várt::friss},
        {"a teljes méretű gyorstár formájú",
         [](Gyorstárpróba& p, QStringList&) {
             ASSERT_TRUE(QFile::remove(p.méretezett()));
             ASSERT_TRUE(játékkészlet::gyorstár_írás(p.méretezett(), p.kérések, p.dekódolva()));
         },
         Várt::friss},
    };
    for (const testsupport::NemRendes fajta : testsupport::kNemRendesFajták) {
        esetek.push_back({testsupport::név(fajta),
                          [fajta](Gyorstárpróba& p, QStringList& csövek) {
                              ASSERT_TRUE(QFile::remove(p.méretezett()));
                              ASSERT_TRUE(testsupport::készít(fajta, p.méretezett(), csövek));
                          },
                          Várt::helyén});
    }
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        Gyorstárpróba p;
        // Kept at the last start, and marked: what the cache gives is told
        // from what is drawn anew.
        std::vector<QImage> jelölt = p.indítás(p.méretek);
        for (QImage& kép : jelölt)
            kép.fill(QColor(255, 0, 255));
        ASSERT_TRUE(játékkészlet::méretezett_írás(p.méretezett(), p.kérések, p.méretek, jelölt));
        ASSERT_TRUE(QFile::remove(p.gyorstár));
        QStringList csövek;
        e.változás(p, csövek);

        // As it stood: a file's kind, a link's target.
        const auto fajtája = [&p] {
            const QFileInfo f(p.méretezett());
            return std::make_tuple(f.isSymLink(), f.isFile(), f.isDir(), f.symLinkTarget());
        };
        const auto előtte = fajtája();
        std::vector<QImage> kapott;
        EXPECT_TRUE(testsupport::visszatér([&] { kapott = p.indítás(p.méretek); }, csövek));
        if (e.várt == Várt::tárolt) {
            ugyanúgy_rajzolva(kapott, jelölt);
            EXPECT_FALSE(QFile::exists(p.gyorstár));
            continue;
        }
        const std::vector<QImage> friss = p.frissen(p.méretek);
        ugyanúgy_rajzolva(kapott, friss);
        EXPECT_EQ(játékkészlet::gyorstár_olvasás(p.gyorstár, p.kérések), p.dekódolva());
        if (e.várt == Várt::helyén) {
            // Nothing is written through a link (one to a device would have
            // the device replaced), nor in a pipe's or a folder's place.
            EXPECT_TRUE(fajtája() == előtte);
            continue;
        }
        const játékkészlet::Méretezett tárolt = játékkészlet::méretezett_olvasás(p.méretezett(), p.kérések);
        ugyanúgy_rajzolva(tárolt.képek, friss);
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
