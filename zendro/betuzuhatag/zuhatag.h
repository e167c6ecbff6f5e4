#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <optional>

// The rules of the letter cascade, without a window: the square field of
// five letters, the group under the pointer, removing it with the letters
// above falling and empty columns closing to the left, the points and the
// end of a game.
namespace zendro {

inline constexpr int kZuhatagOldal = 15;  // columns, and rows
inline constexpr int kZuhatagCellák = kZuhatagOldal * kZuhatagOldal;
inline constexpr int kZuhatagBetűszám = 5;
// Each letter stands this many times in every column of a fresh field.
inline constexpr int kZuhatagOszloponként = kZuhatagOldal / kZuhatagBetűszám;

using Zuhatagbetűk = std::array<QString, kZuhatagBetűszám>;

enum class Zuhatagcél {
    pontszám,    // a group of n cells is worth Int(n³ / 3)
    eltüntetés,  // every removed cell is worth one point
};

// What removing a group of `n` cells brings; a lone cell brings nothing.
std::int32_t csoportpont(int n, Zuhatagcél cél);

// The letter groups the settings list offers, each five letters joined by
// "-".
const QStringList& betűcsoportok();
// The letters of a group entry, in their order.
Zuhatagbetűk csoport_betűi(const QString& bejegyzés);
// Own letters can be played when all five are filled in and no two are the
// same (letter case counts): an empty letter would stand for an empty cell,
// and two equal ones could not be told apart in the counters.
bool saját_betűk_jók(const Zuhatagbetűk& betűk);
// Five different letters of the alphabet without capitals and without q, w,
// x and y, each place drawn among the letters not taken yet.
Zuhatagbetűk véletlen_betűk();

inline int cellaszám(int oszlop, int sor) { return sor * kZuhatagOldal + oszlop; }
inline int oszlopa(int cella) { return cella % kZuhatagOldal; }
inline int sora(int cella) { return cella / kZuhatagOldal; }

class Zuhatag {
public:
    struct Cella {
        QString betű;  // empty: an empty cell
        bool piros = false;
    };

    // A new game on a fresh field: column by column, top to bottom, every
    // block of fifteen placements holds each letter three times, so every
    // column does.
    void új_játék(const Zuhatagbetűk& betűk);
    // A game without letters: the field stays empty, and every click is
    // refused.
    void üres_játék();
    // A new game on a given field, for a position worth looking at: the
    // lowest rows from the top down (the last text is row 14), a character
    // a cell from the left, a digit 0 to 4 for that letter, anything else an
    // empty cell.
    void állás(const Zuhatagbetűk& betűk, const QStringList& sorok);

    const Zuhatagbetűk& betűk() const { return betűk_; }
    const Cella& cella(int k) const { return cellák_[std::size_t(k)]; }
    const Cella& cella(int oszlop, int sor) const { return cella(cellaszám(oszlop, sor)); }
    // The cells left of letter `i`, and of all five.
    int maradék(int i) const { return maradék_[std::size_t(i)]; }
    int össz() const;
    std::int32_t pontszám() const { return pontszám_; }
    // What removing the highlighted group would bring; 0 refuses a click.
    std::int32_t várható() const { return várható_; }
    // The cell the highlighted group was entered at; none after a new game
    // or a removal.
    std::optional<int> utolsó_cella() const { return utolsó_cella_; }

    // The pointer has come to cell `k`: the group of its letter turns red
    // and its points are expected; an empty cell expects nothing. Moving
    // within the red group changes nothing.
    void rámutatás(int k, Zuhatagcél cél);

    struct Eltávolítás {
        bool elutasítva = false;  // nothing was expected: the error signal
        int cellák = 0;           // cells removed
        bool vége = false;        // no group of two or more is left
    };
    // A click on cell `k`: removes the red group, lets the letters above
    // fall, closes empty columns and tells whether the game has ended.
    Eltávolítás kattintás(int k);

    // Marks the group of cell `k` red and returns its size.
    int csoport_kijelölése(int k);
    // Clears the red group that holds cell `k`.
    void kijelölés_törlése(int k);
    // Moves the columns right of each empty one a place to the left.
    void oszlopok_zárása();
    // Whether two neighbouring cells hold the same letter, so the game goes
    // on.
    bool van_csoport() const;

private:
    void kezdés(const Zuhatagbetűk& betűk);
    void törlés(int k);
    int betűindex(const QString& betű) const;

    Zuhatagbetűk betűk_;
    std::array<Cella, kZuhatagCellák> cellák_{};
    std::array<int, kZuhatagBetűszám> maradék_{};
    std::int32_t pontszám_ = 0;
    std::int32_t várható_ = 0;
    std::optional<int> utolsó_cella_;
};

} // namespace zendro
