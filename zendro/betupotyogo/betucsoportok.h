#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

// The letters a game of "Betűpotyogó" is played with: the fifteen letter
// groups of the settings list or the child's own four letters, and the
// settings that choose them.
namespace betűpotyogó {

inline constexpr int kCsoportszám = 15;
inline constexpr int kSajátBetűk = 4;
inline constexpr int kLegkisebbFokozat = 1;
inline constexpr int kLegnagyobbFokozat = 10;

// The groups as the sorted list shows and numbers them, which is also the
// order of their lines in the settings file. Kept in this order rather than
// sorted at run time: a sort by character codes would put "ö" after "u".
inline const std::array<QString, kCsoportszám> kBetűcsoportok = {
    QStringLiteral("a - á - e - é"),   QStringLiteral("b - p - d - h"),   QStringLiteral("b - p - d - t"),
    QStringLiteral("c - cs - s - sz"), QStringLiteral("f - v - k - g"),   QStringLiteral("g - gy - n - ny"),
    QStringLiteral("i - í - e - é"),   QStringLiteral("i - í - j - ly"),  QStringLiteral("o - ó - ö - ő"),
    QStringLiteral("ö - ő - ü - ű"),   QStringLiteral("r - v - t - d"),   QStringLiteral("s - z - sz - zs"),
    QStringLiteral("t - ty - l - ly"), QStringLiteral("ty - gy - ny - ly"), QStringLiteral("u - ú - ü - ű"),
};

// The live settings of the game, as `betpoty.ini` holds them in 24 lines.
struct Beállítások {
    std::array<bool, kCsoportszám> kijelölt = {true, true, true, true, true, true, true, true,
                                               true, true, true, true, true, true, true};
    bool saját_csoport = false;
    std::array<QString, kSajátBetűk> saját_betűk;
    int kezdő_fokozat = kLegkisebbFokozat;
    bool hangok = true;
    bool nagybetűs = false;

    void mezők(játékkészlet::Beállításmezők& m);
    // After reading: the letters without the blanks around them, and the
    // letter case of the option that the file chose last.
    void kapcsolatok();

private:
    // The two option buttons, as the file has a line for each.
    bool kisbetű_opció_ = true;
    bool nagybetű_opció_ = false;
};

// A group's text in the letter case of the settings: all small letters, or
// a capital at the start and after every blank ("C - Cs - S - Sz").
QString csoportszöveg(const QString& szöveg, bool nagybetűs);
QString csoportszöveg(int csoport, bool nagybetűs);

// A group's text cut at each " - " into its letters.
QStringList darabolás(const QString& csoportszöveg);

// Whether OK may save these settings: with the own group on, none of the
// four letters empty or a single blank; otherwise at least one group chosen.
bool ok_engedélyezhető(const Beállítások& b);

// The letters of a new game: the own letters as typed, or the letters of a
// group drawn among the chosen ones (`sorsoló` gives a number below its
// argument). A letter that is empty or blanks alone would fall invisibly
// and match like a letter, so it is left out. None when nothing is left.
std::optional<std::vector<QString>> betűcsoport_választás(const Beállítások& b, int (*sorsoló)(int));

} // namespace betűpotyogó
