#pragma once

#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_state.h"

#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <QtGlobal>
#include <chrono>
#include <cstdint>
#include <vector>

namespace picture::wmf {

// What one step of a drawing costs: units of the painter's work, each
// about one edge traced or a hundred pixels filled, and cells of the
// smoothing rasteriser's walk (see smoothing_price.h), which a drawing with
// hard edges does not pay.
struct Cost {
    qint64 units = 0;
    double cells = 0;
};

// What the step should take on a desktop of today.
std::chrono::nanoseconds timeOf(qint64 units, double cells);

// One call of the painter of a record drawn in parts: points [from, to] of
// its line, the first line cut to begin `head` of its way along and the
// last to end `tail` of its way, with the dash pattern begun `offset` pen
// widths in; or piece `piece` of `pieces` equal pieces of its curve; or
// glyphs [from, to) of its text, the first `offset` along the run. A
// PolyPolygon's part is of the outline of its figure `piece`, or that
// outline `whole`.
struct Part {
    Cost cost;
    std::uint32_t from = 0, to = 0;
    double offset = 0;
    double head = 0, tail = 1;
    int piece = 0, pieces = 1;
    bool whole = false;
};

// What a record costs before it is drawn, and how it is cut into calls of
// the painter. `first` is paid before anything of it is drawn: the whole
// record where `parts` is empty, else what comes before its parts (a
// shape's fill, a text's background), nothing for a bare line.
struct Price {
    Cost first;
    std::vector<Part> parts;
    bool free = true;   // nothing to pay: not even a question to the watch
};

// The most points, or glyphs, one part of a record holds.
inline constexpr std::uint32_t kPointsPerPart = 1024;
inline constexpr std::uint32_t kGlyphsPerPart = 256;

// The price of a record drawn in `state` on `canvas`, as the player pays
// it. Region fills, which the player works out as it draws them, and text
// filled as outlines, are priced by the two after it.
Price priceOf(const Document& doc, const Record& record, const State& state, const Canvas& canvas);
// A region filled as pixel rectangles, or as an outline where the mapping
// turns it.
Cost regionFillCost(const QRegion& region, const QTransform& toDevice, const Canvas& canvas);
// Glyph outlines filled as one, given on the device by `onDevice`.
Cost outlineFillCost(const QPainterPath& outlines, const QTransform& onDevice, const Canvas& canvas);

// The figures of a PolyPolygon's outline, each as the file gave its
// points, without the point that closes it.
std::vector<QPolygon> figuresOf(const QPainterPath& outline);

// Whether a region is filled as an outline under the mapping rather than as
// pixel rectangles.
bool turns(const QTransform& t);

} // namespace picture::wmf
