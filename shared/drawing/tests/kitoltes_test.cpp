/*
 * Checks two flood fills on small images, one spreading to the four side neighbours and one
 * picking among eight directions by a random source. A test draws its image from text with rajz or
 * fills a plain one, runs a fill from a start point, then compares the count of painted pixels and
 * often the image, turned back to text by szöveg. Counting callbacks and scripted draws in the
 * settings stand in for a screen and for chance.
 */
#include "shared/drawing/kitoltes.h"
#include "shared/drawing/tests/szinek.h"
#include "testsupport/qt_printers.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The alpha byte is FF because QImage::pixel gives opaque values for Format_RGB32; without it the
// comparison in szöveg would not match.
constexpr QRgb kPiros = 0xFFFF0000;

// Images drawn as text: '.' white, '#' black, 'r' red.
QImage rajz(const std::vector<std::string>& sorok)
{
    // The first row sets the width, so the drawing needs at least one row and no later row may be
    // shorter.
    QImage kép(static_cast<int>(sorok[0].size()), static_cast<int>(sorok.size()), QImage::Format_RGB32);
    for (int y = 0; y < kép.height(); ++y) {
        for (int x = 0; x < kép.width(); ++x) {
            const char c = sorok[static_cast<size_t>(y)][static_cast<size_t>(x)];
            kép.setPixel(x, y, c == '#' ? kFekete : c == 'r' ? kPiros : kFehér);
        }
    }
    return kép;
}

std::vector<std::string> szöveg(const QImage& kép)
{
    std::vector<std::string> sorok;
    for (int y = 0; y < kép.height(); ++y) {
        std::string sor;
        for (int x = 0; x < kép.width(); ++x) {
            const QRgb p = kép.pixel(x, y);
            sor += p == kFekete ? '#' : p == kPiros ? 'r' : '.';
        }
        sorok.push_back(sor);
    }
    return sorok;
}

kitöltés::Beállítások piros() { return {kPiros, {}, {}}; }

} // namespace

TEST(NégyirányúKitöltés, PaintsTheWholeRegionAndStopsAtLinesAndEdges)
{
    QImage kép = rajz({"....#...",
                       ".##.#...",
                       ".#..#...",
                       "....####",
                       "##......"});
    // The black lines cut off the nine white pixels at the top right, so the count by rows is 4 +
    // 2 + 3 + 4 + 6 = 19.
    EXPECT_EQ(kitöltés::négyirányú_kitöltés(kép, {0, 0}, piros()), 19);
    EXPECT_EQ(szöveg(kép), (std::vector<std::string>{"rrrr#...",
                                                     "r##r#...",
                                                     "r#rr#...",
                                                     "rrrr####",
                                                     "##rrrrrr"}));
}

TEST(NégyirányúKitöltés, DoesNotCrossDiagonalGaps)
{
    QImage kép = rajz({"..#.",
                       ".#..",
                       "#...",
                       "...."});
    // The white pixels at (1, 0) and (2, 1) touch only by a corner, so just three pixels turn red.
    kitöltés::négyirányú_kitöltés(kép, {0, 0}, piros());
    EXPECT_EQ(szöveg(kép), (std::vector<std::string>{"rr#.", "r#..", "#...", "...."}));
}

TEST(NégyirányúKitöltés, AThinStripIsFilledOnBothSidesOfTheClick)
{
    // Clicked in the middle, the walk back must resume the clicked point.
    QImage kép = rajz({"##########", "#........#", "##########"});
    EXPECT_EQ(kitöltés::négyirányú_kitöltés(kép, {4, 1}, piros()), 8);
    EXPECT_EQ(szöveg(kép)[1], "#rrrrrrrr#");

    QImage függőleges = rajz({"#.#", "#.#", "#.#", "#.#", "#.#"});
    EXPECT_EQ(kitöltés::négyirányú_kitöltés(függőleges, {1, 2}, piros()), 5);
}

TEST(Kitöltés, GuardsAndSinglePixels)
{
    for (const bool foltos : {false, true}) {
        const auto fill = foltos ? kitöltés::foltos_kitöltés : kitöltés::négyirányú_kitöltés;
        // The corners are black as well as the sides, so the eight-direction fill has no diagonal
        // way out either.
        QImage egy = rajz({"###", "#.#", "###"});
        EXPECT_EQ(fill(egy, {1, 1}, piros()), 1) << foltos;
        EXPECT_EQ(szöveg(egy)[1], "#r#");

        QImage már = rajz({"r.", ".."});
        EXPECT_EQ(fill(már, {0, 0}, piros()), 0) << "already the active colour";
        EXPECT_EQ(fill(már, {5, 5}, piros()), 0) << "outside";
        EXPECT_EQ(fill(már, {-1, 0}, piros()), 0) << "outside";
    }
}

