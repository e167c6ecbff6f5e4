// A record's price, worked out from the record and the drawing state
// alone, with no painter: what a dashed pen's dashes cost, where a long
// line or text run is cut into parts, and what turned text is priced as.
#include "platform/picture/watch.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_price.h"
#include "costly_metafiles.h"

#include <gtest/gtest.h>
#include <memory>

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
    const qint64 solid = unitsOf(priceOfFirst(line(0), Op::Polyline).price);
    const qint64 dashes = unitsOf(priceOfFirst(line(1), Op::Polyline).price);    // 4 on, 2 off
    const qint64 dots = unitsOf(priceOfFirst(line(2), Op::Polyline).price);      // 1 on, 2 off
    const qint64 dashDotDot = unitsOf(priceOfFirst(line(4), Op::Polyline).price); // three in 12
    // Each line is some 54,000 pen widths long: thousands of dashes.
    EXPECT_GT(dashes, 100 * solid);
    // Length over the pattern's period, times the dashes in a period.
    EXPECT_NEAR(double(dots) / dashes, 2.0, 0.1);
    EXPECT_NEAR(double(dashDotDot) / dashes, 1.5, 0.1);
    // Smoothed or not, the filler takes in every dash.
    EXPECT_GE(unitsOf(priceOfFirst(line(1), Op::Polyline, 300, false).price), dashes);
}

TEST(WmfPrice, ADashedLineIsCutIntoPartsThatGoOnWithTheirPattern)
{
    constexpr int kPoints = 40;
    const Priced p = priceOfFirst(line(1, kPoints), Op::Polyline);
    const std::vector<Part>& parts = p.price.parts;
    ASSERT_GT(parts.size(), 3u);
    EXPECT_EQ(parts.front().from, 0u);
    EXPECT_EQ(parts.back().to, std::uint32_t(kPoints - 1));
    EXPECT_EQ(parts.front().offset, 0);
    for (size_t i = 0; i < parts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(parts[i].from, parts[i].to);
        if (i > 0) {
            EXPECT_EQ(parts[i].from, parts[i - 1].to) << "each part begins where the one before ended";
        }
        EXPECT_GE(parts[i].offset, 0);
        EXPECT_LT(parts[i].offset, 6) << "within the pattern of 4 on and 2 off";
        // One line of thousands of dashes is a part of its own, whatever it
        // costs; two are cut apart where they would pass a part.
        if (parts[i].to - parts[i].from > 1) {
            EXPECT_LE(timeOf(parts[i].cost.units, parts[i].cost.cells), picture::kPart);
        }
    }
    EXPECT_EQ(p.price.first.units, 0) << "a bare line pays nothing before its parts";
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

TEST(WmfPrice, TurnedTextInAnUnevenlyStretchedWindowIsPricedAsOutlines)
{
    // The same run, turned, in a window stretched twice as high as wide
    // and in one that is not.
    auto text = [](int windowHeight, int glyphs) {
        Wmf w(QRect(0, 0, 200, 200));
        w.windowExt(200, windowHeight).font(-20, "Liberation Serif", 400, 450).select(0);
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
