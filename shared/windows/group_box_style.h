#pragma once

#include <QList>
#include <QRect>

class QGroupBox;
class QWidget;

namespace windows {

// Gives a group box the application's look with a frame that is quick to
// paint. The style stretches a small translucent picture over the whole
// frame, and Qt hands a translucent fill of many lines, or of a few lines
// cut by the controls inside, to its worker threads and waits for them:
// the hand-over cost seven times the drawing, a tenth of a game window's
// opening for two large frames. The frame is drawn once per size as the
// style draws it, then copied in strips short enough to stay on the
// window's thread. Under another style than Fusion the box is left as it is.
void quickGroupBoxFrame(QGroupBox& groupBox);

// The inside of a group box's frame lines as its style draws them for its
// present font, title and size: the first row below the top line (the one
// the title stands on), the first column right of the left line, and so on.
// A box whose style draws no line keeps its whole rect.
QRect groupBoxInside(const QGroupBox& box);

// Where the controls a group box holds go, given where the design puts
// each (`designed`, in the box's pixels). The designs measure the top line
// from the title's middle, while the style draws it under the whole title,
// and a design may reach down onto the bottom line: a control there would
// paint its ground over the line. What the box holds moves together, down
// from the top line or up from the bottom one, as far as the room on the
// other side allows, so that rows keep their spacing; a control still on a
// line then gives up its rows over it. A label that paints no ground is
// text on the box and only moves with the rest. Every control placed in a
// group box goes through this, again whenever the box's title, font, style
// or size move its lines, and when the box is shown.
QList<QRect> placeInGroupBox(const QGroupBox& box, const QList<QWidget*>& controls, const QList<QRect>& designed);

} // namespace windows
