/*
 * Drives the settings dialog through its spinners, buttons and close box, and checks what reaches
 * its labels, the settings file and the running game. Two tests first give a right answer in the
 * game, so that the result row has a picture to lose when OK, Cancel or the close box ends the
 * dialog. What happened is then read from the game's task, row and countdown timer, and from the
 * dialog's settings object.
 */
#include "szovillam_fixture.h"

#include "platform/textfile.h"

#include <QCoreApplication>
#include "testsupport/modalis.h"
#include "testsupport/utf8.h"

namespace {

using forgolin::frm_szóvillám_beáll;

using testsupport::u8;

using SzovillamBeallitas = SzovillamTeszt;

// Steps one at a time, as the arrows do. A limit may stop the spinner short of `cél`, so the loop
// gives up after 40 steps, more than the 0 to 30 seconds need.
void lépés(játékkészlet::UpDown& ud, int cél)
{
    for (int i = 0; i < 40 && ud.Value() != cél; ++i)
        ud.Value() < cél ? ud.stepUp() : ud.stepDown();
}

TEST_F(SzovillamBeallitas, TheLengthLimitsHoldEachOther)
{
    frm_szóvillám_beáll& d = beállító();
    EXPECT_EQ(d.ud_betszámmin.Value(), 3);
    EXPECT_EQ(d.ud_betszámmax.Value(), 10);
    lépés(d.ud_betszámmax, 14);
    lépés(d.ud_betszámmin, 14);
    EXPECT_EQ(d.ud_betszámmin.Value(), 10) << "the longest at 14 lets the shortest reach 10";
    // Down to 3 first: a shortest still at 10 would keep the longest from reaching 6.
    lépés(d.ud_betszámmin, 3);
    lépés(d.ud_betszámmax, 6);
    lépés(d.ud_betszámmin, 14);
    EXPECT_EQ(d.ud_betszámmin.Value(), 6) << "the longest at 6 caps it";
    lépés(d.ud_betszámmax, 17);
    lépés(d.ud_betszámmin, 8);
    lépés(d.ud_betszámmax, 3);
    EXPECT_EQ(d.ud_betszámmax.Value(), 8) << "the shortest at 8 keeps the longest there";
    EXPECT_EQ(d.txt_betszámmax.text(), u8("8"));
}

TEST_F(SzovillamBeallitas, TheTimeShowsAsSecondsAndOkWaitsForOneAboveZero)
{
    frm_szóvillám_beáll& d = beállító();
    EXPECT_EQ(d.lbl_idő.text(), u8("1.00"));
    EXPECT_TRUE(d.OKButton.isEnabled());
    d.ud_mp.stepDown();
    EXPECT_EQ(d.lbl_idő.text(), u8("0.00"));
    EXPECT_FALSE(d.OKButton.isEnabled());
    d.ud_századmp.stepUp();
    EXPECT_TRUE(d.OKButton.isEnabled());
    lépés(d.ud_mp, 12);
    lépés(d.ud_századmp, 5);
    EXPECT_EQ(d.lbl_idő.text(), u8("12.05"));
}

TEST_F(SzovillamBeallitas, OkWritesEmptiesTheRowAndDealsCancelDoesNeither)
{
    egy_dicsérőhang();
    forgolin::frm_szóvillám& w = látható_játék();
    kattintás(true);
    ASSERT_NE(w.eredménysor.kép[0].Tag.toInt(), -1);
    frm_szóvillám_beáll& d = beállító();

    const auto képek = w.feladat()->képek;
    const int mp = d.ud_mp.Value();
    // Were it 2 already, the step below would change nothing and Cancel would have nothing to
    // bring back.
    ASSERT_NE(mp, 2);
    lépés(d.ud_mp, 2);
    d.opt_nyelv[1].setChecked(true);
    d.CancelButton.click();
    EXPECT_EQ(w.feladat()->képek, képek);
    EXPECT_NE(w.eredménysor.kép[0].Tag.toInt(), -1);
    EXPECT_EQ(d.ud_mp.Value(), mp) << "no file to read back: what the dialog showed comes back";
    EXPECT_TRUE(d.opt_nyelv[0].isChecked());

    lépés(d.ud_mp, 2);
    lépés(d.ud_tizedmp, 5);
    d.OKButton.click();
    EXPECT_EQ(ini_sorai(),
              (QStringList{u8(" 3 "), u8(" 10 "), u8(" 2 "), u8(" 5 "), u8(" 0 "), u8("True"), u8("False")}));
    EXPECT_EQ(w.eredménysor.kép[0].Tag.toInt(), -1);
    EXPECT_EQ(beállító().beállítások.villanásidő(), 2500);
    EXPECT_TRUE(w.Timer_visszaszámláló.isActive());
}

TEST_F(SzovillamBeallitas, TheCloseBoxUnloadsWithoutANewTaskAndTheFileIsReadAgain)
{
    ini({u8("4"), u8("9"), u8("0"), u8("5"), u8("0"), u8("True"), u8("False")});
    egy_dicsérőhang();
    forgolin::frm_szóvillám& w = látható_játék();
    kattintás(true);
    const auto képek = w.feladat()->képek;
    EXPECT_EQ(beállító().lbl_idő.text(), u8("0.50"));
    {
        Modálisok m{[](QWidget* ablak) {
            auto* d = dynamic_cast<frm_szóvillám_beáll*>(ablak);
            ASSERT_NE(d, nullptr);
            // Kept, this would give 5.50 seconds; the file's 0 and 5 tenths give the 500 ms
            // expected at the end.
            lépés(d->ud_mp, 5);
            d->close();
        }};
        w.mnu_fájl.actions()[0]->trigger();
    }
    // Objects given to deleteLater() go only when this event is delivered, so it is sent by hand
    // before asking whether the dialog is loaded.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<frm_szóvillám_beáll>());
    EXPECT_EQ(w.feladat()->képek, képek);
    EXPECT_NE(w.eredménysor.kép[0].Tag.toString(), u8("-1"));
    EXPECT_EQ(beállító().beállítások.villanásidő(), 500) << "read again from the file";
}

TEST_F(SzovillamBeallitas, ClosingTheGameUnloadsTheDialog)
{
    forgolin::frm_szóvillám& w = látható_játék();
    // Set in memory only, with no file written, so a dialog loaded anew shows the default of 1
    // second.
    beállító().beállítások.mp = 7;
    w.close();
    EXPECT_FALSE(windows::isLoaded<frm_szóvillám_beáll>());
    EXPECT_EQ(beállító().beállítások.mp, 1) << "the next opening reads the settings again";
}

} // namespace
