// The rules of the vocabulary games, without their windows.
#include "dictionary/kikerdezes.h"
#include "dictionary/parjatek.h"
#include "dictionary/valasztasjatek.h"
#include "platform/rnd.h"
#include "testsupport/utf8.h"

#include <QSet>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using namespace szótár;

using testsupport::u8;

// Builds a list from UTF-8 literals in the order given, so a pair's index in a test is its place
// in the braces.
Szószedet szószedet(std::initializer_list<std::pair<const char*, const char*>> párok)
{
    Szószedet sz;
    for (const auto& [angol, magyar] : párok)
        sz.hozzáfűz({u8(angol), u8(magyar)});
    return sz;
}

TEST(Parjatek, StoredDirectionsOutsideTheRangeReadAsHungarianAsked)
{
    // The stored codes are 0 for angolról, 1 for magyarról and 2 for változó, and blanks around
    // the number do not matter. Numbers outside 0 to 2 and text that is no whole number fall back
    // to magyarról instead of failing.
    const std::pair<const char*, Nyelvirány> esetek[] = {
        {"0", Nyelvirány::angolról}, {" 2 ", Nyelvirány::változó}, {"1", Nyelvirány::magyarról},
        {"3", Nyelvirány::magyarról}, {"-1", Nyelvirány::magyarról}, {"x", Nyelvirány::magyarról},
        {"", Nyelvirány::magyarról},  {"1.5", Nyelvirány::magyarról},
    };
    for (const auto& [tárolt, várt] : esetek)
        EXPECT_EQ(nyelvirány(u8(tárolt)), várt) << tárolt;
}

TEST(Parjatek, CountersAndRatesCarryTheLeadingBlank)
{
    // The total after the slash has its own blank too, and numbers are not padded to a common
    // width.
    EXPECT_EQ(számláló(1, 5), " 1/ 5");
    EXPECT_EQ(számláló(12, 120), " 12/ 120");
    EXPECT_EQ(hibaarány_sor(40), u8("Hibaarány:  40%"));
    EXPECT_EQ(hibaarány_sor(0), u8("Hibaarány:  0%"));
}

// Each pair comes once, drawn uniformly among those not asked yet, and the
// draw ends when none is left.
TEST(Parjatek, EveryPairIsDrawnOnceEachEquallyLikely)
{
    // A fixed seed keeps the counts below the same from run to run.
    rnd::seed(7);
    const Szószedet sz = szószedet({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}});
    // How often each pair index was the first one drawn, over all rounds.
    std::map<int, int> elsők;
    for (int kör = 0; kör < 4000; ++kör) {
        Párhúzó p(sz);
        std::set<int> húzott;
        for (int i = 0; i < 4; ++i) {
            const std::optional<int> h = p.következő();
            ASSERT_TRUE(h);
            // insert reports false for an index already in the set, so a pair drawn twice within a
            // round fails here.
            EXPECT_TRUE(húzott.insert(*h).second);
            if (i == 0)
                ++elsők[*h];
        }
        // With all four pairs used up the draw returns an empty optional, not a repeated index.
        EXPECT_FALSE(p.következő());
    }
    for (const auto& [pár, db] : elsők)
        EXPECT_NEAR(db, 1000, 120) << pár;

    // A pair sent back comes again, and is counted as missed once.
    Párhúzó p(sz);
    // Drawing all four first leaves the pair sent back as the sole candidate, so the next draw is
    // certain whatever the seed.
    for (int i = 0; i < 4; ++i)
        p.következő();
    p.vissza(2);
    p.vissza(2);
    EXPECT_EQ(p.következő(), 2);
    // One missed pair out of four is 25 %; counting both calls to vissza would give 50.
    EXPECT_EQ(p.hibaarány(), 25);
}

