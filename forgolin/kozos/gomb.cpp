/*
 * Hands the style one shared palette in place of each button's own as long as the colours are
 * equal.
 */
#include "forgolin/kozos/gomb.h"

#include <QCoreApplication>
#include <QStyleOptionButton>
#include <utility>

namespace forgolin {

void Gomb::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    static QPalette* közös = nullptr;
    if (!közös) {
        közös = new QPalette;
        // The palette goes with the application, not after it.
        qAddPostRoutine([] { delete std::exchange(közös, nullptr); });
    }
    // Comparing palettes ignores the current colour group, so the shared one may carry another
    // button's state; this button's own group is kept here and put back below.
    const QPalette::ColorGroup csoport = option->palette.currentColorGroup();
    if (option->palette == *közös)
        option->palette = *közös;
    else
        *közös = option->palette;
    option->palette.setCurrentColorGroup(csoport);
}

} // namespace forgolin
