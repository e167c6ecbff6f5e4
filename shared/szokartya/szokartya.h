#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <vector>

// The rules of word cards without a window: which words become cards, where
// a scatter puts them, and how a dropped card pushes its neighbours. Places
// are twips inside a box's inner area.
namespace szókártya {

// The words of a comma-separated list, each trimmed, empty entries (a doubled
// or trailing comma, blanks alone) left out: one card per real word.
QStringList kártyaszavak(const QString& lista);

struct Kártyahely {
    double bal = 0;
    double tető = 0;
    double szélesség = 0;
    double magasság = 0;
    int doboz = 0;  // the box the card lies in
};

// Two cards overlap when each one's edge lies strictly inside the other's
// span widened by its own size; cards that only touch do not.
bool átfed(const Kártyahely& a, const Kártyahely& b);

// How a scatter draws. The draws of one scatter share one count, so a full
// box cannot hold the game up; `kísérletek` is where the count gives up.
struct Szórás {
    bool tető_előbb = true;  // the top is drawn before the left
    // When the draws are used up: the first gap of a card's height from the
    // top (a box as narrow as a column), and, when the gaps are too small,
    // every card one below the other; else the drawn place.
    bool oszlopba = false;
    int kísérletek = 1000;
};

// Gives the cards `sorrend` (indexes into `helyek`) places in a box of
// `belső` size, one after the other, each avoiding those placed before it.
void szétszórás(std::vector<Kártyahely>& helyek, const std::vector<int>& sorrend, QSizeF belső,
                const Szórás& szórás);

// Keeps a card inside its box's inner area.
void tárolóba(Kártyahely& hely, QSizeF belső);

// Pushes the neighbour that lies nearly on card `p` a third of a card's
// height away from it, and goes on from that neighbour, ten steps deep at
// most. Cards with equal tops stay. A pushed card is kept inside its box
// (`belső` by box index), so no chain carries it out of reach.
void széttolás(std::vector<Kártyahely>& helyek, int p, const std::vector<QSizeF>& belső);

} // namespace szókártya
