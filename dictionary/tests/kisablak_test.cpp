/*
 * Checks the arithmetic and text handling behind the small window without opening one. Each test
 * feeds tables of literal inputs to free functions and compares the results: the search text taken
 * from a longer text, the longest beginning that matches, the points of a glide, the next corner,
 * and where a saved place ends up. The tests share no state, so their order does not matter.
 */
#include "dictionary/kisablak.h"
#include "testsupport/qt_printers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

namespace kisablak = szótár::kisablak;

// Lines holding only blanks are passed over, so "\r\n  \nCat's Eye\nx" gives its third line. With
// no text at all the result is empty.
TEST(KisablakKeresettSzoveg, TakesTheFirstLineWithTextTrimmedLoweredAndCut)
{
    const struct {
        const char* vágólap;
        const char* keresett;
    } esetek[] = {
        {"  Apple  ", "apple"},
        {"\tDog\r\nsecond line", "dog"},
        {"\r\n  \nCat's Eye\nx", "cat's eye"},
        {"ÁRVÍZTŰRŐ TÜKÖRFÚRÓGÉP", "árvíztűrő tükörfúrógép"},
        {"", ""},
        {"  \n \r\n", ""},
        // Cut at 64 characters, and the blank the cut left at the end goes.
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa bbb",
         "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(kisablak::keresett_szöveg(QString::fromUtf8(e.vágólap)), QString::fromUtf8(e.keresett))
            << e.vágólap;
    // One unbroken line of 102400 characters must come back at exactly the length limit.
    EXPECT_EQ(kisablak::keresett_szöveg(QString(100 * 1024, QLatin1Char('X'))).size(),
              kisablak::kLeghosszabbKeresés);
}

// The beginnings of "caterpillarz" that some headword begins with end at
// `talált` characters; the search finds that length in a handful of tries.
TEST(KisablakLeghosszabbEleje, BisectsToTheLongestMatchingBeginning)
{
    const struct {
        qsizetype hossz;
        qsizetype talált;
    } esetek[] = {{12, 11}, {12, 3}, {12, 1}, {12, 0}, {1, 0}, {2, 1}, {64, 63}, {64, 0}, {64, 31}};
    for (const auto& e : esetek) {
        // A set counts distinct lengths, so trying one length twice would not show here.
        QSet<qsizetype> próbák;
        const qsizetype n = kisablak::leghosszabb_talált_eleje(e.hossz, [&](qsizetype h) {
            EXPECT_GT(h, 0);
            // The full length is never tried: for 12 the answer is at most 11, and for 1 nothing
            // is tried at all.
            EXPECT_LT(h, e.hossz);
            próbák.insert(h);
            return h <= e.talált;
        });
        EXPECT_EQ(n, e.talált) << e.hossz;
        // For 64 the answer lies in 0 to 63, and halving 64 possibilities takes six tries.
        EXPECT_LE(próbák.size(), 6) << e.hossz << " " << e.talált;
    }
    // An empty text gives 0 even though the predicate accepts everything.
    EXPECT_EQ(kisablak::leghosszabb_talált_eleje(0, [](qsizetype) { return true; }), 0);
}

TEST(KisablakSiklas, RunsThrough101PlacesThenStandsExactlyAtTheEnd)
{
    const QPointF honnan(1000, 3000);
    const QPointF hová(7, 1.0 / 3);
    EXPECT_EQ(kisablak::siklás_helye(honnan, hová, 0), honnan);
    EXPECT_DOUBLE_EQ(kisablak::siklás_helye(honnan, hová, 50).x(), 1000 - 50 * 993.0 / 100);
    EXPECT_DOUBLE_EQ(kisablak::siklás_helye(honnan, hová, 100).y(), 3000 - 100 * (3000 - 1.0 / 3) / 100);
    // The last place is compared exactly, since interpolating towards 1/3 may leave a rounding
    // error.
    const QPointF vége = kisablak::siklás_helye(honnan, hová, kisablak::kSiklásHelyek - 1);
    EXPECT_EQ(vége.x(), 7);
    EXPECT_EQ(vége.y(), 1.0 / 3);
}

TEST(KisablakSarok, CyclesTheCornersClockwiseFromTopRight)
{
    const QSizeF képernyő(28800, 16200.4);
    const QSizeF ablak(4455, 1215);
    const double R = 28800 - 4455;
    // 16200.4 - 1215 is 14985.4. A bottom corner is recognised again only if it is compared in
    // this rounded form.
    const double B = 14985;  // rounded to a whole twip
    const struct {
        QPointF hely;
        QPointF cél;
    } esetek[] = {
        {{12000, 7000}, {R, 0}},   // anywhere: top-right
        {{R, 0}, {R, B}},          // top-right: bottom-right
        {{R, B}, {0, B}},          // bottom-right: bottom-left
        {{0, B}, {0, 0}},          // bottom-left: top-left
        {{0, 0}, {R, 0}},          // top-left: top-right
        {{R - 1, 0}, {R, 0}},      // one twip off a corner
        {{0, B + 1}, {R, 0}},
        {{1, 0}, {R, 0}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(kisablak::következő_sarok(e.hely, ablak, képernyő), e.cél)
            << e.hely.x() << "," << e.hely.y();
}

TEST(KisablakHely, KeepsAPlaceThatShowsAnyPartOfTheWindowElseTopRight)
{
    const QSizeF képernyő(28800, 16200);
    const QSizeF ablak(4455, 1215);
    const QList<QRectF> képernyők{QRectF(0, 0, 28800, 16200), QRectF(28800, 0, 19200, 14400)};
    const struct {
        QPointF mentett;
        QPointF hely;
    } esetek[] = {
        {{3000, 2000}, {3000, 2000}},
        {{-4000, -1000}, {-4000, -1000}},         // a corner still shows
        {{30000, 13000}, {30000, 13000}},         // on the second screen
        {{-4455, 2000}, {28800 - 4455, 0}},       // touches the edge only
        {{-100000, 5000}, {28800 - 4455, 0}},
        {{5000, 40000}, {28800 - 4455, 0}},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(kisablak::látható_hely(e.mentett, ablak, képernyők, képernyő), e.hely)
            << e.mentett.x() << "," << e.mentett.y();
}

} // namespace
