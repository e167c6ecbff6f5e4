/*
 * Measures a text run and places it on the device. layoutOf takes the scale from mappingOf, sizes
 * the font through fontFor, then reads the metrics of that font. The alignment offsets rest on
 * those metrics, and the choice of how glyphs are drawn rests on the finished transform, so the
 * order of the steps matters.
 */
#include "platform/picture/wmf_text.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace picture::wmf {

namespace {

// Glyphs bigger than this many device pixels are not cached.
constexpr double kCachedGlyphPixels = 64;

} // namespace

QFont fontFor(const FontSpec& desc, double deviceHeight)
{
    QFont font;
    if (!desc.face.isEmpty())
        font.setFamily(desc.face);
    if (desc.weight > 0)
        font.setWeight(QFont::Weight(std::clamp(desc.weight, 100, 900)));
    font.setItalic(desc.italic);
    font.setUnderline(desc.underline);
    font.setStrikeOut(desc.strikeOut);
    double pixels = deviceHeight;
    if (desc.height > 0) {
        // A positive height is the cell, internal leading included.
        QFont probe = font;
        // Measuring at 100 pixels gives the cell's share of the font size: if ascent and descent
        // there add up to 115, a cell of 23 needs a font of 20 pixels.
        probe.setPixelSize(100);
        const QFontMetricsF m(probe);
        if (m.height() > 0)
            pixels = deviceHeight * 100.0 / (m.ascent() + m.descent());
    }
    font.setPixelSize(std::clamp(int(std::lround(pixels)), 1, 2000));
    return font;
}

TextLayout layoutOf(const Document& doc, const TextRun& run, const State& s, const Canvas& canvas)
{
    TextLayout t;
    const FontSpec stock{};
    const FontSpec& desc = s.font >= 0 ? doc.fonts[s.font] : stock;
    const QTransform mapping = mappingOf(s, canvas);
    const double ax = std::abs(mapping.m11()), ay = std::abs(mapping.m22());
    // Leaves early with drawable false, before the division by ay below.
    if (ax == 0 || ay == 0)
        return t;
    t.drawable = true;
    t.at = s.textAlign & 1 ? s.position : QPointF(run.at);
    const double height = desc.height == 0 ? 16.0 : std::abs(desc.height) * ay;
    t.font = fontFor(desc, height);
    const QFontMetricsF metrics(t.font);
    t.ascent = metrics.ascent();
    t.descent = metrics.descent();
    t.stretch = ax / ay;
    // Advances are scaled by ay, not ax, because the stretch in `local` supplies the rest: 10 with
    // ax 3 and ay 2 is 20 here and 30 once stretched.
    if (!run.dx.empty()) {
        for (int d : run.dx)
            t.width += d * ay;
    } else {
        t.width = metrics.horizontalAdvance(run.text);
    }
    const QPointF device = mapping.map(t.at);
    t.local.translate(device.x(), device.y());
    // Escapement counts tenths of a degree anticlockwise, while Qt turns clockwise, hence the
    // minus: 900 becomes -90.
    t.local.rotate(-desc.escapement / 10.0);
    t.local.scale(t.stretch, 1);
    t.onDevice = t.local * canvas.base;

    const int horizontal = s.textAlign & 6;
    const int vertical = s.textAlign & 24;
    // For a width of 80 the run starts at -80, -40 or 0.
    t.x0 = horizontal == 2 ? -t.width : horizontal == 6 ? -t.width / 2 : 0;
    t.baseline = vertical == 8 ? -t.descent : vertical == 24 ? 0 : t.ascent;

    // Lengths of the transformed unit axes, which a rotation leaves unchanged.
    const double xScale = std::hypot(t.onDevice.m11(), t.onDevice.m12());
    const double yScale = std::hypot(t.onDevice.m21(), t.onDevice.m22());
    const double glyphPixels = t.font.pixelSize() * yScale;
    t.ordinary = yScale > 0 && xScale / yScale >= 0.5 && xScale / yScale <= 2.0 && glyphPixels >= 2
                 && glyphPixels <= 600;
    // Turned and stretched unevenly at once, a glyph is no longer a
    // turned copy of the cached one: the engine fills its outline.
    const bool turned = t.onDevice.type() > QTransform::TxScale;
    const bool even = std::abs(xScale - yScale) <= 0.01 * yScale;
    t.cached = t.ordinary && glyphPixels <= kCachedGlyphPixels && (!turned || even);
    return t;
}

} // namespace picture::wmf
