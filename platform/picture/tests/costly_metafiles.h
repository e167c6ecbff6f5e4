#pragma once

// Metafiles of under 64 KB whose drawing asks the painter for far more than
// their records, points and rectangles say, once edges are smoothed as a
// picture box draws them: each a trick a hostile file may play, made here
// record by record. The tests bound the work they cost; the benchmark times
// them.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_player.h"
#include "wmf_builder.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <vector>

namespace picture::testing {

// Whether anything but white was drawn.
inline bool inked(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return true;
    return false;
}

// A white page of `side` pixels square.
inline QImage whitePage(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A metafile played onto a white page of `side` pixels, the edges smoothed
// or not, asking `watch` when given.
inline QImage playedOnAPage(const wmf::Document& doc, int side, bool smoothed = false, const Watch& watch = {},
                            wmf::PlayReport* report = nullptr)
{
    QImage image = whitePage(side);
    QPainter painter(&image);
    painter.setRenderHints(kShownHints, smoothed);
    const wmf::PlayReport r = wmf::play(doc, painter, image.rect(), wmf::kWorkBudget, wmf::kSmoothingBudget, watch);
    if (report)
        *report = r;
    return image;
}

// Two drawings of the same thing side by side.
struct Compared {
    int inked = 0;     // pixels either drawing inked
    int differ = 0;    // pixels that differ
};

inline Compared compare(const QImage& a, const QImage& b)
{
    Compared c;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const bool inkA = a.pixel(x, y) != qRgb(255, 255, 255), inkB = b.pixel(x, y) != qRgb(255, 255, 255);
            c.inked += inkA || inkB;
            c.differ += a.pixel(x, y) != b.pixel(x, y);
        }
    return c;
}

struct CostlyMetafile {
    const char* name;
    QByteArray bytes;
};

// A zigzag from the top of a 200-unit frame to its bottom and back,
// `points` long, across the frame `sweeps` times.
inline std::vector<QPoint> zigzag(int points, int sweeps = 1)
{
    std::vector<QPoint> line;
    line.reserve(size_t(points));
    for (int i = 0; i < points; ++i) {
        const int across = (i * 200 * sweeps / points) % 200;
        line.emplace_back(across, i % 2 ? 200 : 0);
    }
    return line;
}

// One PolyPolygon of `points` points in polygons of two thousand, each a
// zigzag across the whole picture, every edge running its height.
inline QByteArray edgesSpanningTheHeight(int points)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.windowExt(14000, 200);
    std::vector<std::vector<QPoint>> polygons;
    for (int done = 0; done < points; done += 2000) {
        std::vector<QPoint> polygon;
        for (int i = 0; i < std::min(2000, points - done); ++i)
            polygon.emplace_back(7 * i, i % 2 ? 200 : 0);
        polygons.push_back(polygon);
    }
    w.polyPolygon(polygons);
    return w.bytes();
}

// `lines` LineTo records across the frame with a pen `width` units wide.
inline QByteArray linesOfAWidePen(int lines, int width)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.pen(0, width, 0xFF000000).select(0).moveTo(0, 0);
    for (const QPoint& p : zigzag(lines, 7))
        w.lineTo(p.x(), p.y());
    return w.bytes();
}

// One Polyline of `points` points running the height, with a pen `width`
// units wide.
inline QByteArray polylineOfAWidePen(int points, int width)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.pen(0, width, 0xFF000000).select(0).polyline(zigzag(points, 3));
    return w.bytes();
}

// One Polyline of `points` points, a star of as many spikes: each line
// from near the middle of the 200-unit frame out to its rim, at an angle
// a little past the last one's, with a solid pen `width` units wide. Every
// line crosses the middle, where the pen's outlines pile up.
inline std::vector<QPoint> star(int points)
{
    std::vector<QPoint> line;
    line.reserve(size_t(points));
    for (int i = 0; i < points; ++i) {
        const double angle = i * 2.39996, radius = i % 2 ? 95 : 8;
        line.emplace_back(100 + int(std::lround(radius * std::cos(angle))),
                          100 + int(std::lround(radius * std::sin(angle))));
    }
    return line;
}

inline QByteArray starPolyline(int points, int width, int style = 0)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.pen(style, width, 0xFF000000).select(0).polyline(star(points));
    return w.bytes();
}

// A checkerboard region of `side` x `side` squares selected as the clip
// `uses` times, the frame filled under it each time.
inline QByteArray checkerboardClip(int side, int uses)
{
    std::vector<Band> bands;
    const int square = 200 / side;
    for (int row = 0; row < side; ++row) {
        Band band{row * square, (row + 1) * square, {}};
        for (int column = row % 2; column < side; column += 2)
            band.spans.emplace_back(column * square, (column + 1) * square);
        bands.push_back(band);
    }
    Wmf w(QRect(0, 0, 200, 200));
    w.nullPen().select(0).solid(0xFFFF0000).select(1).raw(0x06FF, regionRecord(bands));
    for (int i = 0; i < uses; ++i)
        w.record(0x012C, {2}).rectangle(0, 0, 200, 200);
    return w.bytes();
}

// `runs` lines of `letters` letters each in a font of 600 units, which the
// player fills as outlines rather than glyphs at a picture box's size.
inline QByteArray textOfHugeLetters(int runs, int letters)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.font(-600, "Liberation Serif").select(0);
    for (int i = 0; i < runs; ++i)
        w.textOut(-100 * (i % 7), -200, QByteArray(letters, 'W'));
    return w.bytes();
}

