#include "forgolin/shell/global.h"
#include "platform/accessibility.h"
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/kepformatumok.h"
#include "platform/magyar_feliratok.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    form::ImageFormatPreload képformátumok;
    // Qt's font database is read meanwhile the rest of the start goes on,
    // and the accessibility bridge connects to the session bus meanwhile.
    form::FontPreload::warmUp();
    form::startAccessibilityBridge();
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    form::keepMenuBarsInWindows();
    forgolin::Main();
    return 0;
}
