#include "forgolin/shell/global.h"
#include "platform/form.h"
#include "platform/magyar_feliratok.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    form::installHungarianQtTexts();
    forgolin::Main();
    return 0;
}
