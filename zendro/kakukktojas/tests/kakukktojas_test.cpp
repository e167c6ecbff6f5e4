/*
 * Checks the rules of the game without opening a window: the geometry of the circle, the drawing
 * of pictures and category names, the article, the judging of the sentence and the key steps.
 * Geometry, text and key tests compare plain calls with tables of expected values. The drawing
 * tests first lay out a picture table and a category list; where a draw can succeed in several
 * ways they repeat it over fixed seeds, and where it cannot succeed they expect an empty optional.
 */
#include "kakukk_fixture.h"

#include "platform/rnd.h"
#include "zendro/kakukktojas/kakukktojas.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace zendro::kakukk;

namespace {

const QString& név(int kép) { return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név]; }
const QString& kategória(int kép)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_kategória];
}

TEST(KakukkKor, RoundingTakesHalvesToTheEvenNeighbour)
{
    // 2.5 goes down and 3.5 up, both to the even side, and the same holds below zero. 2.4999 is no
    // half and simply goes to 2. A result of negative zero for -0.5 would pass too, as it equals
    // 0.
    const std::pair<double, double> esetek[] = {{2.5, 2}, {3.5, 4}, {-505.5, -506}, {3247.5, 3248},
                                                {3127.5, 3128}, {2.4999, 2}, {-0.5, 0}};
    for (const auto& [be, ki] : esetek)
        EXPECT_EQ(kerekítés(be), ki) << be;
}

TEST(KakukkKor, StartAngles)
{
    // Measured from straight below, a value near -pi/2 points left, and -2.0943951, about -120
    // degrees, points up and to the left. Nine starts roughly ten degrees above the left.
    const std::pair<int, double> esetek[] = {{4, -1.56974912745}, {5, -2.0943951}, {6, -2.0943951},
                                             {7, -1.56974912745}, {8, -1.56974912745}, {9, -1.7488199085}};
    for (const auto& [n, szög] : esetek)
        EXPECT_NEAR(kezdőszög(n), szög, 1e-11) << n;
}

// The slots of the designed window: slots 1695 twips square, the centre at
// 2040, 1920 and 2415 square (radius 2906 around 3248, 3128), a panel 6555
// twips wide inside, "Kész" at 6240. The first slot of four, seven and eight
// stands straight to the left, of five and six up and to the left.
TEST(KakukkKor, SlotPlacesOfTheDesignedWindow)
{
    const Körméretek m{1695, 1695, 2040, 1920, 2415, 2415, 6555, 6240};
    // Row `n` - 4 holds the slots of `n` pictures. The repeated 60, 4800 and 4485 are the limits:
    // 60 at the left and top, 6555 - 1695 - 60 = 4800 at the right, 6240 - 1695 - 60 = 4485 above
    // "Kész". Slot 0 of four would start near 3248 - 2906 - 847.5 = -505.5 and is held at 60.
    const std::vector<std::vector<Hely>> várt = {
        {{60, 2284}, {2404, 4485}, {4800, 2278}, {2398, 60}},
        {{60, 828}, {240, 4224}, {3582, 4485}, {4800, 1976}, {3004, 60}},
        {{60, 828}, {60, 3734}, {2400, 4485}, {4800, 3734}, {4800, 828}, {2400, 60}},
        {{60, 2284}, {592, 4485}, {3050, 4485}, {4800, 3538}, {4800, 1016}, {3044, 60}, {586, 60}},
        {{60, 2284}, {348, 4338}, {2404, 4485}, {4458, 4334}, {4800, 2278}, {4454, 224}, {2398, 60}, {344, 228}},
        {{60, 1766}, {60, 3724}, {1398, 4485}, {3384, 4485}, {4800, 3742}, {4800, 1786}, {4276, 60}, {2410, 60},
         {540, 60}},
    };
    for (int n = 4; n <= 9; ++n) {
        const std::vector<Hely> helyek = körhelyek(n, m);
        const std::vector<Hely>& v = várt[std::size_t(n - 4)];
        ASSERT_EQ(helyek.size(), v.size()) << n;
        for (std::size_t u = 0; u < v.size(); ++u) {
            EXPECT_EQ(helyek[u].bal, v[u].bal) << "n " << n << " slot " << u;
            EXPECT_EQ(helyek[u].tető, v[u].tető) << "n " << n << " slot " << u;
        }
    }
}

// A small panel: the left margin wins over the right one, the button's
// margin over the top one.
TEST(KakukkKor, ClampsInTheirOrder)
{
    // The slot is wider than the whole panel, so the right limit is 1000 - 1695 - 60 = -755 and
    // the left margin of 60 overrules it. Downwards the same -755 stands, although it lies above
    // the panel.
    const Körméretek szűk{1695, 1695, 2040, 1920, 2415, 2415, 1000, 1000};
    for (const Hely& h : körhelyek(6, szűk)) {
        EXPECT_EQ(h.bal, 60);
        EXPECT_EQ(h.tető, 1000 - 1695 - 60);
    }
}

