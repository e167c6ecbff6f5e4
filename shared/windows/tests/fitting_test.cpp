/*
 * Checks how a font size is chosen for a text in a given space, and the measuring this rests on.
 * The first tests run fitPoints, the search, and fitPointsStepwise, the plain one-size-at-a-time
 * rule, on a FakeMeasurer whose sizes are simple products, so that results can be worked out by
 * hand. The later ones use qtMeasurer: real fonts must grow with the size, which the search relies
 * on, a remembered measure must belong to its own key, and carriage returns must break lines.
 */
#include "shared/windows/fitting.h"

#include "platform/form.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/qt_printers.h"

#include <QFontMetricsF>
#include <gtest/gtest.h>
#include <random>

using windows::FitRule;
using windows::fitPoints;
using windows::fitPointsStepwise;
using windows::testing::FakeMeasurer;

namespace {

// `rule` holds the starting size and whether to step back: growth ends on the first size that
// overflows, and with true the result is one less, which is how {8, true} can give 7, below its
// own start.
struct FitCase {
    const char* what;
    QString text;
    double maxWidth;
    double maxHeight;
    FitRule rule;
    int expected;
};

// With 10 twips per character and point and 23 twips of line height per
// point, the sizes below are worked out by hand.
TEST(FitRuleTest, StepsToTheSizeTheFitRuleGives)
{
    const FitCase cases[] = {
        // 18 characters: 180 p ≤ 4635 while p ≤ 25; the height allows 50.
        {"picture box steps back to the largest size that fits", "Ez a szó már volt!", 4635,
         1155, {8, true}, 25},
        {"a caption ends on the first size that overflows", "Ez a szó már volt!", 4635, 1155,
         {6, false}, 26},
        // "Ok" in 90 % of 1815 × 375: 20 p ≤ 1633.5 up to 81, 23 p ≤ 337.5 up to 14.
        {"the height can decide", "Ok", 0.9 * 1815, 0.9 * 375, {6, false}, 15},
        {"too large at the start stays at the start", "Nagyon hosszú felirat", 100, 100,
         {6, false}, 6},
        {"a picture text too large at 8 ends at 7", "Nagyon hosszú felirat", 100, 100,
         {8, true}, 7},
        {"the launcher's captions start at 8", "Nagyon hosszú felirat", 100, 100, {8, false}, 8},
        // Exactly at the limit still fits: 20 × 10 × 2 = 400 at size 20.
        {"a text exactly as wide as allowed fits", "ab", 400, 10000, {6, false}, 21},
        {"an empty text grows until its line is too high", "", 1000, 230, {6, false}, 11},
    };
    for (const FitCase& c : cases) {
        FakeMeasurer m;
        EXPECT_EQ(fitPoints(m, QFont(), c.text, c.maxWidth, c.maxHeight, c.rule), c.expected)
            << c.what;
        EXPECT_EQ(fitPointsStepwise(m, QFont(), c.text, c.maxWidth, c.maxHeight, c.rule),
                  c.expected)
            << c.what;
    }
}

TEST(FitRuleTest, SearchEqualsTheStepwiseRuleAndMeasuresLess)
{
    // A fixed seed repeats the same cases from run to run. Lengths begin at 0, so empty texts take
    // part, and heights are a quarter of the drawn extent, 12.5 to 7500 twips.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> extent(50, 30000);
    std::uniform_int_distribution<int> length(0, 40);
    std::uniform_int_distribution<int> start(1, 12);
    int searchMeasurements = 0;
    int stepMeasurements = 0;
    for (int i = 0; i < 2000; ++i) {
        const QString text(length(random), QLatin1Char('m'));
        const double w = extent(random);
        const double h = extent(random) / 4;
        const FitRule rule{start(random), i % 2 == 0};
        FakeMeasurer search;
        // Fractional sizes keep the limits off round numbers: 10 characters are 97 p wide, so in
        // 1000 twips size 10 fits at 970 and 11 overflows at 1067.
        search.charTwips = 9.7;
        search.lineTwips = 22.9;
        FakeMeasurer step = search;
        ASSERT_EQ(fitPoints(search, QFont(), text, w, h, rule),
                  fitPointsStepwise(step, QFont(), text, w, h, rule))
            << text.size() << " chars in " << w << " x " << h;
        searchMeasurements += search.measurements;
        stepMeasurements += step.measurements;
    }
    // The saving is asked of the sum over all cases, not of each: a text that overflows at its
    // starting size leaves a search nothing to save.
    EXPECT_LT(searchMeasurements * 3, stepMeasurements);
}

TEST(FitRuleTest, AFontThatIsNotMonotonicIsSteppedThrough)
{
    // Size 12 measures narrower than 11: stepping stops at 11, a search that
    // jumped ahead would skip it.
    FakeMeasurer m;
    m.isMonotonic = false;
    // Only size 11 is made too wide. Without the bend both limits hold up to 43, as 20 × 43 = 860
    // and 23 × 43 = 989, and the answer would be 44.
    m.bend = [](int points, double width) { return points == 11 ? 1e9 : width; };
    EXPECT_EQ(fitPoints(m, QFont(), QStringLiteral("ab"), 1000, 1000, FitRule{6, false}), 11);
}

TEST(FitRuleTest, GrowthStopsAtTheLargestSize)
{
    // With both factors at 0 each size measures nothing and fits even in 1 × 1, so only the upper
    // bound can end the growth.
    FakeMeasurer m;
    m.charTwips = 0;
    m.lineTwips = 0;
    EXPECT_EQ(fitPoints(m, QFont(), QStringLiteral("x"), 1, 1, FitRule{6, false}),
              windows::kLargestPoints);
    // Stepping back applies at the bound too, though nothing overflowed there.
    EXPECT_EQ(fitPointsStepwise(m, QFont(), QStringLiteral("x"), 1, 1, FitRule{6, true}),
              windows::kLargestPoints - 1);
}

// The search on real fonts is only as good as their growth with the size.
TEST(QtMeasurerTest, RealFontsNeverMeasureSmallerAtALargerSize)
{
    form::installFontSubstitutes();
    windows::FontMeasurer& m = windows::qtMeasurer();
    // The measurer's own claim to be monotonic is what the loops below hold against real fonts; a
    // font that broke it would let the search jump over the first overflow.
    ASSERT_TRUE(m.monotonic());
    for (const QString& text : {QStringLiteral("Kéne írni ide valamit!"), QStringLiteral("Ok"),
                                QStringLiteral("SZÜNET"), QStringLiteral("il.,;")}) {
        for (const char* family : {"Times New Roman", "Times New Roman CE", "MS Sans Serif"}) {
            QFont f{QString::fromLatin1(family)};
            // Size 1 opens a new chain for each font and text, as only sizes of the same pair can
            // be compared.
            windows::TextSize previous = m.measure(f, 1, text);
            for (int points = 2; points <= 150; ++points) {
                const windows::TextSize now = m.measure(f, points, text);
                ASSERT_GE(now.width, previous.width) << text << " at " << points;
                ASSERT_GE(now.height, previous.height) << text << " at " << points;
                previous = now;
            }
        }
    }
}

// Measurements are remembered: each must still be the one of its own font,
// size and text, as Qt's metrics give it.
TEST(QtMeasurerTest, ARememberedMeasureIsThatOfItsOwnFontSizeAndText)
{
    form::installFontSubstitutes();
    windows::FontMeasurer& m = windows::qtMeasurer();
    QFont félkövér(QStringLiteral("Times New Roman"));
    félkövér.setBold(true);
    QFont dőlt(QStringLiteral("Times New Roman"));
    dőlt.setItalic(true);
    // The first three share a family and differ only in weight or slant, and two of the texts
    // below differ only by a line break, so a key that left either out would return another
    // entry's measure.
    const QFont fontok[] = {QFont(QStringLiteral("Times New Roman")), félkövér, dőlt,
                            QFont(QStringLiteral("MS Sans Serif"))};
    // Qt's metrics are in pixels, the measurer's in twips, 1440 to the inch: at 96 dots per inch a
    // pixel is 15 twips.
    const double twipsPerPixel = form::kTwipsPerInch / form::screenDotsPerInch();
    for (int kör = 0; kör < 2; ++kör)  // the second round is remembered
        for (const QFont& f : fontok)
            for (int points : {9, 24})
                for (const QString& text : {QStringLiteral("alma"), QStringLiteral("almafa"),
                                            QStringLiteral("alma\nfa")}) {
                    QFont sized(f);
                    sized.setPointSize(points);
                    const QFontMetricsF qt(sized);
                    const QStringList lines = windows::textLines(text);
                    double widest = 0;
                    for (const QString& line : lines)
                        widest = std::max(widest, qt.horizontalAdvance(line));
                    const windows::TextSize got = m.measure(f, points, text);
                    EXPECT_DOUBLE_EQ(got.width, widest * twipsPerPixel) << text << " " << points;
                    EXPECT_DOUBLE_EQ(got.height, qt.height() * lines.size() * twipsPerPixel)
                        << text << " " << points;
                }
}

TEST(QtMeasurerTest, SearchEqualsSteppingOnRealFonts)
{
    form::installFontSubstitutes();
    const QFont f(QStringLiteral("Times New Roman"));
    for (const QString& text : {QStringLiteral("Gyere, játszunk egy kicsit újra a betűkkel!"),
                                QStringLiteral("Ok"), QStringLiteral("Szünet")}) {
        for (double w : {300.0, 1800.0, 6000.0}) {
            for (double h : {200.0, 1500.0}) {
                for (const FitRule rule : {FitRule{6, false}, FitRule{8, true}}) {
                    EXPECT_EQ(fitPoints(windows::qtMeasurer(), f, text, w, h, rule),
                              fitPointsStepwise(windows::qtMeasurer(), f, text, w, h, rule))
                        << text << " " << w << " x " << h;
                }
            }
        }
    }
}

} // namespace