TEST(Parjatek, OtherPairsAreDistinctAndNeverThePairAsked)
{
    rnd::seed(3);
    const Szószedet sz = szószedet({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}, {"e", "5"}});
    const Párhúzó p(sz);
    for (int kör = 0; kör < 200; ++kör) {
        // Four others out of five pairs means each pair except the one asked; kör % 5 lets every
        // index take its turn as the excluded one.
        const std::vector<int> mások = p.másik_párok(4, kör % 5);
        ASSERT_EQ(mások.size(), 4u);
        EXPECT_EQ(std::set<int>(mások.begin(), mások.end()).size(), 4u);
        EXPECT_EQ(std::count(mások.begin(), mások.end(), kör % 5), 0);
    }
    // A request for more than exist is cut to the number of other pairs: 9 becomes 4.
    EXPECT_EQ(p.másik_párok(9, 0).size(), 4u);
    // With true as second argument the Hungarian side is cut at its first comma; a side without a
    // comma stays whole, and without the argument all meanings are kept.
    EXPECT_EQ(Párhúzó(sz, true).pár(0).magyar, "1");
    EXPECT_EQ(Párhúzó(szószedet({{"cat", "macska, cica"}}), true).pár(0).magyar, "macska");
    EXPECT_EQ(Párhúzó(szószedet({{"cat", "macska, cica"}})).pár(0).magyar, "macska, cica");
}

// The typed quiz judges exactly; a miss sends the pair back; the rate
// counts pairs missed at least once.
TEST(Kikerdezes, EveryPairIsAskedUntilTypedExactlyRight)
{
    // Each row gives the pairs, the direction, the wrong answers and the final rate. The rate is
    // missed pairs over all pairs in whole per cent, so one of three gives 33, and two misses on a
    // single pair still give 100.
    const struct {
        const char* eset;
        Nyelvirány irány;
        std::vector<std::pair<const char*, const char*>> párok;
        std::vector<const char*> hibás_válaszok;  // given before each right one
        int arány;
    } esetek[] = {
        {"one pair, right at once", Nyelvirány::angolról, {{"cat", "macska"}}, {}, 0},
        {"one pair, missed", Nyelvirány::angolról, {{"cat", "macska"}}, {"Macska"}, 100},
        {"a trailing blank", Nyelvirány::magyarról, {{"cat", "macska"}}, {"cat "}, 100},
        {"both meanings or nothing", Nyelvirány::angolról, {{"cat", "macska, cica"}}, {"macska"}, 100},
        {"an accent", Nyelvirány::angolról, {{"deer", "őz"}}, {"oz"}, 100},
        {"missed twice, counted once", Nyelvirány::angolról, {{"cat", "macska"}}, {"x", "y"}, 100},
        {"one of three missed", Nyelvirány::magyarról, {{"a", "1"}, {"b", "2"}, {"c", "3"}}, {"x"}, 33},
    };
    for (const auto& e : esetek) {
        SCOPED_TRACE(e.eset);
        Szószedet sz;
        for (const auto& [angol, magyar] : e.párok)
            sz.hozzáfűz({u8(angol), u8(magyar)});
        Kikérdezés k(sz, e.irány);
        // The first question has to be drawn explicitly; the constructor is not relied on for it.
        k.következő_kérdés();
        EXPECT_EQ(k.számláló(), számláló(1, sz.darab()));
        // The wrong answers all come while question 1 is open. With several pairs the redraw may
        // bring a different pair, which is why the right answers below are taken from megoldás and
        // not from the table.
        for (const char* hibás : e.hibás_válaszok) {
            EXPECT_EQ(k.ítél(u8(hibás)), Kikérdezés::Ítélet::hibás);
            k.következő_kérdés();
            // The same question number, newly drawn.
            EXPECT_EQ(k.számláló(), számláló(1, sz.darab()));
        }
        for (int i = 0; i < sz.darab(); ++i) {
            const bool utolsó = i == sz.darab() - 1;
            // Only the last outstanding pair yields vége; after it no further question is drawn. A
            // pair missed earlier must be answered right before the end is reached.
            EXPECT_EQ(k.ítél(k.megoldás()), utolsó ? Kikérdezés::Ítélet::vége : Kikérdezés::Ítélet::helyes);
            if (!utolsó) {
                k.következő_kérdés();
                EXPECT_EQ(k.számláló(), számláló(i + 2, sz.darab()));
            }
        }
        EXPECT_EQ(k.hibaarány(), e.arány);
    }
}

