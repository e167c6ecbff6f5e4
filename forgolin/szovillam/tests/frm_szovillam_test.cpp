/*
 * Plays the game window with mouse clicks and menu entries while the timers' handlers are called
 * by hand, so no test waits for real time. A task goes through five countdown ticks, one tick that
 * ends the flash and one that brings up "?"; the tests step in at different points of that path.
 * They read the result from the word box, the timers, the tags of the pictures, where -1 means
 * empty, and the recorded sounds and beeps.
 */
#include "szovillam_fixture.h"

#include "testsupport/modalis.h"
#include "testsupport/utf8.h"

#include <QSet>

namespace {

using forgolin::frm_szóvillám;

using testsupport::u8;

using Szovillam = SzovillamTeszt;

TEST_F(Szovillam, SixDifferentPicturesACountdownThenTheWordThenQuestionMark)
{
    frm_szóvillám& w = látható_játék();
    EXPECT_EQ(w.windowTitle(), u8("Forgolin - SzóVillám"));
    QSet<int> képek;
    // A set drops repeats, so a size of six proves that no picture came twice.
    for (const auto& k : w.pic_feladványkép) {
        képek.insert(k.Tag.toInt());
        EXPECT_TRUE(k.hasPicture());
    }
    EXPECT_EQ(képek.size(), 6);
    EXPECT_FALSE(képek.contains(-1));
    for (QAction* a : w.mnu_fájl.actions())
        EXPECT_TRUE(a->shortcut().isEmpty()) << a->text().toStdString();
    EXPECT_TRUE(w.Timer_visszaszámláló.isActive());
    EXPECT_EQ(w.Timer_visszaszámláló.interval(), 500);
    EXPECT_TRUE(szódoboz().isEmpty());
    EXPECT_FALSE(w.cmd_újra.isVisible());

    // The count starts from 4 and is lowered before it is shown, so the first tick gives " 3".
    w.Timer_visszaszámláló_Timer();
    EXPECT_EQ(szódoboz(), u8(" 3"));
    képernyőkép(w, "szovillam_visszaszamlalas");
    // Ticks two to four: " 2", " 1", then an empty box at zero. The word comes only with the
    // fifth.
    w.Timer_visszaszámláló_Timer();
    w.Timer_visszaszámláló_Timer();
    w.Timer_visszaszámláló_Timer();
    EXPECT_TRUE(szódoboz().isEmpty());
    // Changed after the countdown began but before its last tick: 0 * 1000 + 2 * 100 + 5 * 10 =
    // 250 ms.
    beállító().beállítások.mp = 0;
    beállító().beállítások.tizedmp = 2;
    beállító().beállítások.századmp = 5;
    w.Timer_visszaszámláló_Timer();
    EXPECT_EQ(szódoboz(), Module_hasznos::képadatbázis[std::size_t(helyes_kép())][Module_hasznos::mező_név]);
    képernyőkép(w, "szovillam_villanas");
    EXPECT_FALSE(w.Timer_visszaszámláló.isActive());
    EXPECT_TRUE(w.Timer_villám.isActive());
    EXPECT_EQ(w.Timer_villám.interval(), 250) << "the time in force when the flash begins";

    w.Timer_villám_Timer();
    EXPECT_TRUE(szódoboz().isEmpty());
    EXPECT_FALSE(w.Timer_villám.isActive());
    EXPECT_TRUE(w.Timer_kérdőjelmegjelenítő.isActive());
    EXPECT_EQ(w.Timer_kérdőjelmegjelenítő.interval(), 2000);
    w.Timer_kérdőjelmegjelenítő_Timer();
    EXPECT_TRUE(w.cmd_újra.isVisible());

    // "?" hides itself and the same word counts down again.
    const int kép = helyes_kép();
    QTest::mouseClick(&w.cmd_újra, Qt::LeftButton);
    EXPECT_FALSE(w.cmd_újra.isVisible());
    villanásig();
    EXPECT_EQ(helyes_kép(), kép);
    EXPECT_FALSE(szódoboz().isEmpty());
}

TEST_F(Szovillam, ARightClickDuringTheFlashEndsItAndFillsTheNextSlot)
{
    egy_dicsérőhang();
    frm_szóvillám& w = látható_játék();
    villanásig();
    ASSERT_TRUE(w.Timer_villám.isActive());
    const int kép = helyes_kép();
    // Forgets what was recorded up to here, so that the praise found below belongs to this click.
    rec->clear();
    kattintás(true);
    EXPECT_TRUE(szólt(u8("béka.wav")));
    EXPECT_EQ(w.eredménysor.kép[0].Tag.toInt(), kép);
    EXPECT_EQ(w.eredménysor.kép[1].Tag.toInt(), -1);
    EXPECT_FALSE(w.Timer_villám.isActive()) << "the old flash is over";
    EXPECT_FALSE(w.Timer_kérdőjelmegjelenítő.isActive());
    EXPECT_TRUE(w.Timer_visszaszámláló.isActive());
    EXPECT_TRUE(szódoboz().isEmpty());
    // The slot may have printed more than one text, so the name is looked for among all of them.
    bool felirat = false;
    for (const windows::PictureBox::Printed& p : w.eredménysor.kép[0].printed())
        felirat = felirat || p.text == Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_név];
    EXPECT_TRUE(felirat) << "the slot shows the name";
}

