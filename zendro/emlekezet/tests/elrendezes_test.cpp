/*
 * Checks the computed layout against worked numbers in twips: the designed one, a pool of two
 * rows, and a window so narrow that the display box has to be cut to the width of the frames.
 */
#include "zendro/emlekezet/elrendezes.h"

#include <gtest/gtest.h>

namespace {

using zendro::emlékező::elrendezés;
using zendro::emlékező::Elrendezés;
using windows::Twips;

TEST(EmlekElrendezes, TheDefaultsGiveTheDesignedPlaces)
{
    const Elrendezés e = elrendezés(4, 5);
    EXPECT_DOUBLE_EQ(e.W, 5640);
    EXPECT_EQ(e.feladat, (Twips{60, 0, 5640, 255}));
    ASSERT_EQ(e.helyek.size(), 4u);
    // Slots of 1335 with gaps of 60 step by 1395, and the frame ends one gap after the last: 60 +
    // 4 × 1395 = 5640.
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(e.helyek[std::size_t(j)], (Twips{60.0 + 1395 * j, 120, 1335, 1335}));
    EXPECT_EQ(e.megoldás_keret, (Twips{60, 255, 5640, 1515}));
    EXPECT_DOUBLE_EQ(e.s, 1056);
    ASSERT_EQ(e.választék.size(), 5u);
    // The pool fills the same width: 60 + 5 × 1116 = 5640.
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(e.választék[std::size_t(k)], (Twips{60.0 + 1116 * k, 120, 1056, 1056}));
    EXPECT_EQ(e.feladvány_keret, (Twips{60, 1770, 5640, 1236}));
    EXPECT_EQ(e.kész, (Twips{1470, 3066, 2820, 352.5}));
    EXPECT_EQ(e.súgó, (Twips{60 + 5640 - 352.5, 3066, 352.5, 352.5}));
    // The square reaches from 255 to the bottom of the buttons, 3066 + 352.5, and is centred on
    // the frames at 2880.
    EXPECT_EQ(e.bemutató, (Twips{1298.25, 255, 3163.5, 3163.5}));
    // Narrower than the frames: the window shows it as designed.
    EXPECT_EQ(e.bemutató_az_ablakban(), e.bemutató);
}

TEST(EmlekElrendezes, ALargePoolTakesTwoRowsOfSix)
{
    const Elrendezés e = elrendezés(2, 12);
    EXPECT_DOUBLE_EQ(e.W, 2850);
    EXPECT_DOUBLE_EQ(e.s, 405);
    ASSERT_EQ(e.választék.size(), 12u);
    // Six boxes fill a row, 60 + 6 × 465 = 2850; the second row starts at 120 + 405 + 60 = 585.
    for (int k = 0; k < 12; ++k) {
        SCOPED_TRACE(k);
        EXPECT_DOUBLE_EQ(e.választék[std::size_t(k)].left, 60 + (k % 6) * 465);
        EXPECT_DOUBLE_EQ(e.választék[std::size_t(k)].top, k < 6 ? 120 : 585);
    }
    EXPECT_DOUBLE_EQ(e.feladvány_keret.height, 2 * 405 + 240);
    // Seven pictures: one in the second row.
    const Elrendezés hét = elrendezés(6, 7);
    EXPECT_DOUBLE_EQ(hét.választék[6].left, 60);
    EXPECT_DOUBLE_EQ(hét.választék[6].top, 120 + hét.s + 60);
    EXPECT_DOUBLE_EQ(hét.választék[5].top, 120);
}

TEST(EmlekElrendezes, TheDisplayBoxOfAShortRowStaysInsideTheWindow)
{
    const Elrendezés e = elrendezés(2, 2);
    // 3268.125 and -149.0625 exactly.
    EXPECT_NEAR(e.bemutató.width, 3268, 0.2);
    EXPECT_NEAR(e.bemutató.left, -149, 0.1);
    const Twips ablakban = e.bemutató_az_ablakban();
    // Cut to the frames' width and left edge, the box stays square and ends at 3105, above the
    // bottom of the buttons.
    EXPECT_EQ(ablakban, (Twips{60, 255, 2850, 2850}));
    EXPECT_LE(ablakban.top + ablakban.height, e.kész.top + e.kész.height);
}

} // namespace