TEST(Kikerdezes, TheDirectionDecidesWhatIsAskedAndAChangeStartsAgain)
{
    rnd::seed(11);
    const Szószedet sz = szószedet({{"cat", "macska"}, {"dog", "kutya"}, {"cow", "tehén"}});
    Kikérdezés k(sz, Nyelvirány::angolról);
    k.következő_kérdés();
    EXPECT_TRUE(QStringList({"cat", "dog", "cow"}).contains(k.kérdés()));
    // One right and one wrong answer move both the counter and the rate off their starting values,
    // so the reset checked below is a real one.
    EXPECT_EQ(k.ítél(k.megoldás()), Kikérdezés::Ítélet::helyes);
    k.következő_kérdés();
    EXPECT_EQ(k.ítél("nem"), Kikérdezés::Ítélet::hibás);
    k.következő_kérdés();

    // The change draws the new first question itself: kérdés is read below without another call to
    // következő_kérdés.
    k.irányváltás(Nyelvirány::magyarról);
    EXPECT_EQ(k.számláló(), " 1/ 3");
    EXPECT_EQ(k.hibaarány(), 0);
    EXPECT_TRUE(QStringList({"macska", "kutya", u8("tehén")}).contains(k.kérdés()));

    // Changing asks both ways over many questions.
    k.irányváltás(Nyelvirány::változó);
    // Holds true for an English question and false for a Hungarian one. Two entries after the loop
    // mean that both directions came up; each change starts again and so gives a fresh question.
    std::set<bool> angolul;
    for (int i = 0; i < 40; ++i) {
        k.irányváltás(Nyelvirány::változó);
        angolul.insert(QStringList({"cat", "dog", "cow"}).contains(k.kérdés()));
    }
    EXPECT_EQ(angolul.size(), 2u);

    // A single pair goes on as it is.
    Kikérdezés egy(szószedet({{"cat", "macska"}}), Nyelvirány::angolról);
    egy.következő_kérdés();
    EXPECT_EQ(egy.ítél("x"), Kikérdezés::Ítélet::hibás);
    egy.következő_kérdés();
    // Unlike the list of three above, a list of one pair is not restarted: the English question
    // stays open and the miss still counts, one of one being 100 %.
    egy.irányváltás(Nyelvirány::magyarról);
    EXPECT_EQ(egy.kérdés(), "cat");
    EXPECT_EQ(egy.hibaarány(), 100);
}

TEST(Valasztasjatek, OffersPartnerAndWordsOfOtherPairsAndJudgesTheFrame)
{
    rnd::seed(5);
    const Szószedet sz = szószedet({{"cat", "macska, cica"}, {"dog", "kutya"}, {"cow", "tehén"},
                                    {"hen", "tyúk"}, {"pig", "disznó"}});
    Választásjáték j(sz);
    // Nine choices are asked for, but five pairs can fill only five places. The call also sets up
    // the first task, so the choices can be read at once.
    j.újrakezd(Nyelvirány::angolról, 9);
    EXPECT_EQ(j.kínálat().size(), 5);
    for (int feladat = 0; feladat < 5; ++feladat) {
        SCOPED_TRACE(feladat);
        EXPECT_EQ(j.számláló(), számláló(feladat + 1, 5));
        EXPECT_EQ(QSet<QString>(j.kínálat().begin(), j.kínálat().end()).size(), 5) << "distinct pairs";
        EXPECT_FALSE(j.kínálat().contains("macska, cica")) << "only the first meaning";
        // helyes_hely is an index into kínálat and is read anew for each task, since the right
        // word may stand in another place.
        const QString jó = j.kínálat()[j.helyes_hely()];
        if (feladat == 2) {
            EXPECT_EQ(j.ítél(""), Választásjáték::Ítélet::hibás);
            // The place after the right one, wrapping round at five, holds a wrong word because
            // the choices are distinct. Neither miss moves the game on, so the right word is still
            // accepted below.
            EXPECT_EQ(j.ítél(j.kínálat()[(j.helyes_hely() + 1) % 5]), Választásjáték::Ítélet::hibás);
        }
        EXPECT_EQ(j.ítél(jó), feladat == 4 ? Választásjáték::Ítélet::vége : Választásjáték::Ítélet::helyes);
        if (feladat < 4) {
            ASSERT_TRUE(j.következő_feladat());
        }
    }
    // Two misses in the same task count once: one of five is 20 %.
    EXPECT_EQ(j.hibaarány(), 20);

    // Asked in Hungarian, the first meaning is asked and English offered.
    j.újrakezd(Nyelvirány::magyarról, 2);
    EXPECT_EQ(j.kínálat().size(), 2);
    EXPECT_FALSE(j.angolt_kérdez());
    EXPECT_FALSE(j.kérdés().contains(','));
    EXPECT_EQ(j.hibaarány(), 0);
}

} // namespace
