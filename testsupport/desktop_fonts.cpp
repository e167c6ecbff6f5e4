#include "testsupport/desktop_fonts.h"

#include "platform/family_fonts.h"

#include <QApplication>
#include <QFont>
#include <ostream>

namespace testsupport {

std::string Desktop::name() const
{
    return std::to_string(screen.width()) + "x" + std::to_string(screen.height())
           + (notoPoints > 0 ? "_NotoSans" + std::to_string(notoPoints) : std::string("_MachineSans"));
}

void PrintTo(const Desktop& d, std::ostream* out)
{
    *out << d.name();
}

std::vector<Desktop> desktops(std::vector<QSize> screens)
{
    std::vector<Desktop> all;
    for (const QSize& screen : screens)
        for (int points : {0, 10, 11})
            all.push_back({screen, points});
    return all;
}

void startOn(const Desktop& desktop)
{
    // Qt's KDE theme reads the desktop's font from kdeglobals and makes it
    // the application's; the offscreen platform has no such theme, so the
    // font is set as the theme would set it, before the family's start-up.
    QFont desktopFont = desktop.notoPoints > 0 ? QFont(QStringLiteral("Noto Sans"), desktop.notoPoints)
                                               : QFont(QStringLiteral("Sans Serif"), 9);
    QApplication::setFont(desktopFont);
    for (const char* className : {"QMenu", "QMenuBar", "QLabel", "QPushButton", "QCheckBox", "QRadioButton",
                                  "QAbstractItemView", "QComboLineEdit"})
        QApplication::setFont(desktopFont, className);
    form::installFamilyFonts();
}

} // namespace testsupport
