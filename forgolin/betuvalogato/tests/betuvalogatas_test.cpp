/*
 * Checks the game's logic without a window: reading letter pairs, deciding which letter a word
 * belongs under, drawing a series of pictures, judging answers and computing the flight's frames.
 * Tests that need pictures fill the global table through `képtábla`, and the `Kepek` fixture seeds
 * the random numbers before each of them and calls the clean-up after it. Most cases stand in
 * tables whose rows hold the input and the expected result, and `SCOPED_TRACE` names the row that
 * fails.
 */
#include "forgolin/betuvalogato/betuvalogatas.h"

#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"
#include "testsupport/jatek_segedek.h"

#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using forgolin::Betűpár;
using forgolin::Betűválogatás;
using forgolin::Szóválasztás;

QString u(const char* s) { return QString::fromUtf8(s); }

// Pictures by their Hungarian, English and syllabified names.
struct Név {
    // Only the Hungarian name is required; the empty defaults let most tables list bare words.
    const char* név;
    const char* angol = "";
    const char* szótagolva = "";
};

// Replaces the whole global table, so a test may call it again to change its pictures. Each row's
// number is the table's size before it is added, so the first path is "/nincs/0.wmf".
void képtábla(const std::vector<Név>& nevek)
{
    Module_hasznos::képadatbázis.clear();
    for (const Név& n : nevek) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = u("/nincs/%1.wmf").arg(Module_hasznos::képadatbázis.size());
        r[Module_hasznos::mező_név] = u(n.név);
        r[Module_hasznos::mező_angol] = u(n.angol);
        r[Module_hasznos::mező_szótagolva] = u(n.szótagolva);
        Module_hasznos::képadatbázis.push_back(r);
    }
    // The last valid index, not the count: 17 pictures give 16, and an empty table gives -1.
    Module_hasznos::utolsó_képindex = std::int16_t(int(nevek.size()) - 1);
}

// The fixed seed makes each test draw the same sequence on every run, so a failure can be
// repeated. The table is global and would otherwise reach the next test.
class Kepek : public ::testing::Test {
protected:
    void SetUp() override { rnd::seed(76); }
    void TearDown() override { testsupport::képtábla_ürítés(); }
};

TEST(Betuparlista, LinesSplitAtTheirFirstDashAndBadOnesAreSkipped)
{
    struct Eset {
        const char* sor;
        // No value means that the line must be refused.
        std::optional<std::pair<const char*, const char*>> pár;
    };
    const Eset esetek[] = {
        {"dzs-zs", std::pair{"dzs", "zs"}},
        {"s-sz", std::pair{"s", "sz"}},
        {"ö-ő", std::pair{"ö", "ő"}},
        {"a-b-c", std::pair{"a", "b-c"}},
        {"ab", std::nullopt},
        {"-a", std::nullopt},
        {"a-", std::nullopt},
        {"", std::nullopt},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.sor);
        const std::optional<Betűpár> pár = forgolin::betűpár_sorból(u(e.sor));
        // Has to be an ASSERT: going on after a mismatch would read the expected pair from an
        // empty optional.
        ASSERT_EQ(pár.has_value(), e.pár.has_value());
        if (pár) {
            EXPECT_EQ(pár->első, u(e.pár->first));
            EXPECT_EQ(pár->második, u(e.pár->second));
            // The list row leads back to the same pair.
            EXPECT_EQ(forgolin::betűpár_listasorból(pár->sor()), pár);
        }
    }
    // The file writes a bare dash while the list row has a space on both sides; the list parser
    // must take the spaced form without keeping the spaces.
    EXPECT_EQ(forgolin::betűpár_listasorból(u("dzs - zs"))->sor(), u("dzs - zs"));
}

TEST(Betuparlista, ReadsOnlyTheFirstThirtyOneLinesInCodePage1250)
{
    QTemporaryDir mappa;
    QStringList sorok;
    for (int i = 0; i < 29; ++i)
        sorok << u("b-d");
    sorok << u("rossz") << u("ö-ő") << u("a-e");  // line 32 is past the list
    const QString út = mappa.filePath(u("betűpár.kvl"));
    ASSERT_TRUE(textfile::writeLines(út, sorok));
    const std::vector<Betűpár> párok = forgolin::betűpárok_olvasása(út);
    ASSERT_EQ(párok.size(), 30u);
    EXPECT_EQ(párok.back().sor(), u("ö - ő"));
    // A missing file gives an empty list, not an error.
    EXPECT_TRUE(forgolin::betűpárok_olvasása(mappa.filePath(u("nincs.kvl"))).empty());
}