// The drawing functions read the global table and list, so these tests need the fixture's
// clean-up; the plain TEST cases here touch neither.
class KakukkHuzas : public KakukkTeszt {};

TEST_F(KakukkHuzas, EveryNameOfACategoryWithExactlyNMinusOneOnTheCircle)
{
    // "kutya" has five names for a circle of six, one of them twice.
    képtábla(együtt({sorozat(QStringLiteral("kutya"), 5), {{QStringLiteral("kutya3"), QStringLiteral("kutya")}},
                     sorozat(QStringLiteral("alma"), 1)}),
             {QStringLiteral("kutya"), QStringLiteral("alma"), QStringLiteral("egyéb")});
    // With a fixed seed for each round, a failing draw comes back the same in the next run.
    for (int próba = 0; próba < 40; ++próba) {
        rnd::seed(std::uint64_t(próba));
        const std::optional<Kör> kör = kör_választás(6);
        ASSERT_TRUE(kör);
        // "alma" has a single name and can never fill the five shared slots, and "egyéb" has no
        // picture, so just one division is possible.
        EXPECT_EQ(kör->kakukktojás_kategória, QStringLiteral("alma"));
        EXPECT_EQ(kör->közös_kategória, QStringLiteral("kutya"));
        ASSERT_EQ(kör->képek.size(), 6u);
        QSet<QString> nevek;
        for (int u = 0; u < 6; ++u) {
            const int k = kör->képek[std::size_t(u)];
            EXPECT_EQ(kategória(k), u == kör->kakukktojás_helye ? kör->kakukktojás_kategória : kör->közös_kategória);
            if (u != kör->kakukktojás_helye)
                nevek.insert(név(k));
        }
        // Six records offer five names for five slots, so every name must appear; of the two
        // pictures called "kutya3" only one may be on the circle.
        EXPECT_EQ(nevek, (QSet<QString>{"kutya1", "kutya2", "kutya3", "kutya4", "kutya5"}));
    }
}

TEST_F(KakukkHuzas, CategoriesDifferingInCaseAreTwo)
{
    // "Alma" has one picture and "alma" five: only "Alma" can be odd, and
    // only "alma" can stand around it.
    képtábla(együtt({sorozat(QStringLiteral("alma"), 5), sorozat(QStringLiteral("Alma"), 1, QStringLiteral("nagy"))}),
             {QStringLiteral("Alma"), QStringLiteral("alma")});
    for (int próba = 0; próba < 20; ++próba) {
        rnd::seed(std::uint64_t(próba));
        const std::optional<Kör> kör = kör_választás(6);
        ASSERT_TRUE(kör);
        EXPECT_EQ(kör->kakukktojás_kategória, QStringLiteral("Alma"));
        EXPECT_EQ(kör->közös_kategória, QStringLiteral("alma"));
        // The odd picture is called "nagy1", not "Alma1", so its name alone shows which category
        // it was drawn from.
        EXPECT_EQ(név(kör->képek[std::size_t(kör->kakukktojás_helye)]), QStringLiteral("nagy1"));
    }
}

// Sets that the original draws would have searched for ever.
TEST_F(KakukkHuzas, NoCircleWithoutAPairOfCategories)
{
    struct Eset {
        const char* mi;
        Képek képek;
        QStringList kategóriák;
    };
    // A circle of six needs five different names in one listed category and a picture in another;
    // each case takes away one of these. In the fifth, "állat1" stands twice, so five pictures
    // give four names. In the last the table would do, but the draw goes by the list, which has
    // only "egyéb".
    const std::vector<Eset> esetek = {
        {"empty set", {}, {QStringLiteral("állat")}},
        {"only egyéb", sorozat(QStringLiteral("egyéb"), 8), {QStringLiteral("egyéb")}},
        {"one category", sorozat(QStringLiteral("állat"), 8), {QStringLiteral("állat"), QStringLiteral("egyéb")}},
        {"a category of no pictures",
         sorozat(QStringLiteral("állat"), 8),
         {QStringLiteral("állat"), QStringLiteral("jármű")}},
        {"five pictures of four names",
         együtt({sorozat(QStringLiteral("állat"), 4), {{QStringLiteral("állat1"), QStringLiteral("állat")}},
                 sorozat(QStringLiteral("jármű"), 1)}),
         {QStringLiteral("állat"), QStringLiteral("jármű")}},
        {"categories only in the table", együtt({sorozat(QStringLiteral("állat"), 6), sorozat(QStringLiteral("jármű"), 6)}),
         {QStringLiteral("egyéb")}},
    };
    for (const Eset& e : esetek) {
        képtábla(e.képek, e.kategóriák);
        EXPECT_FALSE(kör_választás(6)) << e.mi;
    }
}

TEST_F(KakukkHuzas, TheLastRecordTakesPart)
{
    képtábla(együtt({sorozat(QStringLiteral("állat"), 3), sorozat(QStringLiteral("jármű"), 1)}),
             {QStringLiteral("állat"), QStringLiteral("jármű")});
    const std::optional<Kör> kör = kör_választás(4);
    ASSERT_TRUE(kör);
    // Records 0 to 2 are the three shared pictures and 3 is the sole one of "jármű". The last
    // index is inclusive: a search that stopped before it would find no odd picture at all.
    EXPECT_EQ(kör->képek[std::size_t(kör->kakukktojás_helye)], 3);
}

