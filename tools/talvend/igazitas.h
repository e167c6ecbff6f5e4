#pragma once

#include <QSizeF>

class QWidget;

namespace talvend {

// The factor that makes a window of `ablak` (outer size, twips) take
// `arány` of the screen's height, unless it would then be wider than that
// share of the screen's width; on equality the height decides.
double igazítási_tényező(QSizeF ablak, QSizeF képernyő, double arány);

// Scales the window and every placed control (hidden ones and those inside
// frames too) by that factor, fonts unchanged but where a caption would no
// longer stand whole, then ends the client area 120 twips below the lowest
// control, and not short of the rightmost one.
void képernyőhöz_igazítás(QWidget& ablak, double arány);

} // namespace talvend
