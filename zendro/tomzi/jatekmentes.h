#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// A saved game of "Tomzi kedvence" (`.ddb`): the letters once each, "-",
// the found words, "-", the points; code page 1250, CR LF, one item a line.
namespace tomzi {

struct Játékmentés {
    // As the file lists them: a file written elsewhere may repeat a letter,
    // which the letter string keeps and only the tiles show once.
    QStringList betűk;
    QStringList szavak;
    qint64 pont = 0;
};

inline constexpr qsizetype kLegtöbbBetű = 40;
inline constexpr qsizetype kLegtöbbSzó = 5000;
inline constexpr qsizetype kLeghosszabbSzó = 100;
inline constexpr qint64 kLegnagyobbFájl = 1024 * 1024;

QByteArray bájtok(const Játékmentés& m);

// Reads a whole saved game and checks it before anyone uses it: at most 40
// letters of the alphabet that could be dealt together, both "-" lines, a
// bounded number of words of bounded length, and a whole number of points
// last. None, with the reason in Hungarian, for anything else.
std::optional<Játékmentés> olvasás(const QByteArray& bájtok, QString* hiba = nullptr);

// What "Betűsor megnyitása" takes from a saved game: every item before the
// first "-", each followed by a comma. None when there is no "-".
std::optional<QString> betűsor_mentésből(const QByteArray& bájtok);

// The file's bytes, or none when it cannot be read or is far too big for a
// saved game.
std::optional<QByteArray> fájl_bájtjai(const QString& útvonal);

} // namespace tomzi
