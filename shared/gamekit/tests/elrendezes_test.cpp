#include "shared/gamekit/elrendezes.h"

#include "platform/rnd.h"

#include <gtest/gtest.h>

namespace {

using namespace játékkészlet;

TEST(Elrendezes, TilesOverlapOnlyWhenTheyShareArea)
{
    const QRect a(100, 100, 50, 20);
    struct Eset {
        QRect b;
        bool átfed;
    };
    const Eset esetek[] = {
        {{100, 100, 50, 20}, true},   // the same place
        {{149, 119, 50, 20}, true},   // one corner pixel
        {{150, 100, 50, 20}, false},  // touching on the right
        {{50, 100, 50, 20}, false},   // touching on the left
        {{100, 120, 50, 20}, false},  // touching below
        {{120, 80, 5, 100}, true},    // a thin tile across
        {{300, 300, 10, 10}, false},
    };
    for (const Eset& e : esetek) {
        EXPECT_EQ(átfed(a, e.b), e.átfed) << e.b.x() << "," << e.b.y();
        EXPECT_EQ(átfed(e.b, a), e.átfed);
    }
}

TEST(Elrendezes, FreePlacesNeverOverlapAndAFullFieldSaysSo)
{
    rnd::seed(3);
    const QRect mező(0, 0, 200, 100);
    std::vector<QRect> lerakva;
    // Sixteen 50 × 25 tiles would fill the field exactly; random places
    // leave gaps, and the row-by-row search finds what is left.
    for (int i = 0; i < 16; ++i) {
        const std::optional<QPoint> p = szabad_hely({50, 25}, mező, lerakva, 25);
        if (!p)
            break;
        const QRect r(*p, QSize(50, 25));
        EXPECT_TRUE(mező.contains(r));
        for (const QRect& m : lerakva)
            EXPECT_FALSE(átfed(r, m));
        lerakva.push_back(r);
    }
    EXPECT_GE(lerakva.size(), 6u);
    EXPECT_FALSE(szabad_hely({50, 25}, mező, {QRect(0, 0, 200, 100)}));
    EXPECT_FALSE(szabad_hely({300, 10}, mező, {}));  // wider than the field
}

TEST(Elrendezes, ARowIsReadByTheLeftEdges)
{
    EXPECT_EQ(bal_szerinti_sorrend({300, 100, 200}), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(bal_szerinti_sorrend({}), std::vector<int>{});
    EXPECT_EQ(bal_szerinti_sorrend({50, 50, 10}), (std::vector<int>{2, 1, 0}));  // as the exchanges leave ties
}

TEST(Elrendezes, SpaceWalksTheTilesFromLeftToRightAndRoundAgain)
{
    const std::vector<int> bal = {120, 10, 60};
    EXPECT_EQ(következő_balról(bal, -1), 1); // nothing selected: the leftmost
    EXPECT_EQ(következő_balról(bal, 1), 2);
    EXPECT_EQ(következő_balról(bal, 2), 0);
    EXPECT_EQ(következő_balról(bal, 0), 1); // after the rightmost
    EXPECT_EQ(következő_balról({33}, 0), 0); // one tile keeps its selection
    EXPECT_EQ(következő_balról({}, -1), -1);
}

} // namespace