TEST_F(KakukkHuzas, CategoryNamesOfTheSentence)
{
    const QStringList lista = {QStringLiteral("egyéb"), QStringLiteral("állat"), QStringLiteral("jármű"),
                               QStringLiteral("gyümölcs"), QStringLiteral("szerszám"), QStringLiteral("bútor"),
                               QStringLiteral("ruha"), QStringLiteral("étel"), QStringLiteral("hangszer")};
    // The names come from the category list alone, so the picture table may stay empty.
    képtábla({}, lista);
    for (int m = 2; m <= 8; ++m)
        for (int próba = 0; próba < 10; ++próba) {
            // Each pair of `m` and `próba` gets its own seed, from 200 up to 809.
            rnd::seed(std::uint64_t(100 * m + próba));
            const std::optional<QStringList> nevek = kategórianevek(m, QStringLiteral("jármű"), QStringLiteral("állat"));
            ASSERT_TRUE(nevek) << m;
            // At eight boxes the list is used up exactly: nine names less "egyéb" and the two
            // right ones leave the six needed.
            ASSERT_EQ(nevek->size(), m);
            EXPECT_EQ(nevek->count(QStringLiteral("jármű")), 1);
            EXPECT_EQ(nevek->count(QStringLiteral("állat")), 1);
            EXPECT_FALSE(nevek->contains(QStringLiteral("egyéb")));
            EXPECT_EQ(QSet<QString>(nevek->begin(), nevek->end()).size(), m) << nevek->join(',').toStdString();
        }
    // Eight boxes need six other categories; "egyéb" is none of them.
    Module_hasznos::kategóriák = lista.mid(0, 8);
    // The cut drops "hangszer", leaving five other categories. Eight boxes want six of them and
    // get none at all rather than a shorter list; seven want five and just fit.
    EXPECT_FALSE(kategórianevek(8, QStringLiteral("jármű"), QStringLiteral("állat")));
    EXPECT_TRUE(kategórianevek(7, QStringLiteral("jármű"), QStringLiteral("állat")));
}

TEST(KakukkMondat, Article)
{
    // The article brings its own trailing space. Capitals, digits and an empty name all take "a ",
    // and "ő" and "ü" count as vowels like the plain ones.
    const std::pair<const char*, const char*> esetek[] = {
        {"alma", "az "}, {"Alma", "a "}, {"kutya", "a "}, {"őz", "az "}, {"ürge", "az "},
        {"Őz", "a "},    {"", "a "},     {"dzsungel", "a "}, {"1 alma", "a "}};
    for (const auto& [név, névelő_] : esetek)
        EXPECT_EQ(névelő(QString::fromUtf8(név)), QString::fromUtf8(névelő_)) << név;
}

TEST(KakukkMondat, BlankZeroTakesTheSharedCategoryAndBlankOneTheOdd)
{
    const QString közös = QStringLiteral("állat");
    const QString kakukk = QStringLiteral("jármű");
    // The first two arguments are what stands in the blanks, the last two the shared and the odd
    // category. Swapped or empty blanks fail, and so does "Állat" for "állat": the match is exact.
    EXPECT_TRUE(mondat_helyes(közös, kakukk, közös, kakukk));
    EXPECT_FALSE(mondat_helyes(kakukk, közös, közös, kakukk));
    EXPECT_FALSE(mondat_helyes(közös, QString(), közös, kakukk));
    EXPECT_FALSE(mondat_helyes(QString(), kakukk, közös, kakukk));
    EXPECT_FALSE(mondat_helyes(QStringLiteral("Állat"), kakukk, közös, kakukk));
}

TEST(KakukkBillentyuk, StepsThroughTheShownItems)
{
    struct Eset {
        int index;
        std::vector<bool> látható;
        int irány;
        int várt;
    };
    // Index -1 lies before the first item going forward and after the last going back. With one
    // item shown, a step goes round and ends where it began. The last row has no items, so a wrap
    // by its size would divide by zero; it must give -1 as well.
    const Eset esetek[] = {
        {-1, {true, true, true}, 1, 0},      // from none: the first
        {-1, {true, true, true}, -1, 2},     // from none backwards: the last
        {2, {true, true, true}, 1, 0},       // round the end
        {0, {true, true, true}, -1, 2},
        {0, {true, false, true}, 1, 2},      // over a hidden one
        {-1, {false, false, true}, 1, 2},
        {1, {false, true, false}, 1, 1},     // the only one shown
        {-1, {false, false}, 1, -1},         // nothing shown: no selection
        {1, {false, false}, -1, -1},
        {-1, {}, 1, -1},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(lépés(e.index, e.látható, e.irány), e.várt) << e.index << " " << e.irány;
}

} // namespace
