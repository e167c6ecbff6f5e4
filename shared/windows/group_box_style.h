#pragma once

class QGroupBox;

namespace windows {

// Gives a group box the application's look with a frame that is quick to
// paint. Fusion stretches the middle of a small picture over the whole
// inside of a group box's frame, which cost a game window with two large
// frames a quarter of its opening; that middle is one faint tint, which is
// filled instead. Other styles are left as they are.
void quickGroupBoxFrame(QGroupBox& groupBox);

} // namespace windows
