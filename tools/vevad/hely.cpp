/*
 * Works out where a note may stand and how large it may be. The screen list feeds the test of a
 * stored place, while the random place and the size limit are plain arithmetic on the sizes passed
 * in.
 */
#include "tools/vevad/hely.h"

#include "platform/form.h"
#include "shared/windows/geometry.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace vevad {

namespace {

QRectF twipben(const QRect& r)
{
    return QRectF(form::pixelsToTwips(r.x()), form::pixelsToTwips(r.y()), form::pixelsToTwips(r.width()),
                  form::pixelsToTwips(r.height()));
}

} // namespace

QList<QRectF> képernyők()
{
    const QScreen* elsődleges = QGuiApplication::primaryScreen();
    QList<QRectF> területek;
    const QPointF kezdet = elsődleges ? twipben(elsődleges->geometry()).topLeft() : QPointF();
    // The primary screen comes first, at the origin if there is none.
    területek << QRectF(kezdet, windows::screenTwips());
    for (const QScreen* s : QGuiApplication::screens())
        if (s != elsődleges)
            területek << twipben(s->geometry());
    return területek;
}

bool egészen_képernyőn(const QRectF& cetli, const QList<QRectF>& képernyők)
{
    // Shared edges count as inside; an empty list gives false.
    return std::any_of(képernyők.begin(), képernyők.end(), [&](const QRectF& k) {
        return cetli.left() >= k.left() && cetli.top() >= k.top() && cetli.right() <= k.right()
            && cetli.bottom() <= k.bottom();
    });
}

QPointF véletlen_hely(QSizeF cetli, QSizeF képernyő, double r_fent, double r_bal)
{
    const double w = cetli.width();
    const double h = cetli.height();
    // With a height of 3000 on a screen of 12000, a share of 0.5 gives 3000 + 1500 = 4500.
    double fent = h + std::floor(r_fent * (képernyő.height() - 3 * h));
    double bal = w + std::floor(r_bal * (képernyő.width() - 3 * w));
    // The inner maximum keeps the upper bound from falling below zero, which std::clamp requires;
    // an oversized note lands at 0.
    fent = std::clamp(fent, 0.0, std::max(0.0, képernyő.height() - h));
    bal = std::clamp(bal, 0.0, std::max(0.0, képernyő.width() - w));
    return {bal, fent};
}

QSizeF korlátozott_méret(QSizeF méret, QSizeF legkisebb, QSizeF képernyő)
{
    // The smallest size wins over the screen: limits 900 and 800 give 900.
    auto korlát = [](double v, double alsó, double felső) { return std::min(std::max(v, alsó), std::max(alsó, felső)); };
    return {korlát(méret.width(), legkisebb.width(), képernyő.width()),
            korlát(méret.height(), legkisebb.height(), képernyő.height())};
}

} // namespace vevad
