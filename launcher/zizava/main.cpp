#include "launcher/zizava/frm_zizava.h"
#include "launcher/zizava/indito.h"
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/kepformatumok.h"
#include "platform/magyar_feliratok.h"
#include "platform/paths.h"
#include "platform/process.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    // The font configuration is read meanwhile the application connects to
    // the display: the captions' first measuring waits for it otherwise.
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    form::ImageFormatPreload képformátumok;
    form::installFamilyFonts();
    form::installHungarianQtTexts();

    bool ended = false;
    zizava::Futás& run = zizava::futás();
    run.indítómappa = paths::programFolder();
    run.parancssor = QCoreApplication::arguments().mid(1).join(QLatin1Char(' '));
    run.alkalmazásnév = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // Ends every loop at once, a dialog's included: nothing of the
    // launcher's windows runs its own closing steps.
    run.vége = [&ended] {
        ended = true;
        QCoreApplication::exit(0);
    };

    zizava::frm_zizava window;
    if (ended || !window.betöltve())
        return 0;
    process::applyRequestedState(&window);
    process::exitWhenShown(&window);
    window.show();
    return ended ? 0 : app.exec();
}
