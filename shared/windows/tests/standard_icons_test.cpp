#include "shared/windows/standard_icons.h"

#include <QApplication>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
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

namespace {

class CountingStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option, const QWidget* widget) const override
    {
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int asked = 0;
};

QImage drawn(const QIcon& icon)
{
    QPushButton button;
    button.resize(40, 40);
    button.setIcon(icon);
    return button.grab().toImage();
}

} // namespace

// A button built with an arrow costs no look-up of the icon until it is
// drawn, and then shows what the style's own icon shows.
TEST(StandardIcons, TheStyleIsAskedOnlyWhenTheArrowIsDrawn)
{
    const QString was = QApplication::style()->name();
    auto* style = new CountingStyle(QStyleFactory::create(was));
    QApplication::setStyle(style);
    {
        QPushButton button;
        button.resize(40, 40);
        button.setIcon(windows::standardIcon(QStyle::SP_ArrowDown));
        EXPECT_EQ(style->asked, 0);
        const QImage seen = button.grab().toImage();
        EXPECT_EQ(style->asked, 1);
        EXPECT_EQ(seen, drawn(style->QProxyStyle::standardIcon(QStyle::SP_ArrowDown)));
        EXPECT_NE(seen, drawn(QIcon()));
        // Drawn again, it is not looked up again.
        (void)button.grab();
        EXPECT_EQ(style->asked, 1);
    }
    QApplication::setStyle(QStyleFactory::create(was));
}
