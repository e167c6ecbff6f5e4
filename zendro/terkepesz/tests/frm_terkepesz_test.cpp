/*
 * Plays the map game through its buttons, arrow keys, menus and timers, and checks the car, the
 * wallet, sounds and record files. The game follows the settings window's beállítások, so a test
 * changes them there or writes terkep.ini before the windows load. Most moves happen on a small
 * map laid by pálya, and timer handlers are called directly where waiting isn't the point. Modal
 * windows are answered by steps handed to Modálisok beforehand, in the order they come up. A crash
 * ends the run and empties the wallet; the cash desk leads to a new map within the same run.
 */
#include "platform/rnd.h"
#include "platform/textfile.h"
#include "shared/records/frm_rekord.h"
#include "shared/records/frm_rekord_nevbekeres.h"
#include "terkep_fixture.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekablak_teszt.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"
#include "zendro/terkepesz/frm_terkepesz.h"
#include "zendro/terkepesz/frm_terkepesz_beall.h"
#include "zendro/terkepesz/frm_terkepesz_roncstelep.h"

#include <QTest>

namespace {

using namespace térképteszt;
using térképész::frm_térképész;
using térképész::frm_térképész_beáll;
using térképész::frm_térképész_roncstelep;

// A street along the top row with a side street down from (4, 1), the cash
// desk at its end (4, 4).
const QStringList kPálya = {
    "...........",
    "###.#######",
    "###.#######",
    "###K#######",
};

class TerkepeszTest : public testsupport::JátékablakTeszt {
protected:
    TerkepeszTest() : JátékablakTeszt(QStringLiteral("terkep.ini")) {}
    void SetUp() override
    {
        JátékablakTeszt::SetUp();
        // Seeded before the first w() lays a map, so that what is left to chance comes out the
        // same each time.
        rnd::seed(40);
    }
    void TearDown() override
    {
        windows::unload<frm_térképész>();
        windows::unload<frm_térképész_beáll>();
        windows::unload<frm_térképész_roncstelep>();
        windows::unload<frm_rekord>();
        JátékablakTeszt::TearDown();
    }
    static frm_térképész& w() { return windows::window<frm_térképész>(); }
    static frm_térképész_beáll& d() { return windows::window<frm_térképész_beáll>(); }

    // Lays a map of our own under the car and the trucks.
    static void pálya(Pont kocsi, int irány, std::vector<Üldöző> üldözők = {}, const QStringList& sorok = kPálya)
    {
        // The first character of the first row is cell (1, 1), so the side street is column 4.
        // Wallet and timers are not set here; a test that depends on them does it itself.
        rajzolt_térkép(w().játék.térkép, sorok);
        w().játék.kocsi = kocsi;
        w().játék.kocsi_irány = irány;
        w().játék.üldözők = std::move(üldözők);
        w().térkép_rajzolás();
    }
    // Looks a button up by its word, since the words are shuffled among the four. Without a match
    // the test is marked as failed, and a button is still returned because the caller needs a
    // reference.
    static térképész::Iránygomb& gomb(const QString& szó)
    {
        for (térképész::Iránygomb& g : w().cmd_irány)
            if (g.text() == szó)
                return g;
        ADD_FAILURE() << "no button says " << szó.toStdString();
        return w().cmd_irány[0];
    }
    static void nyom(const QString& szó)
    {
        // The button is looked up again for the release: a press that ends the run returns with a
        // new map and shuffled words, and the word may then stand on another button.
        QTest::mousePress(&gomb(szó), Qt::LeftButton);
        QTest::mouseRelease(&gomb(szó), Qt::LeftButton);
    }
    QString rekordútvonal(const QString& név) const { return driveC() + QStringLiteral("/ozvel/zendro/") + név; }

