/*
 * Checks the rules without opening a window: which cards a picture gives, which pictures can be
 * drawn, how a sorting is judged and how the message is worded. The picture table is set inside
 * each test that needs one, and the functions read it by row index.
 */
#include "testsupport/szavas_kepek.h"

#include "platform/rnd.h"
#include "zendro/kapcsolat/kapcsolat.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace zendro;

namespace {

class KapcsolatSzabaly : public testsupport::SzavasKépekTeszt {};

TEST_F(KapcsolatSzabaly, CardsAreTheRelatedWordsThenTheUnrelatedOnes)
{
    // Stray commas and blanks around words must give neither empty cards nor cards with spaces in
    // them.
    képtábla({{"kutya", "állat", " csont ,, ugat,", "asztal, , felhő"}});
    EXPECT_EQ(kapcsolat::szavak(0), (QStringList{"csont", "ugat", "asztal", "felhő"}));
}

TEST_F(KapcsolatSzabaly, APictureNeedsAWordInBothLists)
{
    // The list of the third picture is a lone comma: it holds text but no word, so it does not
    // count.
    képtábla({{"a", "x", "csont", ""}, {"b", "x", "", "felhő"}, {"c", "x", ",", "felhő"}, {"d", "x", "csont", "felhő"}});
    EXPECT_FALSE(kapcsolat::használható(0));
    EXPECT_FALSE(kapcsolat::használható(1));
    EXPECT_FALSE(kapcsolat::használható(2));
    EXPECT_TRUE(kapcsolat::használható(3));
    // The only usable picture comes again; none at all gives no task.
    EXPECT_EQ(kapcsolat::kép_sorsolás(3), 3);
    képtábla({{"a", "x", "csont", ""}});
    EXPECT_EQ(kapcsolat::kép_sorsolás(-1), std::nullopt);
}

TEST_F(KapcsolatSzabaly, NeverThePreviousPictureTwice)
{
    // Pictures 0 and 2 are the usable ones, so after the first draw the two have to alternate.
    képtábla({{"a", "x", "csont", "felhő"}, {"b", "x", "", ""}, {"c", "x", "ág", "kő"}});
    // A fixed seed makes each run draw the same sequence.
    rnd::seed(11);
    int előző = -1;
    for (int i = 0; i < 40; ++i) {
        const std::optional<int> k = kapcsolat::kép_sorsolás(előző);
        ASSERT_TRUE(k);
        EXPECT_NE(*k, 1);
        EXPECT_NE(*k, előző);
        előző = *k;
    }
}

// A card is judged by the whole words of the list of its box, so a word
// that is only part of a word there is misplaced.
TEST_F(KapcsolatSzabaly, JudgedByWholeWords)
{
    képtábla({{"kutya", "állat", "kalap, csont", "kalapács, felhő"}});
    using K = kapcsolat::Kártya;
    EXPECT_EQ(kapcsolat::első_hibás(0, {K{"kalap", true}, K{"csont", true}, K{"kalapács", false}, K{"felhő", false}}),
              std::nullopt);
    EXPECT_EQ(kapcsolat::első_hibás(0, {K{"kalap", false}, K{"csont", true}, K{"kalapács", false}, K{"felhő", false}}),
              0);
    // Cards 2 and 3 are both misplaced; the lower index is returned.
    EXPECT_EQ(kapcsolat::első_hibás(0, {K{"kalap", true}, K{"csont", true}, K{"kalapács", true}, K{"felhő", true}}),
              2);
    // "cson" is part of "csont" but no whole word of the list. The sorting may also hold fewer
    // cards than the picture has words.
    EXPECT_EQ(kapcsolat::első_hibás(0, {K{"kalap", true}, K{"cson", true}}), 1);
}

TEST(KapcsolatUzenet, TheMessageNamesTheWordAndThePicture)
{
    struct Eset {
        const char* szó;
        const char* név;
        bool kapcsolódó_dobozban;
        const char* üzenet;
    };
    // The articles are chosen separately for the word and for the name. "Alma" gets "a" although
    // it begins with a vowel, because only lower-case vowels count.
    const Eset esetek[] = {
        {"kalap", "kutya", true, "Szerintem a kalap nem kapcsolódik a kutya szóhoz."},
        {"kalap", "kutya", false, "Szerintem a kalap kapcsolódik a kutya szóhoz."},
        {"alma", "egér", true, "Szerintem az alma nem kapcsolódik az egér szóhoz."},
        {"őz", "ló", false, "Szerintem az őz kapcsolódik a ló szóhoz."},
        {"Alma", "úr", false, "Szerintem a Alma kapcsolódik az úr szóhoz."},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(kapcsolat::hibaüzenet(QString::fromUtf8(e.szó), QString::fromUtf8(e.név), e.kapcsolódó_dobozban),
                  QString::fromUtf8(e.üzenet) + QStringLiteral("\n\nKérlek, próbáld újra!"));
}

} // namespace
