#pragma once

#include "platform/picture/dib.h"

#include <QByteArray>
#include <QBrush>
#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// A Windows metafile read once and checked whole, so that playing it never
// meets a surprise: every record's parameters are in bounds, every object
// index names a slot of the table, every bitmap is decoded. Playing then
// walks the flat list of operations below.
namespace picture::wmf {

// How deep SaveDC may nest: the player saves its drawing state and the
// document its palettes as deep, and no deeper.
inline constexpr std::size_t kMaxSavedStates = 1000;

// A COLORREF as the records hold it: red, green, blue from the low byte up.
QColor colourOf(quint32 ref);

enum class Op : std::uint8_t {
    SetWindowOrg, SetWindowExt, SetViewportOrg, SetViewportExt,
    OffsetWindowOrg, ScaleWindowExt, OffsetViewportOrg, ScaleViewportExt,
    SetMapMode, SaveDC, RestoreDC,
    SelectPen, SelectBrush, SelectFont,
    SetBkMode, SetBkColor, SetTextColor, SetTextAlign, SetPolyFillMode, SetRop2,
    MoveTo, LineTo, Polyline, Polygon, PolyPolygon,
    Rectangle, RoundRect, Ellipse, Arc, Chord, Pie,
    Text, Blit, SetPixel, IntersectClip, ExcludeClip,
    SelectClipRegion, PaintRegion, FillRegion, FrameRegion, InvertRegion, FloodFill,
};
// The region operations take their region in `ref`; SelectClipRegion has
// a[0] 0 when the slot held no region (back to no clipping of its own),
// FillRegion and FrameRegion their brush in `count`, FrameRegion the frame's
// width and height in a[0], a[1]. FloodFill: x, y, then a[2] 1 to fill the
// surface of colour `ref`, 0 to fill up to a border of that colour.

// One operation. `a` holds the record's 16-bit numbers in reading order (x
// before y, left-top-right-bottom for rectangles); `ref` points into the
// pool that the operation's kind uses, or holds a colour; `count` is a point
// count where one is needed. Kept small: a file of tiny records must not
// grow many times its size in memory.
struct Record {
    Op op;
    std::int16_t a[8] = {};
    std::uint32_t ref = 0;
    std::uint32_t count = 0;
};

struct PenSpec {
    QPen pen;          // width in logical units; 0 is one device pixel
    int width = 0;
};

struct BrushSpec {
    QBrush brush;      // a pattern brush carries its image untransformed
    bool isPattern = false;
};

struct FontSpec {
    int height = 0;    // negative: character height; positive: cell height
    int width = 0;
    int escapement = 0; // tenths of a degree, counter-clockwise
    int weight = 0;
    bool italic = false, underline = false, strikeOut = false;
    QString face;
};

struct TextRun {
    QString text;
    QPoint at;
    bool opaque = false;     // fill the rectangle with the background colour
    bool clipped = false;    // clip the text to the rectangle
    QRect rect;              // logical, normalised
    std::vector<int> dx;     // logical advances, one per character, or none
};

struct Blit {
    std::uint32_t rop = 0;
    QRect source;            // in the image's own pixels, top-down
    QRect target;            // logical; width or height may be negative
    int image = -1;          // index into images, or -1: a pattern operation
    // A device bitmap of one bit a pixel: its 0s take the text colour and
    // its 1s the background colour of the moment it is drawn.
    bool monochrome = false;
};

struct Document {
    // The picture's frame in logical units. The extent is negative along
    // an axis that grows the other way (y upwards in the metric modes).
    QPoint frameOrigin;
    QSize frameExtent;
    QSize naturalSize;       // pixels at 96 per inch
    bool placeable = false;
    // False for a plain file in a fixed mapping mode, whose frame is the
    // bounds of what it draws: its window and viewport records are ignored.
    bool followsWindow = true;
    // A flood fill stops at pixels of one exact colour, which a smoothed
    // edge does not have: such a picture is drawn with hard edges.
    bool floodFills = false;

    std::vector<Record> records;
    std::vector<QPoint> points;
    std::vector<QPainterPath> paths;   // PolyPolygon outlines, fill rule set when drawn
    std::vector<PenSpec> pens;
    std::vector<BrushSpec> brushes;
    std::vector<FontSpec> fonts;
    std::vector<TextRun> texts;
    std::vector<Blit> blits;
    std::vector<QImage> images;
    std::vector<QRegion> regions;      // logical units
};

// The largest side, in pixels, a picture may declare. A file claiming more
// is taken for a broken one rather than an honest poster.
inline constexpr int kMaxSide = 10000;
// The largest metafile we read; clip art stays far below it.
inline constexpr qsizetype kMaxBytes = 16 * 1024 * 1024;

struct ParseResult {
    std::shared_ptr<const Document> document;
    QString error;           // Hungarian, for the user; empty on success
};

// Reads a placeable or plain metafile. Never throws, never allocates much
// more than the file's own size, decoded bitmaps aside: all of a file's
// bitmaps together hold at most `pixelBudget` pixels.
ParseResult parse(const QByteArray& bytes, qint64 pixelBudget = dib::kMaxPixels);

// Content checks for loading by content.
bool isPlaceable(const QByteArray& bytes);
bool hasPlainHeader(const QByteArray& bytes);

} // namespace picture::wmf
