#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>
#include <vector>

// Placing word tiles and cards on a game's field, and reading them back in
// the order the child laid them out.
namespace játékkészlet {

// Two tiles overlap when each one's left and top edge lies strictly inside
// the other's span widened by its own size; tiles that only touch do not.
bool átfed(const QRect& a, const QRect& b);

// A place for a tile of `méret` inside `terület` that overlaps none of the
// tiles already there: first drawn at random, each place equally likely, as
// drawing again until the tile fits would; when a bounded number of draws
// finds none, the first free place row by row from the top left (in steps of
// `lépés`). None when the field has no free place left.
std::optional<QPoint> szabad_hely(const QSize& méret, const QRect& terület, const std::vector<QRect>& meglévők,
                                  int lépés = 15);

// The tiles' indexes ordered by their left edges, by the exchange sort the
// games read a row with: each place is compared with every later one, and
// the two are exchanged when the later one lies strictly further left.
std::vector<int> bal_szerinti_sorrend(const std::vector<int>& balszélek);

// The tile after `kijelölt` in that order, as Space walks the selection:
// the leftmost after the rightmost and when none is selected (-1); -1 when
// there are no tiles.
int következő_balról(const std::vector<int>& balszélek, int kijelölt);

} // namespace játékkészlet
