#pragma once

#include <QIcon>
#include <QStyle>

namespace windows {

// The application style's icon for an arrow or the like. The style reads
// and decodes every size of the icon from its images each time it is asked,
// a good part of a game window's opening; the icon is kept for the run, and
// the style is asked for it only once it is first drawn or measured, so a
// dialog built unseen pays nothing for its arrows.
QIcon standardIcon(QStyle::StandardPixmap which);

} // namespace windows
