#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace dobozoló {

inline constexpr int kHármasszám = 14;
inline constexpr int kCsoportszám = 11;

// The three kinds of game, in the order of the dialog's option buttons and
// of the high-score files' numbers.
enum Játéktípus : int { kBetűk = 0, kBetűcsoportok = 1, kKépek = 2 };

// The letter triples, in the order the dialog's list keeps them and the
// settings file follows.
const std::array<QString, kHármasszám>& betűhármasok();

// A letter group and the syllable triples that show it.
struct Betűcsoport {
    QString név;
    QString példa;
};
const std::array<Betűcsoport, kCsoportszám>& betűcsoportok();

inline constexpr int kLegkisebbFokozat = 1;
inline constexpr int kLegnagyobbFokozat = 10;
// The word lengths' spinners: the shortest may not pass 7, and the longest,
// once the shortest is set, may not go below 3.
inline constexpr int kRövidAlja = 2;
inline constexpr int kRövidTeteje = 7;
inline constexpr int kHosszúAlja = 1;
inline constexpr int kHosszúTeteje = 10;
inline constexpr int kHosszúLegalább = 3;

// `doboz.ini`, 26 lines: the start level, the three game types, the 14
// triples and "--", the own-letters switch with the three letters, the
// letter group's index and the two word lengths.
struct DobozBeállítások {
    int fokozat = 3;
    std::array<bool, 3> típusok{true, false, false};
    std::array<bool, kHármasszám> hármasok = [] {
        std::array<bool, kHármasszám> mind{};
        mind.fill(true);
        return mind;
    }();
    bool saját = false;
    std::array<QString, 3> sajátbetűk{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    int csoport = 0;
    int legrövidebb = 2;
    int leghosszabb = 3;

    // The game type in force: the first one set.
    int típus() const;
    void típus_választás(int t);

    // The triples' block of the file ends at its first empty or "--" line,
    // wherever that is; the values after it follow that line. A line that
    // is missing or unreadable keeps its value. False without a file.
    bool olvasás(const QString& útvonal);
    bool írás(const QString& útvonal) const;
    QByteArray bájtok() const;

    // Values the dialog could never have written: no game type (the letters
    // then), several (the first counts), lengths whose shortest is not below
    // the longest (the longest is raised).
    void kapcsolatok();
};

// The OK button's rule: what the chosen type needs is there.
bool elfogadható(const DobozBeállítások& b);

// The lowest value of the longest-word spinner once the shortest is set,
// and the highest value of the shortest-word spinner.
int leghosszabb_alja(int legrövidebb);
int legrövidebb_teteje(int leghosszabb);

} // namespace dobozoló
