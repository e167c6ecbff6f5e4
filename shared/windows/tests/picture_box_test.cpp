#include "shared/windows/picture_box.h"

#include "platform/picture/picture.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/tests/starter_pictures.h"
#include "testsupport/qt_printers.h"
#include "testsupport/temp_drive.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <functional>
#include <memory>
#include <gtest/gtest.h>

using windows::PictureBox;

namespace {

using windows::testing::kKépek;

// Two boxes of one size at one place in a window of their own: one made one
// way, the other another, to be compared.
struct Párban {
    explicit Párban(double oldal)
    {
        ablak.resize(400, 300);
        for (PictureBox* b : {&egyik, &másik})
            windows::place(b, 120, 120, oldal, oldal);
    }
    QDialog ablak;
    PictureBox egyik{&ablak};
    PictureBox másik{&ablak};
};

// The same picture handed over as a drawing, which the box draws while it
// paints, the way it drew every picture before loading drew ahead.
void közvetlenül(PictureBox& box, const QString& fájl)
{
    const picture::Picture p = picture::load(fájl);
    ASSERT_FALSE(p.isNull()) << fájl.toStdString();
    box.setPicture([p](QPainter& painter, const QRectF& r) { p.draw(painter, r); }, p.naturalSize());
}

// A loaded picture is drawn ahead on another thread; what the box shows must
// not tell the two ways apart: a metafile's smoothed edges and a scaled
// bitmap alike, and a box that changed after loading shows the change.
TEST(PictureBoxDrawnAhead, ShowsWhatDrawingWhilePaintingShows)
{
    struct Case {
        const char* what;
        const char* fájl;
        std::function<void(PictureBox&)> utána;  // done to the box after loading
    } cases[] = {
        {"a metafile", "1.wmf", nullptr},
        {"a bitmap", "1.jpg", nullptr},
        {"a metafile in a box made larger", "1.wmf",
         [](PictureBox& b) { windows::place(&b, 120, 120, 2415, 1815); }},
        {"a metafile on another back colour", "1.wmf",
         [](PictureBox& b) { windows::setBackColor(&b, QColor(255, 255, 192)); }},
        {"a bitmap without the edge", "1.jpg", [](PictureBox& b) { b.setBordered(false); }},
    };
    for (const Case& c : cases) {
        // Shown, so that a change reaches the boxes at once, as in a game.
        Párban pár(1095);
        QDialog& ablak = pár.ablak;
        PictureBox& betöltött = pár.egyik;
        PictureBox& rajzolt = pár.másik;
        ablak.show();
        ASSERT_TRUE(betöltött.loadPicture(kKépek + QLatin1String(c.fájl))) << c.what;
        közvetlenül(rajzolt, kKépek + QLatin1String(c.fájl));
        if (c.utána) {
            c.utána(betöltött);
            c.utána(rajzolt);
        }
        const QImage várt = rajzolt.render();
        EXPECT_EQ(betöltött.render().size(), várt.size()) << c.what;
        EXPECT_TRUE(betöltött.render() == várt) << c.what;
    }
}

// A drawing handed over to be drawn ahead, a picture stretched a few pixels
// smaller as a game's pieces are, shows what drawing it while painting
// shows, before and after the box grows.
TEST(PictureBoxDrawnAhead, AHandedOverDrawingShowsTheSame)
{
    QImage kép(QSize(110, 110), QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < kép.height(); ++y)
        for (int x = 0; x < kép.width(); ++x)
            kép.setPixel(x, y, qRgb(2 * x, 2 * y, (x * y) % 256));
    const PictureBox::Picture kifeszítve = [kép](QPainter& p, const QRectF& r) { p.drawImage(r, kép); };

    Párban pár(1650);
    QDialog& ablak = pár.ablak;
    PictureBox& előre = pár.egyik;
    PictureBox& festéskor = pár.másik;
    ablak.show();
    előre.setPictureDrawnAhead(kifeszítve, QSizeF());
    festéskor.setPicture(kifeszítve, QSizeF());
    EXPECT_TRUE(előre.render() == festéskor.render());
    for (PictureBox* b : {&előre, &festéskor})
        windows::place(b, 120, 120, 2415, 1815);
    EXPECT_TRUE(előre.render() == festéskor.render());
    // A text written across the edge lies under the frame on both.
    for (PictureBox* b : {&előre, &festéskor}) {
        b->Font.setPointSize(40);
        b->print(-60, -60, QStringLiteral("Ág"));
    }
    EXPECT_TRUE(előre.render() == festéskor.render());
}

// A new picture, or none, replaces the one drawn ahead.
TEST(PictureBoxDrawnAhead, ANewPictureOrNoneReplacesIt)
{
    QDialog ablak;
    PictureBox box(&ablak);
    windows::place(&box, 120, 120, 1095, 1095);
    PictureBox üres(&ablak);
    windows::place(&üres, 120, 120, 1095, 1095);
    PictureBox másik(&ablak);
    windows::place(&másik, 120, 120, 1095, 1095);
    ASSERT_TRUE(másik.loadPicture(kKépek + QStringLiteral("2.wmf")));

    ASSERT_TRUE(box.loadPicture(kKépek + QStringLiteral("1.wmf")));
    ASSERT_TRUE(box.loadPicture(kKépek + QStringLiteral("2.wmf")));
    EXPECT_TRUE(box.render() == másik.render());
    box.clearPicture();
    EXPECT_TRUE(box.render() == üres.render());
    EXPECT_FALSE(box.loadPicture(kKépek + QStringLiteral("nincs ilyen.wmf")));
    EXPECT_TRUE(box.render() == üres.render());
}

// What is printed into a hidden box is drawn on another thread as the
// window shows; what is printed into a shown one is drawn as it paints. The
// two must not be told apart, nor a drawing cleared or grown since.
TEST(PictureBoxDrawing, PrintedBeforeOrAfterShowingLooksTheSame)
{
    struct Case {
        const char* what;
        std::function<void(PictureBox&)> rajz;
    } cases[] = {
        {"lines in two fonts and colours",
         [](PictureBox& b) {
             b.Font = QFont(QStringLiteral("Times New Roman"), 14);
             b.ForeColor = Qt::red;
             b.print(30, 40, QStringLiteral("Első\nmásodik sor"));
             b.Font.setBold(true);
             b.ForeColor = Qt::blue;
             b.print(200, 700, QStringLiteral("Kék"));
         }},
        {"a halo under a name",
         [](PictureBox& b) {
             b.Font = QFont(QStringLiteral("Times New Roman"), 20);
             b.ForeColor = Qt::white;
             b.printEach({{10, 10}, {20, 10}, {10, 20}, {333.3, 222.2}}, QStringLiteral("Glória"));
             b.ForeColor = Qt::black;
             b.print(15, 15, QStringLiteral("Glória"));
         }},
        {"rectangles",
         [](PictureBox& b) {
             b.fillRect(100, 100, 500, 300, QColor(255, 0, 0, 128));
             b.drawRect(50, 50, 900, 800, Qt::green);
         }},
        {"a drawing cleared",
         [](PictureBox& b) {
             b.print(10, 10, QStringLiteral("eltűnik"));
             b.Cls();
             b.print(100, 100, QStringLiteral("marad"));
         }},
        {"a picture with its name",
         [](PictureBox& b) {
             windows::drawCaptionedPicture(b, kKépek + QStringLiteral("2.wmf"), QStringLiteral("Kör-te-fa"), true,
                                           windows::Profile::secondCollection());
         }},
    };
    for (const Case& c : cases) {
        Párban pár(1800);
        QDialog& ablak = pár.ablak;
        PictureBox& előbb = pár.egyik;
        PictureBox& utóbb = pár.másik;
        utóbb.hide();
        c.rajz(előbb);
        ablak.show();
        utóbb.show();
        c.rajz(utóbb);
        EXPECT_TRUE(előbb.render() == utóbb.render()) << c.what;
        EXPECT_FALSE(előbb.drawing().isNull()) << c.what;
    }

    // Printed again once the drawing ahead began: the later text is not lost.
    {
        Párban pár(1800);
        QDialog& ablak = pár.ablak;
        PictureBox& kétszer = pár.egyik;
        PictureBox& egyszer = pár.másik;
        kétszer.print(10, 10, QStringLiteral("első"));
        ablak.show();
        kétszer.print(10, 500, QStringLiteral("második"));
        egyszer.print(10, 10, QStringLiteral("első"));
        egyszer.print(10, 500, QStringLiteral("második"));
        EXPECT_TRUE(kétszer.render() == egyszer.render());
    }

    // Resized after printing: the drawing keeps what it holds, a larger box
    // gets blank room, and what a smaller one cut off stays cut off.
    QDialog ablak;
    ablak.resize(400, 300);
    ablak.show();
    PictureBox szűkült(&ablak);  // printed large, made small, then large again
    PictureBox kicsiből(&ablak);  // printed small, then made large
    PictureBox nagy(&ablak);      // printed large
    for (PictureBox* b : {&szűkült, &kicsiből, &nagy}) {
        b->show();
        b->Font = QFont(QStringLiteral("Times New Roman"), 30);
    }
    windows::place(&szűkült, 120, 120, 1800, 1800);
    szűkült.print(300, 300, QStringLiteral("Levágva"));
    windows::place(&szűkült, 120, 120, 600, 600);
    windows::place(&szűkült, 120, 120, 1800, 1800);
    windows::place(&kicsiből, 120, 120, 600, 600);
    kicsiből.print(300, 300, QStringLiteral("Levágva"));
    windows::place(&kicsiből, 120, 120, 1800, 1800);
    windows::place(&nagy, 120, 120, 1800, 1800);
    nagy.print(300, 300, QStringLiteral("Levágva"));
    EXPECT_TRUE(szűkült.drawing() == kicsiből.drawing());
    EXPECT_FALSE(szűkült.drawing() == nagy.drawing()) << "the cut-off part is gone";
}

} // namespace

