#pragma once

#include "zendro/terkepesz/jatekmenet.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <vector>

class QPainter;

namespace térképész {

// The map as the child sees it, painted into an image that keeps what was
// painted until it is painted over: a full drawing for each new map, then
// only the cells that change.
class Térképrajz {
public:
    static inline const QColor kUtca = QColor(238, 232, 212);
    static inline const QColor kHázdoboz = QColor(125, 125, 125);

    // A new empty image of this many pixels.
    void méretezés(QSize méret);
    const QImage& kép() const { return kép_; }

    // Cell (x, y) of the shown area: column x - 1 and row y - 1 of an
    // even grid, cut at whole pixels so that neighbours meet.
    QRect cella(const Térkép& t, int x, int y) const;

    // The whole map: houses (each with a house picture drawn anew), coins,
    // the cash desk, the car and the trucks that are on the map.
    void térkép_rajzolás(Játékmenet& j);
    // A street cell as its code shows it: empty, with a coin, or the cash
    // desk; a house is left as it is.
    void mező_rajzolás(const Térkép& t, int x, int y);
    void kocsi_rajzolás(const Játékmenet& j);
    // Takes the trucks off the map, giving back what lies under them.
    void üldözők_törlése(const Játékmenet& j);
    void üldözők_rajzolása(const Játékmenet& j);

private:
    enum class Fajta { érme, kassza, ház };
    // Draws a cell's picture (a house of kind `ház`, a coin, the cash desk)
    // over its background. A map has dozens of coins and houses of a few
    // dozen kinds, each a handful of smooth shapes: each kind is drawn once
    // a cell size and copied to its other cells, which lie on whole pixels,
    // so every copy is the same pixels wherever it is drawn. The drawn kinds
    // are kept for the run: every new map, and every opening, has cells of
    // the sizes the last one had.
    static void cellakép(QPainter& p, const QRect& r, Fajta fajta, int ház = 0);
    // Every kind not yet drawn at these sizes, drawn side by side on worker
    // threads: the first map of a size has most kinds at each of its few
    // sizes, and the maps after it then find all of them drawn.
    static void bélyegek_előre(const std::vector<QSize>& méretek);
    static QImage bélyeg(Fajta fajta, int ház, QSize méret);
    static quint64 bélyegkulcs(Fajta fajta, int ház, QSize méret);
    static QHash<quint64, QImage>& bélyegek();

    QImage kép_;
};

} // namespace térképész
