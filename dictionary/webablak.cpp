#include "dictionary/webablak.h"

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>
#include <dlfcn.h>

namespace szótár {

namespace {

QString& beállított_könyvtár()
{
    static QString útvonal;
    return útvonal;
}

using Belépés = void (*)();

Belépés belépés()
{
    static Belépés talált = nullptr;
    if (talált)
        return talált;
    // A program that links the window (its tests do) has it already.
    talált = reinterpret_cast<Belépés>(dlsym(RTLD_DEFAULT, kWebablakBelépés));
    if (talált)
        return talált;
    // Never unloaded: the engine keeps threads of its own running.
    static QLibrary könyvtár;
    könyvtár.setFileName(webablak_könyvtár());
    talált = reinterpret_cast<Belépés>(könyvtár.resolve(kWebablakBelépés));
    if (!talált)
        qWarning("A webablak nem tölthető be: %s", qPrintable(könyvtár.errorString()));
    return talált;
}

} // namespace

QString webablak_könyvtár()
{
    if (!beállított_könyvtár().isEmpty())
        return beállított_könyvtár();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/libzivera_web.so");
}

void webablak_könyvtár_beállítása(const QString& útvonal) { beállított_könyvtár() = útvonal; }

void webablak_megnyitás()
{
    if (const Belépés megnyitás = belépés()) {
        megnyitás();
        return;
    }
    QMessageBox::warning(QApplication::activeWindow(), QApplication::applicationDisplayName(),
                         QStringLiteral("A webablak nem nyitható meg: a böngészőrész (%1) nem "
                                        "tölthető be. Telepítse újra a programot.")
                             .arg(webablak_könyvtár()));
}

} // namespace szótár
