/*
 * Exercises a board whose tiles lie either in the tray or in a cell, and the shuffle that hands
 * out tray places. One test plays a table of moves on a single board, so each row starts from what
 * the row before it left and their order matters. Another takes a board from empty to solved and
 * back. The last two seed the generator and judge many shuffles, one for being complete and one
 * for their spread.
 */
#include "platform/rnd.h"
#include "zendro/mozaik/kirako.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

using zendro::mozaik::Kirakó;

namespace {

// One step of the board and what it must leave: the tiles in cells 0..3
// (-1 empty) and the tile a step sends back to the tray.
struct Lépés {
    const char* miért;
    enum { tálcáról, cellából, vissza } fajta;
    int forrás;
    int cél;
    std::vector<int> várt_cellák;
    // Compared with what the call returned, -1 meaning that no tile went home.
    int visszament;
};

TEST(Kirako, DropsMoveTilesAsTheBoardExpects)
{
    Kirakó k(4);
    const Lépés lépések[] = {
        {"a tray tile fills an empty cell", Lépés::tálcáról, 2, 0, {2, -1, -1, -1}, -1},
        {"a tile no longer in the tray cannot be dropped again", Lépés::tálcáról, 2, 1, {2, -1, -1, -1}, -1},
        {"a second tile fills another cell", Lépés::tálcáról, 1, 1, {2, 1, -1, -1}, -1},
        {"a tray tile on a filled cell sends the cell's tile home", Lépés::tálcáról, 3, 0, {3, 1, -1, -1}, 2},
        {"a cell onto itself changes nothing", Lépés::cellából, 0, 0, {3, 1, -1, -1}, -1},
        {"a cell onto an empty cell moves its tile and empties itself", Lépés::cellából, 1, 3, {3, -1, -1, 1}, -1},
        {"a cell onto a filled cell swaps the two", Lépés::cellából, 0, 3, {1, -1, -1, 3}, -1},
        {"a cell onto the background sends its tile home", Lépés::vissza, 3, -1, {1, -1, -1, -1}, 3},
        {"an empty cell onto the background sends nothing", Lépés::vissza, 3, -1, {1, -1, -1, -1}, -1},
    };
    for (const Lépés& l : lépések) {
        SCOPED_TRACE(l.miért);
        // A cell-to-cell move assigns nothing here, so its rows must expect -1.
        int vissza = -1;
        switch (l.fajta) {
        case Lépés::tálcáról: vissza = k.darab_cellára(l.forrás, l.cél); break;
        case Lépés::cellából: k.cellából_cellára(l.forrás, l.cél); break;
        case Lépés::vissza: vissza = k.cellából_vissza(l.forrás); break;
        }
        EXPECT_EQ(vissza, l.visszament);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(k.cellában(i), l.várt_cellák[std::size_t(i)]) << "cell " << i;
        // Every tile is in the tray or in exactly one cell.
        for (int d = 0; d < 4; ++d) {
            const long benne = std::count(l.várt_cellák.begin(), l.várt_cellák.end(), d);
            EXPECT_EQ(k.tálcán(d), benne == 0) << "tile " << d;
            EXPECT_LE(benne, 1);
        }
    }
}

TEST(Kirako, FullAndSolvedAreDifferentThings)
{
    Kirakó k(4);
    EXPECT_FALSE(k.tele());
    EXPECT_FALSE(k.kirakva());
    // Puts tile 1 in cell 0, tile 0 in cell 1 and tile 2 in cell 2, leaving cell 3 empty and two
    // tiles exchanged.
    for (int d : {1, 0, 2})
        k.darab_cellára(d, d == 1 ? 0 : d == 0 ? 1 : 2);
    EXPECT_FALSE(k.tele()) << "one cell still empty";
    k.darab_cellára(3, 3);
    EXPECT_TRUE(k.tele());
    EXPECT_FALSE(k.kirakva()) << "tiles 0 and 1 are exchanged";
    // Solved means that tile i lies in cell i, and this swap puts tiles 0 and 1 right.
    k.cellából_cellára(0, 1);
    EXPECT_TRUE(k.kirakva());
    // Emptying one cell must undo both states.
    k.cellából_vissza(2);
    EXPECT_FALSE(k.tele());
    EXPECT_FALSE(k.kirakva());
}

TEST(Kirako, TheShuffleUsesEveryTrayPlaceOnce)
{
    rnd::seed(7);
    bool volt_mozgás = false;
    for (int n : {4, 6, 9, 36}) {
        for (int próba = 0; próba < 20; ++próba) {
            std::vector<int> helyek = zendro::mozaik::keverés(n);
            ASSERT_EQ(int(helyek.size()), n);
            std::vector<int> rendezett = helyek;
            std::sort(rendezett.begin(), rendezett.end());
            std::vector<int> mind(static_cast<std::size_t>(n));
            std::iota(mind.begin(), mind.end(), 0);
            // Equal to 0..n-1 once sorted, so no place is missing or given twice.
            EXPECT_EQ(rendezett, mind);
            // A single shuffle may leave the order as it was; the test fails only if all 80 do.
            volt_mozgás = volt_mozgás || helyek != mind;
        }
    }
    EXPECT_TRUE(volt_mozgás);
}

TEST(Kirako, EveryPlaceCanReceiveEveryTile)
{
    // The exchange with "any place but b" must not favour some places so
    // much that one is never reached.
    rnd::seed(11);
    std::vector<std::vector<int>> hányszor(4, std::vector<int>(4, 0));
    for (int i = 0; i < 400; ++i) {
        const std::vector<int> h = zendro::mozaik::keverés(4);
        for (int j = 0; j < 4; ++j)
            ++hányszor[std::size_t(j)][std::size_t(h[std::size_t(j)])];
    }
    // Each tile gets 400 places over the run, about 100 for each of the four if spread evenly, so
    // a floor of 40 leaves room for chance.
    for (int j = 0; j < 4; ++j)
        for (int p = 0; p < 4; ++p)
            EXPECT_GT(hányszor[std::size_t(j)][std::size_t(p)], 40) << "tile " << j << " place " << p;
}

} // namespace
