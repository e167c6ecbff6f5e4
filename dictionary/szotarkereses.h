#pragma once

#include "shared/wordtools/sor_olvaso.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <optional>

// The dictionary's look-up in a word file: every headword that begins with
// the typed text, English verbs found by the word without their "to " as
// well. The file (code page 1250, sorted by the whole line with a leading
// "to " taken off) is read in place, never through, since the look-up runs
// at every keystroke. The picture-set editor's look-up reads the same files
// by a rule of its own (shared/wordtools); they share only the bisection.
namespace szótár {

struct Találatok {
    QStringList címszavak;      // as the file writes them, "to " included, in file order
    QStringList fordításlisták; // for each: the text after its first colon
    int kiválasztott = -1;      // the entry to select; -1 when nothing was found
    bool olvasható = true;      // false when the word file could not be opened
};

// The text without a leading "to " (the three characters), else itself.
QString lecsupaszít(const QString& szöveg);

// Looks `T` up in the word file. An empty text finds nothing; so does a
// file that is missing or cannot be read, which also clears `olvasható`.
Találatok keres(const QString& T, const QString& fájlnév);

// The same look-up handing its findings over a part at a time: a one-letter
// prefix lists thousands of headwords, and the window shows the first
// screenful before the scan has gone through them all.
class Keresés {
public:
    Keresés(const QString& T, const QString& fájlnév);
    Keresés(const Keresés&) = delete;
    Keresés& operator=(const Keresés&) = delete;

    // Adds up to `legfeljebb` further entries to the findings; false once the
    // scan is over, when the entry to select is known as well.
    bool tovább(qsizetype legfeljebb);
    const Találatok& találatok() const { return t_; }

private:
    QString T_;
    QString W_;
    QFile fájl_;
    std::optional<szótár_keresés::SorOlvasó> olvasó_;
    Találatok t_;
    int sel_ = -1;
};

} // namespace szótár
