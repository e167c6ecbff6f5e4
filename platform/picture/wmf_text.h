#pragma once

#include "platform/picture/wmf_state.h"

#include <QFont>
#include <QPointF>
#include <QTransform>

namespace picture::wmf {

// Where and how a text run goes on the device, worked out once for both
// its price and its drawing.
struct TextLayout {
    bool drawable = false;      // false under a mapping that flattens it
    QFont font;
    double ascent = 0, descent = 0;
    double width = 0;           // of the whole run, in the run's own units
    double stretch = 1;         // of the glyphs' width against their height
    double x0 = 0, baseline = 0;
    QPointF at;                 // where it starts, logical
    QTransform local;           // the run's own units to the caller's
    QTransform onDevice;        // the run's own units to the device
    // The font engine renders glyphs under ordinary transforms only: a
    // glyph stretched a thousand times over, or a whole screen high, can
    // crash it. Such text is filled as outlines instead.
    bool ordinary = false;
    // Drawn from the font engine's cache of small glyphs; else each glyph
    // is filled from its outline every time it is drawn.
    bool cached = false;
};

QFont fontFor(const FontSpec& desc, double deviceHeight);
TextLayout layoutOf(const Document& doc, const TextRun& run, const State& state, const Canvas& canvas);

} // namespace picture::wmf
