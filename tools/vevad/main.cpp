#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "platform/process.h"
#include "shared/windows/caption_buttons.h"
#include "tools/vevad/frmcetli.h"
#include "tools/vevad/global.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The user chooses the note's font among every one the machine has.
    form::FontPreload betűk(form::FontScope::machine);
    QApplication app(argc, argv);
    // The note ends only through its own close routine, which asks about
    // unsaved changes first; its message boxes are no reason to end.
    app.setQuitOnLastWindowClosed(false);
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    // No window of the program can be lost to the desktop: one without a
    // minimise button comes back, whatever the desktop does with it.
    windows::keepWindowsWithinReach();
    vevad::frmcetli cetli(vevad::vevad_parancssor(QCoreApplication::arguments().mid(1)));
    process::applyRequestedState(&cetli);
    process::exitWhenShown(&cetli);
    cetli.show();
    return app.exec();
}