// The sunken edge: one pixel of the dark colour all round the box and one
// of the shadow inside it, the corners included, the rest the back colour.
TEST(PictureBoxEdge, TwoOnePixelFramesAllRound)
{
    QDialog ablak;
    PictureBox box(&ablak);
    box.resize(23, 17);
    const QRgb dark = box.palette().color(QPalette::Dark).rgb();
    const QRgb shadow = box.palette().color(QPalette::Shadow).rgb();
    const QRgb back = box.palette().color(box.backgroundRole()).rgb();
    ASSERT_NE(dark, shadow);
    const QImage kép = box.render();
    const int w = kép.width(), h = kép.height();
    auto szín = [&](int x, int y) { return kép.pixel(x, y); };
    for (int x = 0; x < w; ++x) {
        EXPECT_EQ(szín(x, 0), dark) << x;
        EXPECT_EQ(szín(x, h - 1), dark) << x;
    }
    for (int y = 0; y < h; ++y) {
        EXPECT_EQ(szín(0, y), dark) << y;
        EXPECT_EQ(szín(w - 1, y), dark) << y;
    }
    for (int x = 1; x < w - 1; ++x) {
        EXPECT_EQ(szín(x, 1), shadow) << x;
        EXPECT_EQ(szín(x, h - 2), shadow) << x;
    }
    for (int y = 1; y < h - 1; ++y) {
        EXPECT_EQ(szín(1, y), shadow) << y;
        EXPECT_EQ(szín(w - 2, y), shadow) << y;
    }
    for (int y = 2; y < h - 2; ++y)
        for (int x = 2; x < w - 2; ++x)
            ASSERT_EQ(szín(x, y), back) << x << "," << y;

    box.setBordered(false);
    const QImage sima = box.render();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(sima.pixel(x, y), back) << x << "," << y;
}

