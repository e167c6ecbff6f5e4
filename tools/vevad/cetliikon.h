#pragma once

#include <QIcon>
#include <QPixmap>

namespace vevad {

// The program's picture: a yellow note pinned with a red pin, drawn here so
// that no file has to be found.
QPixmap cetlikép(int szélesség, int magasság);
QIcon cetliikon();

} // namespace vevad
