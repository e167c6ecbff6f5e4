/*
 * Starts the program: the font preload comes before QApplication, fonts and Hungarian texts before
 * the window is created, and the command line is processed before the window is shown.
 */
#include "dictionary/zivera.h"
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "platform/process.h"
#include "shared/windows/single_window.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The printout's font is chosen among every one the machine has.
    form::FontPreload betűk(form::FontScope::machine);
    QApplication app(argc, argv);
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    form::keepMenuBarsInWindows();
    szótár::zivera& ablak = windows::window<szótár::zivera>();
    // mid(1) drops the program's own name from the arguments.
    ablak.parancssor_feldolgozás(
        szótár::zivera::szószedet_parancssor(QCoreApplication::arguments().mid(1)));
    process::applyRequestedState(&ablak);
    process::exitWhenShown(&ablak);
    ablak.megjelenítés();
    return app.exec();
}
