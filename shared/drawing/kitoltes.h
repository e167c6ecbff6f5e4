#pragma once

#include <QImage>
#include <QPoint>
#include <QRgb>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// The drawing board's two flood fills. Both walk the region pixel by pixel
// with an explicit stack, so a child sees the colour spread: the
// four-direction fill paints a 4-connected region completely; the blotchy
// fill spreads through the 8-connected region in random directions with
// eight attempts per point and leaves random gaps.
namespace kitöltés {

struct kitöltési_pont {
    int x = 0;
    int y = 0;
    std::uint8_t próbák = 0;             // attempts made; in the 4-direction fill the next direction
    std::array<bool, 8> kipróbált = {}; // directions the blotchy fill advanced in
};

// Pixel steps: up, right, down, left, then up-right, down-right, down-left,
// up-left (y grows downwards).
struct Irányok {
    std::vector<int> dx;
    std::vector<int> dy;
};
Irányok nyolcirányú_tábla();
Irányok négyirányú_tábla();

struct Beállítások {
    QRgb szín = 0xFF000000;              // the active colour
    std::function<void()> frissítés;     // redraw the area on the screen
    std::function<double()> véletlen;    // [0, 1); the program's random source when empty
};

// Both return the number of pixels painted. A point outside the image, or
// one that already has the active colour, paints nothing.
int négyirányú_kitöltés(QImage& kép, QPoint p, const Beállítások& beállítások);
int foltos_kitöltés(QImage& kép, QPoint p, const Beállítások& beállítások);

// How many painted pixels pass between two redraws.
constexpr int kNégyirányúFrissítés = 1000;
constexpr int kFoltosFrissítés = 20;

} // namespace kitöltés