TEST(Betuparlista, EnglishOffersOnlyPairsOfTwoPlainSingleCharacters)
{
    struct Eset {
        const char* első;
        const char* második;
        bool angolul;
    };
    const Eset esetek[] = {
        {"b", "d", true}, {"m", "N", true}, {"s", "sz", false}, {"dzs", "zs", false}, {"a", "á", false},
        {"ö", "ő", false}, {"Á", "b", false},  // code 193, the first one past the limit
        {"ñ", "n", false},                     // no code at all in the code page
        {"", "b", false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.első);
        EXPECT_EQ(forgolin::angolul_kínálható({u(e.első), u(e.második)}), e.angolul);
    }
    // The flag is true for Hungarian, which keeps all pairs; English drops "s - sz" and leaves the
    // others in their order.
    const std::vector<Betűpár> párok{{u("b"), u("d")}, {u("s"), u("sz")}, {u("a"), u("o")}};
    EXPECT_EQ(forgolin::listasorok(párok, true), (QStringList{u("b - d"), u("s - sz"), u("a - o")}));
    EXPECT_EQ(forgolin::listasorok(párok, false), (QStringList{u("b - d"), u("a - o")}));
}

TEST(Betuparlista, TheShippedListHasThirtyOnePairsEighteenOfThemEnglish)
{
    const std::vector<Betűpár> párok = forgolin::betűpárok_olvasása(testsupport::forrásadatok() + u("betűpár.kvl"));
    // The shipped list fills the reader's limit of 31 lines exactly, so a pair appended to the
    // file would not be read. The settings dialog's tests count on 31 and 18 too.
    ASSERT_EQ(párok.size(), 31u);
    EXPECT_EQ(forgolin::listasorok(párok, false).size(), 18);
    EXPECT_TRUE(std::find(párok.begin(), párok.end(), Betűpár{u("s"), u("sz")}) != párok.end());
}

// Words belong to the side whose letter they hold as a whole Hungarian
// letter, and to neither when they hold both or none.
TEST(Oldalak, WordsGoUnderTheLetterTheyHoldAsAWholeLetter)
{
    struct Eset {
        const char* szó;
        const char* első;
        const char* második;
        int oldal;  // -1: neither
    };
    const Eset esetek[] = {
        {"sas", "s", "sz", 0},
        {"szán", "s", "sz", 1},
        {"kasza", "s", "sz", 1},       // its only s stands in "sz"
        {"kaszás", "s", "sz", -1},     // a lone s and an sz
        {"asszony", "s", "sz", -1},    // "ssz" is a letter of its own
        {"karosszék", "s", "sz", -1},  // split at its seam: s and sz
        {"ló", "s", "sz", -1},
        {"Sas", "s", "sz", 0},         // the capital is another letter
        {"csiga", "c", "cs", 1},
        {"dzsungel", "dzs", "zs", 0},
        {"canyon", "n", "ny", -1},     // English names split the Hungarian way
        {"nut", "n", "ny", 0},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.szó);
        const Betűpár pár{u(e.első), u(e.második)};
        // Both sides are asked for each word, so -1 demands two refusals. The limit of 14 is above
        // the length of every word here, so only the letters decide.
        EXPECT_EQ(forgolin::oldalra_illik(u(e.szó), pár, 0, 14), e.oldal == 0);
        EXPECT_EQ(forgolin::oldalra_illik(u(e.szó), pár, 1, 14), e.oldal == 1);
    }
}

