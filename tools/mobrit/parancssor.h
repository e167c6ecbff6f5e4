#pragma once

#include <QString>
#include <QStringList>

namespace mobrit {

// What the command line sets: the language (2 Hungarian, 4 English, the
// description line that holds the word) and the longest word in characters.
struct Parancssor {
    int nyelv = 2;
    int betűszám = 12;
    bool operator==(const Parancssor&) const = default;
};

// The command line "language,letters", for example "4, 8". Nothing in it is
// an error: text that is not a number reads as 0, the language is 4 or else
// 2, the letters are taken into 3 to 12, and an empty line keeps 2 and 12.
Parancssor mobrit_parancssor(const QString& sor);

// The program's arguments joined by single blanks: a shell splits "4, 8"
// into two.
Parancssor mobrit_parancssor(const QStringList& argumentumok);

// The number at the start of a text, as the decimal reader takes it: blanks
// are skipped, reading stops at the first character that cannot continue
// the number, and no number at all is 0.
double szám_eleje(const QString& szöveg);

// Rounds to the nearest whole number, halves to the even neighbour; false
// for a number too large for the 16-bit whole number it is read into.
bool egészre(double x, int& eredmény);

} // namespace mobrit