// The games' message texts carry a carriage return where the line breaks.
TEST(TextLinesTest, CarriageReturnsBreakLinesLikeLineFeeds)
{
    // A carriage return with its line feed is one break, while two of the same kind are two breaks
    // with an empty line between, which has to stay because it takes up height.
    const struct {
        const char* text;
        QStringList lines;
    } cases[] = {
        {"Sajnos ez nem jó!\rKérlek, rendezd át a képeket!", {"Sajnos ez nem jó!", "Kérlek, rendezd át a képeket!"}},
        {"egy\r\nkettő", {"egy", "kettő"}},
        {"egy\n\nkettő", {"egy", "", "kettő"}},
        {"egy\r\rkettő", {"egy", "", "kettő"}},
        {"egy sor", {"egy sor"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windows::textLines(QString::fromUtf8(c.text)), c.lines) << c.text;
}

TEST(QtMeasurerTest, AMessageWithACarriageReturnMeasuresAsTwoLines)
{
    windows::FontMeasurer& m = windows::qtMeasurer();
    const QFont f{QStringLiteral("Times New Roman")};
    const QString first = QStringLiteral("Sajnos ez nem jó!");
    const QString second = QStringLiteral("Kérlek, rendezd át a képeket!");
    const windows::TextSize one = m.measure(f, 20, second);
    const windows::TextSize both = m.measure(f, 20, first + QLatin1Char('\r') + second);
    // The second line is the wider one, so it alone sets the width; measured as one long line, the
    // message would be wider and only half as high.
    EXPECT_DOUBLE_EQ(both.width, one.width);
    EXPECT_DOUBLE_EQ(both.height, 2 * one.height);
}
