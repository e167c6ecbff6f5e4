/*
 * Checks the rules of the first-syllable game without opening its window: cutting the first
 * syllable from a hyphenated name, drawing eight pictures, dealing their syllables into boxes,
 * judging the links and finding the box under a point. Tests that draw or judge fill the global
 * picture table first, because pictures are passed around as indices into it. A Feladat is built
 * from such indices, takes one link per picture and then answers whether it is complete and right.
 * Random steps run for many rounds, since a single one could pass by luck.
 */
#include "elsoszotag_fixture.h"

#include "zendro/elsoszotag/elsoszotag_feladat.h"

#include <QSet>
#include <algorithm>

namespace {

using namespace elsőszótag;

// Gives the tests that need the picture table and the fixed seed a suite of their own; the two
// plain TEST cases use neither.
class ElsoszotagSzabaly : public ElsoszotagTeszt {};

TEST(ElsoSzotag, IsTheTextBeforeTheFirstHyphenInLowerCase)
{
    // Without a hyphen the whole name is the syllable, and a leading hyphen leaves nothing before
    // it. The accented capitals check that lower-casing goes beyond ASCII.
    const struct {
        const char* szótagolt;
        const char* első;
    } esetek[] = {
        {"al-ma", "al"},      {"Alma", "alma"},     {"", ""},           {"Ökör-szem", "ökör"},
        {"ŐSZ-I-BA-RACK", "ősz"}, {"-ma", ""},      {"dzsun-gel", "dzsun"}, {"ka-pa-", "ka"},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(első_szótag(QString::fromUtf8(e.szótagolt)), QString::fromUtf8(e.első)) << e.szótagolt;
}

TEST_F(ElsoszotagSzabaly, EqualBoundsGiveThatManySyllablesAndNamesNeverRepeat)
{
    // Two records named "alma" and pictures of one to four syllables.
    képtábla({"al-ma", "al-ma", "ka-csa", "ku-tya", "ha-jó", "ró-ka", "me-gye", "ba-ba", "ci-ca", "ló",
              "ma-da-rak", "pa-ra-di-csom", "ka-la-pos", "e-per", "só"});
    // Ten records have two syllables but only nine different names. A draw that ignored names
    // would hold both "alma" records in 28 of the 45 possible choices of eight, so forty rounds
    // would show it.
    for (int kör = 0; kör < 40; ++kör) {
        const std::vector<int> képek = képválasztás(2, 2);
        ASSERT_EQ(képek.size(), 8u);
        QSet<QString> nevek;
        for (int r : képek) {
            const Module_hasznos::képadat& a = Module_hasznos::képadatbázis[std::size_t(r)];
            EXPECT_EQ(Module_hasznos::szótagszám(a[Module_hasznos::mező_szótagolva]), 2);
            nevek.insert(a[Module_hasznos::mező_név]);
        }
        EXPECT_EQ(nevek.size(), 8);
    }
    // One to three syllables: the range is inclusive at both ends.
    QSet<int> szótagszámok;
    for (int kör = 0; kör < 40; ++kör)
        for (int r : képválasztás(1, 3))
            szótagszámok.insert(Module_hasznos::szótagszám(
                Module_hasznos::képadatbázis[std::size_t(r)][Module_hasznos::mező_szótagolva]));
    EXPECT_EQ(szótagszámok, (QSet<int>{1, 2, 3}));
}

TEST_F(ElsoszotagSzabaly, SevenUsableNamesGiveNoTaskInsteadOfDrawingForEver)
{
    // Ten records, but only seven different names of two syllables: the
    // draw that once never ended.
    képtábla({"al-ma", "al-ma", "ka-csa", "ku-tya", "ha-jó", "ró-ka", "me-gye", "ba-ba", "ba-ba", "ló"});
    // Too few names is reported as an empty vector here and as an empty optional by Feladat::új.
    EXPECT_TRUE(képválasztás(2, 2).empty());
    EXPECT_FALSE(Feladat::új(2, 2).has_value());
    // Letting in one syllable adds "ló", the eighth name, which is just enough.
    EXPECT_TRUE(Feladat::új(1, 2).has_value());
    képtábla({});
    EXPECT_FALSE(Feladat::új(1, 8).has_value());
}

TEST_F(ElsoszotagSzabaly, EveryFirstSyllableLandsInABoxOfItsOwn)
{
    képtábla({"al-ma", "Al-bum", "ku-tya", "ha-jó", "ró-ka", "", "ba-ba", "ci-ca"});
    QSet<QString> elrendezések;
    for (int kör = 0; kör < 30; ++kör) {
        const Feladat f = Feladat::kiosztás({0, 1, 2, 3, 4, 5, 6, 7});
        QStringList dobozok;
        for (int s = 0; s < kDarab; ++s)
            dobozok << f.szótag(s);
        // The unsorted order is kept as one string, so the set counts different layouts over the
        // thirty rounds.
        elrendezések.insert(dobozok.join(QLatin1Char('|')));
        // Sorting takes the shuffle out, so the contents can be compared exactly, duplicates
        // included.
        QStringList rendezett = dobozok;
        rendezett.sort();
        // The empty name's syllable leaves one box empty; "al" is there twice.
        EXPECT_EQ(rendezett, (QStringList{"", "al", "al", "ba", "ci", "ha", "ku", "ró"}));
        EXPECT_EQ(f.kapcsolatok(), (std::array<std::int16_t, kDarab>{-1, -1, -1, -1, -1, -1, -1, -1}));
    }
    // The boxes are shuffled.
    EXPECT_GT(elrendezések.size(), 10);
}

TEST_F(ElsoszotagSzabaly, ASyllableIsRightForEveryPictureThatBeginsWithIt)
{
    // "alma" and "album" share "al"; "ég" has no syllabified name.
    képtábla({"al-ma", "Al-bum", "ku-tya", "ha-jó", "ró-ka", "", "ba-ba", "ci-ca"});
    // The box texts are given here instead of dealt, so the links below can name fixed box
    // numbers.
    const Feladat alap({0, 1, 2, 3, 4, 5, 6, 7}, {"al", "ku", "al", "ha", "", "ró", "ba", "ci"});
    // The index is the picture and the value its box: picture 1, "Al-bum", goes to box 2, the
    // second "al".
    const std::array<int, kDarab> helyes = {0, 2, 1, 3, 5, 4, 6, 7};

    const struct {
        const char* mi;
        std::array<int, kDarab> kapcsolat;
        bool jó;
    } esetek[] = {
        {"each to its box", helyes, true},
        {"the two \"al\" boxes swapped", {2, 0, 1, 3, 5, 4, 6, 7}, true},
        {"the empty name on a box with text", {0, 2, 1, 3, 4, 5, 6, 7}, false},
        {"two pictures swapped", {0, 2, 1, 6, 5, 4, 3, 7}, false},
        {"the last picture wrong", {0, 2, 1, 3, 5, 4, 7, 6}, false},
    };
    for (const auto& e : esetek) {
        Feladat f = alap;
        for (int p = 0; p < kDarab; ++p)
            f.kötés(p, e.kapcsolat[std::size_t(p)]);
        // Complete only means that every picture has a link; the wrong layouts must pass this too.
        EXPECT_TRUE(f.kész()) << e.mi;
        EXPECT_EQ(f.helyes(), e.jó) << e.mi;
    }

    Feladat félkész = alap;
    félkész.kötés(0, 0);
    EXPECT_TRUE(félkész.kép_kötött(0));
    EXPECT_TRUE(félkész.szótag_kötött(0));
    // Box 2 also reads "al" but stays free: a link takes one box, not every box with that text.
    EXPECT_FALSE(félkész.szótag_kötött(2));
    EXPECT_FALSE(félkész.kész());
    // The only link is right, yet an incomplete task does not count as right.
    EXPECT_FALSE(félkész.helyes());
    félkész.bontás();
    EXPECT_FALSE(félkész.kép_kötött(0));
    EXPECT_FALSE(félkész.szótag_kötött(0));
}

TEST(ElsoszotagCelpont, OnlyAFreeBoxThatHoldsThePointStrictlyIsATarget)
{
    std::array<QRectF, kDarab> dobozok;
    // Box i spans 100 + 200i to 250 + 200i across and 100 to 250 down, with gaps of 50. So (501,
    // 249) lies one unit inside the third box, and x = 275 falls between the first two.
    for (int i = 0; i < kDarab; ++i)
        dobozok[std::size_t(i)] = QRectF(100 + 200 * i, 100, 150, 150);
    const auto mind = [](int) { return true; };
    const auto nem_az_elso = [](int i) { return i != 0; };
    const struct {
        const char* mi;
        QPoint pont;
        std::function<bool(int)> szabad;
        int cél;
    } esetek[] = {
        {"inside the first", {175, 175}, mind, 0},
        {"inside the third", {501, 249}, mind, 2},
        {"on the left edge", {100, 175}, mind, -1},
        {"on the right edge", {250, 175}, mind, -1},
        {"on the top edge", {175, 100}, mind, -1},
        {"on the bottom edge", {175, 250}, mind, -1},
        {"between two boxes", {275, 175}, mind, -1},
        {"inside a box that has its line", {175, 175}, nem_az_elso, -1},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(célpont(dobozok, e.pont, e.szabad), e.cél) << e.mi;
}

} // namespace
