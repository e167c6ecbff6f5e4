/*
 * The board is one vector from cell to tile, with -1 for an empty cell. The tray is not stored: a
 * tile lies in it when no cell names it, so emptying a cell is enough to send its tile home.
 */
#include "zendro/mozaik/kirako.h"

#include "platform/rnd.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace zendro::mozaik {

void Kirakó::új(int darabszám) { cellák_.assign(std::size_t(std::max(0, darabszám)), -1); }

bool Kirakó::tálcán(int darab) const
{
    return darab >= 0 && darab < darabszám() && std::find(cellák_.begin(), cellák_.end(), darab) == cellák_.end();
}

int Kirakó::darab_cellára(int darab, int cella)
{
    // The tray test also refuses a tile already on the board, which would otherwise lie in two
    // cells.
    if (!cella_e(cella) || !tálcán(darab))
        return -1;
    const int régi = cellák_[std::size_t(cella)];
    cellák_[std::size_t(cella)] = darab;
    return régi;
}

void Kirakó::cellából_cellára(int forrás, int cél)
{
    if (!cella_e(forrás) || !cella_e(cél) || forrás == cél)
        return;
    std::swap(cellák_[std::size_t(forrás)], cellák_[std::size_t(cél)]);
}

int Kirakó::cellából_vissza(int cella)
{
    if (!cella_e(cella))
        return -1;
    return std::exchange(cellák_[std::size_t(cella)], -1);
}

bool Kirakó::tele() const
{
    return std::none_of(cellák_.begin(), cellák_.end(), [](int d) { return d < 0; });
}

bool Kirakó::kirakva() const
{
    // An empty cell holds -1 and so fails here too; a board without cells counts as solved.
    for (int i = 0; i < darabszám(); ++i)
        if (cellák_[std::size_t(i)] != i)
            return false;
    return true;
}

std::vector<int> keverés(int darabszám)
{
    std::vector<int> helyek(std::size_t(std::max(0, darabszám)));
    std::iota(helyek.begin(), helyek.end(), 0);
    if (darabszám < 2)
        return helyek;
    for (int menet = 0; menet < 3; ++menet)
        for (int b = 0; b < darabszám; ++b) {
            // Any place but b, each equally likely, without drawing again.
            int c = rnd::below(darabszám - 1);
            // With four places and b = 1, draws 0, 1, 2 become 0, 2, 3.
            if (c >= b)
                ++c;
            std::swap(helyek[std::size_t(b)], helyek[std::size_t(c)]);
        }
    return helyek;
}

} // namespace zendro::mozaik