TEST(Oldalak, TheLengthCountsHungarianLettersAndEveryHyphen)
{
    const Betűpár pár{u("s"), u("sz")};
    // sz a - l a - m i: eight letters
    EXPECT_TRUE(forgolin::oldalra_illik(u("sza-la-mi"), pár, 1, 8));
    // One below the word's length: the limit is inclusive, so 8 accepts eight letters and 7
    // refuses them.
    EXPECT_FALSE(forgolin::oldalra_illik(u("sza-la-mi"), pár, 1, 7));
    // sz ő l ő: four letters, not five characters
    EXPECT_TRUE(forgolin::oldalra_illik(u("szőlő"), pár, 1, 4));
}

TEST_F(Kepek, TheSettingsChooseTheWordOfAPicture)
{
    // The three names differ, so each result shows which column it came from.
    képtábla({{"szalámi", "salami", "sza-lá-mi"}});
    EXPECT_EQ(forgolin::szó(0, {true, false, 14}), u("szalámi"));
    EXPECT_EQ(forgolin::szó(0, {true, true, 14}), u("sza-lá-mi"));
    EXPECT_EQ(forgolin::szó(0, {false, true, 14}), u("salami"));  // no syllables in English
    // The table has one row, so index 1 is past its end and gives an empty word.
    EXPECT_EQ(forgolin::szó(1, {true, false, 14}), QString());
}

// Six s words, six sz words (one of them twice) and words for neither side.
const std::vector<Név> kSszKépek = {
    {"sas"}, {"sün"}, {"sál"}, {"só"}, {"sapka"}, {"sín"}, {"szán"}, {"szék"}, {"szem"}, {"szív"},
    {"kasza"}, {"szőlő"}, {"szőlő"}, {"kaszás"}, {"asszony"}, {"ló"}, {"kutya"},
};

TEST_F(Kepek, ASeriesPutsSixDifferentWordsUnderEachLetter)
{
    képtábla(kSszKépek);
    // The draw is random, so one good series proves little; each round starts from a new object.
    for (int kör = 0; kör < 20; ++kör) {
        Betűválogatás v;
        ASSERT_TRUE(v.következő_kép({u("s - sz")}, {}));
        EXPECT_EQ(v.pár().sor(), u("s - sz"));
        QSet<QString> szavak;
        for (int i = 0; i < forgolin::kRésszám; ++i) {
            const Betűválogatás::Rés& r = v.rés(i);
            // The slot keeps both the picture's index and its word, and the two must point to the
            // same row.
            EXPECT_EQ(r.szó, Module_hasznos::képadatbázis[std::size_t(r.kép)][Module_hasznos::mező_név]);
            // Slots 0 to 5 belong to the pair's first letter and those from 6 on to its second.
            EXPECT_TRUE(forgolin::oldalra_illik(r.szó, v.pár(), i < 6 ? 0 : 1, 14)) << r.szó.toStdString();
            szavak.insert(r.szó);
        }
        // A set drops repeats, so its size shows that no word stands twice, although "szőlő" is in
        // the table twice.
        EXPECT_EQ(szavak.size(), forgolin::kRésszám);
    }
}

TEST_F(Kepek, OnlyPairsThatSixWordsFillOnBothSidesAreDrawn)
{
    képtábla(kSszKépek);
    // The s side loses "sapka" to the limit of four letters.
    EXPECT_FALSE(forgolin::kitölthető({u("s"), u("sz")}, {true, false, 4}));
    // At five letters "sapka" counts again and the s side has its six. The sz side had them at
    // four already: "kasza" is k-a-sz-a and "szőlő" is sz-ő-l-ő.
    EXPECT_TRUE(forgolin::kitölthető({u("s"), u("sz")}, {true, false, 5}));
    // Only five different sz words once a word may not repeat.
    képtábla({{"sas"}, {"sün"}, {"sál"}, {"só"}, {"sapka"}, {"sín"}, {"szán"}, {"szék"}, {"szem"}, {"szív"},
              {"szív"}, {"kaszás"}});
    EXPECT_FALSE(forgolin::kitölthető({u("s"), u("sz")}, {}));

    // The full table has to come back, since the shorter one above replaced it.
    képtábla(kSszKépek);
    for (int kör = 0; kör < 10; ++kör) {
        Betűválogatás v;
        // No word here has a b or a d, and too few have an m or an n, so "s - sz" is the only pair
        // that can be filled and must come up every time.
        ASSERT_TRUE(v.következő_kép({u("b - d"), u("s - sz"), u("m - n")}, {}));
        EXPECT_EQ(v.pár().sor(), u("s - sz"));
    }
    Betűválogatás v;
    // With no pair that can be filled, or no pair at all, the call returns false and leaves the
    // middle at -1.
    EXPECT_FALSE(v.következő_kép({u("b - d")}, {}));
    EXPECT_FALSE(v.következő_kép({}, {}));
    EXPECT_EQ(v.középső(), -1);
}

