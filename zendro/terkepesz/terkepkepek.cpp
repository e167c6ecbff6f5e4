/*
 * Paints the map's houses, coin, cash desk and vehicles, and the wreck scene, as vector shapes
 * fitted to the rectangle passed in. Most pictures use coordinates in a 100 by 100 box that the
 * painter's transform maps onto the rectangle; the coin and the wreck scene compute their sizes
 * directly. Each picture saves the painter first and restores it last, so pictures can be nested,
 * as the wreck scene does with both vehicles. Within a picture later shapes cover earlier ones, so
 * the drawing order matters.
 */
#include "zendro/terkepesz/terkepkepek.h"

#include <QPainter>
#include <QPainterPath>
#include <array>
#include <cmath>

namespace térképész::képek {

namespace {

// The vehicles are drawn facing up in a 100 × 100 box and turned.
void jármű_kerete(QPainter& p, const QRectF& r, int irány)
{
    // Headings 4 and 5 repeat the angles of up and down; their second look is drawn by the
    // vehicles themselves.
    static constexpr double kSzög[] = {0, 90, 180, 270, 0, 180};
    p.translate(r.center());
    // The double remainder keeps the index in range for negative headings too: -1 becomes 5, which
    // is 180 degrees.
    p.rotate(kSzög[((irány % 6) + 6) % 6]);
    // One scale for both axes keeps the vehicle's proportions at every angle: an 80 by 40
    // rectangle gives 0.4 and leaves room at the sides.
    const double oldal = std::min(r.width(), r.height());
    p.scale(oldal / 100.0, oldal / 100.0);
    // The last transform acts on the points first: the box centre (50, 50) moves to the origin, so
    // scaling and turning happen around the vehicle's middle. The caller must have saved the
    // painter, since nothing is undone here.
    p.translate(-50, -50);
}

// The arguments are the top and left edges of the wheels, not their centres. Call it before
// drawing the body, which hides the inner part: the car's left wheels span 22 to 32 and its body
// starts at 26, so 4 units show.
void kerekek(QPainter& p, double fent, double lent, double bal, double jobb)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 30));
    for (double y : {fent, lent})
        for (double x : {bal, jobb})
            p.drawRoundedRect(QRectF(x, y, 10, 18), 3, 3);
}

} // namespace

// The index alone decides the whole look, so a house looks the same at every repaint. For i = 8
// the wall is colour 2, the roof colour 1, the door is on the left, and the house has a chimney, a
// pair of narrow windows and an attic window.
void ház(QPainter& p, const QRectF& r, int index)
{
    static const std::array<QColor, 6> kFalak = {QColor(246, 224, 170), QColor(250, 250, 240), QColor(190, 222, 240),
                                                 QColor(244, 190, 170), QColor(210, 236, 190), QColor(236, 210, 240)};
    static const std::array<QColor, 6> kTetők = {QColor(196, 58, 40), QColor(120, 70, 40), QColor(60, 90, 160),
                                                 QColor(70, 130, 60), QColor(150, 60, 110), QColor(90, 90, 100)};
    const int i = ((index % kHázak) + kHázak) % kHázak;
    const QColor fal = kFalak[std::size_t(i % 6)];
    // With six roof colours this index stays in range only while kHázak is at most 36.
    const QColor tető = kTetők[std::size_t(i / 6)];
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.topLeft());
    // The axes scale separately, so the house fills a rectangle that is not square; the outline
    // width stretches along with it.
    p.scale(r.width() / 100.0, r.height() / 100.0);
    const QPen vonal(QColor(60, 50, 40), 2.5);

    // A chimney on every other house, on the side the door is not.
    const bool ajtó_balra = (i / 3) % 2 == 0;
    if (i % 2 == 0) {
        p.setPen(vonal);
        p.setBrush(QColor(150, 80, 60));
        // Drawn before the roof, whose slope then covers the chimney's foot.
        p.drawRect(QRectF(ajtó_balra ? 66 : 22, 12, 12, 24));
    }
    p.setPen(vonal);
    p.setBrush(fal);
    p.drawRect(QRectF(14, 44, 72, 50));
    QPainterPath tetőforma;
    tetőforma.moveTo(6, 46);
    tetőforma.lineTo(50, 8);
    tetőforma.lineTo(94, 46);
    tetőforma.closeSubpath();
    p.setBrush(tető);
    p.drawPath(tetőforma);

    p.setBrush(QColor(130, 80, 40));
    const double ajtó_x = ajtó_balra ? 22 : 58;
    p.drawRect(QRectF(ajtó_x, 62, 20, 32));
    p.setBrush(QColor(255, 220, 80));
    p.setPen(Qt::NoPen);
    // The knob sits on the door's edge nearer the middle of the house: x is 38 for a left door and
    // 62 for a right one.
    p.drawEllipse(QPointF(ajtó_x + (ajtó_balra ? 16 : 4), 79), 2, 2);

    p.setPen(vonal);
    p.setBrush(QColor(150, 210, 250));
    // The windows get a strip 24 wide beside the door: 52 to 76 next to a door ending at 42, or 22
    // to 46 next to one starting at 58.
    const double ablak_x = ajtó_balra ? 52 : 22;
    if (i % 3 == 0) {
        p.drawRect(QRectF(ablak_x, 56, 24, 20));
        p.drawLine(QPointF(ablak_x + 12, 56), QPointF(ablak_x + 12, 76));
    } else if (i % 3 == 1) {
        p.drawEllipse(QRectF(ablak_x + 2, 54, 20, 20));
        p.drawLine(QPointF(ablak_x + 12, 54), QPointF(ablak_x + 12, 74));
    } else {
        p.drawRect(QRectF(ablak_x, 54, 10, 22));
        p.drawRect(QRectF(ablak_x + 14, 54, 10, 22));
    }
    // A round attic window in the gable of some houses.
    if ((i / 2) % 3 == 1) {
        p.setBrush(QColor(150, 210, 250));
        p.drawEllipse(QPointF(50, 32), 6, 6);
    }
    p.restore();
}

