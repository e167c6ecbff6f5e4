#pragma once

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>
#include <array>
#include <optional>
#include <vector>

// The board of "Ravodoz" without a window: 17 rows of 10 letter cells, the
// reading row in the middle, the cursor, the 18 picture slots with their
// names, and every move on them. Each move says what changed, so the window
// only slides, paints and plays.
namespace ravodoz {

inline constexpr int kSorok = 17;
inline constexpr int kOszlopok = 10;
inline constexpr int kCellák = kSorok * kOszlopok;
inline constexpr int kOlvasósor = 8;
inline constexpr int kHelyek = 18;
// The game is won when fewer letters than this are left on the board.
inline constexpr int kGyőzelmiHatár = 15;

// Cell (sor, oszlop) is the label 10 · sor + oszlop of the board.
constexpr int cella(int sor, int oszlop) { return kOszlopok * sor + oszlop; }

// An empty cell holds a single blank, as the labels show it.
inline const QString kÜres = QStringLiteral(" ");

enum class Hang { nincs, lépés, döccenés };
// The effect's file in the collection's sound folder; empty for none.
QString hangfájl(Hang hang);

// One slide the window shows before the letters change.
struct Csúszás {
    enum class Fajta { fel, le, jobbra, balra, felső_süllyed, alsó_emelkedik };
    Fajta fajta;
    int oszlop = 0; // the column of a push or a gap closing
    bool operator==(const Csúszás&) const = default;
};

// One frame of a slide: which cells stand how far from their own place.
struct Képkocka {
    std::vector<std::pair<int, QPoint>> eltolások;
};
// The frames of a slide for cells `szélesség` × `magasság` pixels large:
// pushes move by a quarter of a cell, turns by a sixth, gap closings by a
// seventh; the cell whose letter wraps round does not slide.
std::vector<Képkocka> képkockák(const Csúszás& csúszás, int szélesség, int magasság);

// What a move changed.
struct Jelentés {
    bool kilépés = false;           // Escape: the window closes
    bool kurzor_mozdult = false;    // the cursor highlight moves (or is drawn again)
    std::vector<Csúszás> csúszások; // in the order they happen
    Hang hang = Hang::nincs;        // played after the slides
};

// A name standing in the reading row.
struct Megfejtés {
    int hely = -1;  // the slot, 0..17
    int kezdet = 0; // its first column
    int hossz = 0;  // its letter count
    bool operator==(const Megfejtés&) const = default;
};

class StackBoard {
public:
    StackBoard();

    // 2 Hungarian (letters as the text class splits them), 4 English (one
    // character a letter); set by every new game.
    int nyelvkód() const { return nyelvkód_; }
    void nyelvkód_beállítás(int kód) { nyelvkód_ = kód == 4 ? 4 : 2; }
    // A name split into the board's letters under the game's language.
    QStringList betűkre(const QString& név) const;

    const QString& betű(int cella) const { return cellák_[std::size_t(cella)]; }
    bool foglalt(int cella) const { return betű(cella) != kÜres; }
    // Writes a cell, as a game in progress would have left it.
    void betű_beírás(int cella, const QString& betű) { cellák_[std::size_t(cella)] = betű; }
    int betűszám() const;
    bool nyert() const { return betűszám() < kGyőzelmiHatár; }

    int kurzor() const { return kurzor_; }
    void kurzor_beállítás(int oszlop) { kurzor_ = ((oszlop % kOszlopok) + kOszlopok) % kOszlopok; }
    // The columns a click on a cell walks the cursor through, its own first.
    std::vector<int> kurzorút(int kattintott_cella) const;

    // The name of a slot, " " while it is free.
    const QString& név(int hely) const { return nevek_[std::size_t(hely)]; }
    bool szabad(int hely) const { return név(hely) == kÜres; }
    std::vector<int> szabad_helyek() const;
    // A comma, then every slot's name and a comma, free slots with their blank.
    QString láthatók_listája() const;

    // Empties every cell and slot; the cursor stays.
    void ürítés();
    // Puts a picture's name into a free slot and drops its letters; false
    // when the board has no room left for them (nothing changes then).
    bool új_kép(int hely, const QString& név);
    // The column that takes the next letter: the smallest span, ties to
    // the lowest column.
    int oszlopválasztás() const;

    // One key: Shift+Left and Shift+Right turn the row, Ctrl+Left and
    // Ctrl+Right too; any other Left or Right steps the cursor.
    Jelentés billentyű(int kulcs, Qt::KeyboardModifiers módosítók);
    Jelentés középsor_forgatás(bool balra);

    // The first slot, in slot order, whose name stands in the reading row.
    std::optional<Megfejtés> szóellenőrzés() const;
    // Frees the slot and takes the word's letters out, each column closing
    // its gap from above, else from below.
    Jelentés eltávolítás(const Megfejtés& m);

    // Which cells show the letters of a pointed slot's name in bold red.
    // False when nothing was done: highlighting off, or the same target as
    // the last one. -1 is the board and the window: every cell normal.
    bool betűkiemelés(int cél, bool bekapcsolva);
    bool piros(int cella) const { return pirosak_[std::size_t(cella)]; }
    int utolsó_mutatott() const { return utolsó_mutatott_; }

private:
    void felső_rész_süllyesztés(int oszlop);
    void alsó_rész_emelés(int oszlop);
    void hézagzárás(int oszlop, Jelentés& j);
    void betű_ejtése(const QString& betű);

    std::array<QString, kCellák> cellák_;
    std::array<QString, kHelyek> nevek_;
    std::array<bool, kCellák> pirosak_{};
    int kurzor_ = 4;
    int nyelvkód_ = 2;
    int utolsó_mutatott_ = -1;
};

} // namespace ravodoz
