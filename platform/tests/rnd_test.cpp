/*
 * Checks the random source for range, repeatability and evenness. Tests that draw numbers seed
 * first, because the generator's state is shared by the whole process.
 */
#include "platform/rnd.h"

#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>
#include <vector>

TEST(Rnd, StaysInTheHalfOpenUnitRange)
{
    rnd::seed(1);
    for (int i = 0; i < 100000; ++i) {
        const double r = rnd::next();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
    }
}

TEST(Rnd, ASeedRepeatsItsSequenceAndRandomizeKeepsIt)
{
    rnd::seed(42);
    std::vector<double> first;
    for (int i = 0; i < 10; ++i)
        first.push_back(rnd::next());
    rnd::seed(42);
    rnd::randomize(); // must not disturb a test's seed
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(rnd::next(), first[static_cast<size_t>(i)]);
}

TEST(Rnd, BelowDrawsEveryWholeNumberEvenly)
{
    rnd::seed(7);
    std::vector<int> counts(6, 0);
    for (int i = 0; i < 60000; ++i) {
        const int r = rnd::below(6);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 6);
        ++counts[static_cast<size_t>(r)];
    }
    // 60000 draws over six values average 10000 each. The standard deviation is about 91, so a
    // margin of 1000 passes an even source easily yet catches a skewed one.
    for (int c : counts) {
        EXPECT_GT(c, 9000);
        EXPECT_LT(c, 11000);
    }
    // Empty and negative ranges give 0.
    EXPECT_EQ(rnd::below(0), 0);
    EXPECT_EQ(rnd::below(-3), 0);
    EXPECT_EQ(rnd::below(1), 0);
}

TEST(Rnd, IntIsTheFloor)
{
    EXPECT_EQ(rnd::Int(2.9), 2);
    EXPECT_EQ(rnd::Int(0.0), 0);
    // Truncation would give 0 here; the floor goes down to -1.
    EXPECT_EQ(rnd::Int(-0.5), -1);
    EXPECT_EQ(rnd::Int(-2.0), -2);
}
