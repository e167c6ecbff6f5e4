#include "platform/form.h"
#include "zendro/shell/global.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    zendro::Main();
    return 0;
}
