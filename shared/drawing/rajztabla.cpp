/*
 * Gives the 32 palette colours with their places in the grid, and the scale for printing; one
 * label index i links colour, column and row.
 */
#include "shared/drawing/rajztabla.h"

namespace rajztábla {

const std::array<QColor, 32>& paletta()
{
    static const std::array<QColor, 32> színek = {
        QColor(0, 0, 0),       QColor(255, 255, 255), QColor(192, 192, 192), QColor(128, 128, 128),
        QColor(255, 192, 192), QColor(255, 0, 0),     QColor(255, 192, 128), QColor(255, 128, 0),
        QColor(255, 255, 0),   QColor(192, 192, 0),   QColor(0, 255, 0),     QColor(0, 128, 0),
        QColor(0, 255, 255),   QColor(0, 128, 128),   QColor(192, 192, 255), QColor(0, 0, 255),
        QColor(255, 192, 255), QColor(255, 128, 255), QColor(128, 0, 128),   QColor(64, 0, 64),
        QColor(0, 0, 128),     QColor(0, 0, 64),      QColor(128, 128, 0),   QColor(64, 64, 0),
        QColor(128, 64, 0),    QColor(128, 64, 64),   QColor(128, 0, 0),     QColor(64, 0, 0),
        QColor(64, 64, 64),    QColor(255, 255, 128), QColor(255, 224, 192), QColor(255, 255, 192),
    };
    return színek;
}

// Integer division puts labels 2k and 2k + 1 in one column: 4 and 5 share column 2, and 31 lands
// in column 15.
int paletta_oszlop(int i) { return i / 2; }

// Black sits below white in the first column; from there on each column
// has its even colour above and its odd colour below.
int paletta_sor(int i) { return i == 0 ? 1 : i == 1 ? 0 : i % 2; }

double nyomtatási_arány(QSizeF lap, QSizeF kép)
{
    // An empty picture would cause a division by zero below.
    if (kép.width() <= 0 || kép.height() <= 0)
        return 1.0;
    // A 2 x 11 picture on an 8 x 11 page starts at 8 / 2 = 4; its height of 44 overflows, so 11 /
    // 11 = 1 is returned.
    double arány = lap.width() / kép.width();
    if (kép.height() * arány > lap.height())
        arány = lap.height() / kép.height();
    return arány;
}

} // namespace rajztábla
