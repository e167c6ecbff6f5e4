#pragma once

#include <QRgb>

// The page's white and the outlines' black, as the drawing tests read them
// back pixel by pixel.
inline constexpr QRgb kFehér = 0xFFFFFFFF;
inline constexpr QRgb kFekete = 0xFF000000;
