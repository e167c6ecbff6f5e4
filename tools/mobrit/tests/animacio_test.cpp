/*
 * Checks the number sequences behind the animations: a step taken from 1335 over the fineness, the
 * falling and rising widths built from it, and the fading values. The step is rounded, so its
 * multiples seldom land on 1335, and the cases pin down how each run ends.
 */
#include "tools/mobrit/animacio.h"

#include <gtest/gtest.h>

namespace a = mobrit::animáció;

TEST(MobritAnimacio, FlipWidthsForTheFineness)
{
    EXPECT_EQ(a::lépésköz(3), 445);
    EXPECT_EQ(a::lépésköz(10), 134);   // 133.5 to the even 134
    EXPECT_EQ(a::lépésköz(30), 44);    // 44.5 to the even 44

    EXPECT_EQ(a::szűkítés(3), (std::vector<int>{1335, 890, 445, 0}));
    EXPECT_EQ(a::szélesítés(3), (std::vector<int>{0, 445, 890, 1335}));

    const auto szűk10 = a::szűkítés(10);
    ASSERT_EQ(szűk10.size(), 10u);
    EXPECT_EQ(szűk10.front(), 1335);
    EXPECT_EQ(szűk10[1], 1201);
    // Nine steps of 134 leave 1335 - 1206 = 129; a tenth would go below zero, so the run stops
    // short of 0.
    EXPECT_EQ(szűk10.back(), 129);
    const auto széles10 = a::szélesítés(10);
    ASSERT_EQ(széles10.size(), 11u);
    EXPECT_EQ(széles10[9], 1206);
    // The last step is cut to the full width, as 1340 would overshoot.
    EXPECT_EQ(széles10.back(), 1335);

    const auto szűk30 = a::szűkítés(30);
    EXPECT_EQ(szűk30.size(), 31u);
    EXPECT_EQ(szűk30.back(), 15);
    const auto széles30 = a::szélesítés(30);
    ASSERT_EQ(széles30.size(), 32u);
    EXPECT_EQ(széles30[30], 1320);
    EXPECT_EQ(széles30.back(), 1335);
}

TEST(MobritAnimacio, VanishingFallsFromOneByHalfOverFineness)
{
    for (int f : {3, 10, 30}) {
        const auto t = a::eltüntetés(f);
        ASSERT_FALSE(t.empty());
        EXPECT_EQ(t.front(), 1.0);
        // Rounding may leave the last value just above or just below zero, so either length is
        // right.
        EXPECT_TRUE(t.size() == std::size_t(2 * f) || t.size() == std::size_t(2 * f + 1)) << f;
        for (std::size_t k = 1; k < t.size(); ++k)
            EXPECT_NEAR(t[k - 1] - t[k], 1.0 / (2 * f), 1e-12);
        EXPECT_GE(t.back(), 0.0);
        EXPECT_LT(t.back(), 1.0 / (2 * f));
    }
}
