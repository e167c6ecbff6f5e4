#include "shared/windows/standard_icons.h"

#include <QApplication>
#include <gtest/gtest.h>

// The kept icon is the style's own, handed out again without asking the
// style anew.
TEST(StandardIcons, TheStylesIconKeptForTheRun)
{
    for (const QStyle::StandardPixmap which : {QStyle::SP_ArrowBack, QStyle::SP_ArrowUp}) {
        const QIcon first = windows::standardIcon(which);
        ASSERT_FALSE(first.isNull());
        EXPECT_EQ(first.availableSizes(), QApplication::style()->standardIcon(which).availableSizes());
        EXPECT_EQ(windows::standardIcon(which).cacheKey(), first.cacheKey());
    }
    EXPECT_NE(windows::standardIcon(QStyle::SP_ArrowBack).cacheKey(),
              windows::standardIcon(QStyle::SP_ArrowUp).cacheKey());
}
