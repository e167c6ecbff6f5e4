#include "shared/windows/fitting.h"

#include "platform/font_library.h"
#include "platform/form.h"
#include "shared/windows/fitted_sizes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QStringList>
#include <algorithm>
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

QByteArray fingerprintOf(const QString& family)
{
    // Qt draws a family from its own files when it has any, else from the
    // first of its stand-ins that has (or the installed family it is a
    // name of): all of them are told, so that a family installed later
    // counts too.
    QCryptographicHash hash(QCryptographicHash::Sha1);
    bool anyFile = false;
    QStringList names = QStringList{family} + QFont::substitutes(family);
    if (const QString named = form::installedFamilyNamed(family); !named.isEmpty())
        names.append(named);
    for (const QString& name : std::as_const(names)) {
        hash.addData(name.toUtf8() + '\0');
        for (const QString& file : form::fontFilesOf(name)) {
            const QFileInfo info(file);
            anyFile = true;
            hash.addData(QFile::encodeName(file) + '\0' + QByteArray::number(info.size()) + '\0'
                         + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\0');
        }
    }
    if (!anyFile)
        return {};
    hash.addData(QByteArray(qVersion()) + '\0' + QByteArray::number(form::screenDotsPerInch(), 'g', 17));
    return hash.result();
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

    // What a fitted size measured in `font` depends on besides the text,
    // once for each family: see fontFingerprint.
    QByteArray fontsOf(const QFont& font)
    {
        const QString family = font.family();
        auto known = fingerprints_.constFind(family);
        if (known != fingerprints_.cend())
            return *known;
        const QByteArray fingerprint = fingerprintOf(family);
        fingerprints_.insert(family, fingerprint);
        return fingerprint;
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
    QHash<QString, QByteArray> fingerprints_;  // by family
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

QByteArray fontFingerprint(const QFont& font)
{
    return static_cast<QtMeasurer&>(qtMeasurer()).fontsOf(font);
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

namespace {

int searchPoints(FontMeasurer& m, const QFont& font, const QString& text, double maxWidth,
                 double maxHeight, FitRule rule)
{
    if (!m.monotonic())
        return fitPointsStepwise(m, font, text, maxWidth, maxHeight, rule);

    const int start = rule.startPoints;
    if (start >= kLargestPoints)
        return finish(start, rule);
    const TextSize first = m.measure(font, start, text);
    if (!(first.width <= maxWidth && first.height <= maxHeight))
        return finish(start, rule);

    // `fitting` fits and `failing` does not (or is the largest size); the
    // answer is `failing` once they are neighbours. Sizes scale the extent
    // almost in proportion, so the first guess is usually one step off.
    int fitting = start;
    double scale = kLargestPoints;
    if (first.width > 0)
        scale = std::min(scale, maxWidth / first.width);
    if (first.height > 0)
        scale = std::min(scale, maxHeight / first.height);
    int guess = static_cast<int>(std::clamp(std::floor(start * scale), double(start + 1),
                                            double(kLargestPoints)));
    int failing;
    if (fits(m, font, text, guess, maxWidth, maxHeight)) {
        fitting = guess;
        int step = 1;
        for (;;) {
            if (fitting >= kLargestPoints)
                return finish(kLargestPoints, rule);
            const int next = std::min(kLargestPoints, fitting + step);
            if (!fits(m, font, text, next, maxWidth, maxHeight)) {
                failing = next;
                break;
            }
            if (next == kLargestPoints)
                return finish(kLargestPoints, rule);
            fitting = next;
            step *= 2;
        }
    } else {
        failing = guess;
    }
    while (failing - fitting > 1) {
        const int middle = fitting + (failing - fitting) / 2;
        if (fits(m, font, text, middle, maxWidth, maxHeight))
            fitting = middle;
        else
            failing = middle;
    }
    return finish(failing, rule);
}

} // namespace

int fitPoints(FontMeasurer& m, const QFont& font, const QString& text, double maxWidth,
              double maxHeight, FitRule rule)
{
    // Sizes are kept only for the real fonts: a fake one in a test has no
    // file to tell it by.
    FittedSizes* kept = keptFittedSizes();
    auto* real = dynamic_cast<QtMeasurer*>(&m);
    if (!kept || !real)
        return searchPoints(m, font, text, maxWidth, maxHeight, rule);
    const FitQuestion question{font.family(), font.weight(), font.italic(), text, maxWidth, maxHeight, rule};
    const QByteArray fonts = real->fontsOf(font);
    if (const std::optional<int> known = kept->find(question, fonts))
        return *known;
    const int points = searchPoints(m, font, text, maxWidth, maxHeight, rule);
    kept->keep(question, fonts, points);
    return points;
}

InkOverhang inkOverhang(const QFont& font, const QString& text)
{
    if (text.isEmpty())
        return {};
    const QFontMetricsF m(font);
    // A side bearing of a letter of several characters is that of its
    // first or last character; the characters between lie inside.
    const auto over = [](qreal bearing) { return int(std::ceil(std::max<qreal>(0, -bearing))); };
    return {over(m.leftBearing(text.front())), over(m.rightBearing(text.back()))};
}

} // namespace windows
