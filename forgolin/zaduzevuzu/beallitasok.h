#pragma once

#include "shared/gamekit/beallitasfajl.h"

// The settings of "Zaduzevuzu" without a window: the fourteen lines of
// `móbrit.ini` and the count of the words that can make a pair.
namespace forgolin::zaduzevuzu {

inline constexpr int kLegkevesebbPár = 5;
inline constexpr int kLegtöbbPár = 18;
// The longest word's spinner at its top means no limit.
inline constexpr int kKorlátlan = 13;

// Option `nyelv` is the language code of the names: the line of the
// description file they stand on.
inline constexpr int kMagyar = 2;
inline constexpr int kAngol = 4;

struct Beállítások {
    int szópárszám = 17;
    int betűméret = 12;
    int várid = 2;
    int betűszám = 12;
    int nyelv = kMagyar;
    // 0 "Kép - Kép", 1 "Kép - Szó".
    int pár = 1;
    bool segítség = true;
    bool segít = false;
    bool animáció = true;
    int finomság = 10;
    bool bemutatás = true;
    bool szótagolva = false;

    void mezők(játékkészlet::Beállításmezők& m);
    // An option pair of which the file chose neither takes the design value.
    void kapcsolatok();

    bool magyar() const { return nyelv == kMagyar; }
    bool szókártya() const { return pár == 1; }
    // The most letters a card text may have: no limit is taken as 100.
    int betűhatár() const { return betűszám >= kKorlátlan ? 100 : betűszám; }
};

// The names of the picture table that can make a pair with the longest word
// at `betűszám` (13: any length), each name once, at most 18: the Hungarian
// name counted in Hungarian letters, the English one in characters. An empty
// name never counts: no card can show it.
int megfelelő_szavak(int betűszám, bool magyar);

// The reveal time as the dialog shows it and the game compares it: "00:00:02".
QString időszöveg(int másodperc);

} // namespace forgolin::zaduzevuzu
