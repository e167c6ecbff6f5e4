// One main for every test executable: windows need a QApplication, and tests
// must never need a display or a sound card.
#include "platform/family_fonts.h"
#include "platform/form.h"
#include "testsupport/sdl_hang.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // What the programs keep between runs (decoded pictures) stays with the
    // test run, not in the user's cache folder.
    QTemporaryDir gyorstár;
    if (gyorstár.isValid())
        qputenv("XDG_CACHE_HOME", gyorstár.path().toUtf8());
    ::testing::InitGoogleTest(&argc, argv);
    // The fonts the programs read, whatever else the machine has.
    form::FontPreload betűk(form::FontScope::family);
    QApplication app(argc, argv);
    // The programs' own font start-up, before any test builds a window:
    // a window built on another font would keep it, and Qt keeps what it
    // found for a font's name.
    form::installFamilyFonts();
    testsupport::sdl_hang();
    return RUN_ALL_TESTS();
}
