/*
 * Sets up fonts and Hungarian Qt texts before zendro::Main builds any window, then returns 0.
 */
#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "zendro/shell/global.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    form::installHungarianQtTexts();
    zendro::Main();
    return 0;
}
