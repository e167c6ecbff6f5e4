#pragma once

class QGroupBox;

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

} // namespace windows