TEST_F(Kepek, EachPictureComesToTheMiddleOnceAndTheNextSeriesEarnsThePanel)
{
    képtábla(kSszKépek);
    Betűválogatás v;
    QSet<int> látott;
    for (int i = 0; i < forgolin::kRésszám; ++i) {
        ASSERT_TRUE(v.következő_kép({u("s - sz")}, {}));
        EXPECT_FALSE(v.rés(v.középső()).vár);
        látott.insert(v.középső());
        // The panel is due only with the last slot's picture, not at any step before it.
        EXPECT_EQ(v.gratuláció_jár(), i == forgolin::kRésszám - 1);
    }
    // As many different slots as steps: none came to the middle twice and none was left out.
    EXPECT_EQ(látott.size(), forgolin::kRésszám);

    // OK in the settings: the series it cuts short earns nothing.
    v.friss_kezdés();
    // Ending the series straight after the fresh start counts as a series end but not as an earned
    // one.
    v.új_sorozat();
    EXPECT_TRUE(v.sorozat_vége());
    EXPECT_FALSE(v.gratuláció_jár());
    ASSERT_TRUE(v.következő_kép({u("s - sz")}, {}));
    // Once a picture has been drawn after the fresh start, ending the series earns the panel
    // again.
    v.új_sorozat();
    EXPECT_TRUE(v.gratuláció_jár());
}

TEST(Valasz, TheLeftBoxAnswersSlotsZeroToFiveAndTheRightOneTheRest)
{
    for (int rés = 0; rés < forgolin::kRésszám; ++rés) {
        SCOPED_TRACE(rés);
        EXPECT_EQ(forgolin::helyes_válasz(rés, 0), rés <= 5);
        EXPECT_EQ(forgolin::helyes_válasz(rés, 1), rés >= 6);
    }
    // With nothing drawn the middle is -1, which is also below 6, so the left box must be refused
    // explicitly.
    EXPECT_FALSE(Betűválogatás{}.válasz(0));  // nothing in the middle yet
}

TEST(Repules, ShrinksAboutItsCentreInTwoNStepsThenMovesOntoTheSlotInEightN)
{
    // Shrinking takes the width from 5400 to 1335. With n = 1 the first of its two steps is
    // halfway, 3367.5, which rounds to the 3368 expected at the end.
    const QRect kép(3000, 1440, 5400, 5400);
    const QRect rés(120, 1920, 1335, 1335);
    for (int n : {1, 3, 5}) {
        SCOPED_TRACE(n);
        const std::vector<QRect> kockák = forgolin::repülés_kockái(kép, rés, n);
        // 2n frames of shrinking and 8n of moving: for n = 3 that is 30 frames, and index 5 is the
        // last one of the shrinking.
        ASSERT_EQ(int(kockák.size()), 10 * n);
        const QRect összement = kockák[std::size_t(2 * n - 1)];
        EXPECT_EQ(összement.size(), rés.size());
        // Integer rectangles round their centre, so a difference of one unit is allowed.
        EXPECT_NEAR(összement.center().x(), kép.center().x(), 1);
        EXPECT_NEAR(összement.center().y(), kép.center().y(), 1);
        for (int k = 1; k < 2 * n; ++k)
            EXPECT_LT(kockák[std::size_t(k)].width(), kockák[std::size_t(k - 1)].width());
        // The flight must end exactly on the slot, without the rounding allowance given above.
        EXPECT_EQ(kockák.back(), rés);
    }
    // n = 1, first step: halfway in size and place.
    EXPECT_EQ(forgolin::repülés_kockái(kép, rés, 1).front(), QRect(4017, 2457, 3368, 3368));
}

} // namespace
