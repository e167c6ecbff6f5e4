#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "platform/process.h"
#include "platform/rnd.h"
#include "shared/windows/caption_buttons.h"
#include "tools/mobrit/zaduzevuzu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    // No window of the program can be lost to the desktop: one without a
    // minimise button comes back, whatever the desktop does with it.
    windows::keepWindowsWithinReach();
    rnd::randomize();
    mobrit::Zaduzevuzu ablak(app.arguments().mid(1));
    // The window shows itself; its first paint comes with the event loop.
    process::exitWhenShown(&ablak);
    return app.exec();
}
