#pragma once

#include "tools/vevad/szin.h"

#include <QString>
#include <optional>

// The note file (".vevad") and the default-look file ("c:\ozvel\vevad.def"):
// code page 1250, CR LF, one value a line. Numbers are written with a point
// and read with a point or a comma, so that a file written under any
// regional setting reads back the same.
namespace vevad {

inline const QString kCetlijel = QStringLiteral("cetlifájl");
inline const QString kAlapjel = QStringLiteral("cetlialapértelmezés");
inline const QString kAlapértelmezésFájl = QStringLiteral("c:\\ozvel\\vevad.def");

// A note's text is read up to this many characters; the rest stays in the
// file but not in the note.
inline constexpr qsizetype kSzövegkorlát = 1024 * 1024;

// The look: what both files carry.
struct Megjelenés {
    double szélesség = 1485;  // twips
    double magasság = 1995;
    qint32 háttérszín = 0x0000FFFF;  // yellow
    QString betűnév = QStringLiteral("Times New Roman");
    double betűméret = 12;  // points
    bool félkövér = false;
    bool dőlt = false;
    bool aláhúzott = false;
    bool áthúzott = false;
    qint32 szövegszín = kAblakszöveg;
    bool operator==(const Megjelenés&) const = default;
};

// A note as its file holds it. The text's line breaks are CR LF.
struct Cetliadat {
    double bal = 0;  // twips
    double fent = 0;
    Megjelenés megjelenés;
    QString idő;
    QString szöveg;
    bool operator==(const Cetliadat&) const = default;
};

enum class Olvasás {
    rendben,
    nem_olvasható,   // missing or unreadable: nothing was read
    rossz_jel,       // the first line is not the mark: nothing was read
    félbeszakadt,    // ends early or a value did not convert: the values
                     // before the fault were read, the rest stayed
};

struct Olvasáseredmény {
    Olvasás állapot = Olvasás::nem_olvasható;
    // The text was longer than the limit and was cut.
    bool levágva = false;
    // Left and top were read (they come before every other value).
    bool helyolvasva = false;
};

// " 1485 ", "-5 ", " 8.25 ": a sign place, the number with a point, a blank.
QString számsor(double érték);
// Blanks around the number are skipped; "8,25" reads as "8.25". Only a
// finite number within single precision's range converts.
std::optional<double> számolvasás(const QString& sor);
std::optional<qint32> színolvasás(const QString& sor);

// Reads a note file over `cél`: the fields are replaced in the file's order
// up to the first fault; what comes after keeps its value.
Olvasáseredmény cetlifájl_olvasás(const QString& útvonal, Cetliadat& cél);
bool cetlifájl_írás(const QString& útvonal, const Cetliadat& cetli);

// The same for the default look, with the same rules.
Olvasás alapértelmezés_olvasás(const QString& útvonal, Megjelenés& cél);
bool alapértelmezés_írás(const QString& útvonal, const Megjelenés& megjelenés);

} // namespace vevad