// One ExtTextOut record of `glyphs` letters in a font `height` units high,
// every advance zero: all of them drawn at one spot of a 1000-unit frame.
// At 32,767 letters the file is 96 KB.
inline QByteArray glyphsAtOneSpot(int glyphs, int height = 600)
{
    Wmf w(QRect(0, 0, 1000, 1000));
    w.font(-height, "Liberation Serif").select(0);
    w.extTextOut(100, 100, QByteArray(glyphs, 'W'), 0, {}, std::vector<int>(size_t(glyphs), 0));
    return w.bytes();
}

// One Polyline of `points` points zig-zagging through a 200-unit frame
// from 27,000 units left of it to 27,000 right, drawn with a dashed pen one unit wide
// (`style` 1 dashes, 2 dots, 4 dashes and two dots): in a box a little
// larger than the frame the pen is a pixel or two wide, and every line
// tens of thousands of dashes long. Some 4 bytes a point.
inline QByteArray dashedZigzag(int points, int style = 1)
{
    Wmf w(QRect(0, 0, 200, 200));
    std::vector<QPoint> line;
    line.reserve(size_t(points));
    for (int i = 0; i < points; ++i) {
        line.emplace_back(i % 2 ? 27100 : -26900, (i * 53) % 200);
    }
    w.pen(style, 1, 0xFF000000).select(0).polyline(line);
    return w.bytes();
}

// The same kind of lines through a frame `frame` units wide, as `records`
// records of one kind: Polyline, Polygon, a PolyPolygon of `points`-point
// polygons, or Arc and Ellipse over a box 54,000 units wide. A pen of
// `width` 0 is a line of a pixel, whose dashes Qt draws on the device only.
enum class DashedKind { Polyline, Polygon, PolyPolygon, Arc, Ellipse };
inline QByteArray dashedShapes(DashedKind kind, int records, int points, int style = 1, int width = 1,
                               int frame = 200)
{
    Wmf w(QRect(0, 0, frame, frame));
    w.pen(style, width, 0xFF000000).select(0).brush(1, 0).select(1);
    std::vector<QPoint> line;
    for (int i = 0; i < points; ++i)
        line.emplace_back(i % 2 ? 27000 + frame : -27000, (i * 53) % frame);
    for (int r = 0; r < records; ++r) {
        switch (kind) {
        case DashedKind::Polyline: w.polyline(line); break;
        case DashedKind::Polygon: w.polygon(line); break;
        case DashedKind::PolyPolygon: w.polyPolygon({line, line, line, line}); break;
        case DashedKind::Arc:
            w.arcLike(0x0817, QRect(-27000, -27000, 54000, 54000), QPoint(0, -27000), QPoint(-27000, 0));
            break;
        case DashedKind::Ellipse: w.ellipse(-27000, -27000, 27000, 27000); break;
        }
    }
    return w.bytes();
}

// One PolyPolygon of `figures` zigzags of `points` points each, all within
// the 200-unit frame, outlined with a pen of `style` one unit wide.
inline QByteArray brokenPolyPolygon(int figures, int points, int style = 1)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.pen(style, 1, 0xFF000000).select(0).brush(1, 0).select(1);
    std::vector<std::vector<QPoint>> polygons;
    for (int f = 0; f < figures; ++f) {
        std::vector<QPoint> polygon = zigzag(points, 3 + f);
        for (QPoint& p : polygon)
            p.rx() = (p.x() + 17 * f) % 200;
        polygons.push_back(polygon);
    }
    w.polyPolygon(polygons);
    return w.bytes();
}

// Two figures of lines across the 200-unit frame from 700 units left of it
// to 700 right, and a small square.
inline std::vector<std::vector<QPoint>> dashedFigures()
{
    std::vector<std::vector<QPoint>> figures;
    for (int k = 0; k < 2; ++k)
        figures.push_back({{-700, 20 + 9 * k}, {900, 73 + 9 * k}, {-700, 126 + 9 * k}, {900, 179 - 9 * k},
                           {-700, 32 + 9 * k}});
    figures.push_back({{20, 20}, {60, 20}, {60, 60}, {20, 60}});
    return figures;
}

// One ExtTextOut of `glyphs` letters without advances, in a font `height`
// units high turned by `escapement` tenths of a degree, in a window
// stretched twice as high as wide: the letters turned and stretched
// unevenly at once.
inline QByteArray turnedTextInAStretchedWindow(int glyphs, int height = 20, int escapement = 450)
{
    Wmf w(QRect(0, 0, 200, 200));
    w.windowExt(200, 100).font(-height, "Liberation Serif", 400, escapement).select(0);
    w.extTextOut(20, 20, QByteArray(glyphs, 'W'));
    return w.bytes();
}

// The five at the sizes that cost a picture box tens of seconds.
inline std::vector<CostlyMetafile> costlyMetafiles()
{
    return {
        {"EdgesSpanningTheHeight", edgesSpanningTheHeight(16000)},
        {"LinesOfAWidePen", linesOfAWidePen(6500, 32000)},
        {"PolylineOfAWidePen", polylineOfAWidePen(16000, 60)},
        {"CheckerboardClip", checkerboardClip(100, 2000)},
        {"TextOfHugeLetters", textOfHugeLetters(2000, 20)},
    };
}

} // namespace picture::testing
