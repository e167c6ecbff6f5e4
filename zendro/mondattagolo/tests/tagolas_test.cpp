#include "tagolo_fixture.h"

#include "zendro/mondattagolo/tagolas.h"

namespace {

using namespace zendro::mondattagoló;
using TagolasKepek = TagoloTeszt;

TEST(TagolasSzabalyok, TheLettersAreTheHungarianLettersOfTheTokensWithoutBlanks)
{
    EXPECT_EQ(betűk(QStringLiteral("A kutya ugat.")),
              (QStringList{"A", "k", "u", "ty", "a", "u", "g", "a", "t", "."}));
    EXPECT_EQ(betűk(QStringLiteral("  Dzsó, a  hosszú  sál! ")),
              (QStringList{"Dzs", "ó", ",", "a", "h", "o", "ssz", "ú", "s", "á", "l", "!"}));
    EXPECT_EQ(betűk(QString()), QStringList{});
}

TEST(TagolasSzabalyok, TheSplitIsComparedWithTheStoredSentenceTidied)
{
    const struct {
        const char* tagolt;
        const char* tárolt;
        bool jó;
    } esetek[] = {
        {"A kutya ugat.", "A kutya ugat.", true},
        {"A kutya ugat .", "A kutya ugat.", false},   // a blank before the full stop
        {"A kutyaugat.", "A kutya ugat.", false},
        {"a kutya ugat.", "A kutya ugat.", false},    // letter case counts
        {"A kutya ugat.", " A  kutya   ugat. ", true}, // doubled blanks could never be put in
    };
    for (const auto& e : esetek)
        EXPECT_EQ(helyes(QString::fromUtf8(e.tagolt), QString::fromUtf8(e.tárolt)), e.jó) << e.tagolt;
}

TEST(TagolasSzabalyok, ADragPutsTheBlankInOrTakesItOutBeyondAFifthOfTheFirstLetter)
{
    // The first letter is 100 wide: a fifth is 20, on either side of the
    // press at 50.
    const struct {
        int betű;
        bool csak_bal;
        double x;
        bool szóközzel;
        Változás v;
    } esetek[] = {
        {1, true, 70, false, Változás::semmi},     // not beyond the fifth
        {1, true, 71, false, Változás::beszúrás},
        {1, true, 29, false, Változás::semmi},     // no blank to take out
        {1, true, 29, true, Változás::törlés},
        {1, true, 30, true, Változás::semmi},
        {1, true, 90, true, Változás::semmi},      // one blank is all a letter takes
        {0, true, 90, false, Változás::semmi},     // never before the first letter
        {1, false, 90, false, Változás::semmi},    // another button, or two
    };
    for (const auto& e : esetek)
        EXPECT_EQ(húzás(e.betű, e.csak_bal, e.x, 50, 100, e.szóközzel), e.v) << e.betű << " " << e.x;
}

TEST_F(TagolasKepek, OnlyASentenceOfTwoWordsUpToTheLimitGivesATask)
{
    mondatok({QString(), QStringLiteral("Alma."), QStringLiteral("Egy kettő három négy öt hat."),
              QStringLiteral("Egy kettő, három négy öt.")});
    Beállítások b;
    b.szavakszáma = 5;
    EXPECT_FALSE(feladatkép(0, b));
    EXPECT_FALSE(feladatkép(1, b)) << "one word needs no blank: Kész would never come";
    EXPECT_FALSE(feladatkép(2, b));
    EXPECT_TRUE(feladatkép(3, b)) << "the comma is no word";
    b.szavakszáma = 6;
    EXPECT_TRUE(feladatkép(2, b));
}

} // namespace
