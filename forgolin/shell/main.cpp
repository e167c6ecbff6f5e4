#include "forgolin/shell/global.h"
#include "platform/form.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    forgolin::Main();
    return 0;
}
