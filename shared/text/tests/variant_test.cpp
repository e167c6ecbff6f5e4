/*
 * Pins how a Variant reads as text and as a whole number, and which values compare equal. One test
 * runs a table through both conversions; the other checks single facts about kinds.
 */
#include "shared/text/variant.h"

#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>

#include <type_traits>

TEST(TextVariant, ReadsAsTextAndAsNumber)
{
    struct Case {
        Variant value;
        QString text;
        long long number;
    };
    // The rows beyond 32 bits show that toNumber stops at the bounds while toText keeps the digits
    // of 5000000000.
    const Case cases[] = {
        {Variant(), "", 0},
        {Variant(7), "7", 7},
        {Variant(-3), "-3", -3},
        {Variant("12"), "12", 12},
        {Variant(" 5 "), " 5 ", 5},
        {Variant("2.5"), "2.5", 2},  // half to even
        {Variant("3.5"), "3.5", 4},
        {Variant("alma"), "alma", 0}, // no number: nothing to count
        {Variant("1e300"), "1e300", 2147483647},
        {Variant(5000000000LL), "5000000000", 2147483647},
        {Variant(-5000000000LL), "-5000000000", -2147483648LL},
    };
    for (const Case& c : cases) {
        // Names the row in a failure, since the rows share the same two checks.
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(c.value.toText(), c.text);
        EXPECT_EQ(c.value.toNumber(), c.number);
    }
}

TEST(TextVariant, KindsStayApartInComparison)
{
    EXPECT_TRUE(Variant().isEmpty());
    EXPECT_TRUE(Variant(0u).isNumber());
    EXPECT_TRUE(Variant("ő").isText());
    // Equality compares the kind before the content.
    EXPECT_NE(Variant(2), Variant("2"));
    EXPECT_NE(Variant(), Variant(""));
    EXPECT_EQ(Variant("ő").toText(), QString::fromUtf8("ő"));
    EXPECT_FALSE(Variant("magyar").numeric().has_value());
    EXPECT_EQ(Variant().numeric(), 0.0);
    // a character is a text, never its code
    EXPECT_EQ(Variant(u'ő'), Variant("ő"));
    EXPECT_EQ(Variant('*'), Variant("*"));
    // Breaks the build if a bool becomes acceptable.
    static_assert(!std::is_constructible_v<Variant, bool>);
}
