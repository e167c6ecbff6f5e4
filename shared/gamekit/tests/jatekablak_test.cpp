#include "shared/gamekit/jatekablak.h"
#include "shared/windows/frm_referencia.h"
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

// The window has the reference colour before its controls are made; once
// styled, a control of its own colour keeps it, the others show the window's,
// and they still follow the window should its colour change later.
TEST_F(Jatekablak, ControlsMadeAfterTheColourTakeItAsIfStyledAfterThem)
{
    const QColor referencia = közös::frm_referencia::kBackColor;
    játékkészlet::Játékablak w;
    EXPECT_EQ(windows::backColor(&w), referencia);
    QLabel sima(&w.ügyfélterület);
    QLabel színes(&w.ügyfélterület);
    windows::setupWindow(&w, 4000, 3000);
    windows::place(&sima, 120, 120, 1200, 375);
    windows::place(&színes, 120, 600, 1200, 375);
    windows::setBackColor(&színes, Qt::yellow);
    // A game changes a palette of its own from the one the control shows.
    QPalette piros_betű = sima.palette();
    piros_betű.setColor(QPalette::WindowText, Qt::red);
    sima.setPalette(piros_betű);
    Module_hasznos::ablak_formázás(w);
    EXPECT_EQ(windows::backColor(&w), referencia);
    EXPECT_TRUE(w.autoFillBackground());
    EXPECT_EQ(windows::backColor(&sima), referencia);
    EXPECT_EQ(sima.palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(windows::backColor(&színes), QColor(Qt::yellow));
    windows::setBackColor(&w, Qt::green);
    EXPECT_EQ(windows::backColor(&sima), QColor(Qt::green));
    EXPECT_EQ(windows::backColor(&színes), QColor(Qt::yellow));
}

} // namespace
