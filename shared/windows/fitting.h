#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <QStringList>

// The rule that every text-fitting procedure of the family shares: grow a
// font one whole point at a time from a start size while the text stays
// within limits, and take the first size at which it no longer does (or the
// size before it). Measuring goes through a replaceable source, so the rule
// can be checked against a fake font and the real one can be searched fast.
namespace windows {

// A text's extent in twips.
struct TextSize {
    double width = 0;
    double height = 0;
};

class FontMeasurer {
public:
    virtual ~FontMeasurer() = default;
    // The extent of `text` set in `font` at `points` whole points, in twips.
    // Lines are separated by "\n": the width of the widest, the height of all.
    virtual TextSize measure(const QFont& font, int points, const QString& text) = 0;
    // True when a larger size never measures smaller, which lets the fitter
    // search the sizes instead of stepping through them with the same result.
    virtual bool monotonic() const { return false; }
};

// Measures with the fonts Qt really draws with, at the screen's resolution.
// The lines of a text as the family's messages break them: CR LF, a lone CR
// (character 13, as the games' message texts carry it) and LF each end one.
QStringList textLines(const QString& text);

FontMeasurer& qtMeasurer();
// The source the fitting procedures use; tests put a fake in its place.
FontMeasurer& measurer();
void setMeasurer(FontMeasurer* measurer);  // nullptr: back to Qt's

// What a size fitted in `font` on the real fonts depends on besides the
// text and the box: a fingerprint of the files the font configuration has
// for its family and for each of its stand-ins (their paths, sizes and
// times of change), of the Qt version and of the screen's resolution. Read
// without making a font engine. Empty when no file is found to tell the
// font by. The fitted sizes kept between runs carry it.
QByteArray fontFingerprint(const QFont& font);

// The largest size the fitter tries; texts never grow beyond it.
inline constexpr int kLargestPoints = 2048;

struct FitRule {
    int startPoints = 6;
    // Take one point off the first size that no longer fits, ending on the
    // largest size that did (one below the start when none did).
    bool stepBack = false;
};

// The size the stepping rule ends on: from the start size, grow while the
// text is at most `maxWidth` wide and at most `maxHeight` high.
int fitPoints(FontMeasurer& m, const QFont& font, const QString& text, double maxWidth,
              double maxHeight, FitRule rule);
// The same rule taken literally, one size after the other: the reference
// that the fast search must equal.
int fitPointsStepwise(FontMeasurer& m, const QFont& font, const QString& text, double maxWidth,
                      double maxHeight, FitRule rule);

// How far the ink of `text` set in `font` reaches out of its advance, in
// whole pixels on each side: a serif or italic "f" hooks past both ends,
// and a label only as wide as the advance clips it there. Letters set one
// label each keep their places by the advance and take these on either
// side.
struct InkOverhang {
    int left = 0;
    int right = 0;
};
InkOverhang inkOverhang(const QFont& font, const QString& text);

} // namespace windows
