/*
 * Checks how a sentence is cut into words and tokens, and what is returned outside their ranges.
 * Two helpers read both lists back through the public accessors, from 1 up to the count, so the
 * expected splits can be written as bar-joined literals.
 */
#include "shared/text/mondat.h"
#include "shared/text/tests/reszek.h"

#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

namespace {

using testsupport::u8;

QStringList tokenjei(const mondat& m)
{
    QStringList result;
    for (int i = 1; i <= m.szavakszáma(); ++i)
        result << m.szó(i);
    return result;
}

QStringList szavai(const mondat& m)
{
    QStringList result;
    for (int i = 1; i <= m.szavak_írásjellel_egybeírva_száma(); ++i)
        result << m.szó_írásjellel_egybeírva(i);
    return result;
}

} // namespace

TEST(Mondat, CutsWordsAndTokens)
{
    struct Case {
        const char* text;
        const char* value;
        const char* words;
        const char* tokens;
        int withoutMarks;
    };
    // In "Igen ." the lone full stop is a word, and splitting it leaves an empty token before the
    // mark: "Igen||." is three tokens. Neither the empty token nor the mark counts in
    // withoutMarks, which leaves 1.
    const Case cases[] = {
        {"  Az alma   piros, a körte sárga. ", "Az alma piros, a körte sárga.", "Az|alma|piros,|a|körte|sárga.",
         "Az|alma|piros|,|a|körte|sárga|.", 6},
        {"Hol van a labda?", "Hol van a labda?", "Hol|van|a|labda?", "Hol|van|a|labda?", 4},
        {"Igen .", "Igen .", "Igen|.", "Igen||.", 1},
        {"", "", "", "", 0},
        {"    ", "", "", "", 0},
        {"Na ?!", "Na ?!", "Na|?!", "Na|?!", 1},        // a run of marks is no word
        {"Jaj!.", "Jaj!.", "Jaj!.", "Jaj!|.", 1},        // only the last mark comes off
        {"a , b", "a , b", "a|,|b", "a||,|b", 2},
        {"Ez az: ő", "Ez az: ő", "Ez|az:|ő", "Ez|az:|ő", 3},
    };
    // The second round answers from the sentences cut before.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            mondat m;
            m.value(u8(c.text));
            EXPECT_EQ(m.value(), u8(c.value));
            // An empty sentence is one empty word, and an empty literal split at bars is one empty
            // entry too, so the two agree.
            EXPECT_EQ(szavai(m), parts(c.words));
            EXPECT_EQ(tokenjei(m), parts(c.tokens));
            EXPECT_EQ(m.szavak_száma_írásjelek_nélkül(), c.withoutMarks);
        }
    }
}

TEST(Mondat, OutOfRangeAndUnsetGiveEmptyTexts)
{
    mondat friss;
    EXPECT_EQ(friss.value(), "");
    EXPECT_EQ(friss.szavakszáma(), 0);
    EXPECT_EQ(friss.szavak_írásjellel_egybeírva_száma(), 0);
    EXPECT_EQ(friss.szavak_száma_írásjelek_nélkül(), 0);
    EXPECT_EQ(friss.szó(1), "");
    EXPECT_EQ(friss.szó_írásjellel_egybeírva(1), "");

    mondat m;
    m.value(u8("Szép nap."));
    // "Szép nap." is two words but three tokens, so 3 is out of range for words and 4 for tokens.
    ASSERT_EQ(m.szavakszáma(), 3);
    for (int rossz : {-1, 0, 4})
        EXPECT_EQ(m.szó(rossz), "") << rossz;
    for (int rossz : {0, 3})
        EXPECT_EQ(m.szó_írásjellel_egybeírva(rossz), "") << rossz;
    // a new sentence replaces everything
    m.value("Igen");
    EXPECT_EQ(m.szavakszáma(), 1);
    EXPECT_EQ(m.szó(2), "");
}
