/*
 * Checks the tile geometry without widgets: reading order, drag and arrow key limits, lining up
 * and the random deal. The movement and lining-up tests share one board, and many expected places
 * are written as sums of its sizes, which shows the bound that stopped the tile.
 */
#include "forgolin/lapkatabla/lapkatabla.h"

#include "platform/rnd.h"
#include "shared/gamekit/elrendezes.h"

#include <gtest/gtest.h>

namespace {

using namespace forgolin::lapkatábla;

// The inner size is 4 pixels smaller each way, so mixing up the two sizes changes the expected
// places.
const Méretek kTábla{QSize(400, 300), QSize(396, 296), 7};

TEST(LapkatablaOlvasas, OnlyTheLeftEdgesCount)
{
    const QStringList betűk = {QStringLiteral("sz"), QStringLiteral("a"), QStringLiteral("l")};
    EXPECT_EQ(olvasás({0, 50, 100}, betűk), QStringLiteral("szal"));
    EXPECT_EQ(olvasás({100, 50, 0}, betűk), QStringLiteral("lasz"));
    // The edges 10, 200 and 30 put the third caption between the first two.
    EXPECT_EQ(olvasás({10, 200, 30}, betűk, QStringLiteral("-")), QStringLiteral("sz-l-a"));
    EXPECT_EQ(olvasás({}, {}), QString());
}

TEST(LapkatablaMozgatas, DragKeepsTheTileOnTheOuterBoardWithTheRightMargin)
{
    // With the grip at 5,5 a pointer at 15,25 means a step of 10 right and 20 down, hence 110,120.
    const QRect lapka(100, 100, 40, 30);
    const QPoint fogás(5, 5);
    struct Eset {
        QPoint egér;
        QPoint várt;
    } esetek[] = {
        {{15, 25}, {110, 120}},        // an ordinary move
        {{-500, -500}, {0, 0}},        // never above or left of the corner
        {{900, 900}, {400 - 40 - 7, 300 - 30}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(húzott_hely(lapka, fogás, e.egér, kTábla), e.várt) << e.egér.x();
}

// In the downward case 262 + 8 + 30 is 300, past the inner height of 296, so the tile stops at
// 266.
TEST(LapkatablaMozgatas, ArrowsStepInsideTheInnerArea)
{
    const int lépés = lépésköz(kTábla.belső.width());
    EXPECT_EQ(lépés, 8); // 0.02 of 396, rounded
    struct Eset {
        QRect lapka;
        Qt::Key billentyű;
        QPoint várt;
    } esetek[] = {
        {{100, 100, 40, 30}, Qt::Key_Left, {92, 100}},
        {{3, 100, 40, 30}, Qt::Key_Left, {0, 100}},
        {{100, 5, 40, 30}, Qt::Key_Up, {100, 0}},
        {{100, 100, 40, 30}, Qt::Key_Right, {108, 100}},
        {{352, 100, 40, 30}, Qt::Key_Right, {396 - 40, 100}},
        {{100, 262, 40, 30}, Qt::Key_Down, {100, 296 - 30}},
        {{100, 100, 40, 30}, Qt::Key_A, {100, 100}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(nyíllal(e.lapka, e.billentyű, lépés, kTábla), e.várt) << e.billentyű;
}

TEST(LapkatablaRendezes, TilesStandSideBySideAtTheLeftmostTilesHeight)
{
    // Index order "a", "sz", "l"; on the board "sz" stands leftmost.
    const std::vector<QRect> lapkák = {{90, 200, 10, 20}, {40, 50, 20, 20}, {300, 10, 8, 20}};
    // The word's width 38 is the sum of 10, 20 and 8. The limit is 400 - 38 - 7 = 355, so the
    // leftmost tile stays at 40 and the others follow at 60 and 70.
    const std::vector<QPoint> helyek = sorba_rendezés(lapkák, 38, kTábla);
    EXPECT_EQ(helyek[1], QPoint(40, 50));
    EXPECT_EQ(helyek[0], QPoint(60, 50));
    EXPECT_EQ(helyek[2], QPoint(70, 50));
    EXPECT_EQ(olvasás({helyek[0].x(), helyek[1].x(), helyek[2].x()},
                      {QStringLiteral("a"), QStringLiteral("sz"), QStringLiteral("l")}),
              QStringLiteral("szal"));
}

TEST(LapkatablaRendezes, ARowThatWouldRunOffTheBoardMovesLeft)
{
    const std::vector<QRect> lapkák = {{380, 7, 10, 20}, {390, 9, 10, 20}};
    // Both tiles start beyond the limit of 373. The first moves back to it, and the second follows
    // at 383, taking the first one's top of 7 in place of its own 9.
    const std::vector<QPoint> helyek = sorba_rendezés(lapkák, 20, kTábla);
    EXPECT_EQ(helyek[0], QPoint(400 - 20 - 7, 7));
    EXPECT_EQ(helyek[1], QPoint(400 - 20 - 7 + 10, 7));
}

TEST(LapkatablaSzoras, TilesLieApartWithinTheBoardAndAFullBoardStillTakesThemAll)
{
    // A fixed seed makes the deal the same on each run.
    rnd::seed(7);
    const std::vector<QSize> méretek(6, QSize(30, 40));
    const std::vector<QPoint> helyek = szórás(méretek, QSize(400, 300), 100);
    ASSERT_EQ(helyek.size(), méretek.size());
    for (std::size_t i = 0; i < helyek.size(); ++i) {
        const QRect r(helyek[i], méretek[i]);
        EXPECT_GE(r.left(), 0);
        // The margin of 100 leaves 300 of the 400 pixels. Left plus width is used because QRect's
        // right() is one pixel less.
        EXPECT_LE(r.left() + r.width(), 300);
        EXPECT_LE(r.top() + r.height(), 300);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(játékkészlet::átfed(r, QRect(helyek[j], méretek[j]))) << i << ' ' << j;
    }
    // Room for one tile only: the rest still come, over it.
    const std::vector<QPoint> tele = szórás(std::vector<QSize>(3, QSize(50, 50)), QSize(60, 60), 0);
    // Two tiles 50 wide cannot lie apart in 60 pixels, so the second and third take the random
    // fallback, which must still keep them wholly on the board.
    ASSERT_EQ(tele.size(), 3u);
    for (const QPoint& p : tele)
        EXPECT_TRUE(QRect(0, 0, 60, 60).contains(QRect(p, QSize(50, 50))));
}

} // namespace
