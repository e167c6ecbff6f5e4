#pragma once

#include "zendro/betuzuhatag/zuhatag.h"

#include <QFont>
#include <QRect>
#include <QWidget>
#include <functional>

namespace zendro {

// The black field of the letter cascade, 15 × 15 white cells with a thin
// edge between them, a red one for each cell of the highlighted group. The
// cells are painted here from the rules; the pointer's moves and clicks go
// back to the game by cell number.
class Betűmező : public QWidget {
public:
    explicit Betűmező(const Zuhatag& zuhatag, QWidget* szülő = nullptr);

    // The letters' font; its size fits the widest of the game's letters
    // into a cell.
    QFont betűtípus;

    // The pointer moved over cell k; a cell was clicked (pressed and
    // released on the same cell, with the left button).
    std::function<void(int k)> rámutatáskor;
    std::function<void(int k)> kattintáskor;

    // A cell's step in pixels, from the field's width; the field's size
    // that encloses the cells exactly.
    int lépés() const;
    QSize cellákat_fogó_méret() const;
    // A cell's rectangle in the field, its edge included, and the area the
    // letter is written into.
    QRect cellatéglalap(int k) const;
    QRect belső(int k) const;
    // The cell at a point of the field; none on the outer edge.
    int cella_itt(const QPoint& pont) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const Zuhatag& zuhatag_;
    int lenyomva_ = -1;
};

} // namespace zendro
