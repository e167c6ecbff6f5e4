#include "platform/form.h"
#include "shared/browser/cim.h"
#include "shared/browser/frmbrowser.h"

#include <QApplication>

int main(int argc, char** argv)
{
    böngésző::frmBrowser::homokozó_beállítása();
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    böngésző::frmBrowser ablak;
    ablak.Form_Load(böngésző::böngésző_parancssor(QCoreApplication::arguments().mid(1)));
    return app.exec();
}
