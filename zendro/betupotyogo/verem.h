#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

// The pit of "Betűpotyogó" without a window: ten columns (0 at the left)
// by twenty rows (0 at the bottom), the falling block of four letters, the
// match pass, the score and the level. Every step says what changed, so that
// the window only paints and plays.
namespace betűpotyogó {

inline constexpr int kOszlopok = 10;
inline constexpr int kSorok = 20;
inline constexpr int kCellák = kOszlopok * kSorok;

// A cell's number in the pit: column + 10 × row.
constexpr int cella(int oszlop, int sor) { return oszlop + kOszlopok * sor; }

enum class Hang { csúszás, forgás, lépés, fokozat };
// The effect sound's file in the collection's sound folder.
QString hangfájl(Hang hang);

// What a step changed.
struct Jelentés {
    std::vector<int> változott;  // cells whose letter or colour changed
    std::vector<int> pirosak;    // cells painted red, about to vanish
    std::vector<Hang> hangok;    // in the order they are played
    bool mozdult = false;        // the block moved or turned
    int középpontok = 0;         // centre cells the match pass found
    bool fokozatváltás = false;  // the level (and the falling interval) changed
    bool játék_vége = false;     // the next block found its place taken
};

class Verem {
public:
    // `sorsoló` gives a whole number below its argument, each equally likely.
    explicit Verem(std::function<int(int)> sorsoló = {});

    // The cell's letter, the empty text for an empty cell or a place
    // outside the pit.
    const QString& betű(int oszlop, int sor) const;
    bool foglalt(int oszlop, int sor) const { return !betű(oszlop, sor).isEmpty(); }
    bool jelölt(int oszlop, int sor) const;
    // Writes a letter into a cell, as a game in progress would have left it.
    void betű_beírás(int oszlop, int sor, const QString& betű);

    // The falling block: its anchor is its top-left cell; cells 0 to 3 are
    // top-left, top-right, bottom-right and bottom-left.
    bool van_elem() const { return elem_van_; }
    int oszlop() const { return oszlop_; }
    int sor() const { return sor_; }
    std::array<int, 4> elemcellák() const;
    // Puts a block of these letters with its anchor at a place, as the game
    // brings one in; for setting up a position.
    void elem_elhelyezés(int oszlop, int sor, const std::array<QString, 4>& betűk);

    // The next block's letters, in the order of the block's cells.
    const std::array<QString, 4>& következő() const { return következő_; }
    const std::vector<QString>& betűk() const { return betűk_; }

    int pont() const { return pont_; }
    int fokozat() const { return fokozat_; }
    // The falling interval of the level: 2000 ms at level 1 to 200 ms at 10.
    int esési_idő() const { return 2200 - 200 * fokozat_; }

    // Empties the pit, takes the group, sets the score to 0 and the level to
    // the start level, draws a preview and brings in the first block.
    Jelentés új_játék(std::vector<QString> betűk, int kezdő_fokozat);
    // Empties every cell and mark; the block and the preview are gone.
    Jelentés ürítés();
    // Brings the previewed block in at columns 4 and 5 of the top two rows
    // and draws the next preview; the game ends instead when any of those
    // cells holds a letter.
    Jelentés új_elem();

    // Whether the block can take one step (-1 or +1 column, or -1 row).
    // Only the two cells ahead of it are tested.
    bool mozdulhat_e(int oszloplépés, int sorlépés) const;
    Jelentés balra();
    Jelentés jobbra();
    // Turns the letters one cell anticlockwise; always possible.
    Jelentés forgatás();
    // One row down; nothing moves when the block has landed.
    Jelentés lejjebb();

    // One match pass: every cell with two or more equal neighbours along
    // its edges is a centre; it and those neighbours turn red, and each
    // centre scores. The block, if any, has landed by then.
    Jelentés jelölés();
    // Closes the gaps of the red cells: everything above sinks, empty cells
    // included, so a hanging letter keeps hanging.
    Jelentés süllyesztés();
    // Ten points, and the level they reach (never lower than it was).
    Jelentés pontozás();

private:
    void elem_írás(int oszlop, int sor, const std::array<QString, 4>& betűk, Jelentés& j);
    std::array<QString, 4> elembetűk() const;
    Jelentés mozgatás(int oszloplépés, int sorlépés, Hang hang);
    void következő_elem_sorsolás();
    void oszlop_süllyesztés(int oszlop, int sor, Jelentés& j);

    std::function<int(int)> sorsoló_;
    std::array<QString, kCellák> cellák_;
    std::array<bool, kCellák> jelek_{};
    std::vector<QString> betűk_;
    std::array<QString, 4> következő_;
    bool elem_van_ = false;
    int oszlop_ = 4;
    int sor_ = kSorok - 1;
    int pont_ = 0;
    int fokozat_ = 1;
};

} // namespace betűpotyogó
