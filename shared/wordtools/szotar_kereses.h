#pragma once

#include <QString>
#include <QStringList>

// Looks a Hungarian word up in the dictionary's word file "ma.txt": every
// headword that begins with the word, with its translations. The file is
// sorted by plain character code and is read in place by bisection, never
// whole, since the search runs on every keystroke of the editor's name box.
namespace szótár_keresés {

struct Találat {
    QStringList címszavak;  // the found headwords, in file order
    QStringList fordítások; // for each: the text after its first colon
    int kiválasztott = -1;  // the entry equal to the word, else 0; -1 when none
};

inline const QString kAlapFájl = QStringLiteral("c:\\ozvel\\angol\\ma.txt");

// A missing or unreadable file, or an empty word, finds nothing.
Találat keres(const QString& szó, const QString& fájl = kAlapFájl);

// The English words of a translations text: each stretch before a "÷";
// text after the last "÷" is not a word.
QStringList angol_szavak(const QString& fordítások);

} // namespace szótár_keresés
