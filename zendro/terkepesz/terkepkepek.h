#pragma once

#include <QImage>
#include <QRectF>

class QPainter;

// The pictures of the street map, drawn in code so that no file can be
// missing: 36 houses, the coin, the cash desk, the car and the tow truck in
// their six headings, and the crash notice's picture.
namespace térképész::képek {

inline constexpr int kHázak = 36;

void ház(QPainter& p, const QRectF& r, int index);
void érme(QPainter& p, const QRectF& r);
void kassza(QPainter& p, const QRectF& r);
// Headings 0 to 5: up, right, down, left, and up and down in the second
// look (the car puffs smoke, the truck's beacons flash).
void kocsi(QPainter& p, const QRectF& r, int irány);
void vontató(QPainter& p, const QRectF& r, int irány);
// A tow truck dragging the crashed car away.
void roncstelep(QPainter& p, const QRectF& r);

} // namespace térképész::képek
