#pragma once

#include "shared/gamekit/beallitasfajl.h"
#include "zendro/betuzuhatag/zuhatag.h"

#include <QString>
#include <array>
#include <optional>

namespace zendro {

inline constexpr int kCsoportszám = 14;

// Where the five letters of a game come from: the option buttons of the
// settings dialog, in their order.
enum Betűforrás : int { kBetűkészletből = 0, kVéletlenszerűen = 1, kSajátBetűk = 2 };
// The goal's option buttons.
enum Játékcél : int { kLegtöbbPont = 0, kLegtöbbBetű = 1 };

// `zuhatag.ini`, 24 lines: the three letter sources, the tick of each of
// the 14 letter groups, the five own letters as typed, the two goals.
struct ZuhatagBeállítások {
    int betűforrás = kVéletlenszerűen;
    std::array<bool, kCsoportszám> csoportok = [] {
        std::array<bool, kCsoportszám> mind{};
        mind.fill(true);
        return mind;
    }();
    Zuhatagbetűk saját{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"),
                       QStringLiteral("e")};
    int játékcél = kLegtöbbBetű;

    void mezők(játékkészlet::Beállításmezők& m);
    // A file that chooses no letter source would leave the game without
    // letters: random letters then, as without a file. One that chooses no
    // goal plays for the most letters removed, as the game reads it.
    void kapcsolatok();

    Zuhatagcél cél() const { return játékcél == kLegtöbbPont ? Zuhatagcél::pontszám : Zuhatagcél::eltüntetés; }
};

// The letters of a new game, or why there are none: no ticked group, or
// own letters that the dialog's OK would not have taken (from a settings
// file a person edited).
struct Betűválasztás {
    std::optional<Zuhatagbetűk> betűk;
    QString hiba;
};
Betűválasztás betűválasztás(const ZuhatagBeállítások& b);

inline const QString kNincsCsoport =
    QStringLiteral("Nincs kijelölt betűcsoport. Jelölj ki legalább egyet a beállításokban!");
inline const QString kRosszSajátBetűk = QStringLiteral(
    "A saját betűkészletbe öt különböző betű kell, egyik sem maradhat üresen. Javítsd a beállításokban!");

} // namespace zendro
