#include "platform/form.h"

#include "testsupport/qt_printers.h"

#include <QFontInfo>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

TEST(Twips, ConvertAtTheLogicalResolution)
{
    struct Case {
        int twips;
        double dpi;
        int pixels;
    } cases[] = {
        {1440, 96, 96}, {15, 96, 1}, {7, 96, 0}, {8, 96, 1}, {15360, 96, 1024},
        {11520, 96, 768}, {1440, 120, 120}, {-1440, 96, -96}, {0, 96, 0},
    };
    for (const auto& [tw, dpi, px] : cases)
        EXPECT_EQ(form::twips(tw, dpi), px) << tw << " at " << dpi;
}

TEST(WaitMs, RunsTheWholeTimeWhileTheWindowStaysOpen)
{
    QWidget window;
    window.show();
    bool ran = false;
    QTimer::singleShot(5, [&] { ran = true; });
    EXPECT_TRUE(form::wait_ms(50, &window));
    EXPECT_TRUE(ran); // events ran during the wait
    EXPECT_TRUE(form::wait_ms(1));
}

TEST(WaitMs, ReturnsEarlyWhenTheWindowCloses)
{
    auto* window = new QWidget;
    window->show();
    QTimer::singleShot(10, window, [window] { window->close(); });
    EXPECT_FALSE(form::wait_ms(60000, window));
    delete window;

    auto* doomed = new QWidget;
    doomed->show();
    QTimer::singleShot(10, doomed, [doomed] { doomed->deleteLater(); });
    EXPECT_FALSE(form::wait_ms(60000, doomed));

    QWidget hidden;
    EXPECT_FALSE(form::wait_ms(60000, &hidden));
}

TEST(Fonts, TheWindowsFontsResolveToLiberation)
{
    form::installFontSubstitutes();
    EXPECT_EQ(QFontInfo(QFont("Times New Roman CE", 12)).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QFont("Times New Roman", 12)).family(), "Liberation Serif");
    EXPECT_EQ(QFontInfo(QFont("MS Sans Serif", 12)).family(), "Liberation Sans");
}
