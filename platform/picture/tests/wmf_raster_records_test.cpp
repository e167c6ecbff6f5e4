// The metafile records that work on pixels rather than outlines: blits with
// and without a bitmap, bitmaps coloured through a palette, regions and
// flood fills; and bitmaps drawn at every small size.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "picture_printers.h"
#include "wmf_builder.h"

#include <QFile>
#include <QPainter>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

using picture::testing::Band;
using picture::testing::regionRecord;
using picture::testing::Wmf;

namespace wmf_raster {

constexpr QRgb kRed = 0xFFFF0000, kGreen = 0xFF00FF00, kBlue = 0xFF0000FF, kWhite = 0xFFFFFFFF,
               kBlack = 0xFF000000, kYellow = 0xFFFFFF00, kCyan = 0xFF00FFFF, kMagenta = 0xFFFF00FF;

constexpr quint32 kSrcCopy = 0x00CC0020, kPatCopy = 0x00F00021, kPatInvert = 0x005A0049,
                  kDstInvert = 0x00550009, kBlackness = 0x00000042, kWhiteness = 0x00FF0062,
                  kSrcInvert = 0x00660046, kSrcAnd = 0x008800C6, kSrcPaint = 0x00EE0086,
                  kNotSrcCopy = 0x00330008, kPDna = 0x00500325, kDPna = 0x000A0329, kMergeCopy = 0x00C000CA;

QImage draw(const Wmf& wmf, QSize size = QSize(100, 100))
{
    const picture::Picture p = picture::fromBytes(wmf.bytes());
    EXPECT_FALSE(p.isNull()) << p.error().toStdString();
    return p.toImage(size, Qt::white).convertToFormat(QImage::Format_RGB32);
}

QColor at(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

QByteArray rop(quint32 code) { return Wmf::dword(code); }

// 2 x 2: red green / blue white, top row first.
QImage quad()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kGreen);
    image.setPixel(0, 1, kBlue);
    image.setPixel(1, 1, kWhite);
    return image;
}

// The old records' device bitmap: 24 bits a pixel, rows top-down, each
// padded to a whole word.
QByteArray deviceBitmap(const QImage& image)
{
    const int rowBytes = (image.width() * 3 + 1) / 2 * 2;
    QByteArray b = Wmf::words({0, image.width(), image.height(), rowBytes});
    b += char(1);
    b += char(24);
    for (int y = 0; y < image.height(); ++y) {
        QByteArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            row += char(qBlue(c));
            row += char(qGreen(c));
            row += char(qRed(c));
        }
        row.resize(rowBytes, '\0');
        b += row;
    }
    return b;
}

// A one-bit device bitmap from rows of '1' and '0'.
QByteArray monoBitmap(std::initializer_list<const char*> rows)
{
    const int width = int(std::strlen(*rows.begin()));
    const int rowBytes = (width + 15) / 16 * 2;
    QByteArray b = Wmf::words({0, width, int(rows.size()), rowBytes});
    b += char(1);
    b += char(1);
    for (const char* row : rows) {
        QByteArray bytes(rowBytes, '\0');
        for (int x = 0; x < width; ++x)
            if (row[x] == '1')
                bytes[x / 8] = char(bytes[x / 8] | (0x80 >> (x % 8)));
        b += bytes;
    }
    return b;
}

// An 8-bit DIB whose colour table holds palette indices; pixels bottom row
// first, as the file keeps them.
QByteArray paletteDib(int width, int height, const std::vector<int>& table, const std::vector<int>& pixelsBottomUp)
{
    QByteArray d;
    for (quint32 v : {40u, quint32(width), quint32(height)})
        Wmf::put32(d, v);
    Wmf::put16(d, 1);
    Wmf::put16(d, 8);
    for (quint32 v : {0u, 0u, 0u, 0u, quint32(table.size()), 0u})
        Wmf::put32(d, v);
    for (int index : table)
        Wmf::put16(d, index);
    const int stride = (width + 3) / 4 * 4;
    for (int y = 0; y < height; ++y) {
        QByteArray row;
        for (int x = 0; x < width; ++x)
            row += char(pixelsBottomUp[size_t(y * width + x)]);
        row.resize(stride, '\0');
        d += row;
    }
    return d;
}

QByteArray paletteEntries(int first, std::initializer_list<QRgb> colours)
{
    QByteArray p = Wmf::words({first, int(colours.size())});
    for (QRgb c : colours) {
        p += char(qRed(c));
        p += char(qGreen(c));
        p += char(qBlue(c));
        p += char(0);
    }
    return p;
}

