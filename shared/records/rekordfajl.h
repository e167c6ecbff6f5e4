#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// A high-score list: ten players, best first, kept in `c:\ozvel\zendro\`
// in a file of twenty lines, a name line and a score line per entry.
namespace rekordok {

struct Bejegyzés {
    QString név = QStringLiteral(" ");  // an empty place holds one blank
    std::int32_t pont = 0;
    bool operator==(const Bejegyzés&) const = default;
};

inline constexpr int kHelyek = 10;
using Lista = std::array<Bejegyzés, kHelyek>;

inline const QString kMappa = QStringLiteral("c:\\ozvel\\zendro\\");

// The records file of a file name that a game built from its settings, or
// nothing when the name is not a bare file name, or too long to be saved:
// the lists stay inside their folder whatever a settings file holds.
std::optional<QString> útvonal(const QString& fájlnév);

// A name as one line of the file: each line break (a pasted name may carry
// some) becomes a blank, so that every entry keeps its two lines.
QString egysoros(const QString& név);

// Reads the lines of a records file. A missing line reads as an empty
// place, a score line without a number as 0, so a damaged file still shows.
Lista olvasás(const QStringList& sorok);
// The twenty lines of a list.
QStringList sorok(const Lista& lista);

// The number at the start of a text, after blanks ("120 pont" is 120);
// 0 when there is none, the nearest end of the 32-bit range beyond it.
std::int32_t szám_eleje(const QString& szöveg);

// The place a score takes: the first entry it beats. A score equal to an
// entry stands below it, so one that beats no entry has no place.
std::optional<int> helyezés(const Lista& lista, std::int32_t pont);

// Makes room at `hely` (the last entry falls off) and puts the new entry
// there.
void beszúrás(Lista& lista, int hely, const Bejegyzés& új);

// Reads a list, or a new one when the file does not exist. nullopt when
// an existing file cannot be read.
std::optional<Lista> betöltés(const QString& útvonal);
// Writes the list whole, creating its folder first.
bool mentés(const QString& útvonal, const Lista& lista);
// Removes the list's file. True when no file is left (one that was never
// there counts); false when it could not be removed and stands as it was.
bool törlés(const QString& útvonal);

} // namespace rekordok
