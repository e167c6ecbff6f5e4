#pragma once

#include "shared/windows/fitting.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <optional>

// Fitted font sizes kept between runs. A main window fits the same captions
// into the same boxes with the same fonts at every start, and the fitter's
// search makes a font engine (and a font configuration match) for every size
// it tries on the window thread: most of what the captions cost a start. A
// size fitted once is kept in the user's cache folder, as the main windows'
// decoded pictures are, and fitted afresh when the text, the box, the rule
// or the font it was measured with changes.
namespace windows {

// What a size is fitted for: the font as the fitter's measurements tell
// fonts apart (its family, weight and slant), the text, the box in twips
// and the rule.
struct FitQuestion {
    QString family;
    int weight = 0;
    bool italic = false;
    QString text;
    double maxWidth = 0;
    double maxHeight = 0;
    FitRule rule;

    bool operator==(const FitQuestion& o) const
    {
        return family == o.family && weight == o.weight && italic == o.italic && text == o.text
               && maxWidth == o.maxWidth && maxHeight == o.maxHeight && rule.startPoints == o.rule.startPoints
               && rule.stepBack == o.rule.stepBack;
    }
};

size_t qHash(const FitQuestion& q, size_t seed = 0);

class FittedSizes {
public:
    // The sizes kept in `file`. A missing file, one cut short, of another
    // form, holding an impossible size or not a regular file at all gives
    // no sizes: they are then fitted afresh.
    static FittedSizes read(const QString& file);

    // The size kept for `question`, when the font it was measured with has
    // the fingerprint `fonts` (fontFingerprint) still. An empty fingerprint
    // is an unknown font, never a match.
    std::optional<int> find(const FitQuestion& question, const QByteArray& fonts);
    // Keeps a size just fitted; an unknown font is not kept.
    void keep(const FitQuestion& question, const QByteArray& fonts, int points);

    // Whether a size was kept that the file did not hold.
    bool changed() const { return changed_; }
    qsizetype size() const { return answers_.size(); }

    // Writes the file whole (regular_file::saveCache: never through a
    // link, nor in a device's, a pipe's or a folder's place), or leaves
    // the old one. At most
    // kMostKept sizes, those asked for since the file was read first: the
    // boxes change with the screen, and sizes for old ones would pile up.
    bool write(const QString& file) const;
    static constexpr qsizetype kMostKept = 1000;

private:
    struct Answer {
        QByteArray fonts;
        int points = 0;
        bool asked = false;  // found or kept since the file was read
    };
    QHash<FitQuestion, Answer> answers_;
    bool changed_ = false;
};

// While one lives, fitPoints on the real fonts answers from the sizes kept
// for `program` in the user's cache folder (XDG_CACHE_HOME) and keeps what
// it fits anew; when it ends, a changed set is written back on a thread of
// its own (waited for before the application goes). For a main window's
// construction: a game's texts change with every task and are not kept.
class KeptFittedSizes {
public:
    explicit KeptFittedSizes(const QString& program);
    ~KeptFittedSizes();
    KeptFittedSizes(const KeptFittedSizes&) = delete;
    KeptFittedSizes& operator=(const KeptFittedSizes&) = delete;

    // The file a program's sizes are kept in; empty without a cache folder.
    static QString fileOf(const QString& program);
    // Returns once the last set handed to a thread is written.
    static void waitForWriting();

private:
    QString file_;
    FittedSizes sizes_;
    FittedSizes* outer_ = nullptr;
};

// The sizes a living KeptFittedSizes holds, or nullptr.
FittedSizes* keptFittedSizes();

} // namespace windows
