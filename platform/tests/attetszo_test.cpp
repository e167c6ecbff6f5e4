#include "platform/attetszo.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// One pixel in the corner says whether a picture shows through, in each
// form a picture arrives in; a picture without an alpha channel never does.
TEST(TransparentPixel, OnePixelThatShowsThroughIsFoundInEveryFormOfPicture)
{
    const auto kép = [](QImage::Format format, int alpha) {
        QImage argb(5, 4, QImage::Format_ARGB32);
        argb.fill(qRgba(200, 100, 50, 255));
        argb.setPixel(4, 3, qRgba(200, 100, 50, alpha));
        return argb.convertToFormat(format);
    };
    struct Eset {
        const char* név;
        QImage kép;
        bool áttetsző;
    };
    const Eset esetek[] = {
        {"ARGB32, opaque", kép(QImage::Format_ARGB32, 255), false},
        {"ARGB32, one pixel half through", kép(QImage::Format_ARGB32, 128), true},
        {"premultiplied, opaque", kép(QImage::Format_ARGB32_Premultiplied, 255), false},
        {"premultiplied, one pixel wholly through", kép(QImage::Format_ARGB32_Premultiplied, 0), true},
        {"RGBA64, one pixel through", kép(QImage::Format_RGBA64, 10), true},
        {"RGBA64, opaque", kép(QImage::Format_RGBA64, 255), false},
        {"RGB32", kép(QImage::Format_RGB32, 0), false},
        {"null", QImage(), false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        EXPECT_EQ(form::hasTransparentPixel(e.kép), e.áttetsző);
    }
}

} // namespace
