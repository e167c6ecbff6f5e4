#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <Qt>
#include <vector>

// The board the scramble and the syllable search scatter their tiles on,
// without its widgets. Places are in the board's own pixels, measured from
// its inner top-left corner. The board has an edge, so two sizes matter:
// the outer size bounds the deal and the mouse, the inner size the arrow
// keys, and the tiles may slip under the edge a little on the right and at
// the bottom when dragged, as the child knows the games.
namespace forgolin::lapkatábla {

struct Méretek {
    QSize külső;
    QSize belső;
    // How far the deal and the drag keep a tile's right edge from the outer
    // width.
    int jobb_margó = 0;
};

// Places for tiles of `méretek`, in index order, each clear of those placed
// before it where the board leaves room: drawn at random within the outer
// width less `margó` and the outer height, then the first free place row by
// row. A tile with no free place left lies at random over the others rather
// than being left out, so every letter of the word is always on the board.
std::vector<QPoint> szórás(const std::vector<QSize>& méretek, const QSize& külső, int margó);

// The captions joined in the order of the left edges, `elválasztó` between
// them. The heights play no part.
QString olvasás(const std::vector<int>& balszélek, const QStringList& feliratok, const QString& elválasztó = {});

// The arrow-key step: 0.02 of the inner width, at least one pixel.
int lépésköz(int belső_szélesség);

// A drag step: the tile's new place for the pointer at `egér` (in the
// tile's own coordinates) when the button went down at `fogás`. Never above
// or left of the corner; on the right and at the bottom the outer size
// bounds it, the right edge `jobb_margó` short of it.
QPoint húzott_hely(const QRect& lapka, QPoint fogás, QPoint egér, const Méretek& tábla);

// An arrow key's step for the selected tile, kept inside the inner area;
// any other key leaves the tile where it is.
QPoint nyíllal(const QRect& lapka, Qt::Key billentyű, int lépés, const Méretek& tábla);

// Lining up: the tiles side by side without gaps in the order of their left
// edges, at the leftmost tile's height. That tile moves left when the whole
// word (`szószélesség`, as one text) would otherwise reach past the outer
// width less `jobb_margó`. Index i is tile i's new place.
std::vector<QPoint> sorba_rendezés(const std::vector<QRect>& lapkák, int szószélesség, const Méretek& tábla);

} // namespace forgolin::lapkatábla