// A picture read before is shown again without reading it, unless its file
// changed or went in the meantime; the same for a path the picture set
// writes, on drive C and in another letter case.
class PictureBoxReading : public testsupport::TempDriveTest {};

TEST_F(PictureBoxReading, AFileChangedOrGoneIsReadAgain)
{
    const QString mappa = driveC() + QStringLiteral("/ozvel/kepek");
    ASSERT_TRUE(QDir().mkpath(mappa));
    const QString fájl = mappa + QStringLiteral("/kép.wmf");
    auto másol = [&](const char* honnan) {
        QFile::remove(fájl);
        ASSERT_TRUE(QFile::copy(kKépek + QLatin1String(honnan), fájl)) << honnan;
    };
    for (const QString& út : {fájl, QStringLiteral("c:\\ozvel\\KEPEK\\kép.wmf")}) {
        SCOPED_TRACE(út.toStdString());
        QDialog ablak;
        auto doboz = [&ablak] {
            auto b = std::make_unique<PictureBox>(&ablak);
            windows::place(b.get(), 120, 120, 1095, 1095);
            return b;
        };
        auto első = doboz(), második = doboz(), várt = doboz();
        ASSERT_TRUE(várt->loadPicture(kKépek + QStringLiteral("2.wmf")));

        másol("1.wmf");
        ASSERT_TRUE(első->loadPicture(út));
        const QImage régi = első->render();
        ASSERT_TRUE(második->loadPicture(út));
        EXPECT_TRUE(második->render() == régi);

        másol("2.wmf");
        ASSERT_TRUE(második->loadPicture(út));
        EXPECT_FALSE(második->render() == régi);
        EXPECT_TRUE(második->render() == várt->render());

        QFile::remove(fájl);
        EXPECT_FALSE(második->loadPicture(út));
    }
}
