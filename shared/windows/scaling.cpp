/*
 * Turns a window model into its scaled form in place: the client area is fitted around the
 * controls, one factor is derived from that size and the screen, the controls are multiplied by
 * it, and the client is fitted again. The order matters, because the factor is computed from the
 * first fit's client size.
 */
#include "shared/windows/scaling.h"

#include <algorithm>
#include <cmath>

namespace windows {

namespace {

constexpr double kMargin = 120;

void fitToControls(ScaleModel& model, double margin)
{
    const QSizeF extent = controlExtent(model);
    model.client = QSizeF(extent.width() + margin, extent.height() + margin);
}

} // namespace

QSizeF controlExtent(const ScaleModel& model)
{
    double bottom = 0;
    double right = 0;
    for (const ScaleModel::Control& c : model.controls) {
        // The sum is rounded, not its parts: 10.25 + 10.25 gives 20.
        bottom = std::max(bottom, std::nearbyint(c.place.top + c.place.height));
        right = std::max(right, std::nearbyint(c.place.left + c.place.width));
    }
    return QSizeF(right, bottom);
}

double scaleFactor(const ScaleModel& fitted, double fraction, QSizeF screen)
{
    const double h = fitted.client.height();
    const double w = fitted.client.width();
    const double outerW = w + fitted.frame.width();
    if (h <= 0)
        return 1;
    double k = (screen.height() - fitted.frame.height()) * fraction / h;
    // With fraction 0.5, screen 12000 x 9000, frame 100 x 400 and client 3000 x 2150, height gives
    // 2; 6000 < 3100 * 2, so width decides: 11900 * 0.5 / 3000, about 1.98.
    if (screen.width() * fraction < outerW * k && w > 0)
        k = (screen.width() - fitted.frame.width()) * fraction / w;
    return k;
}

double scaleModel(ScaleModel& model, double fraction, QSizeF screen, ScaleRule rule, QSizeF room)
{
    fitToControls(model, rule.firstMarginTimesFraction ? kMargin * fraction : kMargin);
    double k = scaleFactor(model, fraction, screen);
    // The controls stay unscaled here, but the client keeps its first fit.
    if (!std::isfinite(k) || k <= 0)
        return 1;
    if (!room.isEmpty()) {
        // The margin is added after scaling, unscaled: keep room for it.
        const QSizeF extent = controlExtent(model);
        const double freeHeight = room.height() - model.frame.height() - model.aboveClient - kMargin;
        const double freeWidth = room.width() - model.frame.width() - kMargin;
        if (extent.height() > 0 && freeHeight > 0)
            k = std::min(k, freeHeight / extent.height());
        if (extent.width() > 0 && freeWidth > 0)
            k = std::min(k, freeWidth / extent.width());
    }
    for (ScaleModel::Control& c : model.controls) {
        c.place.top *= k;
        c.place.left *= k;
        // Such a control still moves and widens.
        if (!c.fixedHeight)
            c.place.height *= k;
        c.place.width *= k;
    }
    fitToControls(model, kMargin);
    return k;
}

} // namespace windows