void érme(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The shorter side sets the diameter, so the coin stays round in any rectangle.
    const double d = std::min(r.width(), r.height()) * 0.56;
    const QRectF kör(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    // The outline never gets thinner than 1: a diameter of 28 gives 2, while 11.2 would give only
    // 0.8.
    p.setPen(QPen(QColor(170, 120, 10), std::max(1.0, d / 14)));
    p.setBrush(QColor(250, 200, 40));
    p.drawEllipse(kör);
    p.setPen(QPen(QColor(200, 150, 20), std::max(1.0, d / 20)));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(kör.adjusted(d * 0.16, d * 0.16, -d * 0.16, -d * 0.16));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 190));
    p.drawEllipse(QPointF(kör.left() + d * 0.34, kör.top() + d * 0.32), d * 0.09, d * 0.09);
    p.restore();
}

void kassza(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.topLeft());
    p.scale(r.width() / 100.0, r.height() / 100.0);
    const QPen vonal(QColor(40, 40, 60), 2.5);
    p.setPen(vonal);
    // The display on its post, the body with its keys, the drawer below.
    p.setBrush(QColor(80, 80, 90));
    // Both ends of the post disappear under the display and the body, which are drawn after it.
    p.drawRect(QRectF(58, 22, 8, 16));
    p.setBrush(QColor(30, 40, 40));
    p.drawRoundedRect(QRectF(44, 8, 40, 18), 3, 3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 240, 110));
    p.drawRect(QRectF(49, 13, 30, 8));
    p.setPen(vonal);
    QPainterPath test;
    test.moveTo(14, 72);
    test.lineTo(24, 36);
    test.lineTo(88, 36);
    test.lineTo(94, 72);
    test.closeSubpath();
    p.setBrush(QColor(40, 120, 210));
    p.drawPath(test);
    p.setBrush(QColor(240, 240, 240));
    for (int sor = 0; sor < 3; ++sor)
        for (int o = 0; o < 4; ++o)
            p.drawRect(QRectF(28 + o * 14 - sor * 2.5, 41 + sor * 10, 9, 6));
    p.setBrush(QColor(250, 200, 40));
    p.drawRect(QRectF(10, 72, 86, 20));
    p.setBrush(QColor(40, 40, 60));
    p.drawRect(QRectF(44, 79, 18, 5));
    p.restore();
}

