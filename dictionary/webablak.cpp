#include "dictionary/webablak.h"

#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QOpenGLContext>
#include <dlfcn.h>

// Qt's own setter of the context that every other one shares with; the web
// engine sets it the same way when it is started after the application.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace szótár {

namespace {

QString& beállított_könyvtár()
{
    static QString útvonal;
    return útvonal;
}

using Belépés = void (*)();

// The engine draws its pages through OpenGL contexts that share with one
// context of the whole program. Qt makes that one while the application
// starts when asked to, and making it loads the graphics driver: on a
// machine without a graphics card Mesa's software renderer and LLVM, some
// 60 MB and most of a second, for a window that most users never open. So
// it is made here, before the engine's library loads and looks for it, and
// the program starts without it.
void közös_rajzolás_előkészítése()
{
    if (QOpenGLContext::globalShareContext())
        return;
    // Lives as long as the program: the engine's threads draw with it.
    auto* közös = new QOpenGLContext;
    közös->setFormat(QSurfaceFormat::defaultFormat());
    közös->create();
    qt_gl_set_global_share_context(közös);
    // The web view's own contexts share with it only under this switch. Qt
    // warns once on the error output that it comes after the start; the
    // engine, started late, sets it the same way.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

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
    // A missing library loads no driver for nothing.
    if (QFileInfo::exists(könyvtár.fileName()))
        közös_rajzolás_előkészítése();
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
