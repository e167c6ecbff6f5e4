#pragma once

#include "dictionary/parjatek.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

// The word-pair memory's rules: the board sizes, the deal, turning cards,
// the pair test and the score.
namespace szótár {

struct Táblaméret {
    int párok;
    int oszlopok;
    int sorok;
    const char* felirat;
};
inline constexpr std::array<Táblaméret, 6> kTáblaméretek{{{6, 3, 4, "6 pár (3*4)"},
                                                          {8, 4, 4, "8 pár (4*4)"},
                                                          {10, 4, 5, "10 pár (4*5)"},
                                                          {12, 4, 6, "12 pár (4*6)"},
                                                          {15, 5, 6, "15 pár (5*6)"},
                                                          {18, 6, 6, "18 pár (6*6)"}}};
// Fewer pairs than the smallest board cannot be played.
inline constexpr int kLegkevesebbPár = 6;

// The stored board size: an index 0 to 5; anything else reads as 0.
int tárolt_méret(const QString& tárolt);
// The stored reveal time in tenths of a second, 10 to 40; anything else
// reads as 20.
int tárolt_felfedési_idő(const QString& tárolt);
// The largest board from `méret` down that `párszám` pairs can fill (0 when
// none can).
int betölthető_méret(int méret, int párszám);
// " 1.5 mp": tenths of a second as seconds, a point whatever the locale.
QString felfedési_idő_felirat(int tized);
// Cards are numbered down each column, column after column.
inline int kártyaszám(int oszlop, int sor, int sorok) { return oszlop * sorok + sor; }

class Memóriajáték {
public:
    // Only the first of several Hungarian meanings goes on a card.
    explicit Memóriajáték(const Szószedet& szószedet);

    int szópárszám() const { return szavak_.darab(); }
    // The highest index of the word table.
    int szószám() const { return szavak_.szószám(); }

    // The points a text needs on a card, which the window measures.
    using Mérés = std::function<int(const QString&)>;
    // Deals `párszám` distinct pairs onto twice as many cards, each card a
    // uniform choice among those still free; all face down. The common font
    // size becomes the smallest any dealt card needs.
    void oszt(int párszám, const Mérés& mérés = {});

    int kártyaszám() const { return int(kártyák_.size()); }
    const QString& kártya(int k) const { return kártyák_[std::size_t(k)]; }
    bool fent(int k) const { return fent_[std::size_t(k)]; }
    bool eltűnt(int k) const { return eltűnt_[std::size_t(k)]; }
    int betűméret() const { return betűméret_; }
    int párszám() const { return int(osztott_.size()); }
    int talált() const { return talált_; }
    int fordított() const { return fordított_; }
    bool kész() const { return párszám() > 0 && talált_ == párszám(); }
    // " 0/ 6".
    QString állás() const { return számláló(talált_, párszám()); }

    enum class Eredmény { semmi, egy_fent, pár, nem_pár };
    // A click on card `k`: with two cards shown the move ends first (they
    // turn back); a card already up does nothing more; otherwise it turns
    // up, and the second card of a move is judged.
    Eredmény kattint(int k);
    // The reveal time is over: every card shown turns back.
    void lefed();
    // The cards shown, in card order.
    std::vector<int> fent_lévők() const;
    // The first two cards shown complete one of the dealt pairs, by their
    // texts, either way round.
    bool pár_e() const;
    // The found pair has vanished: its cards are off the board.
    void eltüntet();

private:
    Párhúzó szavak_;
    std::vector<Játékpár> osztott_;
    std::vector<QString> kártyák_;
    std::vector<bool> fent_;
    std::vector<bool> eltűnt_;
    int betűméret_ = 999;
    int talált_ = 0;
    int fordított_ = 0;
};

} // namespace szótár
