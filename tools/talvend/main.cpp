#include "platform/form.h"
#include "platform/kepformatumok.h"
#include "platform/magyar_feliratok.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "tools/talvend/frm_ozvel_kepek.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::ImageFormatPreload képformátumok;
    form::installFontSubstitutes();
    form::FontPreload::warmUp({QApplication::font()});
    form::installHungarianQtTexts();
    // The window's line edits measure their text as they are made, before
    // anything of its building waits for the font configuration.
    form::FontPreload::wait();

    bool ended = false;
    talvend::frm_ozvel_képek window({paths::programFolder(), [&ended] { ended = true; }});
    if (ended || !window.betöltve())
        return 0;
    process::applyRequestedState(&window);
    process::exitWhenShown(&window);
    window.show();
    return app.exec();
}