// A square region of 20..80.
QByteArray squareRegion() { return regionRecord({{20, 80, {{20, 80}}}}); }

TEST(WmfSmallBitmaps, MetafileFromAnotherProgramDrawsAtEverySmallSize)
{
    // An exported drawing whose 4 x 4 bitmap is drawn upside down; at
    // these sizes it shrinks to a pixel or two, where Qt 6.4 crashed.
    QFile file(QStringLiteral(PICTURE_REGRESSIONS "/metafile-small-bitmap-crash.wmf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const picture::Picture p = picture::fromBytes(file.readAll());
    ASSERT_FALSE(p.isNull()) << p.error().toStdString();
    for (int side = 8; side <= 128; ++side) {
        // Square boxes, the picture's own shape fitted to the height, and a
        // wide box.
        for (QSize size : {QSize(side, side), QSize(int(std::lround(side * p.aspect())), side),
                           QSize(side * 3 / 2, side)}) {
            const QImage image = p.toImage(size, Qt::white);
            ASSERT_EQ(image.size(), size);
            const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
            bool inked = false;
            for (int y = 0; y < rgb.height() && !inked; ++y)
                for (int x = 0; x < rgb.width() && !inked; ++x)
                    inked = rgb.pixel(x, y) != kWhite;
            EXPECT_TRUE(inked) << size.width() << "x" << size.height();
        }
    }
}

TEST(WmfSmallBitmaps, MirroredBitmapKeepsItsOrientationAtEverySize)
{
    // Red over blue, drawn with a negative height: blue over red. Then the
    // same bitmap mirrored left to right.
    QImage bars(4, 4, QImage::Format_RGB32);
    bars.fill(kBlue);
    for (int x = 0; x < 4; ++x)
        bars.setPixel(x, 0, kRed), bars.setPixel(x, 1, kRed);
    Wmf upsideDown(QRect(0, 0, 100, 100), 96);
    upsideDown.raw(0x0F43, rop(kSrcCopy) + Wmf::words({0, 4, 4, 0, 0, -100, 100, 100, 0}) + Wmf::dib(bars));
    QImage halves(4, 4, QImage::Format_RGB32);
    halves.fill(kGreen);
    for (int y = 0; y < 4; ++y)
        halves.setPixel(0, y, kRed), halves.setPixel(1, y, kRed);
    Wmf leftRight(QRect(0, 0, 100, 100), 96);
    leftRight.raw(0x0F43, rop(kSrcCopy) + Wmf::words({0, 4, 4, 0, 0, 100, -100, 0, 100}) + Wmf::dib(halves));
    const picture::Picture flippedY = picture::fromBytes(upsideDown.bytes());
    const picture::Picture flippedX = picture::fromBytes(leftRight.bytes());
    ASSERT_FALSE(flippedY.isNull());
    ASSERT_FALSE(flippedX.isNull());
    for (int side = 2; side <= 128; ++side) {
        const QImage y = flippedY.toImage(QSize(side, side), Qt::white).convertToFormat(QImage::Format_RGB32);
        const QImage x = flippedX.toImage(QSize(side, side), Qt::white).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(at(y, 0, 0), QColor(kBlue)) << side;
        EXPECT_EQ(at(y, side - 1, side - 1), QColor(kRed)) << side;
        EXPECT_EQ(at(x, side - 1, side - 1), QColor(kRed)) << side;
        EXPECT_EQ(at(x, 0, 0), QColor(kGreen)) << side;
    }
    // A caller that turns the picture a quarter: the top, blue, comes to the
    // right.
    for (int side : {3, 8, 100}) {
        QImage turned(side, side, QImage::Format_ARGB32_Premultiplied);
        turned.fill(Qt::white);
        {
            QPainter painter(&turned);
            painter.translate(side, 0);
            painter.rotate(90);
            flippedY.draw(painter, QRectF(0, 0, side, side));
        }
        EXPECT_EQ(at(turned, side - 1, side / 2), QColor(kBlue)) << side;
        EXPECT_EQ(at(turned, 0, side / 2), QColor(kRed)) << side;
    }
    // A single pixel takes one of the bitmap's colours.
    const QColor dot = at(flippedY.toImage(QSize(1, 1), Qt::white).convertToFormat(QImage::Format_RGB32), 0, 0);
    EXPECT_TRUE(dot == QColor(kRed) || dot == QColor(kBlue)) << dot.name().toStdString();
}

TEST(WmfRasterRecords, PatBltPaintsWithTheBrushAndItsRasterOperation)
{
    // Each operation over white (left half) and green (right half), the
    // brush red; PATBLT first, then the same through old BitBlt and
    // StretchBlt records that carry no bitmap.
    struct Case {
        const char* name;
        quint32 code;
        QRgb onWhite, onGreen;
    };
    const Case cases[] = {
        {"PATCOPY", kPatCopy, kRed, kRed},          {"PATINVERT", kPatInvert, kCyan, kYellow},
        {"DSTINVERT", kDstInvert, kBlack, kMagenta}, {"BLACKNESS", kBlackness, kBlack, kBlack},
        {"WHITENESS", kWhiteness, kWhite, kWhite},
        // The brush where the page is dark, and the page less the brush.
        {"PDna", kPDna, kBlack, kRed},               {"DPna", kDPna, kCyan, kGreen},
    };
    for (const Case& c : cases) {
        for (quint16 function : {0x061D, 0x0922, 0x0B23}) {
            Wmf w;
            w.nullPen().select(0).solid(kGreen).select(1).rectangle(50, 0, 100, 100).solid(kRed).select(2);
            if (function == 0x061D)        // rop, height, width, y, x
                w.raw(0x061D, rop(c.code) + Wmf::words({80, 100, 10, 0}));
            else if (function == 0x0922)   // rop, y, x src, reserved, height, width, y, x
                w.raw(0x0922, rop(c.code) + Wmf::words({0, 0, 0, 80, 100, 10, 0}));
            else                           // rop, src h, w, y, x, reserved, dest h, w, y, x
                w.raw(0x0B23, rop(c.code) + Wmf::words({0, 0, 0, 0, 0, 80, 100, 10, 0}));
            const QImage image = draw(w);
            SCOPED_TRACE(std::string(c.name) + " via " + std::to_string(function));
            EXPECT_EQ(at(image, 25, 50), QColor(c.onWhite));
            EXPECT_EQ(at(image, 75, 50), QColor(c.onGreen));
            EXPECT_EQ(at(image, 25, 5), QColor(kWhite));    // above the rectangle
            EXPECT_EQ(at(image, 75, 95), QColor(kGreen));   // below it
        }
    }
}

TEST(WmfRasterRecords, BitmapRasterOperationsMixSourceAndDestination)
{
    // A one-pixel bitmap of magenta over white (left) and green (right),
    // the brush red; through StretchDIB, and the old StretchBlt.
    QImage magenta(1, 1, QImage::Format_RGB32);
    magenta.setPixel(0, 0, kMagenta);
    struct Case {
        const char* name;
        quint32 code;
        QRgb onWhite, onGreen;
    };
    const Case cases[] = {
        {"SRCCOPY", kSrcCopy, kMagenta, kMagenta},  {"SRCINVERT", kSrcInvert, kGreen, kWhite},
        {"SRCAND", kSrcAnd, kMagenta, kBlack},      {"SRCPAINT", kSrcPaint, kWhite, kWhite},
        {"NOTSRCCOPY", kNotSrcCopy, kGreen, kGreen},
        // The bitmap masked by the brush, the page left out.
        {"MERGECOPY", kMergeCopy, kRed, kRed},
        // Operations without a source ignore the bitmap the record carries.
        {"PATCOPY", kPatCopy, kRed, kRed},          {"DSTINVERT", kDstInvert, kBlack, kMagenta},
        {"BLACKNESS", kBlackness, kBlack, kBlack},  {"WHITENESS", kWhiteness, kWhite, kWhite},
    };
    for (const Case& c : cases) {
        for (quint16 function : {0x0F43, 0x0B23}) {
            Wmf w;
            w.nullPen().select(0).solid(kGreen).select(1).rectangle(50, 0, 100, 100).solid(kRed).select(2);
            if (function == 0x0F43)   // rop, usage, src h, w, y, x, dest h, w, y, x, DIB
                w.raw(0x0F43, rop(c.code) + Wmf::words({0, 1, 1, 0, 0, 100, 100, 0, 0}) + Wmf::dib(magenta));
            else                      // rop, src h, w, y, x, dest h, w, y, x, device bitmap
                w.raw(0x0B23, rop(c.code) + Wmf::words({1, 1, 0, 0, 100, 100, 0, 0}) + deviceBitmap(magenta));
            const QImage image = draw(w);
            SCOPED_TRACE(std::string(c.name) + " via " + std::to_string(function));
            EXPECT_EQ(at(image, 25, 50), QColor(c.onWhite));
            EXPECT_EQ(at(image, 75, 50), QColor(c.onGreen));
        }
    }
}

TEST(WmfRasterRecords, OldBlitRecordsDrawTheirDeviceBitmaps)
{
    const std::initializer_list<std::pair<QPoint, QRgb>> quarters = {
        {{25, 25}, kRed}, {{75, 25}, kGreen}, {{25, 75}, kBlue}, {{75, 75}, kWhite}};
    Wmf stretch;   // StretchBlt: rop, src h, w, y, x, dest h, w, y, x, bitmap
    stretch.raw(0x0B23, rop(kSrcCopy) + Wmf::words({2, 2, 0, 0, 100, 100, 0, 0}) + deviceBitmap(quad()));
    Wmf bitBlt(QRect(0, 0, 2, 2), 96);   // BitBlt: rop, y, x src, h, w, y, x dest, bitmap
    bitBlt.raw(0x0922, rop(kSrcCopy) + Wmf::words({0, 0, 2, 2, 0, 0}) + deviceBitmap(quad()));
    for (const Wmf* w : {&stretch, &bitBlt}) {
        const QImage image = draw(*w);
        for (auto [p, colour] : quarters)
            EXPECT_EQ(at(image, p.x(), p.y()), QColor(colour)) << p.x() << "," << p.y();
    }

    // One bit a pixel: 0 takes the text colour, 1 the background colour of
    // the moment of drawing.
    Wmf mono;
    mono.textColor(kRed).bkColor(kBlue)
        .raw(0x0B23, rop(kSrcCopy) + Wmf::words({2, 2, 0, 0, 100, 100, 0, 0}) + monoBitmap({"01", "10"}))
        .textColor(kGreen).bkColor(kYellow)
        .raw(0x0922, rop(kSrcCopy) + Wmf::words({0, 0, 1, 2, 90, 0}) + monoBitmap({"01"}));
    const QImage image = draw(mono);
    EXPECT_EQ(at(image, 25, 25), QColor(kRed));
    EXPECT_EQ(at(image, 75, 25), QColor(kBlue));
    EXPECT_EQ(at(image, 25, 75), QColor(kBlue));
    EXPECT_EQ(at(image, 75, 75), QColor(kRed));
    EXPECT_EQ(at(image, 0, 90), QColor(kGreen));
    EXPECT_EQ(at(image, 1, 90), QColor(kYellow));
}

TEST(WmfRasterRecords, SetDIBitsToDevicePlacesTheBitmapUnscaled)
{
    // ColorUsage, scan count, first scan, y, x in the bitmap, height,
    // width, y, x on the page. The bitmap's y counts from its bottom row.
    Wmf whole(QRect(0, 0, 4, 4), 96);
    whole.raw(0x0D33, Wmf::words({0, 2, 0, 0, 0, 2, 2, 1, 1}) + Wmf::dib(quad()));
    const QImage image = draw(whole, QSize(4, 4));
    EXPECT_EQ(at(image, 1, 1), QColor(kRed));
    EXPECT_EQ(at(image, 2, 1), QColor(kGreen));
    EXPECT_EQ(at(image, 1, 2), QColor(kBlue));
    EXPECT_EQ(at(image, 2, 2), QColor(kWhite));
    EXPECT_EQ(at(image, 0, 0), QColor(kWhite));
    EXPECT_EQ(at(image, 3, 1), QColor(kWhite));

    // The bitmap's lower left pixel alone, and its upper right.
    Wmf parts(QRect(0, 0, 4, 4), 96);
    parts.raw(0x0D33, Wmf::words({0, 2, 0, 0, 0, 1, 1, 0, 0}) + Wmf::dib(quad()))
        .raw(0x0D33, Wmf::words({0, 2, 0, 1, 1, 1, 1, 0, 3}) + Wmf::dib(quad()));
    const QImage partImage = draw(parts, QSize(4, 4));
    EXPECT_EQ(at(partImage, 0, 0), QColor(kBlue));
    EXPECT_EQ(at(partImage, 3, 0), QColor(kGreen));
    EXPECT_EQ(at(partImage, 1, 0), QColor(kWhite));
}

TEST(WmfRasterRecords, PaletteIndexedBitmapsTakeTheSelectedPalettesColours)
{
    // A 2 x 1 bitmap whose table says palette entries 2 and 0; pixel 0 uses
    // table entry 0 (palette 2), pixel 1 table entry 1 (palette 0).
    const QByteArray dib = paletteDib(2, 1, {2, 0}, {0, 1});
    auto stretch = [&](Wmf& w, int y) {   // DIB_PAL_COLORS: usage 1
        w.raw(0x0F43, rop(kSrcCopy) + Wmf::words({1, 1, 2, 0, 0, 10, 100, y, 0}) + dib);
    };
    Wmf w;
    stretch(w, 0);                                        // default palette: 2 dark green, 0 black
    w.raw(0x00F7, Wmf::words({0x300, 3}) + paletteEntries(0, {kRed, kGreen, kBlue}).mid(4))
        .record(0x0234, {0})                              // SelectPalette
        .record(0x0035, {});                              // RealizePalette
    stretch(w, 10);                                       // blue, red
    w.raw(0x0037, paletteEntries(0, {kYellow}));           // SetPalEntries: entry 0 yellow
    stretch(w, 20);                                       // blue, yellow
    w.raw(0x0436, paletteEntries(2, {kMagenta}));          // AnimatePalette: entry 2 magenta
    stretch(w, 30);                                       // magenta, yellow
    w.saveDC().record(0x0139, {1});                       // ResizePalette: entry 2 is gone
    stretch(w, 40);                                       // black, yellow
    w.restoreDC(-1);                                      // the palette object keeps its size
    stretch(w, 50);
    // Deleting the selected palette goes back to the default one.
    w.remove(0);
    stretch(w, 60);
    // A pattern brush of palette indices.
    w.raw(0x0142, Wmf::words({5, 1}) + paletteDib(1, 1, {13}, {0})).select(0).nullPen().select(1)
        .rectangle(0, 70, 100, 80);
    const QImage image = draw(w);
    const std::pair<QRgb, QRgb> rows[] = {{0xFF008000, kBlack}, {kBlue, kRed},     {kBlue, kYellow},
                                          {kMagenta, kYellow},  {kBlack, kYellow}, {kBlack, kYellow},
                                          {0xFF008000, kBlack}, {kRed, kRed}};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(at(image, 25, 10 * i + 5), QColor(rows[i].first)) << "row " << i;
        EXPECT_EQ(at(image, 75, 10 * i + 5), QColor(rows[i].second)) << "row " << i;
    }
}

TEST(WmfRasterRecords, RegionsPaintFillFrameAndInvert)
{
    // An L of two bands: 20..80 wide at the top, 20..40 below.
    const QByteArray ell = regionRecord({{20, 40, {{20, 80}}}, {40, 80, {{20, 40}}}});
    struct Case {
        const char* name;
        std::function<void(Wmf&)> records;
        std::vector<std::pair<QPoint, QRgb>> probes;
    };
    const Case cases[] = {
        {"PaintRegion with the selected brush",
         [&](Wmf& w) { w.solid(kRed).select(0).raw(0x06FF, ell).record(0x012B, {1}); },
         {{{30, 30}, kRed}, {{70, 30}, kRed}, {{30, 70}, kRed}, {{70, 70}, kWhite}, {{10, 10}, kWhite}}},
        {"FillRegion with its own brush",
         [&](Wmf& w) { w.solid(kRed).select(0).solid(kBlue).raw(0x06FF, ell).record(0x0228, {2, 1}); },
         {{{30, 30}, kBlue}, {{30, 70}, kBlue}, {{70, 70}, kWhite}}},
        {"FrameRegion ten units wide, five high",
         [&](Wmf& w) { w.solid(kGreen).raw(0x06FF, squareRegion()).record(0x0429, {1, 0, 5, 10}); },
         {{{25, 50}, kGreen}, {{75, 50}, kGreen}, {{50, 22}, kGreen}, {{50, 77}, kGreen},
          {{35, 50}, kWhite}, {{50, 30}, kWhite}, {{50, 50}, kWhite}, {{10, 50}, kWhite}}},
        {"InvertRegion",
         [&](Wmf& w) {
             w.nullPen().select(0).solid(kGreen).select(1).rectangle(50, 0, 100, 100)
                 .raw(0x06FF, squareRegion()).record(0x012A, {2});
         },
         {{{30, 50}, kBlack}, {{70, 50}, kMagenta}, {{10, 50}, kWhite}, {{90, 50}, kGreen}}},
        {"SelectClipRegion, then a slot with no region lifts it",
         [&](Wmf& w) {
             w.nullPen().select(0).solid(kRed).select(1).raw(0x06FF, ell).record(0x012C, {2})
                 .rectangle(0, 0, 100, 100).solid(kBlue).select(3).rectangle(0, 0, 10, 10)
                 .record(0x012C, {0}).rectangle(90, 90, 100, 100);
         },
         {{{30, 30}, kRed}, {{30, 70}, kRed}, {{70, 70}, kWhite}, {{5, 5}, kWhite}, {{95, 95}, kBlue}}},
        {"a region selected as an object clips too; RestoreDC takes it back",
         [&](Wmf& w) {
             w.nullPen().select(0).solid(kRed).select(1).raw(0x06FF, squareRegion()).saveDC().select(2)
                 .rectangle(0, 0, 100, 50).restoreDC(-1).rectangle(0, 50, 100, 100);
         },
         {{{50, 30}, kRed}, {{10, 30}, kWhite}, {{10, 70}, kRed}}},
        {"bands out of order make an empty region",
         [&](Wmf& w) {
             w.solid(kRed).select(0).raw(0x06FF, regionRecord({{40, 80, {{20, 40}}}, {20, 40, {{20, 80}}}}))
                 .record(0x012B, {1});
         },
         {{{30, 30}, kWhite}, {{30, 70}, kWhite}}},
    };
    for (const Case& c : cases) {
        Wmf w;
        c.records(w);
        const QImage image = draw(w);
        SCOPED_TRACE(c.name);
        for (auto [p, colour] : c.probes)
            EXPECT_EQ(at(image, p.x(), p.y()), QColor(colour)) << p.x() << "," << p.y();
    }
}

TEST(WmfRasterRecords, RegionsFillWholePixelsWithoutSeamsAtAnySize)
{
    // The L inverted on white, through a painter that smooths edges as a
    // picture box's does, and mirrored by the caller: its two bands meet
    // at fractional pixels at most of these sizes, and neither a seam nor
    // a grey edge may show.
    Wmf w;
    w.raw(0x06FF, regionRecord({{20, 40, {{20, 80}}}, {40, 80, {{20, 40}}}})).record(0x012A, {0});
    const picture::Picture pic = picture::fromBytes(w.bytes());
    ASSERT_FALSE(pic.isNull());
    for (int side : {37, 61, 100, 143, 250}) {
        for (bool mirrored : {false, true}) {
            QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                if (mirrored) {
                    painter.translate(side, 0);
                    painter.scale(-1, 1);
                }
                pic.draw(painter, QRectF(0, 0, side, side));
            }
            image = image.convertToFormat(QImage::Format_RGB32);
            SCOPED_TRACE(std::to_string(side) + (mirrored ? " mirrored" : ""));
            int grey = 0;
            for (int y = 0; y < side; ++y)
                for (int x = 0; x < side; ++x)
                    grey += image.pixel(x, y) != kWhite && image.pixel(x, y) != kBlack;
            EXPECT_EQ(grey, 0);
            auto probe = [&](int x, int y) {
                return at(image, mirrored ? side - 1 - x * side / 100 : x * side / 100, y * side / 100);
            };
            EXPECT_EQ(probe(30, 30), QColor(kBlack));
            EXPECT_EQ(probe(70, 30), QColor(kBlack));
            EXPECT_EQ(probe(30, 70), QColor(kBlack));
            EXPECT_EQ(probe(70, 70), QColor(kWhite));
            EXPECT_EQ(probe(10, 50), QColor(kWhite));
        }
    }

    // A hatched brush lies on a region as on a rectangle of the same place.
    Wmf region, rectangle;
    region.brush(2, kRed, 3).raw(0x06FF, squareRegion()).record(0x0228, {1, 0});
    rectangle.nullPen().select(0).brush(2, kRed, 3).select(1).rectangle(20, 20, 80, 80);
    const QImage byRegion = draw(region, QSize(150, 150)), byRectangle = draw(rectangle, QSize(150, 150));
    EXPECT_EQ(byRegion.copy(32, 32, 86, 86), byRectangle.copy(32, 32, 86, 86));
    EXPECT_NE(byRegion.copy(32, 32, 86, 86), draw(Wmf(), QSize(150, 150)).copy(32, 32, 86, 86));
}

