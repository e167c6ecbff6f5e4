#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/kepformatumok.h"
#include "platform/magyar_feliratok.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "shared/windows/caption_buttons.h"
#include "tools/talvend/frm_ozvel_kepek.h"
#include "tools/talvend/leiras.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The font configuration is read meanwhile the application connects to
    // the display: the window's first line edit waits for it otherwise.
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    // The picture set is read on threads of their own while the window is
    // built, which takes it over at its loading.
    talvend::előolvasás();
    form::ImageFormatPreload képformátumok;
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    // No window of the program can be lost to the desktop: one without a
    // minimise button comes back, whatever the desktop does with it.
    windows::keepWindowsWithinReach();

    bool ended = false;
    talvend::frm_ozvel_képek window({paths::programFolder(), [&ended] { ended = true; }});
    if (ended || !window.betöltve())
        return 0;
    process::applyRequestedState(&window);
    process::exitWhenShown(&window);
    window.show();
    return app.exec();
}
