#include "tools/mobrit/parancssor.h"

#include <gtest/gtest.h>

using mobrit::mobrit_parancssor;
using mobrit::Parancssor;

TEST(MobritParancssor, TheCommandLineSetsLanguageAndLetters)
{
    struct Eset {
        const char* sor;
        Parancssor várt;
    };
    const Eset esetek[] = {
        {"4", {4, 4}},          // no comma: the one number is both
        {"2", {2, 3}},          // letters taken up to 3
        {"4,20", {4, 12}},      // and down to 12
        {"3, 8", {2, 8}},       // a language other than 4 is Hungarian
        {"4.5, 7", {4, 7}},     // halves go to the even neighbour
        {"3.5,5.5", {4, 6}},    // 3.5 is 4 too
        {"", {2, 12}},          // the panel's own defaults
        {"abc", {2, 3}},        // not a number reads as 0
        {" 4 , 9x", {4, 9}},    // blanks skipped, reading stops at the x
        {"-4,-9", {2, 3}},
        {"99999999,99999999", {2, 12}},   // too large to hold
        {"4,", {4, 3}},
        {"1e0,1e1", {2, 10}},
    };
    for (const Eset& e : esetek)
        EXPECT_EQ(mobrit_parancssor(QString::fromUtf8(e.sor)), e.várt) << e.sor;
}

TEST(MobritParancssor, ArgumentsAreJoinedByBlanks)
{
    EXPECT_EQ(mobrit_parancssor(QStringList{"4,", "8"}), (Parancssor{4, 8}));
    EXPECT_EQ(mobrit_parancssor(QStringList{"3,", "8"}), (Parancssor{2, 8}));
    EXPECT_EQ(mobrit_parancssor(QStringList{"4"}), (Parancssor{4, 4}));
    EXPECT_EQ(mobrit_parancssor(QStringList{}), (Parancssor{2, 12}));
    // "1 2" is the number 12: blanks do not end a number.
    EXPECT_EQ(mobrit_parancssor(QStringList{"4,", "1", "0"}), (Parancssor{4, 10}));
}
