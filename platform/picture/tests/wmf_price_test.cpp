// A record's price, worked out from the record and the drawing state
// alone, with no painter: what a dashed pen's dashes cost, where a long
// line or text run is cut into parts, and what turned text is priced as.
#include "platform/picture/watch.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_price.h"
#include "costly_metafiles.h"

#include <gtest/gtest.h>
#include <cmath>
#include <memory>
#include <tuple>

namespace wmf_price {

using picture::testing::Wmf;
using namespace picture::wmf;

struct Priced {
    std::shared_ptr<const Document> doc;
    State state;
    Price price;
};

// The price of the first record of kind `op`, the state as the records
// before it left it (only the objects selected count here), on a device of
// `side` pixels the picture fills.
Priced priceOfFirst(const QByteArray& bytes, Op op, int side = 300, bool smooths = true)
{
    Priced p;
    p.doc = parse(bytes).document;
    EXPECT_TRUE(p.doc);
    if (!p.doc)
        return p;
    p.state = initialState(*p.doc);
    const Canvas canvas{QTransform(), QRectF(0, 0, side, side), {}, double(side) / p.doc->naturalSize.width(),
                        double(side) / p.doc->naturalSize.height(), smooths, true};
    for (const Record& r : p.doc->records) {
        switch (r.op) {
        case Op::SelectPen: p.state.pen = int(r.ref); break;
        case Op::SelectBrush: p.state.brush = int(r.ref); break;
        case Op::SelectFont: p.state.font = int(r.ref); break;
        case Op::SetWindowExt: p.state.windowExt = QPointF(r.a[0], r.a[1]); break;
        default: break;
        }
        if (r.op == op) {
            p.price = priceOf(*p.doc, r, p.state, canvas);
            return p;
        }
    }
    ADD_FAILURE() << "no such record";
    return p;
}

qint64 unitsOf(const Price& price)
{
    qint64 units = price.first.units;
    for (const Part& part : price.parts)
        units += part.cost.units;
    return units;
}

QByteArray line(int style, int points = 40)
{
    return picture::testing::dashedZigzag(points, style);
}

TEST(WmfPrice, ADashedPenPaysForItsDashes)
{
    // One line of 2,000 units across a frame of 2,000 drawn 3,000 pixels
    // wide, its pen a pixel and a half: hundreds of dashes, all on the
    // device, priced whole.
    auto across = [](int style, bool smooths = true) {
        Wmf w(QRect(0, 0, 2000, 2000));
        w.pen(style, 1, 0xFF000000).select(0).moveTo(0, 1000).lineTo(2000, 1000);
        const Price price = priceOfFirst(w.bytes(), Op::LineTo, 3000, smooths).price;
        EXPECT_TRUE(price.parts.empty());
        return price.first;
    };
    const Cost solid = across(0), dashes = across(1), dots = across(2), dashDotDot = across(4);
    EXPECT_GT(dashes.units, 100 * solid.units);
    EXPECT_GT(dashes.cells, 100 * solid.cells) << "each dash an outline of its own for the smoothing rasteriser";
    // Length over the pattern's period, times the dashes in a period: 4 on
    // and 2 off; 1 on and 2 off; three dashes in 12.
    EXPECT_NEAR(double(dots.units) / dashes.units, 2.0, 0.1);
    EXPECT_NEAR(double(dashDotDot.units) / dashes.units, 1.5, 0.1);
    // With hard edges the dasher's work stays.
    const Cost hard = across(1, false);
    EXPECT_EQ(hard.units, dashes.units);
    EXPECT_EQ(hard.cells, 0);
}

// A dashed line's parts, each within a part of a frame, the pattern going
// on where the part before left it.
void expectWithinAPart(const std::vector<Part>& parts, double period)
{
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(parts[i].from, parts[i].to);
        if (i > 0) {
            EXPECT_GE(parts[i].from, parts[i - 1].to);
        }
        EXPECT_GE(parts[i].offset, 0);
        EXPECT_LT(parts[i].offset, period);
        EXPECT_LE(timeOf(parts[i].cost.units, parts[i].cost.cells), picture::kPart);
    }
}

