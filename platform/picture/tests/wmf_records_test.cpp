// Each record family of the metafile player: a small file written here,
// drawn into an image, and pixels checked where the records put colour.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "picture_printers.h"
#include "wmf_builder.h"

#include <gtest/gtest.h>

using picture::testing::Wmf;

namespace {

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
               kBlack = 0xFF000000;

QImage render(const Wmf& wmf, QSize size = QSize(100, 100))
{
    const picture::Picture p = picture::fromBytes(wmf.bytes());
    EXPECT_FALSE(p.isNull()) << p.error().toStdString();
    return p.toImage(size, Qt::white).convertToFormat(QImage::Format_RGB32);
}

struct Probe {
    int x, y;
    QRgb expected;
};

void expectPixels(const QImage& image, std::initializer_list<Probe> probes)
{
    for (const Probe& p : probes)
        EXPECT_EQ(QColor(image.pixel(p.x, p.y)), QColor(p.expected)) << "at " << p.x << "," << p.y;
}

// Counts pixels of one colour inside a rectangle.
int count(const QImage& image, QRect area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) | 0xFF000000) == colour;
    return n;
}

Wmf solidFill(QRgb colour)
{
    Wmf w;
    w.nullPen().select(0).solid(colour).select(1);
    return w;
}

} // namespace

TEST(WmfMapping, PlaceableFrameFillsAnyTargetSize)
{
    // Frame 1000 x 500 units at 1000 to the inch: 96 x 48 pixels by nature.
    Wmf w(QRect(1000, 2000, 1000, 500), 1000);
    w.windowOrg(1000, 2000).windowExt(1000, 500).nullPen().select(0).solid(kRed).select(1)
        .rectangle(1500, 2000, 2000, 2500);   // the right half
    const picture::Picture p = picture::fromBytes(w.bytes());
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.naturalSize(), QSize(96, 48));
    EXPECT_DOUBLE_EQ(p.aspect(), 2.0);
    for (QSize size : {QSize(96, 48), QSize(400, 200), QSize(40, 80)}) {
        const QImage image = p.toImage(size, Qt::white);
        const int w4 = size.width() / 4, h2 = size.height() / 2;
        expectPixels(image, {{w4, h2, kWhite}, {3 * w4, h2, kRed}});
    }
}

TEST(WmfMapping, WindowAndViewportRecordsMoveAndScale)
{
    // The window says logical (0,0)-(10,10) is the whole frame; a later
    // origin shift moves what follows.
    Wmf w(QRect(0, 0, 100, 100), 96);
    w.mapMode(8).windowOrg(0, 0).windowExt(10, 10).nullPen().select(0).solid(kRed).select(1)
        .rectangle(0, 0, 5, 5)                 // top-left quarter
        .windowOrg(-5, 0).solid(kBlue).select(2)
        .rectangle(0, 5, 5, 10);               // shifted right: bottom-right quarter
    expectPixels(render(w), {{25, 25, kRed}, {75, 25, kWhite}, {25, 75, kWhite}, {75, 75, kBlue}});

    // A viewport half the natural size draws the same into the top-left quarter.
    Wmf v(QRect(0, 0, 100, 100), 96);
    v.mapMode(8).windowExt(100, 100).viewportExt(50, 50).nullPen().select(0).solid(kGreen).select(1)
        .rectangle(0, 0, 100, 100);
    expectPixels(render(v), {{25, 25, kGreen}, {75, 75, kWhite}, {75, 25, kWhite}});
}

TEST(WmfMapping, NegativeExtentsTurnTheAxisAround)
{
    // y grows upwards: logical 0..50 is the lower half of the picture.
    Wmf w(QRect(0, 0, 100, 100), 96);
    w.mapMode(8).windowOrg(0, 100).windowExt(100, -100).nullPen().select(0).solid(kRed).select(1)
        .rectangle(0, 0, 100, 50);
    expectPixels(render(w), {{50, 75, kRed}, {50, 25, kWhite}});
}

TEST(WmfMapping, IsotropicModeKeepsAxesEqual)
{
    Wmf w(QRect(0, 0, 100, 100), 96);
    w.mapMode(7).windowExt(100, 50).viewportExt(100, 100).nullPen().select(0).solid(kRed).select(1)
        .rectangle(0, 0, 100, 50);
    // Equal axes: 100 x 50 units land on 100 x 50 pixels, not stretched to 100.
    expectPixels(render(w), {{50, 25, kRed}, {50, 75, kWhite}});
}

