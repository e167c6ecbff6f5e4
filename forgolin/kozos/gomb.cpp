#include "forgolin/kozos/gomb.h"

#include <QStyleOptionButton>

namespace forgolin {

void Gomb::initStyleOption(QStyleOptionButton* option) const
{
    QPushButton::initStyleOption(option);
    static QPalette közös;
    const QPalette::ColorGroup csoport = option->palette.currentColorGroup();
    if (option->palette == közös)
        option->palette = közös;
    else
        közös = option->palette;
    option->palette.setCurrentColorGroup(csoport);
}

} // namespace forgolin
