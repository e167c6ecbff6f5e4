/*
 * Works out where tiles lie and how they read, from plain rectangles and sizes. Nothing is kept
 * between calls: each function returns new places or text, and the caller moves the tiles. Places
 * come back under the tile's own index, while the order from left to right is worked out afresh
 * from the left edges.
 */
#include "forgolin/lapkatabla/lapkatabla.h"

#include "platform/rnd.h"
#include "shared/gamekit/elrendezes.h"

#include <algorithm>
#include <cmath>

namespace forgolin::lapkatábla {

std::vector<QPoint> szórás(const std::vector<QSize>& méretek, const QSize& külső, int margó)
{
    // A margin wider than the board gives a width of 0, not a negative one.
    const QRect terület(0, 0, std::max(0, külső.width() - margó), külső.height());
    std::vector<QRect> lerakva;
    std::vector<QPoint> helyek;
    for (const QSize& m : méretek) {
        QPoint p;
        if (const std::optional<QPoint> szabad = játékkészlet::szabad_hely(m, terület, lerakva)) {
            p = *szabad;
        } else {
            // The bound never falls below 1, even for a tile larger than the area. A 50 pixel tile
            // in 60 pixels gives a bound of 10.
            p = QPoint(rnd::below(std::max(1, terület.width() - m.width())),
                       rnd::below(std::max(1, terület.height() - m.height())));
        }
        helyek.push_back(p);
        // Overlapping tiles are recorded too, so the search for later tiles takes them into
        // account.
        lerakva.emplace_back(p, m);
    }
    return helyek;
}

QString olvasás(const std::vector<int>& balszélek, const QStringList& feliratok, const QString& elválasztó)
{
    QStringList sor;
    for (int i : játékkészlet::bal_szerinti_sorrend(balszélek))
        sor << feliratok.value(i);
    return sor.join(elválasztó);
}

int lépésköz(int belső_szélesség)
{
    // At a width of 24 the product 0.48 rounds to 0, and the minimum of 1 keeps the arrow keys
    // working.
    return std::max(1, int(std::lround(belső_szélesség * 0.02)));
}

// The pointer is relative to the tile, so its distance from the grip is the step: left edge 100,
// grip 5 and pointer 15 give 110.
QPoint húzott_hely(const QRect& lapka, QPoint fogás, QPoint egér, const Méretek& tábla)
{
    // The lower bound first, then the upper one: a tile wider than the room
    // ends at the upper bound, as it did when the games were designed.
    int x = std::max(0, lapka.left() + egér.x() - fogás.x());
    int y = std::max(0, lapka.top() + egér.y() - fogás.y());
    x = std::min(x, tábla.külső.width() - lapka.width() - tábla.jobb_margó);
    y = std::min(y, tábla.külső.height() - lapka.height());
    return {x, y};
}

QPoint nyíllal(const QRect& lapka, Qt::Key billentyű, int lépés, const Méretek& tábla)
{
    int x = lapka.left();
    int y = lapka.top();
    switch (billentyű) {
    case Qt::Key_Left:
        x = std::max(0, x - lépés);
        break;
    case Qt::Key_Up:
        y = std::max(0, y - lépés);
        break;
    case Qt::Key_Right:
        x += lépés;
        // This also pulls back a tile that was dragged beyond the inner edge.
        if (x + lapka.width() > tábla.belső.width())
            x = tábla.belső.width() - lapka.width();
        break;
    case Qt::Key_Down:
        y += lépés;
        if (y + lapka.height() > tábla.belső.height())
            y = tábla.belső.height() - lapka.height();
        break;
    default:
        break;
    }
    return {x, y};
}

std::vector<QPoint> sorba_rendezés(const std::vector<QRect>& lapkák, int szószélesség, const Méretek& tábla)
{
    std::vector<QPoint> helyek;
    for (const QRect& l : lapkák)
        helyek.push_back(l.topLeft());
    // The code below takes the first of the sorted tiles, so there must be one.
    if (lapkák.empty())
        return helyek;
    std::vector<int> bal;
    for (const QRect& l : lapkák)
        bal.push_back(l.left());
    const std::vector<int> sorrend = játékkészlet::bal_szerinti_sorrend(bal);
    const int határ = tábla.külső.width() - szószélesség - tábla.jobb_margó;
    const auto első = std::size_t(sorrend.front());
    if (helyek[első].x() > határ)
        helyek[első].setX(határ);
    // Each tile starts where its left neighbour's new place ends, so the loop has to follow the
    // sorted order.
    for (std::size_t i = 1; i < sorrend.size(); ++i) {
        const auto előző = std::size_t(sorrend[i - 1]);
        helyek[std::size_t(sorrend[i])] = QPoint(helyek[előző].x() + lapkák[előző].width(), helyek[első].y());
    }
    return helyek;
}

} // namespace forgolin::lapkatábla
