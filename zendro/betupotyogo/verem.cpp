/*
 * Holds the rules of the falling block game: a grid of letters with a mark for each cell, the
 * block's anchor, the next block's letters, the score and the level. Methods that change the game
 * return a Jelentés with the cells, sounds and flags for the caller. A block enters with új_elem,
 * is moved or turned, and ends with jelölés, which marks and scores matches; süllyesztés then
 * removes the marked cells. Those two have to alternate until jelölés finds no centre, because
 * sinking can bring equal letters together.
 */
#include "zendro/betupotyogo/verem.h"

#include "platform/rnd.h"

#include <algorithm>

namespace betűpotyogó {

namespace {

// The block's cells as offsets from its anchor, rows counting upwards.
constexpr std::array<std::array<int, 2>, 4> kAlakzat = {{{0, 0}, {1, 0}, {1, -1}, {0, -1}}};

bool bent(int oszlop, int sor) { return oszlop >= 0 && oszlop < kOszlopok && sor >= 0 && sor < kSorok; }

void egyszer(std::vector<int>& lista, int c)
{
    if (std::find(lista.begin(), lista.end(), c) == lista.end())
        lista.push_back(c);
}

} // namespace

QString hangfájl(Hang hang)
{
    switch (hang) {
    case Hang::csúszás: return QStringLiteral("csusz.wav");
    case Hang::forgás: return QStringLiteral("forog.wav");
    case Hang::lépés: return QStringLiteral("lep.wav");
    case Hang::fokozat: return QStringLiteral("fokozat.wav");
    }
    return {};
}

Verem::Verem(std::function<int(int)> sorsoló) : sorsoló_(std::move(sorsoló))
{
    if (!sorsoló_)
        sorsoló_ = [](int n) { return rnd::below(n); };
}

const QString& Verem::betű(int oszlop, int sor) const
{
    static const QString üres;
    return bent(oszlop, sor) ? cellák_[std::size_t(cella(oszlop, sor))] : üres;
}

bool Verem::jelölt(int oszlop, int sor) const
{
    return bent(oszlop, sor) && jelek_[std::size_t(cella(oszlop, sor))];
}

void Verem::betű_beírás(int oszlop, int sor, const QString& betű)
{
    if (bent(oszlop, sor))
        cellák_[std::size_t(cella(oszlop, sor))] = betű;
}

std::array<int, 4> Verem::elemcellák() const
{
    std::array<int, 4> c{};
    // No bounds are checked here: the anchor must stay within columns 0 to kOszlopok - 2 and rows
    // 1 to kSorok - 1, or the 2 by 2 block leaves the grid.
    for (std::size_t j = 0; j < 4; ++j)
        c[j] = cella(oszlop_ + kAlakzat[j][0], sor_ + kAlakzat[j][1]);
    return c;
}

std::array<QString, 4> Verem::elembetűk() const
{
    std::array<QString, 4> b;
    const std::array<int, 4> c = elemcellák();
    for (std::size_t j = 0; j < 4; ++j)
        b[j] = cellák_[std::size_t(c[j])];
    return b;
}

void Verem::elem_írás(int oszlop, int sor, const std::array<QString, 4>& betűk, Jelentés& j)
{
    // The anchor is set first because elemcellák works from it. The block's old cells are not
    // cleared here; mozgatás does that beforehand.
    oszlop_ = oszlop;
    sor_ = sor;
    const std::array<int, 4> c = elemcellák();
    for (std::size_t k = 0; k < 4; ++k) {
        cellák_[std::size_t(c[k])] = betűk[k];
        egyszer(j.változott, c[k]);
    }
    elem_van_ = true;
}

void Verem::elem_elhelyezés(int oszlop, int sor, const std::array<QString, 4>& betűk)
{
    Jelentés j;
    elem_írás(std::clamp(oszlop, 0, kOszlopok - 2), std::clamp(sor, 1, kSorok - 1), betűk, j);
}

void Verem::következő_elem_sorsolás()
{
    // Without a letter group the preview becomes empty strings. Otherwise sorsoló_ has to return
    // an index from 0 to size - 1, as it is used unchecked.
    for (QString& b : következő_)
        b = betűk_.empty() ? QString() : betűk_[std::size_t(sorsoló_(int(betűk_.size())))];
}

Jelentés Verem::ürítés()
{
    Jelentés j;
    for (int c = 0; c < kCellák; ++c) {
        if (!cellák_[std::size_t(c)].isEmpty() || jelek_[std::size_t(c)])
            j.változott.push_back(c);
        cellák_[std::size_t(c)].clear();
        jelek_[std::size_t(c)] = false;
    }
    elem_van_ = false;
    következő_.fill(QString());
    return j;
}

Jelentés Verem::új_játék(std::vector<QString> betűk, int kezdő_fokozat)
{
    Jelentés j = ürítés();
    betűk_ = std::move(betűk);
    pont_ = 0;
    // The group must be in place before this draw. It fills the preview, which új_elem puts into
    // the pit before drawing the following one, so a new game draws eight letters.
    következő_elem_sorsolás();
    const Jelentés belépés = új_elem();
    j.változott.insert(j.változott.end(), belépés.változott.begin(), belépés.változott.end());
    fokozat_ = std::clamp(kezdő_fokozat, 1, 10);
    j.fokozatváltás = true;
    return j;
}

Jelentés Verem::új_elem()
{
    Jelentés j;
    oszlop_ = 4;
    sor_ = kSorok - 1;
    elem_van_ = false;
    for (int c : elemcellák())
        if (!cellák_[std::size_t(c)].isEmpty()) {
            j.játék_vége = true;
            return j;
        }
    elem_írás(oszlop_, sor_, következő_, j);
    következő_elem_sorsolás();
    return j;
}

bool Verem::mozdulhat_e(int oszloplépés, int sorlépés) const
{
    if (!elem_van_)
        return false;
    const int x = oszlop_;
    const int y = sor_;
    // The cells tested are those beyond the block's leading edge. With 10 columns, x = 7 may still
    // go right, as 7 + 2 is column 9, and x = 8 may not.
    if (oszloplépés > 0)
        return x + 2 <= kOszlopok - 1 && !foglalt(x + 2, y) && !foglalt(x + 2, y - 1);
    if (oszloplépés < 0)
        return x - 1 >= 0 && !foglalt(x - 1, y) && !foglalt(x - 1, y - 1);
    if (sorlépés < 0)
        return y - 1 >= 1 && !foglalt(x + 1, y - 2) && !foglalt(x, y - 2);
    return false;
}

Jelentés Verem::mozgatás(int oszloplépés, int sorlépés, Hang hang)
{
    Jelentés j;
    if (!mozdulhat_e(oszloplépés, sorlépés))
        return j;
    j.hangok.push_back(hang);
    // The letters are copied and the old cells cleared before the write, since the old and new
    // places overlap; clearing afterwards would wipe moved letters.
    const std::array<QString, 4> b = elembetűk();
    for (int c : elemcellák()) {
        cellák_[std::size_t(c)].clear();
        j.változott.push_back(c);
    }
    elem_írás(oszlop_ + oszloplépés, sor_ + sorlépés, b, j);
    j.mozdult = true;
    return j;
}

Jelentés Verem::balra() { return mozgatás(-1, 0, Hang::csúszás); }
Jelentés Verem::jobbra() { return mozgatás(1, 0, Hang::csúszás); }
Jelentés Verem::lejjebb() { return mozgatás(0, -1, Hang::lépés); }

Jelentés Verem::forgatás()
{
    Jelentés j;
    if (!elem_van_)
        return j;
    j.hangok.push_back(Hang::forgás);
    const std::array<QString, 4> b = elembetűk();
    // The same four cells are written, so a turn cannot hit a wall or another letter and needs no
    // check. Cell 0 takes the letter of cell 1, and so on round.
    elem_írás(oszlop_, sor_, {b[1], b[2], b[3], b[0]}, j);
    j.mozdult = true;
    return j;
}

Jelentés Verem::pontozás()
{
    Jelentés j;
    j.hangok.push_back(Hang::fokozat);
    pont_ += 10;
    // Counts whole hundreds: 190 points give 1, 200 give 2, and 1500 are held at 10. A higher
    // start level stays until the score passes it.
    const int szint = std::min(pont_ / 100, 10);
    if (fokozat_ < szint) {
        fokozat_ = szint;
        j.fokozatváltás = true;
    }
    return j;
}

Jelentés Verem::jelölés()
{
    Jelentés j;
    // The block has landed: from now on its letters are part of the pit.
    elem_van_ = false;
    jelek_.fill(false);
    static constexpr std::array<std::array<int, 2>, 4> kSzomszédok = {{{0, 1}, {1, 0}, {0, -1}, {-1, 0}}};
    for (int r = 0; r < kSorok; ++r) {
        for (int c = 0; c < kOszlopok; ++c) {
            const QString& p = betű(c, r);
            if (p.isEmpty())
                continue;
            std::vector<int> egyezők;
            for (const auto& d : kSzomszédok)
                if (bent(c + d[0], r + d[1]) && betű(c + d[0], r + d[1]) == p)
                    egyezők.push_back(cella(c + d[0], r + d[1]));
            if (egyezők.size() < 2)
                continue;
            egyezők.push_back(cella(c, r));
            // The letters stay in place while marking, so a cell can belong to several centres:
            // each centre scores, while egyszer lists the cell once.
            for (int e : egyezők) {
                jelek_[std::size_t(e)] = true;
                egyszer(j.pirosak, e);
                egyszer(j.változott, e);
            }
            ++j.középpontok;
            const Jelentés p10 = pontozás();
            j.hangok.insert(j.hangok.end(), p10.hangok.begin(), p10.hangok.end());
            j.fokozatváltás = j.fokozatváltás || p10.fokozatváltás;
        }
    }
    return j;
}

void Verem::oszlop_süllyesztés(int oszlop, int sor, Jelentés& j)
{
    for (int i = sor; i < kSorok - 1; ++i) {
        cellák_[std::size_t(cella(oszlop, i))] = cellák_[std::size_t(cella(oszlop, i + 1))];
        // Marks move down with their letters; otherwise a marked letter higher in the column would
        // lose its mark and stay.
        jelek_[std::size_t(cella(oszlop, i))] = jelek_[std::size_t(cella(oszlop, i + 1))];
        egyszer(j.változott, cella(oszlop, i));
    }
    // The top cell comes in unmarked, so each shift takes away one mark and the inner loop of
    // süllyesztés comes to an end.
    jelek_[std::size_t(cella(oszlop, kSorok - 1))] = false;
    cellák_[std::size_t(cella(oszlop, kSorok - 1))].clear();
    egyszer(j.változott, cella(oszlop, kSorok - 1));
}

Jelentés Verem::süllyesztés()
{
    Jelentés j;
    // The inner loop repeats because a shift may bring another marked letter into the same cell:
    // three marked cells in rows 0 to 2 take three shifts at row 0.
    for (int r = 0; r < kSorok; ++r)
        for (int c = 0; c < kOszlopok; ++c)
            while (jelek_[std::size_t(cella(c, r))])
                oszlop_süllyesztés(c, r, j);
    return j;
}

} // namespace betűpotyogó
