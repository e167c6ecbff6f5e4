#include "platform/form.h"
#include "platform/kepformatumok.h"
#include "platform/magyar_feliratok.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tools/talvend/frm_ozvel_kepek.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    form::ImageFormatPreload képformátumok;
    form::installFontSubstitutes();
    form::installHungarianQtTexts();

    bool ended = false;
    talvend::frm_ozvel_képek window({paths::programFolder(), [&ended] { ended = true; }});
    if (ended || !window.betöltve())
        return 0;
    process::applyRequestedState(&window);
    process::exitWhenShown(&window);
    window.show();
    return app.exec();
}
