#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

// The rules of the knight's-move game apart from its window: the letters of
// one to four names laid along one chain of legal steps from a start cell,
// the rest of the board filled, coloured like a chessboard.
namespace forgolin {

inline constexpr int kTáblaOszlop = 12;
inline constexpr int kTáblaSor = 8;
inline constexpr int kMezőszám = kTáblaOszlop * kTáblaSor;
inline constexpr int kNyelvMagyar = 2;
inline constexpr int kNyelvAngol = 4;

// The settings in the order of `lóugrás.ini`.
struct LóugrásBeállítások {
    static constexpr int kSorAlja = 6, kSorTeteje = 8;
    static constexpr int kOszlopAlja = 6, kOszlopTeteje = 12;
    static constexpr int kSzóAlja = 4, kSzóTeteje = 12;
    static constexpr int kKépAlja = 1, kKépTeteje = 4;

    int udsorokszáma = 8;
    int udoszlopokszáma = 8;
    int udszóbetmaxszám = 12;
    int udképekszáma = 4;
    int nyelv = kNyelvMagyar;
    bool befejezés_után_olvasás = false;
    // The filler box as the file sets it: 0 off, 1 ticked, 2 greyed.
    int chktöltelékbetűk = 1;
    QString txt_töltelékkarakter = QStringLiteral(".");
    bool chk_képekbemutatása = false;
    bool chk_segítség_engedélyezése = false;
    // 0 knight's move, 1 neighbouring fields; -1 when the file chose neither.
    int optszabály = 0;
    // 0 "Magyar", 1 "Angol".
    int optnyelv = 0;