TEST(WmfMapping, PlainFileTakesItsWindowAsFrame)
{
    Wmf w(QRect(), 96, false);
    w.mapMode(8).windowOrg(-50, -50).windowExt(200, 100).nullPen().select(0).solid(kRed).select(1)
        .rectangle(-50, -50, 50, 50);
    const picture::Picture p = picture::fromBytes(w.bytes());
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.naturalSize(), QSize(200, 100));
    const QImage image = p.toImage({}, Qt::white);
    expectPixels(image, {{50, 50, kRed}, {150, 50, kWhite}});
}

TEST(WmfMapping, PlainFileWithoutWindowIsAsLargeAsItsDrawing)
{
    Wmf w(QRect(), 96, false);
    w.nullPen().select(0).solid(kRed).select(1).rectangle(10, 10, 50, 30).solid(kBlue).select(2)
        .rectangle(50, 30, 90, 50);
    const picture::Picture p = picture::fromBytes(w.bytes());
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.naturalSize(), QSize(80, 40));
    expectPixels(p.toImage({}, Qt::white), {{20, 10, kRed}, {60, 30, kBlue}, {60, 10, kWhite}});
}

TEST(WmfMapping, PlainFileInTwipsStandsUpright)
{
    // A plain file in twips (y upwards) with no window: one inch square,
    // red above blue.
    Wmf w(QRect(), 96, false);
    w.mapMode(6).nullPen().select(0).solid(kRed).select(1).rectangle(0, 1440, 1440, 720)
        .solid(kBlue).select(2).rectangle(0, 720, 1440, 0);
    const picture::Picture p = picture::fromBytes(w.bytes());
    ASSERT_FALSE(p.isNull());
    EXPECT_EQ(p.naturalSize(), QSize(96, 96));
    expectPixels(p.toImage({}, Qt::white), {{48, 24, kRed}, {48, 72, kBlue}});
}

TEST(WmfShapes, PolygonFillModes)
{
    // Two nested squares as one polygon set: the even-odd rule leaves the
    // inner one empty, the winding rule fills it (both run the same way).
    const std::vector<std::vector<QPoint>> squares = {
        {{10, 10}, {90, 10}, {90, 90}, {10, 90}}, {{30, 30}, {70, 30}, {70, 70}, {30, 70}}};
    struct Case {
        int mode;
        QRgb centre;
    };
    for (Case c : {Case{1, kWhite}, Case{2, kRed}}) {
        Wmf w = solidFill(kRed);
        w.fillMode(c.mode).polyPolygon(squares);
        expectPixels(render(w), {{20, 20, kRed}, {50, 50, c.centre}, {95, 95, kWhite}});

        // A five-pointed star drawn as one polygon has the same hole.
        Wmf star = solidFill(kBlue);
        star.fillMode(c.mode).polygon({{50, 5}, {79, 95}, {2, 40}, {98, 40}, {21, 95}});
        expectPixels(render(star), {{50, 55, c.centre == kRed ? kBlue : kWhite}, {50, 15, kBlue}});
    }
}

TEST(WmfShapes, RectanglesEllipsesAndRoundedCorners)
{
    Wmf w;
    w.pen(0, 4, kBlack).select(0).solid(kRed).select(1)
        .rectangle(10, 10, 40, 40)
        .ellipse(60, 10, 90, 40)
        .roundRect(10, 60, 90, 90, 30, 30);
    expectPixels(render(w), {
        {25, 25, kRed}, {10, 25, kBlack},        // rectangle inside and edge
        {75, 25, kRed}, {61, 11, kWhite},        // ellipse inside, its corner left empty
        {50, 75, kRed}, {11, 61, kWhite},        // rounded corner left empty
        {50, 60, kBlack},
    });
}

