// Drawing a metafile of many polygons against drawing the same polygons
// with the painter directly: the player's own cost should stay small. And
// the metafiles whose smoothed drawing once took minutes, as a picture box
// of two sizes draws them: each should stay within a second or two.
#include "platform/picture/deadline.h"
#include "platform/picture/picture.h"
#include "costly_metafiles.h"
#include "wmf_builder.h"

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <random>

namespace {

constexpr int kPolygons = 5000;
constexpr int kSide = 1000;

struct Scene {
    std::vector<QPolygon> polygons;
    std::vector<QColor> colours;   // a new brush every tenth polygon, as clip art changes colour
    QByteArray metafile;
};

const Scene& scene()
{
    static const Scene s = [] {
        Scene s;
        std::mt19937 random(7);
        std::uniform_int_distribution<int> at(0, kSide - 60), size(5, 60), corners(3, 8), shade(0, 255);
        picture::testing::Wmf wmf(QRect(0, 0, kSide, kSide), 96);
        wmf.objects = 2;
        wmf.nullPen().select(0);
        for (int i = 0; i < kPolygons; ++i) {
            if (i % 10 == 0) {
                const QColor c(shade(random), shade(random), shade(random));
                s.colours.push_back(c);
                if (i > 0)
                    wmf.remove(1);
                wmf.solid(c.rgb()).select(1);
            }
            const int x = at(random), y = at(random), n = corners(random);
            QPolygon polygon;
            std::vector<QPoint> points;
            for (int k = 0; k < n; ++k) {
                const QPoint p(x + size(random), y + size(random));
                polygon << p;
                points.push_back(p);
            }
            s.polygons.push_back(polygon);
            wmf.polygon(points);
        }
        s.metafile = wmf.bytes();
        return s;
    }();
    return s;
}

void DirectPainter(benchmark::State& state)
{
    const Scene& s = scene();
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setPen(Qt::NoPen);
        for (size_t i = 0; i < s.polygons.size(); ++i) {
            if (i % 10 == 0)
                painter.setBrush(s.colours[i / 10]);
            painter.drawPolygon(s.polygons[i], Qt::OddEvenFill);
        }
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(DirectPainter)->Unit(benchmark::kMillisecond);

void MetafilePlayer(benchmark::State& state)
{
    const picture::Picture picture = picture::fromBytes(scene().metafile);
    if (picture.isNull()) {
        state.SkipWithError("the metafile did not load");
        return;
    }
    QImage image(kSide, kSide, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        picture.draw(painter, QRectF(0, 0, kSide, kSide));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(MetafilePlayer)->Unit(benchmark::kMillisecond);

// Argument: which of costlyMetafiles(), and the box's width and height.
void CostlyMetafileInABox(benchmark::State& state)
{
    static const std::vector<picture::testing::CostlyMetafile> files = picture::testing::costlyMetafiles();
    const picture::testing::CostlyMetafile& file = files[size_t(state.range(0))];
    state.SetLabel(file.name);
    const picture::Picture picture = picture::fromBytes(file.bytes);
    if (picture.isNull()) {
        state.SkipWithError("the metafile did not load");
        return;
    }
    QImage image(int(state.range(1)), int(state.range(2)), QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(picture::kShownHints);
        picture.draw(painter, QRectF(image.rect()));
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(CostlyMetafileInABox)
    ->ArgsProduct({{0, 1, 2, 3, 4}, {300}, {280}})
    ->ArgsProduct({{0, 1, 2, 3, 4}, {1200}, {1000}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One record whose cost grows with what it holds, drawn as a window draws
// in its own paint: against picture::kPaintBound. Each should end within
// the bound and a frame, and no step between two questions to the watch
// (the drawing's start and end count as questions) should take more than
// a part of a frame: the counters give the longest step, the dearest price
// the player gave one, and how many questions it asked. The peak memory of
// one of them is read with /usr/bin/time -v and --benchmark_filter.
struct OneRecord {
    const char* name;
    QByteArray bytes;
};

const std::vector<OneRecord>& oneRecords()
{
    static const std::vector<OneRecord> files = [] {
        using namespace picture::testing;
        std::vector<OneRecord> f;
        f.push_back({"32767 glyphs at one spot", glyphsAtOneSpot(32767)});
        f.push_back({"4000 glyphs at one spot in a 60-unit font", glyphsAtOneSpot(4000, 60)});
        Wmf outlines(QRect(0, 0, 200, 200));
        outlines.font(-600, "Liberation Serif").select(0);
        outlines.extTextOut(0, 0, QByteArray(32767, 'W'), 0, {}, std::vector<int>(32767, 0));
        f.push_back({"32767 glyphs filled as outlines", outlines.bytes()});
        Wmf polygon(QRect(0, 0, 200, 200));
        polygon.nullPen().select(0).solid(0xFF0000FF).select(1).polygon(zigzag(8000, 7));
        f.push_back({"polygon of 8000 crowded points", polygon.bytes()});
        f.push_back({"polypolygon of 4000 points", edgesSpanningTheHeight(4000)});
        f.push_back({"polyline of a wide pen", polylineOfAWidePen(2000, 60)});
        // Drawn in parts, the watch asked between them.
        f.push_back({"dashed polyline of 7000 points", dashedZigzag(7000, 1)});
        f.push_back({"dash-dot-dot polyline of 32000 points", dashedZigzag(32000, 4)});
        f.push_back({"dotted polyline of 500 points", dashedZigzag(500, 2)});
        f.push_back({"dashed polygon of 7000 points", dashedShapes(DashedKind::Polygon, 1, 7000)});
        f.push_back({"dashed polypolygon of 4 x 2000 points", dashedShapes(DashedKind::PolyPolygon, 1, 2000)});
        f.push_back({"40 dashed arcs", dashedShapes(DashedKind::Arc, 40, 0)});
        f.push_back({"40 dash-dot-dot ellipses", dashedShapes(DashedKind::Ellipse, 40, 0, 4)});
        f.push_back({"dashed polyline of a pixel, 7000 points", dashedShapes(DashedKind::Polyline, 1, 7000, 1, 0)});
        f.push_back({"dotted polyline of a wide pen, 7000 points",
                     dashedShapes(DashedKind::Polyline, 1, 7000, 2, 1, 20)});
        f.push_back({"32767 glyphs turned in a stretched window", turnedTextInAStretchedWindow(32767)});
        f.push_back({"32767 small glyphs turned in a stretched window", turnedTextInAStretchedWindow(32767, 8)});
        // Solid pens tens to hundreds of pixels wide, every line through the
        // middle; and PolyPolygons whose figures' dashes are drawn figure by
        // figure, in parts.
        f.push_back({"star of 1000 points, pen of 10", starPolyline(1000, 10)});
        f.push_back({"star of 1000 points, pen of 40", starPolyline(1000, 40)});
        f.push_back({"star of 4000 points, pen of 10", starPolyline(4000, 10)});
        f.push_back({"star of 4000 points, pen of 40", starPolyline(4000, 40)});
        f.push_back({"star of 300 points, pen of 100", starPolyline(300, 100)});
        f.push_back({"dashed polypolygon of 4 x 500 points within the frame", brokenPolyPolygon(4, 500)});
        f.push_back({"dotted polypolygon of 100 x 20 points within the frame", brokenPolyPolygon(100, 20, 2)});
        return f;
    }();
    return files;
}

// Arguments: which of oneRecords(), the box's side, and smoothed edges.
void OneRecordInAPaint(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const OneRecord& file = oneRecords()[size_t(state.range(0))];
    const picture::Picture picture = picture::fromBytes(file.bytes);
    if (picture.isNull()) {
        state.SkipWithError("the metafile did not load");
        return;
    }
    const int side = int(state.range(1));
    QImage image(side, side, QImage::Format_RGB32);
    Clock::duration longest{};
    std::chrono::nanoseconds dearest{};
    int questions = 0;
    for (auto _ : state) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHints(picture::kShownHints, state.range(2) != 0);
        const picture::Watch bound = picture::within(picture::kPaintBound);
        Clock::time_point last = Clock::now();
        picture.draw(painter, QRectF(image.rect()), [&](std::chrono::nanoseconds next) {
            const Clock::time_point now = Clock::now();
            longest = std::max(longest, now - last);
            last = now;
            ++questions;
            dearest = std::max(dearest, next);
            return bound(next);
        });
        painter.end();
        longest = std::max(longest, Clock::now() - last);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["longest_step_ms"] = std::chrono::duration<double, std::milli>(longest).count();
    state.counters["dearest_price_ms"] = std::chrono::duration<double, std::milli>(dearest).count();
    state.counters["questions"] = questions;
    state.SetLabel(file.name);
}
BENCHMARK(OneRecordInAPaint)
    ->ArgsProduct({benchmark::CreateDenseRange(0, 23, 1), {400, 1200}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
