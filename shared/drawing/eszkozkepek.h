#pragma once

#include <QPixmap>

// Pictures of the board's five tools, drawn here so that they scale with
// the buttons: pen, eraser, fill, rectangle, straight line.
QPixmap eszközkép(int eszköz, int méret = 32);
