#include "forgolin/betuhiany/hiany.h"

#include <gtest/gtest.h>

namespace {

using forgolin::Hatás;
using forgolin::Hiány;
using forgolin::Sorcímke;

QStringList szövegek(const Hiány& h)
{
    QStringList s;
    for (const Sorcímke& b : h.betűk())
        s << b.szöveg;
    return s;
}

// Which label goes, over the whole range of draws: the first and the last
// two never, a draw on a split consonant's second half takes its first half.
TEST(BetűhiányElvétel, TheLabelTakenOutForEachDraw)
{
    struct Eset {
        int U, g;
        double r;
        int hely;
    } esetek[] = {
        {2, 0, 0.0, 1}, {2, 0, 0.99, 1},                  // three labels: the middle one
        {3, 0, 0.0, 1}, {3, 0, 0.99, 1},                  // four: the second
        {4, 0, 0.0, 1}, {4, 0, 0.49, 1}, {4, 0, 0.5, 2}, {4, 0, 0.99, 2},  // five: second or third
        {4, 2, 0.99, 1},                                  // "asszony": the second half's draw
        {4, 3, 0.99, 2},                                  // "hosszú": the s itself
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(forgolin::elvétel_helye(e.U, e.g, e.r), e.hely) << e.U << " " << e.g << " " << e.r;
}

TEST(BetűhiányFeladat, HosszúLosesItsSAndMissesTheSz)
{
    const Hiány h(QStringLiteral("hosszú"), 0.99);
    EXPECT_EQ(szövegek(h), (QStringList{"h", "o", "sz", "ú"}));
    EXPECT_TRUE(h.betűk()[2].második_fél);
    EXPECT_EQ(h.hiányzó(), QStringLiteral("sz"));
}

// "asszony" always loses its s; pulling the sz or the o right puts it back
// in front of the sz, which then reads right; a pull back takes it out.
TEST(BetűhiányFeladat, AsszonyIsMendedByPullingTheSzOrTheO)
{
    for (double r : {0.0, 0.99}) {
        for (int k : {1, 2}) {
            Hiány h(QStringLiteral("asszony"), r);
            ASSERT_EQ(szövegek(h), (QStringList{"a", "sz", "o", "ny"}));
            EXPECT_EQ(h.hiányzó(), QStringLiteral("sz"));
            EXPECT_EQ(h.húzás(k, true), Hatás::beszúrás);
            EXPECT_EQ(h.betűk()[0].szöveg, QStringLiteral("as"));
            EXPECT_EQ(h.szó(), QStringLiteral("asszony"));
            EXPECT_EQ(h.húzás(k, true), Hatás::semmi) << "two letters stand there now";
            EXPECT_EQ(h.húzás(k, false), Hatás::törlés);
            EXPECT_EQ(h.szó(), QStringLiteral("aszony"));
        }
    }
}

TEST(BetűhiányFeladat, PullsThatDoNothing)
{
    Hiány h(QStringLiteral("kalap"), 0.0);  // k, l, a, p; "a" missing
    ASSERT_EQ(h.hiányzó(), QStringLiteral("a"));
    EXPECT_EQ(h.húzás(0, true), Hatás::semmi);
    EXPECT_EQ(h.húzás(1, false), Hatás::semmi) << "nothing to take out in front of l";
    EXPECT_EQ(h.húzás(4, true), Hatás::semmi);
    // Put in at a wrong place, and at two places at once.
    EXPECT_EQ(h.húzás(3, true), Hatás::beszúrás);
    EXPECT_EQ(h.szó(), QStringLiteral("klaap"));
    EXPECT_EQ(h.húzás(1, true), Hatás::beszúrás);
    EXPECT_EQ(h.szó(), QStringLiteral("kalaap"));
}

// A z with an inserted s reads as one letter, "zs": it takes a further
// insertion and refuses the removal.
TEST(BetűhiányFeladat, ZWithAnInsertedSCountsAsOneLetter)
{
    Hiány h(QStringLiteral("zasok"), 0.5);  // z, a, s, o, k: the s goes
    ASSERT_EQ(h.hiányzó(), QStringLiteral("s"));
    EXPECT_EQ(h.húzás(1, true), Hatás::beszúrás);
    EXPECT_EQ(h.betűk()[0].szöveg, QStringLiteral("zs"));
    EXPECT_EQ(h.húzás(1, false), Hatás::semmi);
    EXPECT_EQ(h.húzás(1, true), Hatás::beszúrás);
    EXPECT_EQ(h.betűk()[0].szöveg, QStringLiteral("zss"));
    EXPECT_EQ(h.húzás(1, false), Hatás::törlés);
    EXPECT_EQ(h.betűk()[0].szöveg, QStringLiteral("zs"));
}

// English names are cut by the Hungarian rules and counted in characters.
TEST(BetűhiányJelölt, WhichNamesMayCome)
{
    struct Eset {
        const char* név;
        bool angol;
        int min, max;
        bool jó;
    } esetek[] = {
        {"kecske", false, 4, 10, true},  {"kecske", false, 5, 5, true},    {"kecske", false, 6, 10, false},
        {"kecske", false, 4, 4, false},  {"jég-hegy", false, 4, 10, false}, {"ló háta", false, 4, 10, true},
        {"lily", true, 4, 10, true},     {"ice cream", true, 4, 10, false}, {"cash", true, 4, 4, true},
        {"cash", true, 5, 10, false},    {"ló", false, 2, 10, false},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(forgolin::hiány_jelölt(QString::fromUtf8(e.név), e.angol, e.min, e.max), e.jó) << e.név;
}

TEST(BetűhiányFeladat, LilyInEnglishIsCutAsHungarian)
{
    const Hiány h(QStringLiteral("lily"), 0.5);
    EXPECT_EQ(szövegek(h), (QStringList{"l", "ly"}));
    EXPECT_EQ(h.hiányzó(), QStringLiteral("i"));
}

} // namespace
