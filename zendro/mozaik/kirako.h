#pragma once

#include <vector>

// The board of the mosaic without its controls: n cells and n tiles in row
// order; every tile lies either in the tray, at its own place, or in
// exactly one cell.
namespace zendro::mozaik {

class Kirakó {
public:
    explicit Kirakó(int darabszám = 0) { új(darabszám); }

    // Every tile back in the tray, every cell empty.
    void új(int darabszám);

    int darabszám() const { return int(cellák_.size()); }
    // The tile in the cell; -1 for an empty cell.
    int cellában(int cella) const { return cellák_[std::size_t(cella)]; }
    bool tálcán(int darab) const;

    // A tray tile dropped on a cell: the cell's former tile (sent back to
    // its own tray place), -1 when the cell was empty or the tile is not in
    // the tray.
    int darab_cellára(int darab, int cella);
    // A cell's tile dropped on another cell: moves into an empty one,
    // changes places with a filled one; onto itself nothing happens.
    void cellából_cellára(int forrás, int cél);
    // A cell's tile dropped on the background or the tray: the tile that
    // goes back home, -1 when the cell was empty.
    int cellából_vissza(int cella);

    // No empty cell: "Kész" may judge.
    bool tele() const;
    // Cell i holds tile i for every i: the number counts, not the image.
    bool kirakva() const;

private:
    bool cella_e(int i) const { return i >= 0 && i < darabszám(); }
    std::vector<int> cellák_;
};

// The tray shuffled: three passes, each exchanging every place b with
// another place drawn uniformly from the rest. Entry j is the place tile j
// takes; every place is used once.
std::vector<int> keverés(int darabszám);

} // namespace zendro::mozaik
