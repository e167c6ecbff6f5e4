#include "platform/form.h"

#include "testsupport/qt_printers.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QThread>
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
    QTimer::singleShot(5, &window, [&] { ran = true; });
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

// A name the windows give is found as another name of the installed
// family, with no substitute: Qt looks a substituted name up first and,
// not finding it, compares every installed family with every other.
TEST(Fonts, ANamedFamilyIsFoundByItsNameWithoutASubstitute)
{
    const QString named = QStringLiteral("Ozvel próbabetű talpas");
    form::nameInstalledFamilies({{named, QStringLiteral("Liberation Serif")},
                                 {QStringLiteral("Ozvel próbabetű hiányzó"), QStringLiteral("Nincs Ilyen Betű")}});
    EXPECT_EQ(QFontInfo(QFont(named, 12)).family(), "Liberation Serif");
    EXPECT_TRUE(QFont::substitutes(named).isEmpty());
    EXPECT_EQ(form::installedFamilyNamed(named), "Liberation Serif");
    // A family that is not installed names nothing.
    EXPECT_EQ(form::installedFamilyNamed(QStringLiteral("Ozvel próbabetű hiányzó")), QString());
    // The generic family a desktop without a font of its own hands Qt is
    // named for the family the font library draws for it.
    const QFont before = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("Sans Serif"), 9));
    form::nameInstalledFamilies({});
    const QString drawn = form::installedFamilyNamed(QStringLiteral("Sans Serif"));
    EXPECT_FALSE(drawn.isEmpty());
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Sans Serif"), 9)).family(), drawn);
    EXPECT_TRUE(QFont::substitutes(QStringLiteral("Sans Serif")).isEmpty());
    QApplication::setFont(before);
}

TEST(Fonts, AnOwnCopyIsTheSameFontSharingNothingWithIt)
{
    QFont kerningOff(QStringLiteral("Times New Roman CE"), 14);
    kerningOff.setKerning(false);
    QFont matched(QStringLiteral("MS Sans Serif"), 9);
    matched.setStyleStrategy(QFont::PreferMatch);
    QFont boldItalic(QStringLiteral("Times New Roman"), 20, QFont::Bold, true);
    QFont styled(QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 11);
    styled.setStyleName(QStringLiteral("Bold"));
    for (const QFont& font : {QApplication::font(), kerningOff, matched, boldItalic, styled}) {
        // Measured first, so that the font has filled its shared data in.
        (void)QFontMetricsF(font).horizontalAdvance(QStringLiteral("Árvíztűrő"));
        const QFont copy = form::ownCopy(font);
        EXPECT_EQ(copy, font) << font.toString().toStdString();
        EXPECT_EQ(copy.styleStrategy(), font.styleStrategy()) << font.toString().toStdString();
        EXPECT_FALSE(copy.isCopyOf(font)) << font.toString().toStdString();
        // Not even the strings of its names.
        ASSERT_EQ(copy.families(), font.families());
        for (qsizetype i = 0; i < font.families().size(); ++i)
            EXPECT_NE(copy.families()[i].constData(), font.families()[i].constData()) << i;
        EXPECT_EQ(copy.styleName(), font.styleName());
        if (!font.styleName().isEmpty()) {
            EXPECT_NE(copy.styleName().constData(), font.styleName().constData());
        }
    }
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
    const QFont serif(QStringLiteral("Times New Roman CE"), 59);
    const QFont application = QApplication::font();
    const double serifWidth = QFontMetricsF(QFont(QStringLiteral("Times New Roman CE"), 59)).horizontalAdvance(text);
    const double applicationWidth = QFontMetricsF(application).horizontalAdvance(text);
    form::FontPreload::warmUp();
    form::FontPreload::warmUp();  // once is enough: ignored
    // Only what it has measured before, so that the window's thread asks
    // the font library for nothing new: that would order the two threads
    // for a checker, through the library's own locks.
    for (int round = 0; round < 50; ++round) {
        EXPECT_EQ(QFontMetricsF(serif).horizontalAdvance(text), serifWidth);
        EXPECT_EQ(QFontMetricsF(application).horizontalAdvance(text), applicationWidth);
        QThread::msleep(20);
    }
    QFont larger(QStringLiteral("Times New Roman CE"));
    for (std::size_t i = 0; i < std::size(sizes); ++i) {
        larger.setPointSize(sizes[i] + 1);
        EXPECT_GT(QFontMetricsF(larger).horizontalAdvance(text), 0);
        EXPECT_EQ(QFontMetricsF(QFont(QStringLiteral("MS Sans Serif"), sizes[i])).horizontalAdvance(text), before[i]);
    }
}
