#include "teszt_jatek.h"

#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/hang_harness.h"

#include "shared/windows/dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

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

namespace {

// A question only its own buttons end, like the sentence mixer's "is my
// answer right too?": the desktop's close request does nothing.
class Saját_kérdés : public windows::CallerClosesDialog {
public:
    explicit Saját_kérdés(bool gombokkal)
    {
        setModal(true);
        if (!gombokkal)
            return;
        for (const QString& felirat : {QStringLiteral("Az én megoldásom is helyes."),
                                       QStringLiteral("Az én megoldásom sajnos nem jó.")}) {
            auto* g = new QPushButton(felirat, this);
            g->move(10, 10 + 40 * int(children().size()));
            connect(g, &QPushButton::clicked, this, [this, felirat] {
                válasz = felirat;
                accept();
            });
        }
    }
    QString válasz;
};

class frm_kérdező : public játékkészlet::Játékablak {
public:
    explicit frm_kérdező(bool gombokkal) : mnu_fájl(QStringLiteral("&Fájl"), this)
    {
        menüsor.addMenu(&mnu_fájl);
        menüpont(mnu_fájl, QStringLiteral("&Új játék"), Qt::Key_F2, [gombokkal] {
            if (!válaszok.isEmpty())
                return;  // once is enough: the bare question takes seconds
            Saját_kérdés kérdés(gombokkal);
            kérdés.exec();
            válaszok << kérdés.válasz;
        });
    }
    QMenu mnu_fájl;
    static inline QStringList válaszok;
};

class frm_kérdező_gombokkal : public frm_kérdező {
public:
    frm_kérdező_gombokkal() : frm_kérdező(true) {}
};
class frm_kérdező_gombok_nélkül : public frm_kérdező {
public:
    frm_kérdező_gombok_nélkül() : frm_kérdező(false) {}
};

TEST(HangHarness, AnswersAQuestionThatIgnoresClosingOrHidesIt)
{
    frm_kérdező::válaszok.clear();
    testsupport::játékpróba(játékkészlet::játék<frm_kérdező_gombokkal>(), QStringLiteral("gombokkal"), 60);
    EXPECT_EQ(frm_kérdező::válaszok, QStringList{QStringLiteral("Az én megoldásom is helyes.")});

    // Nothing to click: hidden after a while, so the game goes on.
    frm_kérdező::válaszok.clear();
    testsupport::játékpróba(játékkészlet::játék<frm_kérdező_gombok_nélkül>(), QStringLiteral("gombok nélkül"),
                            60);
    EXPECT_EQ(frm_kérdező::válaszok, QStringList{QString()});
}

} // namespace

namespace {

// The stack game's settings item ends in "...": the harness opens it all
// the same, once for OK and once for "Mégsem".
class frm_hárompontos : public játékkészlet::Játékablak {
public:
    frm_hárompontos() : mnu_fájl(QStringLiteral("&Fájl"), this)
    {
        menüsor.addMenu(&mnu_fájl);
        menüpont(mnu_fájl, QStringLiteral("&Beállítások..."), Qt::Key_F3, [] {
            QDialog d;
            QPushButton ok(QStringLiteral("OK"), &d), mégsem(QStringLiteral("Mégsem"), &d);
            mégsem.move(0, 40);
            QObject::connect(&ok, &QPushButton::clicked, &d, [&d] { gombok << "OK"; d.accept(); });
            QObject::connect(&mégsem, &QPushButton::clicked, &d, [&d] { gombok << "Mégsem"; d.reject(); });
            d.exec();
        });
    }
    QMenu mnu_fájl;
    static inline QStringList gombok;
};

TEST(HangHarness, FindsASettingsItemWhoseCaptionEndsInDots)
{
    frm_hárompontos::gombok.clear();
    testsupport::játékpróba(játékkészlet::játék<frm_hárompontos>(), QStringLiteral("hárompontos"), 60);
    EXPECT_EQ(frm_hárompontos::gombok, (QStringList{"OK", "Mégsem"}));
}

} // namespace
