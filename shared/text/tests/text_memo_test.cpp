#include "shared/text/text_memo.h"

#include <gtest/gtest.h>

// Each text is worked out once while it is kept, and again after the table
// was let go at its limit, never answered with another text's result.
TEST(TextMemo, WorksEachTextOutOnceUntilTheLimitLetsAllGo)
{
    TextMemo<int> memo(3);
    int work = 0;
    const auto length = [&](const QString& t) {
        ++work;
        return int(t.size());
    };
    EXPECT_EQ(memo.get(QStringLiteral("a"), length), 1);
    EXPECT_EQ(memo.get(QStringLiteral("bb"), length), 2);
    EXPECT_EQ(memo.get(QStringLiteral("a"), length), 1);
    EXPECT_EQ(memo.get(QStringLiteral("ccc"), length), 3);
    EXPECT_EQ(work, 3);
    EXPECT_EQ(memo.size(), 3);
    EXPECT_EQ(memo.get(QStringLiteral("dddd"), length), 4);  // past the limit
    EXPECT_EQ(memo.size(), 1);
    EXPECT_EQ(memo.get(QStringLiteral("bb"), length), 2);
    EXPECT_EQ(work, 5);
}