TEST(WmfShapes, PieChordAndArcStartCounterClockwise)
{
    const QRect box(10, 10, 80, 80);
    // From 3 o'clock to 12 o'clock, counter-clockwise: the top-right quarter.
    Wmf pie = solidFill(kRed);
    pie.arcLike(0x081A, box, {90, 50}, {50, 10});
    expectPixels(render(pie), {{65, 35, kRed}, {35, 35, kWhite}, {35, 65, kWhite}, {65, 65, kWhite}});

    // Swapped points: three quarters.
    Wmf big = solidFill(kRed);
    big.arcLike(0x081A, box, {50, 10}, {90, 50});
    expectPixels(render(big), {{65, 35, kWhite}, {35, 35, kRed}, {35, 65, kRed}, {65, 65, kRed}});

    // A chord over the same quarter fills only the segment beyond the chord.
    Wmf chord = solidFill(kRed);
    chord.arcLike(0x0830, box, {90, 50}, {50, 10});
    expectPixels(render(chord), {{75, 25, kRed}, {60, 40, kWhite}});

    // An arc draws only its outline, never the brush.
    Wmf arc;
    arc.pen(0, 3, kBlue).select(0).solid(kRed).select(1).arcLike(0x0817, box, {90, 50}, {50, 10});
    const QImage a = render(arc);
    EXPECT_EQ(count(a, QRect(0, 0, 100, 100), kRed), 0);
    EXPECT_EQ(QColor(a.pixel(78, 22)), QColor(kBlue));   // on the circle, 45 degrees up-right
    EXPECT_EQ(QColor(a.pixel(22, 78)), QColor(kWhite));
}

TEST(WmfLines, MoveToLineToAndPolyline)
{
    Wmf w;
    w.pen(0, 3, kRed).select(0)
        .moveTo(10, 20).lineTo(90, 20)              // horizontal
        .lineTo(90, 80)                             // continues from the current position
        .polyline({{10, 50}, {50, 50}});
    const QImage image = render(w);
    expectPixels(image, {{50, 20, kRed}, {90, 50, kRed}, {30, 50, kRed}, {50, 35, kWhite}, {70, 50, kWhite}});
}

TEST(WmfLines, PenStylesWidthsAndNullPen)
{
    // A dashed thin pen leaves gaps; a wide "dashed" pen draws solid, as
    // Windows does; the null pen draws nothing.
    Wmf dashed;
    dashed.pen(1, 1, kBlack).select(0).moveTo(0, 50).lineTo(100, 50);
    const QImage d = render(dashed);
    const int dark = count(d, QRect(0, 50, 100, 1), kBlack);
    EXPECT_GT(dark, 30);
    EXPECT_LT(dark, 95);

    Wmf wide;
    wide.pen(1, 5, kBlack).select(0).moveTo(0, 50).lineTo(100, 50);
    EXPECT_GE(count(render(wide), QRect(5, 50, 90, 1), kBlack), 90);

    Wmf none;
    none.nullPen().select(0).moveTo(0, 50).lineTo(100, 50).rectangle(10, 10, 90, 40);
    const QImage n = render(none);
    EXPECT_EQ(count(n, QRect(0, 0, 100, 100), kBlack), 0);
    EXPECT_EQ(QColor(n.pixel(50, 25)), QColor(kWhite));   // the stock brush is white
}

TEST(WmfObjects, SelectDeleteAndLowestFreeSlot)
{
    // Slots: 0 red, 1 blue; deleting 0 lets the green brush take slot 0.
    Wmf w;
    w.nullPen().select(0).remove(0)                  // pen made and dropped: slot 0 free again
        .solid(kRed).solid(kBlue).select(1)
        .rectangle(0, 0, 50, 50)
        .remove(0).solid(kGreen).select(0)
        .rectangle(50, 0, 100, 50)
        .select(1).rectangle(0, 50, 50, 100);
    const QImage image = render(w);
    expectPixels(image, {{25, 25, kBlue}, {75, 25, kGreen}, {25, 75, kBlue}});
}

