#include "shared/windows/fitting.h"

#include "platform/form.h"

#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <cmath>
#include <memory>

namespace windows {

namespace {

// What a measurement depends on besides the text.
struct FontKey {
    QString family;
    int points = 0;
    int weight = 0;
    bool italic = false;

    bool operator==(const FontKey&) const = default;
};

size_t qHash(const FontKey& k, size_t seed = 0)
{
    return qHashMulti(seed, k.family, k.points, k.weight, k.italic);
}

// Real fonts grow with their size: the size becomes a whole number of
// pixels and glyph advances grow with it, so the search is safe.
class QtMeasurer : public FontMeasurer {
public:
    // The windows name fonts Linux does not have; measure what is drawn.
    QtMeasurer()
    {
        form::FontPreload::wait();
        form::installFontSubstitutes();
    }

    TextSize measure(const QFont& font, int points, const QString& text) override
    {
        const double twipsPerPixel = form::kTwipsPerInch / form::screenDotsPerInch();
        // Fitting measures the same names at the same few sizes again and
        // again (each opening of a game fits its pictures' names anew), and
        // laying a text out costs far more than looking it up.
        if (entries_ > 16384) {
            fonts_.clear();
            entries_ = 0;
        }
        Sized& sized = sizedFor(font, points);
        auto known = sized.texts.constFind(text);
        if (known == sized.texts.cend()) {
            ++entries_;
            const QStringList lines = textLines(text);
            double widest = 0;
            for (const QString& line : lines)
                widest = std::max(widest, sized.metrics.horizontalAdvance(line));
            known = sized.texts.insert(text, {widest, sized.metrics.height() * lines.size()});
        }
        return {known->width * twipsPerPixel, known->height * twipsPerPixel};
    }

    bool monotonic() const override { return true; }

    bool cheapAt(const QFont& font, int points) const override
    {
        return fonts_.contains(FontKey{font.family(), points, font.weight(), font.italic()});
    }

private:
    // A font at one size: its metrics and the extents of the texts
    // measured in it, in pixels.
    struct Sized {
        explicit Sized(const QFont& font) : metrics(font) {}
        QFontMetricsF metrics;
        QHash<QString, TextSize> texts;
    };

    Sized& sizedFor(const QFont& font, int points)
    {
        FontKey key{font.family(), points, font.weight(), font.italic()};
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            ++entries_;
            QFont sized(font);
            sized.setPointSize(points);
            it = fonts_.insert(std::move(key), std::make_shared<Sized>(sized));
        }
        return **it;
    }

    QHash<FontKey, std::shared_ptr<Sized>> fonts_;
    int entries_ = 0;  // fonts and texts kept, a bound on the memory held
};

} // namespace

QStringList textLines(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')))
        return text.split(QLatin1Char('\n'));
    QString folded = text;
    folded.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    folded.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return folded.split(QLatin1Char('\n'));
}

namespace {

FontMeasurer*& current()
{
    static FontMeasurer* m = nullptr;
    return m;
}

bool fits(FontMeasurer& m, const QFont& font, const QString& text, int points, double maxWidth,
          double maxHeight)
{
    const TextSize s = m.measure(font, points, text);
    return s.width <= maxWidth && s.height <= maxHeight;
}

int finish(int firstFailing, FitRule rule)
{
    return rule.stepBack ? firstFailing - 1 : firstFailing;
}

} // namespace

FontMeasurer& qtMeasurer()
{
    static QtMeasurer m;
    return m;
}

FontMeasurer& measurer()
{
    return current() ? *current() : qtMeasurer();
}

void setMeasurer(FontMeasurer* m)
{
    current() = m;
}

int fitPointsStepwise(FontMeasurer& m, const QFont& font, const QString& text, double maxWidth,
                      double maxHeight, FitRule rule)
{
    int points = rule.startPoints;
    while (points < kLargestPoints && fits(m, font, text, points, maxWidth, maxHeight))
        ++points;
    return finish(points, rule);
}

int fitPoints(FontMeasurer& m, const QFont& font, const QString& text, double maxWidth,
              double maxHeight, FitRule rule)
{
    if (!m.monotonic())
        return fitPointsStepwise(m, font, text, maxWidth, maxHeight, rule);

    const int start = rule.startPoints;
    if (start >= kLargestPoints)
        return finish(start, rule);
    TextSize last = m.measure(font, start, text);
    const auto within = [&](const TextSize& s) { return s.width <= maxWidth && s.height <= maxHeight; };
    if (!within(last))
        return finish(start, rule);

    // `fitting` fits; `failing` does not, or is the largest size, which the
    // rule never measures. The answer is `failing` once they are neighbours.
    //
    // Every size measured for the first time costs a font loaded for it, far
    // more than the measuring, and only the size the text is drawn at is
    // needed afterwards. A text's extent grows almost in proportion to its
    // size, so each measurement tells where the last fitting size lies: the
    // next probe goes just past it when the last one fitted and onto it when
    // it did not, which usually ends the search on the two sizes around the
    // answer. A size measured at before, near the guess, is asked first: it
    // costs nothing and sharpens the guess. Halving the interval takes over
    // should the guesses not close in, as they cannot for an odd font.
    int fitting = start;
    int failing = kLargestPoints;
    int lastPoints = start;
    bool lastFitted = true;
    int guesses = 0;
    int cheapLooks = 0;
    while (failing - fitting > 1) {
        int probe = fitting + (failing - fitting) / 2;
        if (guesses < 4) {
            double scale = kLargestPoints;
            if (last.width > 0)
                scale = std::min(scale, maxWidth / last.width);
            if (last.height > 0)
                scale = std::min(scale, maxHeight / last.height);
            const double largestFitting =
                std::clamp(std::floor(lastPoints * scale), double(fitting), double(failing - 1));
            probe = std::clamp(int(largestFitting) + (lastFitted ? 1 : 0), fitting + 1, failing - 1);
            ++guesses;
        }
        if (cheapLooks < 2 && !m.cheapAt(font, probe)) {
            constexpr int kNear = 6;
            for (int d = 1; d <= kNear; ++d) {
                if (probe - d > fitting && m.cheapAt(font, probe - d)) {
                    probe -= d;
                    ++cheapLooks;
                    break;
                }
                if (probe + d < failing && m.cheapAt(font, probe + d)) {
                    probe += d;
                    ++cheapLooks;
                    break;
                }
            }
        }
        last = m.measure(font, probe, text);
        lastPoints = probe;
        lastFitted = within(last);
        (lastFitted ? fitting : failing) = probe;
    }
    return finish(failing, rule);
}

} // namespace windows
