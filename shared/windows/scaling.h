#pragma once

#include "shared/windows/geometry.h"

#include <QSizeF>
#include <vector>

// Scaling a window and its controls to a share of the screen, as numbers
// only: the window procedures read a window into this model, scale it and
// write it back, and tests check the arithmetic on the model directly.
namespace windows {

struct ScaleModel {
    QSizeF frame;    // outer size minus client size
    QSizeF client;   // client size
    struct Control {
        Twips place;
        bool fixedHeight = false;  // a combo box's height cannot be set
    };
    std::vector<Control> controls;
    // What the window shows above its client area besides its frame: the
    // desktop's caption bar and a menu bar; they count when the window must
    // fit the screen.
    double aboveClient = 0;
};

// Where the collections' scaling procedures differ.
struct ScaleRule {
    // The margin kept below and right of the lowest and rightmost control
    // when the window is first fitted to its controls, as a multiple of the
    // fraction (0 keeps it a fixed 120 twips).
    bool firstMarginTimesFraction = false;
};

// The lowest bottom and the rightmost right edge over the controls, each in
// whole twips (halves to even), starting from 0.
QSizeF controlExtent(const ScaleModel& model);

// The factor that takes the client area to `fraction` of the screen height
// left beside the frame, unless the window would then be wider than the
// fraction of the screen width; then the width decides.
double scaleFactor(const ScaleModel& fitted, double fraction, QSizeF screen);

// Fits, scales and fits again. Returns the factor used. With a room given,
// the scaled window, frame, caption bar and menu bar included, never
// outgrows it: a tall design on a short screen takes less than its share.
double scaleModel(ScaleModel& model, double fraction, QSizeF screen, ScaleRule rule = {},
                  QSizeF room = {});

} // namespace windows