    void mezők(játékkészlet::Beállításmezők& m);
    // The language buttons decide the language when the file chose one, else
    // line 5 does; the filler box holds one character.
    void kapcsolatok();
    bool lólépés() const { return optszabály == 0; }
    // Whether the free cells take letters: in Hungarian only a ticked box
    // gives them; in English the box works the other way round, and any
    // value but 0 counts as ticked there, so only an empty box gives them.
    bool töltelékbetűk() const;
};

// The filler box's rule: the first character of the text, "." for none.
QString töltelékkarakter(const QString& szöveg);

// Reads `lóugrás.ini`: a board or name size outside its spinner's range is
// refused and the value in force stays; false when the file cannot be read.
bool lóugrás_olvasás(LóugrásBeállítások& b, const QString& útvonal);

struct Lépésirány {
    int oszlop;
    int sor;
};
// The eight steps of a rule, in the order the search tries them.
const std::array<Lépésirány, 8>& iránytábla(bool lólépés);
bool szabályos_lépés(bool lólépés, int oszlop1, int sor1, int oszlop2, int sor2);
// The task caption of a rule.
QString feladatszöveg(bool lólépés);

// The 44 letters a cell may hold, several-character Hungarian letters first;
// entry 0 is empty.
const QStringList& betűlista();
// The cells a text takes, matched greedily against the letter list (from the
// two-character letters in Hungarian, from the single letters in English);
// none when some character starts no letter of the list.
std::optional<QStringList> cellabetűk(const QString& szöveg, int nyelv);

// Whether a name may join the names chosen so far (`névlista`, each followed
// by a comma): no blank nor "-", not empty, at most `leghosszabb` characters,
// every character in the letter list, not contained in `névlista`.
bool név_elfogadható(const QString& név, const QString& névlista, int leghosszabb, int nyelv);
// Whether the names with their commas fit the board: at most 0.8 × C × R.
bool névlista_elfér(const QString& névlista, int oszlopok, int sorok);

// The square colour of a cell: true for dark, as (0, 0).
inline bool sötét_mező(int oszlop, int sor) { return (oszlop + sor) % 2 == 0; }
// The left edge of a column of a board of `oszlopok` columns centred on `közép`.
double mező_bal(int közép, int oszlopok, int oszlop, double mezőszélesség);

struct Mező {
    QString felirat;
    bool engedélyezett = false;
    bool látható = false;
};

struct Pont {
    int oszlop = 0;
    int sor = 0;
    bool operator==(const Pont&) const = default;
};

// One task's board.
struct Lóugrástábla {
    std::array<Mező, kMezőszám> mezők;
    // Entry 0 the start cell, entry k the k-th letter.
    std::vector<Pont> rejtett;
    Mező& mező(int oszlop, int sor) { return mezők[std::size_t(sor * kTáblaOszlop + oszlop)]; }
    const Mező& mező(int oszlop, int sor) const { return mezők[std::size_t(sor * kTáblaOszlop + oszlop)]; }
};

// How many tries the search may make before it gives up on a start cell:
// a long chain on a small board is then retried from another cell, and a
// whole task stays well under a tenth of a second.
inline constexpr long kLépéskeret = 25000;

// Lays the cells along a chain of legal steps from `start` on the free
// (empty) cells of the C × R block, by a depth-first search trying nine
// directions per letter from a random one, the ninth repeating the first.
// True with the path in `tábla.rejtett` when every cell was laid; false,
// with the board as it was, when none fits or the step budget ran out.
bool útvonal_rejtés(Lóugrástábla& tábla, const QStringList& cellák, Pont start, bool lólépés, int oszlopok,
                    int sorok, long lépéskeret = kLépéskeret, long* lépések = nullptr);

// Fills the free cells of the block: Hungarian ticked, letters of the
// names' pool; Hungarian unticked, the filler character; English the other
// way round, the filler character when ticked and random letters "a" to "z"
// when not. Filler characters cannot be clicked.
void töltelék_kitöltés(Lóugrástábla& tábla, const LóugrásBeállítások& b, const QStringList& nevek);

// A task: the pictures and their names, and the board laid.
struct Lóugrásfeladat {
    std::vector<int> képek;
    QStringList nevek;
    Lóugrástábla tábla;
    // Fewer pictures than the settings asked for: no set of names fitted.
    bool kevesebb = false;
};

// The name of a picture in the game's language, lower case, read again from
// its description file; none when the file cannot be read or is too short.
std::optional<QString> képnév_olvasás(int rekord, int nyelv);
using Névolvasó = std::function<std::optional<QString>(int rekord)>;

// Draws the names and lays the board, each step within bounds: a new start
// cell, then new names, then fewer pictures. None when not even one picture
// can be laid. `olvasó` defaults to `képnév_olvasás` in the settings' language.
std::optional<Lóugrásfeladat> lóugrás_feladat(const LóugrásBeállítások& b, const Névolvasó& olvasó = {},
                                             long lépéskeret = kLépéskeret);

// The child's walk over a task: the steps taken, the letters they spelt into
// the name labels and what each step added, so a step back takes back
// exactly that. The rule is the one the task was laid with.
class Lóugrásséta {
public:
    Lóugrásséta() = default;
    Lóugrásséta(QStringList nevek, bool lólépés) : nevek_(std::move(nevek)), feliratok_(nevek_.size()), ló_(lólépés) {}

    // Whether a step from the current cell to `p` is legal; every step is
    // while the path is empty. A path as long as the grid takes no more.
    bool szabályos(Pont p) const;
    // Takes the step (the caller tested it) onto a cell holding `felirat`:
    // "*" adds nothing, a letter goes, character by character, to the first
    // label shorter than its name, "sz" overflowing into the next.
    void lépés(Pont p, const QString& felirat);
    // Takes the last step back, never the first; false at the start.
    bool vissza();

    bool megoldva() const { return feliratok_ == nevek_; }
    // The labels hold as many characters as the names, but not the names.
    bool tele_de_hibás() const;

    const QStringList& feliratok() const { return feliratok_; }
    const QStringList& nevek() const { return nevek_; }
    const std::vector<Pont>& út() const { return út_; }
    int lépésszám() const { return int(út_.size()); }
    bool lólépés() const { return ló_; }
    std::optional<Pont> jelenlegi() const { return út_.empty() ? std::nullopt : std::optional<Pont>(út_.back()); }

private:
    struct Hozzáadás {
        int címke;
        int darab;
    };
    QStringList nevek_;
    QStringList feliratok_;
    bool ló_ = true;
    std::vector<Pont> út_;
    std::vector<std::vector<Hozzáadás>> hozzáadások_;
};

// The hint's lines after `lépésszám` steps: entry i joins the hidden path's
// cells i and i + 1, never past the path's end.
std::vector<std::pair<Pont, Pont>> segítővonalak(const std::vector<Pont>& rejtett, int lépésszám);

} // namespace forgolin
