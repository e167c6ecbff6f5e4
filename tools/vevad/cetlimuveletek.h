#pragma once

#include <QString>

class QWidget;

// The four file operations of the note, on its one window.
namespace vevad {

class frmcetli;

inline const QString kRosszFormátum = QStringLiteral("Ez a fájl nem megfelelő formátumú!");
inline const QString kAlapértelmezettLett = QStringLiteral("A jelenlegi megjelenés az alapértelmezett!");
inline const QString kAlapértelmezésNemMenthető =
    QStringLiteral("Az alapértelmezés mentése jelenleg nem lehetséges!");
inline const QString kNemOlvasható = QStringLiteral("A cetlifájl nem olvasható!");
inline const QString kTúlHosszú =
    QStringLiteral("A cetli szövege túl hosszú, ezért csak az első 1 MiB-ja jelenik meg.");

// Writes the note to `útvonal`; on success the note's file becomes it.
// False, and nothing changed, for an empty path or a failed write.
bool filement(frmcetli& ablak, const QString& útvonal);

// Reads a note file into the note. Read to its end, the file becomes the
// note's file and, when `hely` is set, the note moves to its stored place if
// the whole note lies on a screen there, else to a random place. A file that
// is no note file, or cannot be read, is reported and changes nothing; one
// that ends early or holds a value that does not convert leaves the values
// before the fault applied. True when the file was read to its end.
bool cetlifájl_betöltés(frmcetli& ablak, const QString& útvonal, bool hely);

// Makes the note's look the default of every note started later, while the
// folder "c:\ozvel" exists, and says how it went.
void alapértelmezés_mentés(frmcetli& ablak);
// Applies the default look, when there is one.
void alapértelmezés_betöltés(frmcetli& ablak);

// A message of the program: an OK button and the program's title.
void üzenet(QWidget* szülő, const QString& szöveg);

} // namespace vevad
