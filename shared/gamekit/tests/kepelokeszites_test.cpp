#include "platform/picture/picture.h"
#include "shared/gamekit/kepelokeszites.h"

#include <QTemporaryDir>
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

} // namespace