TEST(WmfPrice, ADashedLineIsCutToTheDeviceAndIntoParts)
{
    // Lines 54,000 units long through a frame of 200, a pen of a pixel and
    // a half or a few: each drawn only where it crosses the device, some
    // 200 units in its middle.
    for (const auto& [style, side, period] : {std::tuple{1, 300, 6.0}, std::tuple{2, 1000, 3.0}}) {
        SCOPED_TRACE(side);
        const Priced p = priceOfFirst(line(style, 40), Op::Polyline, side);
        const std::vector<Part>& parts = p.price.parts;
        ASSERT_EQ(parts.size(), 39u) << "a part a line";
        expectWithinAPart(parts, period);
        for (const Part& part : parts) {
            EXPECT_EQ(part.to, part.from + 1);
            EXPECT_GT(part.head, 0.49);
            EXPECT_LT(part.tail, 0.51);
        }
        EXPECT_EQ(p.price.first.units, 0) << "a bare line pays nothing before its parts";
    }
    // Lines of tens of dashes, all on the device: many to a part, each part
    // beginning where the one before ended.
    Wmf w(QRect(0, 0, 200, 200));
    w.pen(4, 1, 0xFF000000).select(0).polyline(picture::testing::zigzag(3000, 5));
    const std::vector<Part> parts = priceOfFirst(w.bytes(), Op::Polyline, 400).price.parts;
    ASSERT_GT(parts.size(), 3u);
    expectWithinAPart(parts, 12);
    EXPECT_EQ(parts.front().from, 0u);
    EXPECT_EQ(parts.back().to, 2999u);
    for (size_t i = 1; i < parts.size(); ++i) {
        EXPECT_EQ(parts[i].from, parts[i - 1].to);
        EXPECT_EQ(parts[i].head, 0);
        EXPECT_EQ(parts[i - 1].tail, 1);
    }
}

