#include "shared/text/letters.h"
#include "shared/text/tests/reszek.h"

#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

namespace {
using testsupport::u8;
} // namespace

TEST(TextLetters, UnitsComeLongestFirst)
{
    EXPECT_EQ(letters::units(), parts("dzs|ccs|ddz|ggy|lly|nny|ssz|tty|zzs|cs|dz|gy|ly|ny|sz|ty|zs"));
}

// The rule switches are what lets a second text class reuse the walk: one
// that splits the compounds in every language and the units only in Hungarian.
TEST(TextLetters, RulesSwitchUnitsAndCompoundsApart)
{
    const letters::Rules serverEnglish{.units = false, .exceptionWords = true};
    const letters::Rules unitsOnly{.units = true, .exceptionWords = false};
    EXPECT_EQ(letters::split(u8("KAROSSZÉK"), serverEnglish), parts("k|a|r|o|s|sz|é|k"));
    EXPECT_EQ(letters::split(u8("hosszú"), serverEnglish), parts("h|o|s|s|z|ú"));
    EXPECT_EQ(letters::split(u8("rajzszög"), unitsOnly), parts("r|a|j|zs|z|ö|g"));
    EXPECT_EQ(letters::split(u8("Hosszú"), unitsOnly), parts("H|o|ssz|ú"));
    EXPECT_FALSE(letters::exceptionWord(u8("rajzszögek")).has_value());
    EXPECT_TRUE(letters::split(QString(), letters::Rules{}).isEmpty());
}

// Splits are remembered per word: each answer must stay that of its own
// rules and letter case, whatever the caller does to the list it got.
TEST(TextLetters, ARememberedSplitKeepsItsRulesCaseAndLetters)
{
    const letters::Rules unitsOnly{.units = true, .exceptionWords = false};
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(letters::split(u8("rajzszög"), letters::Rules{}), parts("r|a|j|z|sz|ö|g"));
        EXPECT_EQ(letters::split(u8("rajzszög"), unitsOnly), parts("r|a|j|zs|z|ö|g"));
        EXPECT_EQ(letters::split(u8("Rajzszög"), letters::Rules{}), parts("R|a|j|z|sz|ö|g"));
        EXPECT_EQ(letters::split(u8("hosszú"), letters::Rules{.units = false}), parts("h|o|s|s|z|ú"));
        QStringList changed = letters::split(u8("hosszú"), letters::Rules{});
        EXPECT_EQ(changed, parts("h|o|ssz|ú"));
        changed[2] = QStringLiteral("x");
        changed << QStringLiteral("y");
    }
}

namespace {

// Both text classes answer their "is it a vowel" question from this one
// table, so the cases that differ from a plain letter test live here.
TEST(TextLetters, OnlySmallSingleVowelsAreVowels)
{
    for (const char* v : {"a", "á", "e", "é", "i", "í", "o", "ó", "ö", "ő", "u", "ú", "ü", "ű"})
        EXPECT_TRUE(letters::isSmallVowel(QString::fromUtf8(v))) << v;
    for (const char* n : {"A", "Á", "Ő", "b", "y", "aa", "", " ", "ô", "õ", "û", "cs"})
        EXPECT_FALSE(letters::isSmallVowel(QString::fromUtf8(n))) << n;
}

} // namespace
