#include "teszt_jatek.h"

#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/hang_harness.h"

#include <QCoreApplication>

namespace {

using testsupport::Képkészlet;

class TesztjatekProba : public testsupport::JátékTeszt, public ::testing::WithParamInterface<Képkészlet> {
protected:
    void TearDown() override
    {
        windows::unload<tesztjáték::frm_teszt>();
        windows::unload<tesztjáték::frm_teszt_beáll>();
        JátékTeszt::TearDown();
    }
};

// The kit's own game goes through the harness on every picture set: it
// answers its "no task" message on the empty sets and its panel on the rest.
TEST_P(TesztjatekProba, PlaysAndClosesWithoutHanging)
{
    testsupport::adatgyökér_készítés(root, GetParam());
    const int válaszok = testsupport::játékpróba(játékkészlet::játék<tesztjáték::frm_teszt>(),
                                                QStringLiteral("teszt"), 60);
    // The settings dialog came up twice, answered once by OK and once by
    // "Mégsem"; without a picture the game said so besides.
    EXPECT_GE(válaszok, 2);
    if (GetParam() == Képkészlet::üres) {
        EXPECT_GE(válaszok, 3);
    }
    EXPECT_FALSE(windows::isLoaded<tesztjáték::frm_teszt>());
    EXPECT_FALSE(windows::isLoaded<tesztjáték::frm_teszt_beáll>());
    // OK wrote the settings file.
    EXPECT_TRUE(QFile::exists(driveC() + "/ozvel/zendro/teszt.ini"));
}

INSTANTIATE_TEST_SUITE_P(Keszletek, TesztjatekProba,
                         ::testing::Values(Képkészlet::üres, Képkészlet::egy, Képkészlet::négy,
                                           Képkészlet::vékony, Képkészlet::kezdő),
                         testsupport::készletnév);

} // namespace

namespace {

// A game whose new-game item never returns: the draw-again loop the kit
// exists to prevent.
class frm_végtelen : public játékkészlet::Játékablak {
public:
    frm_végtelen() : mnu_fájl(QStringLiteral("&Fájl"), this)
    {
        menüsor.addMenu(&mnu_fájl);
        menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [] {
            for (volatile bool tovább = true; tovább;) {
            }
        });
    }
    QMenu mnu_fájl;
};

TEST(HangHarness, AGameThatHangsEndsTheTestProgramWithItsName)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(testsupport::játékpróba(játékkészlet::játék<frm_végtelen>(), QStringLiteral("végtelen"), 1),
                ::testing::ExitedWithCode(3), "lefagyott");
}

} // namespace