TEST(WmfObjects, HollowHatchedAndPatternBrushes)
{
    Wmf hollow;
    hollow.pen(0, 1, kBlack).select(0).brush(1, kRed).select(1).rectangle(10, 10, 90, 90);
    EXPECT_EQ(QColor(render(hollow).pixel(50, 50)), QColor(kWhite));

    // Horizontal hatch on an opaque background: some rows red, the rest
    // the background colour, none white.
    Wmf hatch;
    hatch.nullPen().select(0).bkMode(2).bkColor(kBlue).brush(2, kRed, 0).select(1).rectangle(0, 0, 100, 100);
    const QImage h = render(hatch);
    const QRect column(50, 10, 1, 60);
    EXPECT_GT(count(h, column, kRed), 0);
    EXPECT_GT(count(h, column, kBlue), 0);
    EXPECT_EQ(count(h, column, kWhite), 0);

    // A 2 x 2 checker pattern brush repeats in device pixels.
    QImage checker(2, 2, QImage::Format_RGB32);
    checker.setPixel(0, 0, kRed);
    checker.setPixel(1, 1, kRed);
    checker.setPixel(1, 0, kGreen);
    checker.setPixel(0, 1, kGreen);
    Wmf pattern;
    pattern.nullPen().select(0).raw(0x0142, Wmf::words({5, 0}) + Wmf::dib(checker)).select(1)
        .rectangle(0, 0, 100, 100);
    const QImage p = render(pattern, QSize(200, 200));
    EXPECT_NE(p.pixel(40, 40), p.pixel(41, 40));
    EXPECT_EQ(p.pixel(40, 40), p.pixel(41, 41));
    EXPECT_EQ(count(p, QRect(40, 40, 10, 10), kRed), 50);
}

TEST(WmfState, SaveAndRestoreBringBackObjectsAndWindow)
{
    Wmf w;
    w.nullPen().select(0).solid(kRed).select(1)
        .saveDC()
        .solid(kBlue).select(2).windowOrg(-50, 0)
        .rectangle(0, 0, 50, 50)          // blue, shifted to the right half
        .restoreDC(-1)
        .rectangle(0, 50, 50, 100);       // red again, unshifted
    expectPixels(render(w), {{75, 25, kBlue}, {25, 25, kWhite}, {25, 75, kRed}, {75, 75, kWhite}});

    // A restore with nothing saved, or to a level never saved, changes nothing.
    Wmf lonely = solidFill(kRed);
    lonely.restoreDC(-1).restoreDC(5).rectangle(0, 0, 100, 100);
    EXPECT_EQ(QColor(render(lonely).pixel(50, 50)), QColor(kRed));
}

TEST(WmfState, ClipRectanglesIntersectAndExclude)
{
    Wmf w = solidFill(kRed);
    w.saveDC().intersectClip(0, 0, 50, 100).excludeClip(10, 10, 40, 40).rectangle(0, 0, 100, 100)
        .restoreDC(-1)
        .solid(kBlue).select(2).rectangle(60, 60, 100, 100);   // the clip is gone again
    expectPixels(render(w), {{5, 5, kRed}, {25, 25, kWhite}, {25, 75, kRed}, {75, 25, kWhite}, {80, 80, kBlue}});
}

TEST(WmfState, MixModesOfLinesAndFills)
{
    // Xor twice restores the background; "no operation" draws nothing;
    // "white" draws white whatever the brush says.
    struct Case {
        int rop;
        int repeat;
        QRgb expected;
    };
    for (Case c : {Case{7, 1, 0xFF00FFFF}, Case{7, 2, kWhite}, Case{11, 1, kWhite}, Case{16, 1, kWhite},
                   Case{1, 1, kBlack}, Case{13, 1, kRed}}) {
        Wmf w = solidFill(kRed);
        w.rop2(c.rop);
        for (int i = 0; i < c.repeat; ++i)
            w.rectangle(0, 0, 100, 100);
        EXPECT_EQ(QColor(render(w).pixel(50, 50)), QColor(c.expected)) << "mode " << c.rop << " x" << c.repeat;
    }
}

TEST(WmfText, TextOutDrawsInTheTextColourWithItsAlignment)
{
    // Left aligned at x 50: ink right of 50; right aligned: ink left of 50.
    struct Case {
        int align;
        QRect inked, clean;
    };
    for (Case c : {Case{0, QRect(50, 0, 50, 100), QRect(0, 0, 48, 100)},
                   Case{2, QRect(0, 0, 50, 100), QRect(52, 0, 48, 100)}}) {
        Wmf w;
        w.font(-30, "Liberation Sans", 700).select(0).textColor(kBlue).bkMode(1).textAlign(c.align)
            .textOut(50, 30, "MMM");
        const QImage image = render(w);
        EXPECT_GT(count(image, c.inked, kBlue), 50) << "align " << c.align;
        EXPECT_EQ(count(image, c.clean, kBlue), 0) << "align " << c.align;
    }
}

