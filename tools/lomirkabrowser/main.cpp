/*
 * Opens one browser window on the page given on the command line and logs how each load ended.
 */
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "platform/magyar_feliratok.h"
#include "platform/process.h"
#include "shared/browser/cim.h"
#include "shared/browser/frmbrowser.h"
#include "shared/windows/owner.h"

#include <QApplication>
#include <QtDebug>

int main(int argc, char** argv)
{
    böngésző::frmBrowser::homokozó_beállítása();
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    form::installFamilyFonts();
    form::installHungarianQtTexts();
    windows::keepMessagesListed();
    böngésző::frmBrowser ablak;
    // One log line per page shown: what a help button opened, when a help
    // page seems to be missing.
    QObject::connect(&ablak.brwWebBrowser, &QWebEngineView::loadFinished, &ablak, [&ablak](bool ok) {
        // The signal comes for failed loads too, with ok false. The one-window test waits for
        // "Megnyitva:" in this output, so the word must change in both places.
        qInfo().noquote() << (ok ? "Megnyitva:" : "Nem nyitható meg:")
                          << ablak.brwWebBrowser.url().toString(QUrl::PreferLocalFile) << "|"
                          << ablak.LocationName();
    });
    process::exitWhenShown(&ablak);
    // Called after the connection above, so that the first page is logged too; mid(1) drops the
    // program's own name.
    ablak.Form_Load(böngésző::böngésző_parancssor(QCoreApplication::arguments().mid(1)));
    return app.exec();
}