TEST(NégyirányúKitöltés, RedrawsEveryThousandPixels)
{
    QImage kép(100, 25, QImage::Format_RGB32);
    // A QImage made from a size holds undefined pixels until it is filled.
    kép.fill(kFehér);
    int frissítések = 0;
    kitöltés::Beállítások b{kPiros, [&] { ++frissítések; }, {}};
    EXPECT_EQ(kitöltés::négyirányú_kitöltés(kép, {50, 12}, b), 2500);
    // 2500 pixels hold two full thousands; the last 500 bring no further call.
    EXPECT_EQ(frissítések, 2);
    // A large region must not exhaust the call stack: the fill keeps its own.
    QImage nagy(1000, 1000, QImage::Format_RGB32);
    nagy.fill(kFehér);
    EXPECT_EQ(kitöltés::négyirányú_kitöltés(nagy, {0, 0}, piros()), 1000 * 1000);
}

TEST(FoltosKitöltés, CrossesDiagonalGapsLeavesGapsAndFollowsTheRandomSource)
{
    QImage átló = rajz({".#", "#."});
    // Always "down-right" first from the clicked point.
    int hívás = 0;
    // 5.0 / 8 picks down-right; the later draws of 0.0 pick "up", which is outside the image from
    // (0, 0) and black from (1, 1).
    kitöltés::Beállítások b{kPiros, {}, [&] { return hívás++ == 0 ? 5.0 / 8 : 0.0; }};
    EXPECT_EQ(kitöltés::foltos_kitöltés(átló, {0, 0}, b), 2);
    EXPECT_EQ(szöveg(átló), (std::vector<std::string>{"r#", "#r"}));

    // With a real random source the patch is gappy but stays in its region.
    QImage mező = rajz({"..........", "..........", "..........", "..........", "##########",
                        ".........."});
    kitöltés::Beállítások véletlen{kPiros, {}, [] {
                                       static std::uint32_t s = 12345;
                                       s = s * 1103515245u + 12345u;
                                       // The state wraps at 32 bits; dropping the low 8 leaves 24,
                                       // so the result runs from 0 to just below 1. The fixed seed
                                       // makes the draws repeatable.
                                       return (s >> 8) / double(1u << 24);
                                   }};
    const int festett = kitöltés::foltos_kitöltés(mező, {5, 1}, véletlen);
    EXPECT_GT(festett, 1);
    // Four rows of ten white pixels lie above the wall; how many are painted depends on the draws,
    // so only bounds are checked.
    EXPECT_LE(festett, 40);
    EXPECT_EQ(szöveg(mező)[5], "..........");
    EXPECT_EQ(szöveg(mező)[4], "##########");
}

TEST(FoltosKitöltés, AThinStripIsFilledOnBothSidesOfTheClick)
{
    // Directions in turn from "up": the clicked point reaches "right" before
    // "left", so the left half is painted only when the walk back resumes
    // the clicked point with its attempts left.
    QImage kép = rajz({"###########", "#.........#", "###########"});
    int k = 0;
    // The half puts each draw in the middle of its eighth: 0.0625 for k = 0, 0.1875 for k = 1, and
    // after 0.9375 it starts over.
    kitöltés::Beállítások b{kPiros, {}, [&] { return (k++ % 8 + 0.5) / 8; }};
    EXPECT_EQ(kitöltés::foltos_kitöltés(kép, {5, 1}, b), 9);
    EXPECT_EQ(szöveg(kép)[1], "#rrrrrrrrr#");
}

TEST(FoltosKitöltés, RedrawsEveryTwentyPixels)
{
    QImage sor(60, 1, QImage::Format_RGB32);
    sor.fill(kFehér);
    int frissítések = 0;
    // Directions in turn: every point tries "right" among its eight attempts.
    int k = 0;
    kitöltés::Beállítások b{kPiros, [&] { ++frissítések; }, [&] { return (k++ % 8 + 0.5) / 8; }};
    const int festett = kitöltés::foltos_kitöltés(sor, {0, 0}, b);
    EXPECT_EQ(festett, 60);
    // 60 / 20 = 3, so the last call falls on the final pixel.
    EXPECT_EQ(frissítések, 3);
}
