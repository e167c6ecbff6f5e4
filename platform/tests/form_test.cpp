#include "platform/form.h"

#include "testsupport/qt_printers.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>
#include <iterator>
#include <vector>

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

// The warm-up reads the font database on a thread of its own while the
// window's thread goes on with its own text: neither waits for ever on the
// other, and what the window's thread measures is what it would have
// measured without it.
TEST(Fonts, WarmingUpBesideTheWindowsThreadChangesNoMeasurement)
{
    form::installFontSubstitutes();
    const QString text = QStringLiteral("Árvíztűrő tükörfúrógép");
    // Sizes no other test measures in this process: the engines are new.
    const int sizes[] = {41, 43, 47, 53};
    std::vector<double> before;
    for (int pt : sizes)
        before.push_back(QFontMetricsF(QFont(QStringLiteral("MS Sans Serif"), pt)).horizontalAdvance(text));
    form::FontPreload::warmUp({QFont(QStringLiteral("Times New Roman CE"), 59),
                               QFont(QStringLiteral("MS Sans Serif"), 61)});
    form::FontPreload::warmUp({QFont(QStringLiteral("Liberation Mono"))});  // once is enough: ignored
    QFont serif(QStringLiteral("Times New Roman CE"));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        serif.setPointSize(sizes[i] + 1);
        EXPECT_GT(QFontMetricsF(serif).horizontalAdvance(text), 0);
        EXPECT_EQ(QFontMetricsF(QFont(QStringLiteral("MS Sans Serif"), sizes[i])).horizontalAdvance(text), before[i]);
    }
}
