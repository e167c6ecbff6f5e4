#include "shared/windows/picture_box.h"

#include "platform/picture/picture.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/qt_printers.h"

#include <QDialog>
#include <QImage>
#include <functional>
#include <gtest/gtest.h>

using windows::PictureBox;

namespace {

const QString kKépek = QStringLiteral(STARTER_PICTURES "/");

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
        QDialog ablak;
        ablak.resize(400, 300);
        PictureBox betöltött(&ablak);
        PictureBox rajzolt(&ablak);
        for (PictureBox* b : {&betöltött, &rajzolt})
            windows::place(b, 120, 120, 1095, 1095);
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

} // namespace
