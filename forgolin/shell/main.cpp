#include "forgolin/shell/global.h"
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/kepformatumok.h"
#include "platform/magyar_feliratok.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::ImageFormatPreload képformátumok;
    form::installFamilyFonts();
    // The menus' font and the windows' and games' own.
    form::FontPreload::warmUp({QApplication::font(), QFont(QStringLiteral("Times New Roman")),
                               QFont(QStringLiteral("Times New Roman CE"))});
    form::installHungarianQtTexts();
    forgolin::Main();
    return 0;
}