    // Answers the crash notice. Its timer is set to four seconds; the handler is called by hand so
    // that the test doesn't wait for it.
    static Modálisok::Lépés értesítés()
    {
        return [](QWidget* ablak) {
            auto* r = dynamic_cast<frm_térképész_roncstelep*>(ablak);
            ASSERT_NE(r, nullptr) << ablak->windowTitle().toStdString();
            EXPECT_TRUE(r->windowTitle().endsWith(QStringLiteral("Térképész - Roncstelep")));
            EXPECT_EQ(r->Label_felirat.text(), QStringLiteral("Sajnos elkaptak! Irány a roncstelep!"));
            EXPECT_TRUE(r->Timer1.isActive());
            EXPECT_EQ(r->Timer1.interval(), 4000);
            // Nothing of the game moves under it.
            EXPECT_FALSE(w().Timer1.isActive());
            EXPECT_FALSE(w().Timer_ismétlő.isActive());
            képernyőkép(*r, "terkepesz_roncstelep");
            r->Timer1_Timer();
        };
    }
    static Modálisok::Lépés név(const QString& n)
    {
        return [n](QWidget* ablak) {
            auto* k = dynamic_cast<frm_rekord_névbekérés*>(ablak);
            ASSERT_NE(k, nullptr) << ablak->windowTitle().toStdString();
            k->Text_név.setText(n);
            k->OKButton.click();
        };
    }
    static Modálisok::Lépés táblázat(std::function<void(frm_rekord&)> nézd)
    {
        return [nézd](QWidget* ablak) {
            auto* t = dynamic_cast<frm_rekord*>(ablak);
            ASSERT_NE(t, nullptr) << ablak->windowTitle().toStdString();
            nézd(*t);
            t->cmd_ok.click();
        };
    }
};

TEST_F(TerkepeszTest, TheFirstMapIsReadyWithShuffledWordsAndTheDefaultTimers)
{
    EXPECT_TRUE(w().windowTitle().endsWith(QStringLiteral("Térképész")));
    QStringList szavak;
    for (const auto& g : w().cmd_irány)
        szavak << g.text();
    szavak.sort();
    EXPECT_EQ(szavak, (QStringList{"Balra", "Fel", "Jobbra", "Le"}));
    // The arrows' table names the button of each word, and the buttons
    // stand one under the other in index order.
    const QStringList nyilak = {"Balra", "Fel", "Jobbra", "Le"};
    // billentyű_gombok runs left, up, right, down, as Qt numbers its arrow keys, and holds button
    // indexes: a 2 at place 0 means that the left arrow works the third button.
    for (int k = 0; k < 4; ++k)
        EXPECT_EQ(w().cmd_irány[std::size_t(w().billentyű_gombok[std::size_t(k)])].text(), nyilak[k]);
    for (std::size_t i = 1; i < 4; ++i)
        EXPECT_GT(w().cmd_irány[i].y(), w().cmd_irány[i - 1].y() + w().cmd_irány[i - 1].height() - 1);
    EXPECT_EQ(w().label_pénztárca.text(), QStringLiteral("0"));
    // The digits match size 3, two trucks and speed 4, and the code names the record file, terkep0
    // 324.leg.
    EXPECT_EQ(w().rekordnév_kód, QStringLiteral("0 324"));
    EXPECT_TRUE(w().Timer1.isActive());
    EXPECT_EQ(w().Timer1.interval(), 1200);
    EXPECT_EQ(w().Timer_ismétlő.interval(), 500);
    EXPECT_FALSE(w().Timer_ismétlő.isActive());
    EXPECT_TRUE(w().Timer_helyesmegoldás.isSingleShot());
    EXPECT_EQ(w().játék.üldözők.size(), 2u);
    EXPECT_EQ(w().mnu_fájl_újjáték->text(), QStringLiteral("&Új játék") + QString(36, u' '));
    EXPECT_EQ(w().mnu_fájl_újjáték->shortcut(), QKeySequence(Qt::Key_F2));
    EXPECT_EQ(w().mnu_fájl_beáll->shortcut(), QKeySequence(Qt::Key_F3));
    EXPECT_EQ(w().mnu_súgó_súgó->text(), QStringLiteral("&Súgó") + QString(32, u' '));
    EXPECT_EQ(w().mnu_file.title(), QStringLiteral("&File"));
    EXPECT_TRUE(testsupport::szólt(*rec, QStringLiteral("kocsi.wav")));
}

TEST_F(TerkepeszTest, AHeldButtonStepsAtOnceAndThenAtEveryRepeat)
{
    pálya({1, 1}, 1);
    // The car already faces right, so the press drives at once and takes the coin of (2, 1). Two
    // repeats bring it to (4, 1) with three coins.
    QTest::mousePress(&gomb(térképész::kJobbra), Qt::LeftButton);
    EXPECT_EQ(w().játék.kocsi, (Pont{2, 1}));
    EXPECT_EQ(w().label_pénztárca.text(), QStringLiteral("1"));
    EXPECT_TRUE(w().Timer_ismétlő.isActive());
    EXPECT_EQ(w().Timer_ismétlő.interval(), 500);
    w().Timer_ismétlő_Timer();
    w().Timer_ismétlő_Timer();
    EXPECT_EQ(w().játék.kocsi, (Pont{4, 1}));
    EXPECT_EQ(w().label_pénztárca.text(), QStringLiteral("3"));
    QTest::mouseRelease(&gomb(térképész::kJobbra), Qt::LeftButton);
    EXPECT_FALSE(w().Timer_ismétlő.isActive());
    EXPECT_EQ(w().lenyomott_gomb, frm_térképész::kNincsLenyomva);
    // A repeat that comes after the release finds no button held and moves nothing.
    w().Timer_ismétlő_Timer();
    EXPECT_EQ(w().játék.kocsi, (Pont{4, 1}));

    // With the repeat off each press is one turn or one step.
    d().beállítások.ismétlés = false;
    QTest::mousePress(&gomb(térképész::kLe), Qt::LeftButton);
    EXPECT_FALSE(w().Timer_ismétlő.isActive());
    // The first press down just turns the car: 5 is down in the second look. The next one finds it
    // facing down and drives to (4, 2).
    EXPECT_EQ(w().játék.kocsi_irány, 5);
    EXPECT_EQ(w().játék.kocsi, (Pont{4, 1}));
    QTest::mouseRelease(&gomb(térképész::kLe), Qt::LeftButton);
    nyom(térképész::kLe);
    EXPECT_EQ(w().játék.kocsi, (Pont{4, 2}));
}

TEST_F(TerkepeszTest, TheCarSoundFollowsItsSwitchAndAHouseIsSilent)
{
    pálya({1, 1}, 0);
    rec->clear();
    nyom(térképész::kFel);  // off the map: nothing
    w().játék.kocsi_irány = 2;
    nyom(térképész::kLe);  // into a house: nothing
    EXPECT_FALSE(testsupport::szólt(*rec, QStringLiteral("kocsi.wav")));
    EXPECT_EQ(w().játék.kocsi_irány, 2);
    EXPECT_EQ(w().játék.kocsi, (Pont{1, 1}));
    // The car faces down, so this press turns it, and a turn sounds too. The next press drives to
    // (2, 1) in silence, the switch being off by then.
    nyom(térképész::kJobbra);
    EXPECT_TRUE(testsupport::szólt(*rec, QStringLiteral("kocsi.wav")));
    rec->clear();
    d().beállítások.kocsihang = false;
    nyom(térképész::kJobbra);
    EXPECT_EQ(w().játék.kocsi, (Pont{2, 1}));
    EXPECT_FALSE(testsupport::szólt(*rec, QStringLiteral("kocsi.wav")));
}

TEST_F(TerkepeszTest, TheArrowsFollowTheWordsOnlyUnderKeyboardControl)
{
    testsupport::aktív(w());
    pálya({2, 1}, 1);
    QTest::keyClick(&w(), Qt::Key_Left);
    EXPECT_EQ(w().játék.kocsi_irány, 1) << "keyboard control is off";
    d().beállítások.billentyűzetvezérlés = true;
    for (int kör = 0; kör < 3; ++kör) {
        SCOPED_TRACE(kör);
        // Laid again in each round, because beáll at the end of the round before has put a new map
        // in its place.
        pálya({2, 1}, 1);
        // Left turns the car from 1 to 3, left again drives it to (1, 1), and down turns it to 2
        // even though a house lies below.
        testsupport::billentyű(w(), Qt::Key_Left);
        EXPECT_EQ(w().játék.kocsi_irány, 3);
        testsupport::billentyű(w(), Qt::Key_Left);
        EXPECT_EQ(w().játék.kocsi, (Pont{1, 1}));
        EXPECT_EQ(w().lenyomott_gomb, frm_térképész::kNincsLenyomva) << "the key's release lets go";
        testsupport::billentyű(w(), Qt::Key_Down);
        EXPECT_EQ(w().játék.kocsi_irány, 2);
        // A new map shuffles the words; the arrows go with them.
        w().beáll();
    }
}

TEST_F(TerkepeszTest, DrivingIntoATruckEndsTheRunWithTheWalletsScore)
{
    ini({"3", "1", "2", "4", "1", "1", "1", "5"});
    w();
    // The rise to three trucks is there to be lost: after the crash the file's two have to be
    // back.
    d().emelés();
    ASSERT_EQ(d().beállítások.üldözők_száma, 3);
    pálya({1, 1}, 1, {Üldöző{4, 1, 3}});
    w().Timer1.start();
    nyom(térképész::kJobbra);
    nyom(térképész::kJobbra);
    ASSERT_EQ(w().játék.pénztárca, 2);
    {
        // The three windows come up one after another inside the single press below, which returns
        // once the last is closed. The record file keeps the code from the start of the run, 324,
        // although three trucks were set by then.
        Modálisok m{értesítés(), név(QStringLiteral("Zsófi")), táblázat([](frm_rekord& t) {
                        EXPECT_EQ(t.legfile, QStringLiteral("terkep0 324.leg"));
                        EXPECT_EQ(t.Label_főcím.text(), QStringLiteral("A legügyesebb térképészek"));
                    })};
        // The first two presses took the coins of (2, 1) and (3, 1). This one drives onto the
        // truck at (4, 1) and still takes the coin there, hence the 3 in the record.
        nyom(térképész::kJobbra);
    }
    EXPECT_TRUE(testsupport::szólt(*rec, QStringLiteral("crash.wav")));
    const QStringList sorok = textfile::readLines(rekordútvonal(QStringLiteral("terkep0 324.leg"))).value_or(QStringList());
    ASSERT_EQ(sorok.size(), 20);
    EXPECT_EQ(sorok[0], QStringLiteral("Zsófi"));
    EXPECT_EQ(sorok[1].trimmed(), QStringLiteral("3"));
    // A new run: the wallet empty, the file's settings back, a new map.
    EXPECT_EQ(w().label_pénztárca.text(), QStringLiteral("0"));
    EXPECT_EQ(w().játék.pénztárca, 0);
    EXPECT_EQ(d().beállítások.üldözők_száma, 2);
    EXPECT_EQ(w().játék.üldözők.size(), 2u);
    EXPECT_TRUE(w().Timer1.isActive());
    EXPECT_FALSE(w().foglalt());
    EXPECT_FALSE(windows::isLoaded<frm_térképész_roncstelep>());
}

TEST_F(TerkepeszTest, ATruckDrivingOntoTheCarEndsTheRunAndNoCoinsEnterNothing)
{
    pálya({3, 1}, 1, {Üldöző{5, 1, 3}});
    w().Timer1.start();
    rec->clear();
    {
        // One step is enough: with an empty wallet neither the name window nor the table comes up.
        // The record file is written all the same, with ten scores of 0.
        Modálisok m{értesítés()};
        // The first tick takes the truck from (5, 1) to (4, 1), the second onto the car at (3, 1).
        w().Timer1_Timer();
        EXPECT_EQ(w().játék.üldözők[0].hely(), (Pont{4, 1}));
        w().Timer1_Timer();
    }
    const QStringList sorok = textfile::readLines(rekordútvonal(QStringLiteral("terkep0 324.leg"))).value_or(QStringList());
    ASSERT_EQ(sorok.size(), 20);
    for (int i = 1; i < 20; i += 2)
        EXPECT_EQ(sorok[i].trimmed(), QStringLiteral("0"));
    EXPECT_TRUE(testsupport::szólt(*rec, QStringLiteral("vont.wav")));
    EXPECT_TRUE(testsupport::szólt(*rec, QStringLiteral("crash.wav")));
    EXPECT_TRUE(w().Timer1.isActive());
}

TEST_F(TerkepeszTest, TheCashDeskRunsOncePerArrivalAndRaisesTheDifficulty)
{
    pálya({4, 3}, 2, {Üldöző{10, 1, 1}});
    w().Timer1.start();
    w().játék.pénztárca = 7;
    nyom(térképész::kLe);
    EXPECT_TRUE(testsupport::szólt(*rec, QStringLiteral("kassza.wav")));
    EXPECT_TRUE(w().Timer_helyesmegoldás.isActive());
    EXPECT_FALSE(w().Timer1.isActive());
    // Until the next map, presses and truck steps do nothing.
    nyom(térképész::kFel);
    w().Timer1_Timer();
    EXPECT_EQ(w().játék.kocsi, (Pont{4, 4}));
    EXPECT_EQ(w().játék.üldözők[0].hely(), (Pont{10, 1}));

    játékkészlet::gratuláció() = [this] {
        ++panelek;
        // The panel's modal loop lets timers fire: the cash desk's must not.
        EXPECT_FALSE(w().Timer_helyesmegoldás.isActive());
        // Gives a timer left running the time to fire while the panel is up. The press after it
        // has to be ignored, as the new map isn't there yet.
        QTest::qWait(600);
        nyom(térképész::kFel);
        EXPECT_EQ(w().játék.kocsi, (Pont{4, 4}));
    };
    EXPECT_TRUE(testsupport::megvárja([&] { return panelek == 1; }));
    EXPECT_EQ(panelek, 1);
    // Two trucks become three on the new map, while the speed, and with it the 1200 ms of a tick,
    // stays.
    EXPECT_EQ(d().beállítások.üldözők_száma, 3);
    EXPECT_EQ(w().játék.üldözők.size(), 3u);
    EXPECT_EQ(w().Timer1.interval(), 1200);
    EXPECT_TRUE(w().Timer1.isActive());
    // The run goes on: the wallet and the record code stay.
    EXPECT_EQ(w().játék.pénztárca, 7);
    EXPECT_EQ(w().rekordnév_kód, QStringLiteral("0 324"));
    // The file never heard of the rise.
    EXPECT_FALSE(QFile::exists(iniútvonal()));
}

TEST_F(TerkepeszTest, NewGameKeepsTheWalletAndOkStartsANewRun)
{
    w().játék.pénztárca = 5;
    // Changed in beállítások alone, the size reaches the next map but not the record code. The map
    // gets 30 columns, 26 of them shown, and the code stays 0 324 until OK begins a new run and
    // makes it 0 424.
    d().beállítások.térképméret = 4;
    w().mnu_fájl_újjáték->trigger();
    EXPECT_EQ(w().játék.térkép.W(), 30);
    EXPECT_EQ(w().játék.pénztárca, 5);
    EXPECT_EQ(w().rekordnév_kód, QStringLiteral("0 324"));
    {
        Modálisok m{[](QWidget* ablak) {
            auto* dlg = dynamic_cast<frm_térképész_beáll*>(ablak);
            ASSERT_NE(dlg, nullptr);
            EXPECT_FALSE(w().Timer1.isActive());
            dlg->OKButton.click();
        }};
        w().mnu_fájl_beáll_Click();
    }
    EXPECT_EQ(w().játék.pénztárca, 0);
    EXPECT_EQ(w().label_pénztárca.text(), QStringLiteral("0"));
    EXPECT_EQ(w().rekordnév_kód, QStringLiteral("0 424"));
    EXPECT_TRUE(w().Timer1.isActive());
}

TEST_F(TerkepeszTest, TheChaseSwitchedOnForAMapWithoutTrucksBringsThemFirst)
{
    // "Mégsem" reads the file back: first with the chase off, then, the
    // file changed meanwhile, with it on.
    const auto mégsem = [](QWidget* ablak) {
        auto* dlg = dynamic_cast<frm_térképész_beáll*>(ablak);
        ASSERT_NE(dlg, nullptr);
        dlg->CancelButton.click();
    };
    ini({"3", "0", "2", "4", "1", "1", "1", "5"});
    {
        Modálisok m{mégsem};
        w().mnu_fájl_beáll_Click();
    }
    EXPECT_FALSE(w().Timer1.isActive());
    // This map is laid with the chase off and so has no trucks. Switching the chase on later has
    // to place them, or the timer would run with nothing to move.
    w().beáll();
    ASSERT_FALSE(w().játék.van_üldöző());
    ini({"3", "1", "2", "4", "1", "1", "1", "5"});
    {
        Modálisok m{mégsem};
        w().mnu_fájl_beáll_Click();
    }
    ASSERT_TRUE(w().Timer1.isActive());
    ASSERT_EQ(w().játék.üldözők.size(), 2u);
    for (const Üldöző& ü : w().játék.üldözők)
        EXPECT_TRUE(w().játék.térkép.látható(ü.x, ü.y));
    // They start far enough from the car not to catch it within a few
    // steps, and they stay on the streets.
    for (int i = 0; i < 5; ++i) {
        w().Timer1_Timer();
        for (const Üldöző& ü : w().játék.üldözők)
            ASSERT_TRUE(w().játék.térkép.látható(ü.x, ü.y) && !w().játék.térkép.ház(ü.hely()));
    }
}

TEST_F(TerkepeszTest, TheRecordsMenuAndHelpHoldTheTrucksMeanwhile)
{
    // The timer has to be left as it was found: running if it ran, stopped if it stood. Otherwise
    // a look at the records would set halted trucks going.
    for (bool futott : {true, false}) {
        if (!futott)
            w().Timer1.stop();
        {
            Modálisok m{táblázat([](frm_rekord& t) {
                EXPECT_EQ(t.legfile, QStringLiteral("terkep0 324.leg"));
                EXPECT_EQ(t.Label_főcím.text(), QStringLiteral("A legjobb térképészek"));
                EXPECT_FALSE(w().Timer1.isActive());
            })};
            w().mnu_sikerlista->trigger();
        }
        EXPECT_EQ(w().Timer1.isActive(), futott);
    }
    w().Timer1.start();
    w().mnu_súgó_súgó->trigger();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(u' ').endsWith(QStringLiteral("terkep.mht")));
    EXPECT_TRUE(w().Timer1.isActive());
}

TEST_F(TerkepeszTest, ClosingUnloadsTheDialogTheNoticeAndTheWindow)
{
    // The dialog and the notice are loaded here so that closing the game has something to unload.
    d();
    windows::window<frm_térképész_roncstelep>();
    w().show();
    w().mnu_fájl_kilép->trigger();
    // Deletions put off with deleteLater wait for an event loop. None runs here, so they are
    // carried out by hand before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_térképész_beáll>());
    EXPECT_FALSE(windows::isLoaded<frm_térképész_roncstelep>());
    EXPECT_FALSE(w().isVisible());
}

// With OZVEL_SCREENSHOTS set, saves a chase in progress.
TEST_F(TerkepeszTest, AChaseInProgressLooksRight)
{
    w().show();
    for (int i = 0; i < 3; ++i)
        w().Timer1_Timer();
    képernyőkép(w(), "terkepesz_uldozes");
    // The image has to match the picture box pixel for pixel, since the cells are cut to the
    // image's own size.
    EXPECT_TRUE(w().Pic_térkép.rajz.kép().size() == w().Pic_térkép.size());
}

} // namespace