void kocsi(QPainter& p, const QRectF& r, int irány)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    jármű_kerete(p, r, irány);
    if (irány == 4 || irány == 5) {
        // Puffs of smoke behind the car.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150, 200));
        // The painter is already turned, so the puffs trail the car at any heading; the body drawn
        // later ends at y = 92 and covers their front part.
        p.drawEllipse(QPointF(44, 94), 5, 4);
        p.drawEllipse(QPointF(54, 97), 3.5, 3);
    }
    kerekek(p, 20, 64, 22, 68);
    p.setPen(QPen(QColor(110, 10, 10), 2.5));
    p.setBrush(QColor(220, 30, 30));
    p.drawRoundedRect(QRectF(26, 8, 48, 84), 16, 16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 220, 255));
    QPainterPath szélvédő;
    szélvédő.moveTo(31, 38);
    szélvédő.quadTo(50, 26, 69, 38);
    szélvédő.lineTo(66, 46);
    szélvédő.lineTo(34, 46);
    szélvédő.closeSubpath();
    p.drawPath(szélvédő);
    p.drawRect(QRectF(35, 70, 30, 9));
    p.setBrush(QColor(190, 20, 20));
    p.drawRoundedRect(QRectF(34, 47, 32, 22), 4, 4);
    p.setBrush(QColor(255, 240, 120));
    p.drawEllipse(QPointF(34, 13), 4, 3);
    p.drawEllipse(QPointF(66, 13), 4, 3);
    p.restore();
}

void vontató(QPainter& p, const QRectF& r, int irány)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    jármű_kerete(p, r, irány);
    kerekek(p, 12, 70, 20, 70);
    const QPen vonal(QColor(90, 60, 0), 2.5);
    p.setPen(vonal);
    // The flatbed with its crane at the back, the cab in front.
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(24, 38, 52, 56));
    p.setPen(QPen(QColor(60, 60, 60), 4));
    p.drawLine(QPointF(50, 50), QPointF(50, 96));
    p.setPen(QPen(QColor(40, 40, 40), 3));
    p.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from the right: half a turn
    // from the left gives the lower half of the oval, a hook below the bed's end at y = 94.
    p.drawArc(QRectF(44, 90, 12, 10), 180 * 16, 180 * 16);
    p.setPen(vonal);
    p.setBrush(QColor(250, 180, 20));
    p.drawRoundedRect(QRectF(24, 4, 52, 36), 8, 8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(160, 220, 255));
    p.drawRect(QRectF(30, 9, 40, 9));
    // The beacons swap their colours in the second look.
    const bool második = irány == 4 || irány == 5;
    const QColor égő(255, 60, 20);
    const QColor sötét(170, 110, 20);
    for (int k = 0; k < 2; ++k) {
        // Exactly one beacon is lit: the left one for headings 0 to 3, the right one for 4 and 5.
        // Alternating 0 with 4, or 2 with 5, makes them flash without turning the truck.
        const bool ég = (k == 0) != második;
        const QPointF hely(k == 0 ? 36 : 64, 27);
        if (ég) {
            p.setBrush(QColor(255, 120, 40, 110));
            p.drawEllipse(hely, 10, 10);
        }
        p.setBrush(ég ? égő : sötét);
        p.drawEllipse(hely, 5, 5);
    }
    p.restore();
}

void roncstelep(QPainter& p, const QRectF& r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(r, QColor(235, 225, 200));
    // The two vehicles side by side span 1.95 times this size, so dividing the width by 2.2 leaves
    // a margin for the tilted wreck.
    const double oldal = std::min(r.width() / 2.2, r.height());
    const QRectF vontató_helye(r.center().x() + oldal * 0.05, r.center().y() - oldal / 2, oldal, oldal);
    vontató(p, vontató_helye, 1);
    // The wreck hangs on the hook at an angle, with a bang over it.
    const QRectF roncs(vontató_helye.left() - oldal * 0.95, vontató_helye.top() + oldal * 0.06, oldal, oldal);
    p.save();
    // Moving the centre to the origin and back tilts the wreck in place; the inner save and
    // restore keep the tilt off the star.
    p.translate(roncs.center());
    p.rotate(12);
    p.translate(-roncs.center());
    kocsi(p, roncs, 1);
    p.restore();
    QPainterPath csillag;
    const QPointF k(roncs.center().x() - oldal * 0.05, roncs.center().y() - oldal * 0.05);
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        // Sixteen points 22.5 degrees apart, alternating between the long and the short radius,
        // make a star with eight spikes.
        const double sugár = (i % 2 == 0 ? 0.32 : 0.16) * oldal;
        const QPointF q(k.x() + sugár * std::cos(a), k.y() + sugár * std::sin(a));
        if (i == 0)
            csillag.moveTo(q);
        else
            csillag.lineTo(q);
    }
    csillag.closeSubpath();
    p.setPen(QPen(QColor(200, 40, 0), std::max(1.0, oldal / 60)));
    p.setBrush(QColor(255, 210, 40, 210));
    p.drawPath(csillag);
    p.restore();
}

} // namespace térképész::képek
