#pragma once

#include "zendro/betupotyogo/verem.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <map>

namespace betűpotyogó {

// The colours the game paints with: empty cells of odd columns, occupied
// cells and the preview, empty cells of even columns, cells about to vanish.
QColor színminta(int i);

// The pit `pic_verem` as one widget: two hundred cells painted from the
// pit's state, each letter fitted into its cell as a picture box fits a
// text. Neighbouring cells overlap by 10 twips; an occupied cell lies over
// its empty neighbours.
class Veremkép : public QWidget {
public:
    Veremkép(const Verem& verem, QWidget* szülő);

    // The cell size and the pit's height in design twips, as the pit was
    // built; the pit may have been scaled since.
    void méretek(double cellaszélesség, double cellamagasság, double veremmagasság);

    // A cell's place in the pit, in twips as the pit stands now.
    QRectF cellahely(int c) const;
    QColor cellaszín(int c) const;

    // Where a letter goes in a cell: its size and its top-left corner in
    // twips from the cell's corner. Every cell has the same size, so each
    // letter is fitted once for a size of the cells.
    struct Illesztés {
        int pont = 0;
        QPointF hely;
    };
    const Illesztés& illesztés(const QString& betű) const;
    int illesztett_betűk() const { return int(illesztések_.size()); }

    // Repaints the cells a step changed.
    void frissítés(const std::vector<int>& cellák);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double arány() const;
    QRect cellapixelek(int c) const;

    const Verem& verem_;
    double cellaszélesség_ = 180;
    double cellamagasság_ = 180;
    double veremmagasság_ = 3600;
    mutable QSizeF illesztett_méret_;
    mutable std::map<QString, Illesztés> illesztések_;
};

} // namespace betűpotyogó
