#include "shared/audio/grafikus_gomb.h"

#include <QApplication>
#include <QImage>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

QImage lower_half(közös::Grafikus_gomb& gomb)
{
    const QImage kép = gomb.grab().toImage();
    return kép.copy(0, kép.height() / 2, kép.width(), kép.height() - kép.height() / 2);
}

// The picture stands once, above the caption: the style must not draw it a
// second time in the middle of the button, over the caption.
TEST(GrafikusGomb, ThePictureIsDrawnOnceAboveTheCaption)
{
    közös::Grafikus_gomb üres(QString(), nullptr);
    közös::Grafikus_gomb képes(QString(), nullptr);
    for (közös::Grafikus_gomb* g : {&üres, &képes})
        g->resize(160, 120);
    képes.setIcon(képes.style()->standardIcon(QStyle::SP_ArrowRight));
    EXPECT_EQ(lower_half(képes), lower_half(üres));
    EXPECT_NE(képes.grab().toImage(), üres.grab().toImage()) << "the picture is drawn at all";
}

} // namespace
