// One record whose cost grows with what it holds must not run past the
// watch's bound: it is priced before it is drawn and left undrawn when it
// would end past the bound, or drawn in parts with a question between two
// of them. Timed on a clock of the test's, which moves on by what the
// player said each step it was let through should take: the same answers
// on any machine.
#include "platform/picture/watch.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "costly_metafiles.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <chrono>

namespace wmf_record_bound {

using namespace std::chrono_literals;
using picture::Pace;
using picture::testing::Band;
using picture::testing::Wmf;

// A clock that moves only by the prices of the steps it lets through, and
// a bound on it.
struct PricedClock {
    std::chrono::nanoseconds bound;
    std::chrono::nanoseconds now{0};
    int questions = 0;
    int priced = 0;        // questions that came with a price
    bool refused = false;  // a step was priced past the bound
    picture::Watch watch()
    {
        return [this](std::chrono::nanoseconds next) {
            ++questions;
            priced += next > 0ns;
            if (now + next >= bound) {
                refused = true;
                return Pace::Stop;
            }
            now += next;
            return Pace::On;
        };
    }
};

// A checkerboard region of 50 x 50 squares painted once.
QByteArray paintedCheckerboard()
{
    std::vector<Band> bands;
    for (int row = 0; row < 50; ++row) {
        Band band{row * 4, row * 4 + 4, {}};
        for (int column = row % 2; column < 50; column += 2)
            band.spans.emplace_back(column * 4, column * 4 + 4);
        bands.push_back(band);
    }
    Wmf w(QRect(0, 0, 200, 200));
    w.solid(0xFFFF0000).select(0).raw(0x06FF, picture::testing::regionRecord(bands)).record(0x012B, {1});
    return w.bytes();
}

// One StretchDIB of a 200 x 200 bitmap enlarged over the whole frame.
QByteArray stretchedBitmap()
{
    QImage bitmap(200, 200, QImage::Format_RGB32);
    bitmap.fill(Qt::blue);
    Wmf w(QRect(0, 0, 200, 200));
    w.raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 200, 200, 0, 0, 200, 200, 0, 0}) + Wmf::dib(bitmap));
    return w.bytes();
}

TEST(WmfRecordBound, ACostlyRecordIsPricedOrDrawnInPartsWithinTheBound)
{
    const std::vector<QPoint> zigzag = picture::testing::zigzag(2000);
    struct Case {
        const char* what;
        QByteArray file;
        std::chrono::nanoseconds bound;
        QSize device;
        double turn;       // the caller's painter turned by, in degrees
        int prices;        // questions that came with a price: one, or one a part
        bool drawn;        // some of it drawn before the stop
    };
    const Case cases[] = {
        // 4000 glyphs of a 240-pixel letter, each filled from its outline.
        {"glyphs at one spot", picture::testing::glyphsAtOneSpot(4000), 100ms, {400, 400}, 0, 3, true},
        // Letters too large for the glyph engine, their outlines filled as
        // one: hundreds of letters at one spot, each row crossed thousands of
        // times.
        {"letters filled as outlines", [] {
             Wmf w(QRect(0, 0, 200, 200));
             w.font(-400, "Liberation Serif").select(0);
             w.extTextOut(0, 0, QByteArray(301, 'W'), 0, {}, std::vector<int>(301, 0));
             return w.bytes();
         }(), 100ms, {400, 400}, 0, 1, false},
        {"a polygon of crowded edges", [&] {
             Wmf w(QRect(0, 0, 200, 200));
             w.nullPen().select(0).solid(0xFF0000FF).select(1).polygon(zigzag);
             return w.bytes();
         }(), 100ms, {400, 400}, 0, 1, false},
        {"a polypolygon of edges spanning the height", picture::testing::edgesSpanningTheHeight(2000), 100ms,
         {400, 400}, 0, 1, false},
        // Lines of a pen 120 pixels wide up and down the device, each
        // crossing the last: drawn in parts of a few lines.
        {"a polyline of a wide pen", picture::testing::polylineOfAWidePen(2000, 60), 100ms, {400, 400}, 0, 3, true},
        {"a star of a wide pen", picture::testing::starPolyline(1000, 10), 20ms, {1200, 1200}, 0, 3, true},
        {"a region painted under a turned painter", paintedCheckerboard(), 20ms, {400, 400}, 30, 1, false},
        {"a bitmap stretched with smoothing", stretchedBitmap(), 2ms, {1200, 1200}, 0, 1, false},
        // A pen of a pixel and a half, every dash an outline of its own.
        {"a dashed pen on a long polyline", [&] {
             Wmf w(QRect(0, 0, 200, 200));
             w.pen(1, 1, 0xFF000000).select(0).polyline(picture::testing::zigzag(3000, 5));
             return w.bytes();
         }(), 20ms, {300, 300}, 0, 3, true},
        {"dashed figures of a polypolygon", picture::testing::brokenPolyPolygon(4, 500), 20ms, {300, 300}, 0, 3,
         true},
        {"a dash-dot-dot pen round a polygon", [&] {
             Wmf w(QRect(0, 0, 200, 200));
             w.pen(4, 1, 0xFF000000).select(0).brush(1, 0).select(1).polygon(picture::testing::zigzag(3000, 5));
             return w.bytes();
         }(), 20ms, {300, 300}, 0, 3, true},
        // Each letter filled from its outline, priced as such, not as a
        // glyph from the cache.
        {"a long run of text turned in an unevenly stretched window",
         picture::testing::turnedTextInAStretchedWindow(2560), 20ms, {640, 640}, 0, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const picture::wmf::ParseResult parsed = picture::wmf::parse(c.file);
        ASSERT_TRUE(parsed.document) << parsed.error.toStdString();
        QImage image(c.device, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(picture::kShownHints);
        painter.translate(c.device.width() / 2.0, c.device.height() / 2.0);
        painter.rotate(c.turn);
        painter.translate(-c.device.width() / 2.0, -c.device.height() / 2.0);
        PricedClock clock{c.bound};
        const picture::wmf::PlayReport report =
            picture::wmf::play(*parsed.document, painter, image.rect(), picture::wmf::kWorkBudget,
                               picture::wmf::kSmoothingBudget, clock.watch());
        painter.end();
        EXPECT_TRUE(report.stopped);
        EXPECT_TRUE(clock.refused) << "the record, or its next part, priced past the bound";
        EXPECT_LT(clock.now, c.bound);
        if (c.prices == 1)
            EXPECT_EQ(clock.priced, 1) << "priced once, before it is drawn";
        else
            EXPECT_GE(clock.priced, c.prices) << "a question between two parts";
        EXPECT_EQ(picture::testing::inked(image), c.drawn);
    }
}

// A record priced within the bound is drawn whole, as without a watch.
TEST(WmfRecordBound, ARecordWithinTheBoundIsDrawnWhole)
{
    const picture::wmf::ParseResult parsed = picture::wmf::parse(picture::testing::glyphsAtOneSpot(40));
    ASSERT_TRUE(parsed.document);
    auto draw = [&](const picture::Watch& watch) {
        QImage image(400, 400, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(picture::kShownHints);
        picture::wmf::play(*parsed.document, painter, image.rect(), picture::wmf::kWorkBudget,
                           picture::wmf::kSmoothingBudget, watch);
        return image;
    };
    PricedClock clock{1s};
    EXPECT_TRUE(draw(clock.watch()) == draw({}));
    EXPECT_FALSE(clock.refused);
    EXPECT_GT(clock.now, 0ns) << "its glyphs priced";
}

} // namespace wmf_record_bound
