/*
 * Checks the scaling arithmetic on plain numbers, with no window or widget. scaleModel fits the
 * client area to the controls, derives one factor from the screen, the frame and the wanted
 * fraction, multiplies the controls' places and fits the client again; it changes the model it is
 * given and returns the factor.
 */
#include "shared/windows/scaling.h"

#include <gtest/gtest.h>

using windows::ScaleModel;
using windows::Twips;

namespace {

const QSizeF kScreen(15360, 11520);

// The 500 × 500 client is a placeholder that the first fit replaces.
ScaleModel oneControl(Twips place)
{
    ScaleModel m;
    m.frame = QSizeF(90, 60);
    m.client = QSizeF(500, 500);
    m.controls.push_back({place, false});
    return m;
}

TEST(ScalingTest, AWindowOfHalfTheScreenGrowsToTheFractionOfItsHeight)
{
    ScaleModel m = oneControl({120, 120, 2000, 3000});
    const double k = windows::scaleModel(m, 0.9, kScreen);
    // Fitted: client 2240 × 3240; k = (11520 - 60) × 0.9 / 3240.
    EXPECT_DOUBLE_EQ(k, 10314.0 / 3240.0);
    // 120 × 3.18333 = 382, and likewise 3000 gives 9550.
    EXPECT_DOUBLE_EQ(m.controls[0].place.left, 382.0);
    EXPECT_DOUBLE_EQ(m.controls[0].place.top, 382.0);
    EXPECT_DOUBLE_EQ(m.controls[0].place.height, 9550.0);
    // Bottom 9932, right 6748.67 taken to 6749, then the 120-twip margin.
    EXPECT_EQ(m.client, QSizeF(6869, 10052));
}

TEST(ScalingTest, AVeryWideWindowIsLimitedByTheWidth)
{
    ScaleModel m = oneControl({120, 120, 12000, 1000});
    const double k = windows::scaleModel(m, 0.9, kScreen);
    // 120 + 12000 and the margin make 12240; a factor taken from the height would push the window
    // off the screen.
    EXPECT_DOUBLE_EQ(k, (15360.0 - 90) * 0.9 / 12240);
    EXPECT_LE(m.client.width() + m.frame.width(), 0.9 * kScreen.width());
    EXPECT_LT(m.client.height() + m.frame.height(), 0.9 * kScreen.height() / 4);
}

TEST(ScalingTest, TheSecondCollectionKeepsAMarginOfTheFractionAtTheFirstFit)
{
    ScaleModel first = oneControl({120, 120, 2000, 3000});
    // Copied before the first call, which scales its model in place.
    ScaleModel second = first;
    const double k1 = windows::scaleModel(first, 0.5, kScreen);
    const double k2 = windows::scaleModel(second, 0.5, kScreen, windows::ScaleRule{true});
    EXPECT_DOUBLE_EQ(k1, (11520.0 - 60) * 0.5 / 3240);
    // The first margin is 120 × 0.5 = 60, so 3120 + 60 = 3180.
    EXPECT_DOUBLE_EQ(k2, (11520.0 - 60) * 0.5 / 3180);
    // Both end 120 twips beyond their lowest control.
    EXPECT_DOUBLE_EQ(second.client.height(),
                     std::nearbyint(120 * k2 + 3000 * k2) + 120);
}

TEST(ScalingTest, ExtentTakesWholeTwipsWithHalvesToEven)
{
    ScaleModel m;
    m.controls = {{{0, 0.5, 10.5, 2}, false}, {{1, 100, 1.5, 0.5}, false}};
    // Bottoms 2.5 → 2 and 100.5 → 100; rights 10.5 → 10 and 2.5 → 2.
    EXPECT_EQ(windows::controlExtent(m), QSizeF(10, 100));
}

TEST(ScalingTest, AComboBoxKeepsItsHeightAndAnEmptyWindowStaysAsItIs)
{
    ScaleModel m = oneControl({120, 120, 2000, 3000});
    m.controls.push_back({{120, 3200, 1000, 315}, true});
    const double k = windows::scaleModel(m, 0.9, kScreen);
    // The flag set above marks a combo box: its height stays 315 while its width is scaled.
    EXPECT_DOUBLE_EQ(m.controls[1].place.height, 315);
    EXPECT_DOUBLE_EQ(m.controls[1].place.width, 1000 * k);

    ScaleModel empty;
    empty.frame = QSizeF(90, 60);
    // So small a window would be too wide scaled by its height.
    EXPECT_DOUBLE_EQ(windows::scaleModel(empty, 0.9, kScreen), (15360 - 90) * 0.9 / 120);
    // With no controls just the margins are left, whatever the factor.
    EXPECT_EQ(empty.client, QSizeF(120, 120));
}

} // namespace