TEST(WmfText, OpaqueBackgroundAndExtTextOutRectangle)
{
    Wmf w;
    w.font(-20, "Liberation Sans").select(0).textColor(kBlack).bkMode(2).bkColor(kGreen)
        .textOut(5, 5, "i")
        .bkMode(1).extTextOut(0, 0, "", 2, QRect(0, 60, 100, 40));   // an empty text filling a box
    bool greenNearText = false;
    const QImage image = render(w);
    for (int x = 5; x < 15 && !greenNearText; ++x)
        greenNearText = count(image, QRect(x, 5, 1, 15), kGreen) > 0;
    EXPECT_TRUE(greenNearText);
    expectPixels(image, {{50, 80, kGreen}, {50, 50, kWhite}});
}

TEST(WmfText, ClippedExtTextOutStaysInItsRectangle)
{
    Wmf w;
    w.font(-60, "Liberation Sans", 700).select(0).textColor(kRed).bkMode(1)
        .extTextOut(0, 10, "WWWWW", 4, QRect(0, 0, 30, 100));
    const QImage image = render(w);
    EXPECT_GT(count(image, QRect(0, 0, 30, 100), kRed), 20);
    EXPECT_EQ(count(image, QRect(31, 0, 69, 100), kRed), 0);
}

TEST(WmfText, CurrentPositionAndEscapement)
{
    // With the current-position flag the text starts at the last MoveTo and
    // the next text follows the first, whatever position the records give.
    Wmf cp;
    cp.font(-20, "Liberation Sans", 700).select(0).textColor(kRed).bkMode(1).textAlign(1)
        .moveTo(5, 40).textOut(90, 90, "MM").textOut(90, 90, "MM");
    const QImage a = render(cp);
    int right = 0;
    for (int x = 0; x < 100; ++x)
        if (count(a, QRect(x, 40, 1, 20), kRed) > 0)
            right = x;
    EXPECT_EQ(count(a, QRect(0, 0, 4, 100), kRed), 0);
    EXPECT_GT(right, 45);   // two "MM" run well past one
    EXPECT_EQ(count(a, QRect(80, 80, 20, 20), kRed), 0);

    // An escapement of 90 degrees runs the text upwards from its point.
    Wmf up;
    up.font(-20, "Liberation Sans", 700, 900).select(0).textColor(kBlue).bkMode(1)
        .textOut(40, 95, "MMMM");
    const QImage b = render(up);
    EXPECT_GT(count(b, QRect(40, 10, 25, 85), kBlue), 50);
    EXPECT_EQ(count(b, QRect(0, 0, 38, 100), kBlue), 0);
    EXPECT_EQ(count(b, QRect(66, 0, 34, 100), kBlue), 0);
}

TEST(WmfText, StretchedTextIsDrawnAsOutlines)
{
    // A window four times as tall as wide squeezes text to a quarter of its
    // height: too odd a transform for the glyph cache, drawn as outlines,
    // and never to be lost.
    Wmf w;
    w.mapMode(8).windowExt(100, 400).font(-120, "Liberation Sans", 700).select(0).textColor(kRed).bkMode(1)
        .textOut(5, 40, "MMM");
    const QImage image = render(w);
    EXPECT_GT(count(image, QRect(0, 10, 100, 30), kRed), 100);
    EXPECT_EQ(count(image, QRect(0, 50, 100, 50), kRed), 0);
}

TEST(WmfText, CodePage1250TextIsDecoded)
{
    // "Árvíztűrő" in code page 1250.
    const QByteArray word("\xC1rv\xEDzt\xFBr\xF5", 9);
    Wmf w;
    w.textOut(0, 0, word).extTextOut(0, 20, word, 0, {}, {10, 10, 10, 10, 10, 10, 10, 10, 10});
    const auto parsed = picture::wmf::parse(w.bytes());
    ASSERT_TRUE(parsed.document) << parsed.error.toStdString();
    ASSERT_EQ(parsed.document->texts.size(), 2u);
    EXPECT_EQ(parsed.document->texts[0].text, QStringLiteral("Árvíztűrő"));
    EXPECT_EQ(parsed.document->texts[1].text, QStringLiteral("Árvíztűrő"));
    EXPECT_EQ(parsed.document->texts[1].dx.size(), 9u);
}