TEST(WmfRasterRecords, RegionsUsedOverAndOverStayWithinTheWorkBudget)
{
    // One region of fifty rectangles used two hundred times by each of the
    // region records, after a blue square that is drawn first.
    std::vector<std::pair<int, int>> teeth;
    for (int i = 0; i < 50; ++i)
        teeth.emplace_back(10 + 2 * i, 11 + 2 * i);
    const QByteArray comb = regionRecord({{10, 90, teeth}});
    struct Case {
        const char* name;
        quint16 function;
        std::initializer_list<int> words;   // the region in slot 1, a brush in slot 0
        int shapes;                         // made once, or for a frame each time anew
    };
    const Case cases[] = {
        {"InvertRegion", 0x012A, {1}, 1},          {"PaintRegion", 0x012B, {1}, 1},
        {"FillRegion", 0x0228, {1, 0}, 1},         {"FrameRegion", 0x0429, {1, 0, 1, 1}, 0},
        {"SelectClipRegion", 0x012C, {1}, 1},
    };
    for (const Case& c : cases) {
        Wmf w;
        w.nullPen().record(0x02FC, {0, Wmf::lo(kBlue), Wmf::hi(kBlue), 0}).select(1).rectangle(0, 0, 8, 8)
            .remove(1).remove(0).solid(kRed).select(0).raw(0x06FF, comb);
        for (int i = 0; i < 200; ++i)
            w.record(c.function, c.words);
        const picture::wmf::ParseResult parsed = picture::wmf::parse(w.bytes());
        ASSERT_TRUE(parsed.document) << c.name;
        for (qint64 budget : {qint64(2000), picture::wmf::kWorkBudget}) {
            SCOPED_TRACE(std::string(c.name) + ", budget " + std::to_string(budget));
            QImage image(100, 100, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            const picture::wmf::PlayReport report = picture::wmf::play(*parsed.document, painter, image.rect(), budget);
            painter.end();
            const bool small = budget == 2000;
            EXPECT_EQ(report.cutShort, small);
            EXPECT_LE(report.work, budget);
            // Stopped at the budget, not long before it: a use costs some
            // fifty units a rectangle's worth of pixels besides.
            if (small) {
                EXPECT_GT(report.work, budget - 500);
            }
            EXPECT_EQ(report.regionShapes, c.shapes);
            EXPECT_EQ(at(image, 4, 4), QColor(kBlue));
        }
    }
}

TEST(WmfRasterRecords, MetafileOfOneRegionUsedThousandsOfTimesDrawsWithinTheBudget)
{
    // One region of 10 000 rectangles inverted 2 400 times: the region is
    // made into pixels once, and the drawing stops at the budget, at every
    // size, with smoothed edges as a picture box draws or without.
    QFile file(QStringLiteral(PICTURE_REGRESSIONS "/metafile-region-used-2400-times.wmf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const picture::wmf::ParseResult parsed = picture::wmf::parse(file.readAll());
    ASSERT_TRUE(parsed.document) << parsed.error.toStdString();
    for (QSize size : {QSize(48, 32), QSize(5, 70), QSize(300, 300)}) {
        for (bool smooth : {false, true}) {
            SCOPED_TRACE(std::to_string(size.width()) + "x" + std::to_string(size.height())
                         + (smooth ? " smoothed" : ""));
            QImage image(size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setRenderHint(QPainter::Antialiasing, smooth);
            const picture::wmf::PlayReport report = picture::wmf::play(*parsed.document, painter, image.rect());
            painter.end();
            EXPECT_LE(report.work, picture::wmf::kWorkBudget);
            EXPECT_EQ(report.regionShapes, 1);
        }
    }
}

TEST(WmfRasterRecords, FloodFillsSpreadUpToABorderOrOverASurface)
{
    // A black outline with a black bar across its middle; the fill starts
    // in the upper half.
    Wmf w;
    w.pen(0, 0, kBlack).select(0).brush(1, 0).select(1).rectangle(20, 20, 80, 80).moveTo(20, 50)
        .lineTo(80, 50).solid(kRed).select(2)
        .record(0x0419, {0, 0, 30, 50});                      // FloodFill: colour, y, x
    const QImage border = draw(w);
    EXPECT_EQ(at(border, 50, 30), QColor(kRed));
    EXPECT_EQ(at(border, 70, 40), QColor(kRed));
    EXPECT_EQ(at(border, 50, 20), QColor(kBlack));
    EXPECT_EQ(at(border, 50, 70), QColor(kWhite));           // below the bar
    EXPECT_EQ(at(border, 10, 10), QColor(kWhite));           // outside

    // A painter that smooths edges, as picture boxes draw: the picture is
    // then drawn with hard edges, or the fill would leak through the
    // outline's grey.
    QImage smooth(300, 300, QImage::Format_ARGB32_Premultiplied);
    smooth.fill(Qt::white);
    {
        QPainter painter(&smooth);
        painter.setRenderHint(QPainter::Antialiasing);
        picture::fromBytes(w.bytes()).draw(painter, QRectF(0, 0, 300, 300));
    }
    EXPECT_EQ(at(smooth, 150, 90), QColor(kRed));
    EXPECT_EQ(at(smooth, 150, 210), QColor(kWhite));
    EXPECT_EQ(at(smooth, 30, 30), QColor(kWhite));

    // Over the white surface outside the outline: everything white that
    // touches the start, the inside left alone.
    w.solid(kBlue).select(3).raw(0x0548, Wmf::words({1}) + Wmf::dword(0x00FFFFFF) + Wmf::words({5, 5}));
    const QImage surface = draw(w);
    EXPECT_EQ(at(surface, 5, 5), QColor(kBlue));
    EXPECT_EQ(at(surface, 95, 95), QColor(kBlue));
    EXPECT_EQ(at(surface, 50, 30), QColor(kRed));
    EXPECT_EQ(at(surface, 50, 70), QColor(kWhite));
    // A start on the border itself, or off the picture, fills nothing.
    Wmf none;
    none.solid(kRed).select(0).record(0x0419, {0xFFFF, 0xFF, 50, 50}).record(0x0419, {0, 0, -500, -500});
    const QImage untouched = draw(none);
    EXPECT_EQ(at(untouched, 50, 50), QColor(kWhite));
}

TEST(WmfRasterRecords, FloodFillOnAWidgetFillsWhereTheWidgetIs)
{
    // A widget inside its window paints into the window's pixels, offset:
    // the fill must read and write there, not at the window's corner.
    Wmf w;
    w.pen(0, 0, kBlack).select(0).brush(1, 0).select(1).rectangle(20, 20, 80, 80).moveTo(20, 50)
        .lineTo(80, 50).solid(kRed).select(2).record(0x0419, {0, 0, 30, 50});
    const picture::Picture pic = picture::fromBytes(w.bytes());
    ASSERT_FALSE(pic.isNull());
    class Canvas : public QWidget {
    public:
        Canvas(QWidget* parent, const picture::Picture& picture) : QWidget(parent), picture_(picture) {}

    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            picture_.draw(painter, QRectF(rect()));
        }

    private:
        const picture::Picture& picture_;
    };
    QWidget window;
    window.resize(200, 200);
    Canvas canvas(&window, pic);
    canvas.setGeometry(70, 60, 100, 100);
    QImage image(200, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    window.render(&image);
    image = image.convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(at(image, 70 + 50, 60 + 30), QColor(kRed));
    EXPECT_EQ(at(image, 70 + 50, 60 + 70), QColor(kWhite));
    EXPECT_EQ(at(image, 70 + 10, 60 + 10), QColor(kWhite));
    EXPECT_NE(at(image, 50, 30), QColor(kRed));
}

TEST(WmfRasterRecords, DamagedRasterRecordsAreRefusedOrSkippedNeverACrash)
{
    // A file of every record above, then each byte made to lie in turn.
    Wmf w;
    w.solid(kRed).select(0).raw(0x06FF, regionRecord({{20, 40, {{20, 80}}}, {40, 80, {{20, 40}}}}))
        .record(0x012B, {1}).record(0x0228, {1, 0}).record(0x0429, {1, 0, 5, 5}).record(0x012A, {1})
        .record(0x012C, {1})
        .raw(0x00F7, Wmf::words({0x300, 2}) + paletteEntries(0, {kRed, kGreen}).mid(4))
        .record(0x0234, {2}).raw(0x0037, paletteEntries(1, {kBlue})).record(0x0139, {4})
        .raw(0x0F43, rop(kSrcCopy) + Wmf::words({1, 1, 2, 0, 0, -10, 10, 10, 0}) + paletteDib(2, 1, {1, 0}, {0, 1}))
        .raw(0x0D33, Wmf::words({1, 1, 0, 0, 0, 1, 2, 1, 1}) + paletteDib(2, 1, {1, 0}, {0, 1}))
        .raw(0x0922, rop(kSrcCopy) + Wmf::words({0, 0, 2, 2, 0, 0}) + deviceBitmap(quad()))
        .raw(0x0B23, rop(kSrcCopy) + Wmf::words({1, 2, 0, 0, -5, 5, 50, 50}) + monoBitmap({"01"}))
        .raw(0x061D, rop(kPatInvert) + Wmf::words({10, 10, 0, 0}))
        .record(0x0419, {0, 0, 90, 90}).raw(0x0548, Wmf::words({1}) + Wmf::dword(0xFFFFFF) + Wmf::words({5, 5}));
    const QByteArray file = w.bytes();
    ASSERT_FALSE(picture::fromBytes(file).isNull());
    for (qsizetype i = 0; i < file.size(); ++i) {
        for (char value : {'\x00', '\x7F', '\xFF'}) {
            QByteArray damaged = file;
            damaged[i] = value;
            const picture::Picture p = picture::fromBytes(damaged);
            if (p.isNull())
                EXPECT_FALSE(p.error().isEmpty()) << "byte " << i;
            else
                EXPECT_FALSE(p.toImage(QSize(13, 9)).isNull()) << "byte " << i;
        }
    }
    for (qsizetype n = 0; n < file.size(); ++n)
        EXPECT_TRUE(picture::fromBytes(file.left(n)).isNull()) << "cut at " << n;
}

} // namespace wmf_raster
