/*
 * Finds free spots for tiles by random draws backed by a grid scan, and orders tiles by left edge
 * so a selection can step through them. Both searches for a spot share one overlap rule, while the
 * ordering works on indexes and leaves the caller's list unchanged.
 */
#include "shared/gamekit/elrendezes.h"

#include "platform/rnd.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace játékkészlet {

namespace {

// As many draws as a child's field could need on a bad day before the
// field is taken as too full for luck.
constexpr int kHúzások = 2000;

bool szabad(const QRect& hely, const std::vector<QRect>& meglévők)
{
    for (const QRect& m : meglévők)
        if (átfed(hely, m))
            return false;
    return true;
}

} // namespace

bool átfed(const QRect& a, const QRect& b)
{
    // Strict comparisons let tiles touch: with a at 0 and b at 100, both 100 wide, 100 - 100 < 0
    // fails, so they do not overlap.
    return b.left() - a.width() < a.left() && a.left() < b.left() + b.width()
           && b.top() - a.height() < a.top() && a.top() < b.top() + b.height();
}

std::optional<QPoint> szabad_hely(const QSize& méret, const QRect& terület, const std::vector<QRect>& meglévők,
                                  int lépés)
{
    // How far the tile's corner may move: a tile as wide as the field leaves 0, which is still one
    // place, hence the + 1 in the draws.
    const int szabad_x = terület.width() - méret.width();
    const int szabad_y = terület.height() - méret.height();
    if (szabad_x < 0 || szabad_y < 0)
        return std::nullopt;
    for (int i = 0; i < kHúzások; ++i) {
        const QPoint p(terület.left() + rnd::below(szabad_x + 1), terület.top() + rnd::below(szabad_y + 1));
        if (szabad(QRect(p, méret), meglévők))
            return p;
    }
    // A step of zero or less would keep the loops below from ending.
    lépés = std::max(1, lépés);
    for (int y = 0; y <= szabad_y; y += lépés)
        for (int x = 0; x <= szabad_x; x += lépés) {
            const QPoint p(terület.left() + x, terület.top() + y);
            if (szabad(QRect(p, méret), meglévők))
                return p;
        }
    return std::nullopt;
}

std::vector<int> bal_szerinti_sorrend(const std::vector<int>& balszélek)
{
    std::vector<int> sorrend(balszélek.size());
    std::iota(sorrend.begin(), sorrend.end(), 0);
    // Equal edges need not keep their index order: edges 2, 2, 1 give the order 2, 1, 0.
    for (std::size_t i = 0; i < sorrend.size(); ++i)
        for (std::size_t j = i + 1; j < sorrend.size(); ++j)
            if (balszélek[std::size_t(sorrend[j])] < balszélek[std::size_t(sorrend[i])])
                std::swap(sorrend[i], sorrend[j]);
    return sorrend;
}

int következő_balról(const std::vector<int>& balszélek, int kijelölt)
{
    const std::vector<int> sorrend = bal_szerinti_sorrend(balszélek);
    if (sorrend.empty())
        return -1;
    const auto hol = std::find(sorrend.begin(), sorrend.end(), kijelölt);
    // The end test comes first because hol + 1 is not valid on end().
    if (hol == sorrend.end() || hol + 1 == sorrend.end())
        return sorrend.front();
    return *(hol + 1);
}

} // namespace játékkészlet
