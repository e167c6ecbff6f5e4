#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "platform/rnd.h"
#include "tools/mobrit/zaduzevuzu.h"

#include <QApplication>

int main(int argc, char** argv)
{
    form::FontPreload betűk;
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    form::installHungarianQtTexts();
    rnd::randomize();
    mobrit::Zaduzevuzu ablak(app.arguments().mid(1));
    return app.exec();
}