TEST_F(Szovillam, AWrongClickBeepsAndCountsDownAgainKeepingQuestionMark)
{
    frm_szóvillám& w = látható_játék();
    // During the countdown: it runs on.
    w.Timer_visszaszámláló_Timer();
    kattintás(false);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_TRUE(w.Timer_visszaszámláló.isActive());
    // The count stood at 3 when the wrong click came. Had the click set it back to 4, this tick
    // would show " 3" again.
    w.Timer_visszaszámláló_Timer();
    EXPECT_EQ(szódoboz(), u8(" 2")) << "not started again";

    // While "?" shows: it stays, and the count starts.
    w.Timer_visszaszámláló_Timer();
    w.Timer_visszaszámláló_Timer();
    // The fifth tick flashes the word, stops the countdown and sets the count back to 4. The next
    // two calls end the flash and bring up "?".
    w.Timer_visszaszámláló_Timer();
    w.Timer_villám_Timer();
    w.Timer_kérdőjelmegjelenítő_Timer();
    ASSERT_FALSE(w.Timer_visszaszámláló.isActive());
    const int kép = helyes_kép();
    kattintás(false);
    EXPECT_EQ(rec->beeps(), 2);
    EXPECT_TRUE(w.cmd_újra.isVisible());
    EXPECT_TRUE(w.Timer_visszaszámláló.isActive());
    EXPECT_EQ(helyes_kép(), kép);
    EXPECT_EQ(w.eredménysor.kép[0].Tag.toInt(), -1);
}

TEST_F(Szovillam, TheSixthRightAnswerBringsThePanelOverTheFullRow)
{
    egy_dicsérőhang();
    frm_szóvillám& w = látható_játék();
    // Runs inside the sixth click, the only moment when the full row can be seen: once the click
    // is over, all slots are back at -1.
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        EXPECT_TRUE(szólt(u8("béka.wav"))) << "praised before the panel";
        EXPECT_NE(w.eredménysor.kép[5].Tag.toInt(), -1) << "over the full row";
    };
    for (int i = 0; i < 6; ++i) {
        rec->clear();
        // Each right answer deals a new task, so kattintás() asks again which picture is the right
        // one.
        kattintás(true);
        EXPECT_EQ(panelek, i == 5 ? 1 : 0);
    }
    for (const windows::PictureBox& p : w.eredménysor.kép)
        EXPECT_EQ(p.Tag.toString(), u8("-1"));
    EXPECT_TRUE(w.feladat().has_value());
}

TEST_F(Szovillam, NewGameEmptiesTheRowAndDealsSilently)
{
    frm_szóvillám& w = látható_játék();
    kattintás(true);
    // Brings the game into the middle of a flash, so that the new game has a running flash timer
    // and a shown word to clear.
    villanásig();
    ASSERT_NE(w.eredménysor.kép[0].Tag.toString(), u8("-1"));
    rec->clear();
    QAction* új = w.mnu_fájl.actions()[1];
    ASSERT_EQ(új->text(), u8("&Új játék"));
    új->trigger();
    EXPECT_EQ(w.eredménysor.kép[0].Tag.toString(), u8("-1"));
    EXPECT_TRUE(szódoboz().isEmpty());
    EXPECT_FALSE(w.Timer_villám.isActive());
    EXPECT_TRUE(w.Timer_visszaszámláló.isActive());
    EXPECT_TRUE(rec->actions().isEmpty()) << rec->actions().join('\n').toStdString();
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(Szovillam, EnglishFlashesAndShowsTheEnglishNameAndSkipsRecordsWithoutOne)
{
    // Record 6 has no English name. Its length of 0 is under the shortest allowed, 3, which leaves
    // exactly the six pictures a task needs.
    képek({{"alma", "apple"}, {"körte", "pear"}, {"szilva", "plum"}, {"barack", "peach"},
           {"meggy", "cherry"}, {"dinnye", "melon"}, {"citrom", ""}});
    // Set before the game window is opened, so that its first task is already drawn by English
    // names.
    beállító().beállítások.angol = true;
    beállító().beállítások.magyar = false;
    frm_szóvillám& w = látható_játék();
    for (const auto& k : w.pic_feladványkép)
        EXPECT_NE(k.Tag.toInt(), 6);
    villanásig();
    EXPECT_EQ(szódoboz(), Module_hasznos::képadatbázis[std::size_t(helyes_kép())][Module_hasznos::mező_angol]);
}

TEST_F(Szovillam, FewerThanSixPicturesSaySoAndTheGameStays)
{
    // Six records but only five names, since "alma" stands twice and one task may not show both.
    képek({{"alma", "apple"}, {"körte", "pear"}, {"alma", "apple"}, {"barack", "peach"},
           {"meggy", "cherry"}, {"dinnye", "melon"}});
    {
        // Stands ready before the window is first made, because the message comes up while the
        // game is loading.
        Modálisok m{testsupport::nincs_feladat_üzenet()};
        játék();
    }
    frm_szóvillám& w = látható_játék();
    EXPECT_FALSE(w.feladat().has_value());
    EXPECT_FALSE(w.Timer_visszaszámláló.isActive());
    for (auto& k : w.pic_feladványkép) {
        EXPECT_EQ(k.Tag.toInt(), -1);
        QTest::mouseClick(&k, Qt::LeftButton);  // nothing to judge
    }
    EXPECT_EQ(rec->beeps(), 0);
}

} // namespace
