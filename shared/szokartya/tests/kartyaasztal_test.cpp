#include "shared/szokartya/kartyaasztal.h"

#include "shared/windows/geometry.h"
#include "shared/windows/picture_box.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace szókártya;

namespace {

// A card put at the far corner of its box stands inside the box's border
// on the screen, wherever the box's edges fall between two pixels (a
// window scaled to the screen places its boxes at fractions of a pixel).
TEST(Kartyaasztal, ACardAtTheFarCornerStaysInsideTheBoxsBorder)
{
    QWidget ablak;
    ablak.resize(1000, 1000);
    // Edges a fifth of a twip apart on both sides of the box, the box
    // and the card at a scaled window's sizes.
    for (int i = 0; i < 15 * 5; ++i) {
        for (int j = 0; j < 15 * 5; j += 7) {
            const double tető = 986 + i / 5.0, magasság = 7740 + j / 5.0;
            const double bal = 4931 + j / 5.0, szélesség = 4290 + i / 5.0;
            SCOPED_TRACE(testing::Message() << bal << "," << tető << " " << szélesség << "x" << magasság);
            windows::PictureBox doboz(&ablak);
            windows::place(&doboz, bal, tető, szélesség, magasság);
            windows::PictureBox kártya(&ablak);
            windows::place(&kártya, 0, 0, 2650.95, 513.75);
            Kártyaasztal asztal(ablak, kártya, {});
            asztal.doboz(doboz);
            asztal.áthelyezés(&kártya, 0, doboz.scaleWidth() - 2650.95, doboz.scaleHeight() - 513.75);
            ASSERT_EQ(kártya.parentWidget(), &doboz);
            const QRect belül = doboz.contentsRect(), g = kártya.geometry();
            ASSERT_TRUE(belül.contains(g)) << "inside " << belül.x() << "," << belül.y() << " " << belül.width()
                                           << "x" << belül.height() << ", card at " << g.x() << "," << g.y() << " "
                                           << g.width() << "x" << g.height();
        }
    }
}

} // namespace