TEST(WmfBitmaps, StretchDibAndBlitsPlaceTheirPixels)
{
    // A 2 x 2 bitmap: red green / blue white (top row first).
    QImage quad(2, 2, QImage::Format_RGB32);
    quad.setPixel(0, 0, kRed);
    quad.setPixel(1, 0, kGreen);
    quad.setPixel(0, 1, kBlue);
    quad.setPixel(1, 1, kWhite);
    const QByteArray dib = Wmf::dib(quad);
    const std::initializer_list<Probe> quarters = {{25, 25, kRed}, {75, 25, kGreen}, {25, 75, kBlue}, {75, 75, kWhite}};

    Wmf stretch;   // StretchDIB: rop, usage, src h, w, y, x, dest h, w, y, x
    stretch.raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 2, 2, 0, 0, 100, 100, 0, 0}) + dib);
    expectPixels(render(stretch), quarters);

    Wmf stretchBlt;   // DIBStretchBlt: rop, src h, w, y, x, dest h, w, y, x
    stretchBlt.raw(0x0B41, Wmf::dword(0x00CC0020) + Wmf::words({2, 2, 0, 0, 100, 100, 0, 0}) + dib);
    expectPixels(render(stretchBlt), quarters);

    Wmf bitBlt(QRect(0, 0, 2, 2), 96);   // DIBBitBlt: rop, y, x src, h, w, y, x dest
    bitBlt.raw(0x0940, Wmf::dword(0x00CC0020) + Wmf::words({0, 0, 2, 2, 0, 0}) + dib);
    expectPixels(render(bitBlt), quarters);

    // The source rectangle picks part of the bitmap: StretchDIB counts y from
    // the bottom of a bottom-up bitmap, so y 0 height 1 is the lower row.
    Wmf part;
    part.raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 1, 1, 0, 1, 100, 100, 0, 0}) + dib);
    EXPECT_EQ(QColor(render(part).pixel(50, 50)), QColor(kWhite));
}

TEST(WmfBitmaps, MaskRasterOperationsAndPatternBlits)
{
    // The classic transparent sprite: AND with a mask, then OR the picture.
    QImage mask(2, 1, QImage::Format_RGB32), sprite(2, 1, QImage::Format_RGB32);
    mask.setPixel(0, 0, kBlack);
    mask.setPixel(1, 0, kWhite);       // white: keep what is there
    sprite.setPixel(0, 0, kRed);
    sprite.setPixel(1, 0, kBlack);
    Wmf w = solidFill(kBlue);
    w.rectangle(0, 0, 100, 100)
        .raw(0x0F43, Wmf::dword(0x008800C6) + Wmf::words({0, 1, 2, 0, 0, 100, 100, 0, 0}) + Wmf::dib(mask))
        .raw(0x0F43, Wmf::dword(0x00EE0086) + Wmf::words({0, 1, 2, 0, 0, 100, 100, 0, 0}) + Wmf::dib(sprite));
    expectPixels(render(w), {{25, 50, kRed}, {75, 50, kBlue}});

    // A blit without a bitmap paints the brush (PATCOPY) or black (BLACKNESS).
    Wmf pat = solidFill(kGreen);
    pat.raw(0x0B41, Wmf::dword(0x00F00021) + Wmf::words({0, 0, 0, 0, 0, 50, 100, 0, 0}))
        .raw(0x0940, Wmf::dword(0x00000042) + Wmf::words({0, 0, 0, 50, 100, 50, 0}));
    expectPixels(render(pat), {{50, 25, kGreen}, {50, 75, kBlack}});
}

TEST(WmfRecords, SetPixelEscapesAndUnknownRecords)
{
    Wmf w(QRect(0, 0, 10, 10), 96);
    w.raw(0x0626, Wmf::words({15, 4, 1, 2}))        // an escape: passed over, never run
        .record(0x0999, {1, 2, 3})                 // a function nobody knows
        .setPixel(3, 4, kRed);
    const QImage image = render(w, QSize(10, 10));
    EXPECT_EQ(QColor(image.pixel(3, 4)), QColor(kRed));
    EXPECT_EQ(count(image, QRect(0, 0, 10, 10), kRed), 1);
}
