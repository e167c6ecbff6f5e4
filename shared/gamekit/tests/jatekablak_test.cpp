#include "shared/gamekit/jatekablak.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/game_fixture.h"

#include <QLabel>

namespace {

class Jatekablak : public testsupport::JátékTeszt {
protected:
    void TearDown() override
    {
        windows::setScreenTwips(QSizeF());
        JátékTeszt::TearDown();
    }
};

// A window scaled to nearly the whole screen: with its menu bar above the
// client area it must still end on the screen, whatever the screen's shape.
TEST_F(Jatekablak, ScaledWithItsMenuBarTheWindowStaysOnTheScreen)
{
    for (const QSize képernyő : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080), QSize(1280, 1024)}) {
        windows::setScreenTwips(QSizeF(képernyő) * 15);
        játékkészlet::Játékablak w;
        QMenu fájl(QStringLiteral("&Fájl"));
        w.menüsor.addMenu(&fájl);
        QLabel alul(&w.ügyfélterület);
        windows::setupWindow(&w, 8295, 7395);
        windows::place(&alul, 120, 6690, 2655, 375);
        w.méretezés(0.99);
        w.menü_igazítás();
        SCOPED_TRACE(képernyő.width());
        EXPECT_LE(w.height(), 0.99 * képernyő.height() + 1);
        EXPECT_LE(w.width(), 0.99 * képernyő.width() + 1);
        // The share is still nearly the whole height, or the whole width.
        EXPECT_TRUE(w.height() > 0.95 * képernyő.height() || w.width() > 0.95 * képernyő.width());
        // The lowest control ends inside the client area.
        EXPECT_LE(alul.geometry().bottom(), w.ügyfélterület.height());
    }
}

} // namespace
