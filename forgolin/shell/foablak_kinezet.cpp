/*
 * Builds a window with the text main window's title, size, scaling and styling, and gives both
 * reward windows either this one or the real main window to take their look from.
 */
#include "forgolin/shell/foablak_kinezet.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

főablak_kinézet::főablak_kinézet() : kiterjedés(this)
{
    setWindowTitle(QStringLiteral("Lomirka Forgolin"));
    // The text main window's design: 9585 × 7665 with a fixed single
    // border; its lowest and rightmost buttons end at 7575 and 9495.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedSingle);
    windows::setupWindow(this, 9585 - keret.width(), 7665 - keret.height(),
                         windows::BorderStyle::fixedSingle);
    // 120 + 9375 gives the right edge 9495 and 120 + 7455 the bottom edge 7575, so one widget
    // spans what all the buttons span.
    windows::place(&kiterjedés, 120, 120, 9375, 7455);
    ablak_méretezés(*this, 0.8);
    ablak_formázás(*this);
}

void jutalomablakok_főablaka(QWidget* szöveges_főablak)
{
    QWidget* minta = szöveges_főablak ? szöveges_főablak
                                      : static_cast<QWidget*>(&windows::window<főablak_kinézet>());
    frm_dobszerkó::főablak() = minta;
    frm_rajz::főablak() = minta;
}

} // namespace forgolin