TEST(WmfPrice, ALongLineIsCutIntoPartsAShortOneIsDrawnWhole)
{
    struct Case {
        const char* what;
        int points;
        bool closed;
        size_t parts;   // 0: drawn whole, in one call
    } cases[] = {
        {"a short polyline", 300, false, 0},
        {"a polyline of three parts' points", 3000, false, 3},
        {"a polygon of three parts' points", 3000, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wmf w(QRect(0, 0, 200, 200));
        w.solid(0xFF00FF00).select(0);
        if (c.closed)
            w.polygon(picture::testing::zigzag(c.points));
        else
            w.polyline(picture::testing::zigzag(c.points));
        const Priced p = priceOfFirst(w.bytes(), c.closed ? Op::Polygon : Op::Polyline);
        EXPECT_EQ(p.price.parts.size(), c.parts);
        EXPECT_FALSE(p.price.free);
        for (const Part& part : p.price.parts)
            EXPECT_LE(part.to - part.from, kPointsPerPart);
        if (!p.price.parts.empty()) {
            // A polygon's closing line is its last part's last.
            EXPECT_EQ(p.price.parts.back().to, std::uint32_t(c.closed ? c.points : c.points - 1));
            EXPECT_EQ(p.price.first.units > 0, c.closed) << "the fill paid for before the outline";
        }
    }
}

// A solid pen wide on the device is an outline of its own, and a line of
// many of its lines is cut in parts each about a part of a frame: in the
// middle of a line, so that every join is drawn whole by one part, the
// two parts meeting there or going a little into each other; where the
// ends would show, only at a line long enough to hold them.
TEST(WmfPrice, AWidePensLineIsCutInTheMiddleOfItsLines)
{
    // Long lines across the frame, each followed by one of a single unit.
    std::vector<QPoint> longAndShort;
    for (int i = 0; i < 600; ++i)
        longAndShort.emplace_back(i % 4 < 2 ? 10 : 190, (i * 7) % 200 + (i % 2));
    struct Case {
        const char* what;
        int style;   // the file's pen style: its ends and joins
        std::vector<QPoint> points;
        bool closed;
        bool cutAnywhere;   // ends that hide in any line
    } cases[] = {
        {"round ends and joins, a star", 0, picture::testing::star(1000), false, true},
        {"round, a closed star", 0, picture::testing::star(1000), true, true},
        {"flat ends, mitred joins", 0x2200, picture::testing::star(1000), false, false},
        {"square ends, bevelled joins, closed", 0x1100, picture::testing::star(1000), true, false},
        {"flat ends among short lines", 0x2200, longAndShort, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wmf w(QRect(0, 0, 200, 200));
        w.pen(c.style, 10, 0xFF000000).select(0).brush(1, 0).select(1);
        if (c.closed)
            w.polygon(c.points);
        else
            w.polyline(c.points);
        const Priced p = priceOfFirst(w.bytes(), c.closed ? Op::Polygon : Op::Polyline, 800);
        const std::vector<Part>& parts = p.price.parts;
        ASSERT_GT(parts.size(), 3u);
        const auto lines = std::uint32_t(c.closed ? c.points.size() : c.points.size() - 1);
        auto at = [&](std::uint32_t i) { return c.points[i % c.points.size()]; };
        for (size_t i = 1; i < parts.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(parts[i].from + 1, parts[i - 1].to) << "begins on the line the one before ends on";
            EXPECT_NEAR(parts[i].head, 0.5, 0.1);
            EXPECT_LE(parts[i].head, parts[i - 1].tail) << "no gap between them";
            const QPoint line = at(parts[i].from + 1) - at(parts[i].from);
            // The pen is 40 pixels wide on the device, a unit four pixels.
            if (!c.cutAnywhere) {
                EXPECT_GE(4 * std::hypot(line.x(), line.y()), 2 * 40 + 2) << "a line that holds both ends";
            }
        }
        if (c.closed) {
            // Closed in the middle of its first line, where it began.
            EXPECT_EQ(parts.front().from, 0u);
            EXPECT_NEAR(parts.front().head, 0.5, 0.1);
            EXPECT_EQ(parts.back().to, lines + 1);
            EXPECT_NEAR(parts.back().tail, 0.5, 0.1);
        } else {
            EXPECT_EQ(parts.back().to, lines);
        }
        for (const Part& part : parts)
            EXPECT_LE(timeOf(part.cost.units, part.cost.cells), 4 * picture::kPart);
    }
}

// A PolyPolygon of a broken or wide pen too dear for one part: its fill
// first, whole, then its figures in their order, a costly one in parts as a
// polygon of its own, a cheap one whole. A thin solid pen draws it whole.
TEST(WmfPrice, APolyPolygonsFiguresAreDrawnInPartsFigureByFigure)
{
    const std::vector<std::vector<QPoint>> figures = picture::testing::dashedFigures();
    struct Case {
        const char* what;
        int style, width;
        bool filled;
        bool inParts;
    } cases[] = {
        {"dashed", 1, 1, false, true},
        {"dotted, filled", 2, 1, true, true},
        {"a solid pen of a pixel", 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Wmf w(QRect(0, 0, 200, 200));
        w.pen(c.style, c.width, 0xFF000000).select(0);
        if (c.filled)
            w.solid(0xFF00FF00).select(1);
        else
            w.brush(1, 0).select(1);
        w.polyPolygon(figures);
        const Priced p = priceOfFirst(w.bytes(), Op::PolyPolygon, 300, false);
        const std::vector<Part>& parts = p.price.parts;
        if (!c.inParts) {
            EXPECT_TRUE(parts.empty());
            continue;
        }
        ASSERT_GT(parts.size(), figures.size());
        EXPECT_EQ(p.price.first.units > 0, c.filled) << "the fill paid for before the outlines";
        EXPECT_EQ(parts.front().piece, 0);
        for (size_t i = 1; i < parts.size(); ++i)
            EXPECT_LE(parts[i - 1].piece, parts[i].piece);
        for (const Part& part : parts) {
            const std::vector<QPoint>& figure = figures[size_t(part.piece)];
            EXPECT_LE(part.to, figure.size());
            EXPECT_LE(timeOf(part.cost.units, part.cost.cells), picture::kPart);
        }
        EXPECT_EQ(parts.back().piece, 2);
        EXPECT_TRUE(parts.back().whole) << "the small square in one call";
        EXPECT_FALSE(parts.front().whole);
    }
}

TEST(WmfPrice, TurnedTextInAnUnevenlyStretchedWindowIsPricedAsOutlines)
{
    // The same run, turned, in a window stretched twice as high as wide
    // and in one that is not: letters of 51 and 26 pixels, both small
    // enough for the cache.
    auto text = [](int windowHeight, int glyphs) {
        Wmf w(QRect(0, 0, 200, 200));
        w.windowExt(200, windowHeight).font(-8, "Liberation Serif", 400, 450).select(0);
        w.extTextOut(20, 20, QByteArray(glyphs, 'W'));
        return priceOfFirst(w.bytes(), Op::Text, 640).price;
    };
    const Price even = text(200, 100), uneven = text(100, 100);
    ASSERT_EQ(even.parts.size(), 1u);
    ASSERT_EQ(uneven.parts.size(), 1u);
    // A glyph from the cache costs a few dozen units; one filled from its
    // outline a few hundred.
    EXPECT_LT(even.parts[0].cost.units, 100 * 100);
    EXPECT_GT(uneven.parts[0].cost.units, 200 * 100);

    // A long run is drawn piece by piece, each piece where the one before
    // it ended along the run.
    const Price run = text(100, 1000);
    ASSERT_EQ(run.parts.size(), 4u);
    for (size_t i = 1; i < run.parts.size(); ++i) {
        EXPECT_EQ(run.parts[i].from, run.parts[i - 1].to);
        EXPECT_GT(run.parts[i].offset, run.parts[i - 1].offset);
    }
    EXPECT_EQ(run.parts.back().to, 1000u);
}

TEST(WmfPrice, RecordsThatOnlyChangeTheStateAreFree)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.rop2(11).moveTo(0, 0).lineTo(100, 100);
    Priced p = priceOfFirst(w.bytes(), Op::MoveTo);
    EXPECT_TRUE(p.price.free);
    // In the mix mode that draws nothing, a line costs nothing either.
    p.state.rop2 = 11;
    for (const Record& r : p.doc->records)
        if (r.op == Op::LineTo) {
            const Canvas canvas{QTransform(), QRectF(0, 0, 300, 300), {}, 1.5, 1.5, true, true};
            EXPECT_TRUE(priceOf(*p.doc, r, p.state, canvas).free);
            p.state.rop2 = 13;
            EXPECT_FALSE(priceOf(*p.doc, r, p.state, canvas).free);
        }
}

} // namespace wmf_price
