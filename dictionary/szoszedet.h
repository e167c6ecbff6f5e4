#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace szótár {

// The open glossary: English-Hungarian pairs in the order they were added
// or read. The main window edits it and mirrors it in its two lists; the
// games and the printing read the pairs from it.
class Szószedet {
public:
    struct Pár {
        QString angol;
        QString magyar;
        bool operator==(const Pár&) const = default;
    };

    int darab() const { return int(párok_.size()); }
    bool üres() const { return párok_.empty(); }
    const Pár& pár(int i) const { return párok_[std::size_t(i)]; }
    const std::vector<Pár>& párok() const { return párok_; }

    // No side of a pair grows longer than this: a word of the dictionary
    // is a few dozen letters, a Hungarian side of many gathered meanings a
    // few hundred, and the edit boxes and lists take seconds to lay out a
    // text of many thousands.
    static constexpr qsizetype kLeghosszabbOldal = 1000;

    // A pair from the look-up: the first pair with the same English side
    // (exact comparison, the whole glossary searched) takes the meaning
    // unless it already holds it, else the pair is appended. The index of
    // the pair that holds the meaning afterwards. A meaning that would make
    // the side longer than the limit is not taken; a new pair's sides are
    // cut to it.
    int hozzáad(const QString& angol, const QString& magyar);
    // Appends as read from a file: no merging.
    void hozzáfűz(const Pár& pár) { párok_.push_back(pár); }
    void hozzáfűz(const std::vector<Pár>& párok);
    void módosít(int i, const Pár& pár);
    // Removes pair `i`; the pair to select afterwards (the one that followed
    // the removed one), none when the last one went.
    std::optional<int> töröl(int i);
    void kiürít() { párok_.clear(); }

    // Whether the edited sides may be written back into the selected pair:
    // both filled, neither longer than the limit, at least one changed. None
    // selected: never.
    static bool módosítható(const QString& angol, const QString& magyar, const Pár* kijelölt);
    // Why edited sides cannot be written back for their length, in
    // Hungarian for the user; empty when neither is longer than the limit.
    static QString túl_hosszú(const QString& angol, const QString& magyar);

private:
    std::vector<Pár> párok_;
};

// Glossary files: one pair a line, "English:Hungarian", code page 1250,
// CR LF. A line is split at its first ":" (the Hungarian side may hold
// more); a line without one is all English side; blank lines are skipped.
namespace szószedetfájl {

Szószedet::Pár sorból(const QString& sor);
QString sorrá(const Szószedet::Pár& pár);

// Larger files are no glossary a child gathered: they are refused rather
// than filling the window for minutes.
inline constexpr qint64 kLegnagyobbMéret = 8 * 1024 * 1024;

struct Olvasás {
    std::vector<Szószedet::Pár> párok;
    // Empty when the file was read; otherwise the Hungarian reason. A file
    // with a side longer than a pair's limit is refused whole.
    QString hiba;
};
// Reads the file (a path in either style).
Olvasás beolvas(const QString& útvonal);
// Writes the whole file or nothing; false when it could not be written.
bool ment(const QString& útvonal, const Szószedet& szószedet);

// The file name the save prompt proposes from the first English word: no
// path separators, dots or control characters, at most 64 characters; a
// neutral name when nothing is left.
QString javasolt_név(const QString& első_angol);
// A chosen path with ".szs" added when its file name lacks it.
QString kiterjesztéssel(const QString& útvonal);
// Why a chosen path cannot be a glossary's name (only its file name is
// looked at); empty when it can.
QString névhiba(const QString& útvonal);

} // namespace szószedetfájl

} // namespace szótár
