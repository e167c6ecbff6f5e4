/*
 * Checks the sound settings dialog against a scratch data root and a media device that records its
 * commands instead of playing. The dialog reads its files when w() first loads it, so each test
 * puts its files in place before that call. After that the tests act through the widgets and
 * handlers, then compare the lists, the labels, the written files and the recorded commands.
 * Several of them clear the record midway, so that only the later step is counted.
 */
#include "audio_fixture.h"

#include "shared/audio/lista_kattintas.h"

#include "shared/audio/hangfajlok.h"
#include "testsupport/kezi_beallitas.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <vector>

namespace {

using közös::frm_hangbeáll;

// Gives each test four wave files, whose alphabetical order fixes the row numbers used throughout:
// alma 0, béka 1, cica 2, dió 3.
class HangBeallitasok : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        for (const char* n : {"alma.wav", "béka.wav", "cica.wav", "dió.wav"})
            sound(QString("hangok/") + n);
        // A file of another kind, which must not turn up among the offered sounds.
        writeFile(root + "hangok/olvass.txt", "nem hang");
    }
    void writeDefaults()
    {
        // Five switches, then four names of which two must drop out: nincs.wav does not exist, and
        // the one with ".." is no bare file name. That leaves cica and alma, in this order.
        textFile(root + "forgol/grathang.ini",
                 {" 0 ", " 1 ", " 0 ", " 1 ", " 0 ", "cica.wav", "nincs.wav", "..\\..\\x.wav",
                  "alma.wav"});
        textFile(root + "forgol/helyeshang.ini", {"béka.wav"});
        // This file exists but is empty, which is a different case from a missing one.
        textFile(root + "forgol/hibahang.ini", {});
    }
    // Loads the dialog when it is not loaded, so the first call in a test is the moment the
    // settings are read.
    frm_hangbeáll& w() { return windows::window<frm_hangbeáll>(); }
    static QStringList entries(const QListWidget& l) { return közös::bejegyzések(l); }
    // Cuts the path open under the alias "hang" down to its last part, so tests can compare bare
    // names.
    QString played() const { return rec->openFile("hang").section('/', -1); }
    QByteArray file(const char* name) { return readFile(root + "forgol/" + name); }
};

TEST_F(HangBeallitasok, LoadsSwitchesAndExistingSoundsWithNothingSelected)
{
    writeDefaults();
    EXPECT_FALSE(w().chk_hang_a_gratulálópanelen.isChecked());
    EXPECT_TRUE(w().chk_hang_a_feladatokban_helyes.isChecked());
    EXPECT_FALSE(w().chk_hang_a_feladatokban_hiba.isChecked());
    EXPECT_TRUE(w().chk_hangjelzés_segítségkérés.isChecked());
    EXPECT_FALSE(w().chk_hang_a_főablakban.isChecked());
    EXPECT_EQ(entries(w().lst_gratulahang), (QStringList{"cica.wav", "alma.wav"}));
    EXPECT_EQ(entries(w().lst_helyeshang), QStringList{"béka.wav"});
    // The folder list is in alphabetical order, while the praise panel's list above keeps the
    // order of its file.
    EXPECT_EQ(entries(w().Filelist), (QStringList{"alma.wav", "béka.wav", "cica.wav", "dió.wav"}));
    EXPECT_EQ(w().Label_hangszám.text(), " 4 hang áll rendelkezésemre");
    EXPECT_EQ(w().Label_gartula.text(), " 2 hang");
    EXPECT_EQ(w().Label_helyeshang.text(), " 1 hang");
    EXPECT_EQ(w().Label_hibahang.text(), " 0 hang");
    for (const QListWidget* l : {&w().lst_gratulahang, &w().lst_helyeshang, &w().Lst_hibahang})
        EXPECT_EQ(l->currentRow(), -1);
    EXPECT_FALSE(w().cmd_hangtörl_gratulahangból.isEnabled());
    EXPECT_FALSE(w().cmd_hangtörl_helyeshangból.isEnabled());
    // The add and delete buttons need a file selected in the folder list, and none is selected
    // after loading.
    EXPECT_FALSE(w().cmd_gartula.isEnabled());
    EXPECT_FALSE(w().cmd_hangtörlése.isEnabled());
    EXPECT_EQ(w().windowTitle(), "Lomirka - Zendró - Forgolin Hangbeállítások");
    EXPECT_FALSE(w().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(rec->actions().isEmpty());  // loading plays nothing
}

TEST_F(HangBeallitasok, WithoutFilesTheDesignValuesHold)
{
    // The main window switch is on by design and the praise switch off, so the two together show
    // that the load did not set them all alike.
    EXPECT_TRUE(w().chk_hang_a_főablakban.isChecked());
    EXPECT_FALSE(w().chk_hang_a_feladatokban_helyes.isChecked());
    EXPECT_EQ(w().lst_gratulahang.count(), 0);
}

TEST_F(HangBeallitasok, DamagedSwitchLinesKeepTheirDesignValues)
{
    // Too few lines, junk, an out-of-range value: nothing stops the load.
    textFile(root + "forgol/grathang.ini", {" 1 ", "igen", " 7 "});
    // Only the first line holds a usable switch. Lines two and three are damaged and the last two
    // are missing, so those four keep what the design gives them.
    EXPECT_TRUE(w().chk_hang_a_gratulálópanelen.isChecked());
    EXPECT_FALSE(w().chk_hang_a_feladatokban_helyes.isChecked());
    EXPECT_FALSE(w().chk_hang_a_feladatokban_hiba.isChecked());
    EXPECT_TRUE(w().chk_hang_a_főablakban.isChecked());
    EXPECT_EQ(w().lst_gratulahang.count(), 0);
}

TEST_F(HangBeallitasok, OkWritesTheThreeFilesWithoutMissingNames)
{
    writeDefaults();
    // The one change made by hand; it must appear as the fifth line of the file.
    w().chk_hang_a_főablakban.setChecked(true);
    w().cmd_ok_Click();
    // The two names dropped while loading are gone from the file as well, because the lists are
    // written as the dialog holds them.
    EXPECT_EQ(file("grathang.ini"), " 0 \r\n 1 \r\n 0 \r\n 1 \r\n 1 \r\ncica.wav\r\nalma.wav\r\n");
    EXPECT_EQ(file("helyeshang.ini"), textfile::encode("béka.wav\r\n"));
    EXPECT_EQ(file("hibahang.ini"), "");
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(rec->actions(), QStringList{});  // nothing was playing, nothing to close
}

TEST_F(HangBeallitasok, AFileThatCannotBeWrittenDoesNotStopTheOthers)
{
    writeDefaults();
    w().show();
    // The file has to go first, or no folder of the same name could be made.
    QFile::remove(root + "forgol/helyeshang.ini");
    QDir().mkpath(root + "forgol/helyeshang.ini");  // a folder in the file's place
    w().chk_hang_a_feladatokban_hiba.setChecked(true);
    // Puts alma.wav into the error list, so that the third file has new content to show.
    w().Filelist.setCurrentRow(0);
    w().cmd_hibahang_add_Click();
    {
        // The user hears that not all was kept.
        Modálisok m{testsupport::beállítási_hibaüzenet(QDir::cleanPath(root + "forgol/helyeshang.ini"))};
        w().cmd_ok_Click();
    }
    // The blocked file is the second of the three to be saved. The first shows the changed third
    // switch, and the one after it shows that saving went on past the failure.
    EXPECT_TRUE(file("grathang.ini").startsWith(" 0 \r\n 1 \r\n 1 \r\n"));
    EXPECT_EQ(file("hibahang.ini"), "alma.wav\r\n");
    EXPECT_FALSE(w().isVisible());
    EXPECT_EQ(w().lst_helyeshang.count(), 1);  // the live settings stay
}

TEST_F(HangBeallitasok, SelectingPlaysAndAddingMovesOnToTheNextFile)
{
    writeDefaults();
    w().show();
    // Changing the row from code is enough to run the list's handler, so no mouse is needed.
    w().Filelist.setCurrentRow(0);
    EXPECT_EQ(played(), "alma.wav");
    // The label changes from the total to the position, here the first of 4.
    EXPECT_EQ(w().Label_hangszám.text(), " 1\\ 4");
    EXPECT_TRUE(w().cmd_hibahang_add.isEnabled());

    w().cmd_hibahang_add_Click();
    EXPECT_EQ(entries(w().Lst_hibahang), QStringList{"alma.wav"});
    EXPECT_EQ(w().Lst_hibahang.currentRow(), 0);
    EXPECT_EQ(w().Filelist.currentRow(), 1);
    EXPECT_EQ(played(), "béka.wav");  // the added entry, then the next file
    EXPECT_EQ(w().Label_hibahang.text(), " 1 hang");
    EXPECT_TRUE(w().cmd_hangtörl_hibahangból.isEnabled());

    // Adding what the list holds selects it and adds nothing.
    w().cmd_helyeshang_add_Click();
    // The folder list stood on béka.wav, which the praise list already holds. No second copy is
    // added, yet the folder list still moves on, from row 1 to row 2.
    EXPECT_EQ(entries(w().lst_helyeshang), QStringList{"béka.wav"});
    EXPECT_EQ(w().lst_helyeshang.currentRow(), 0);
    EXPECT_EQ(w().Filelist.currentRow(), 2);

    // The last file stays selected after it is added.
    w().Filelist.setCurrentRow(3);
    w().cmd_gartula_Click();
    // A new entry goes to the end of the list, after the two that came from the file.
    EXPECT_EQ(entries(w().lst_gratulahang), (QStringList{"cica.wav", "alma.wav", "dió.wav"}));
    // Row 3 is the last of four, so there is no next file to move to.
    EXPECT_EQ(w().Filelist.currentRow(), 3);
}

TEST_F(HangBeallitasok, ReSelectingTheSameEntryByCodePlaysItAgain)
{
    writeDefaults();
    w().Filelist.setCurrentRow(1);  // béka, already in the praise list
    rec->clear();
    // The first adding selects the entry and moves the folder list on to row 2, which is why the
    // next line goes back to row 1.
    w().cmd_helyeshang_add_Click();
    w().Filelist.setCurrentRow(1);
    // Cleared again, so that only the second adding is counted.
    rec->clear();
    // The list's current row does not change this time, so no change signal comes and the handler
    // has to be run in another way.
    w().cmd_helyeshang_add_Click();  // the entry is selected already
    EXPECT_EQ(rec->actions().filter("open").size(), 2);  // the entry, then the next file
}

TEST_F(HangBeallitasok, RemovingSelectsTheNeighbourAndMovesTheFocus)
{
    writeDefaults();
    w().show();
    // The window must really be on the screen before the focus can be checked.
    QVERIFY2(testsupport::megjelenik(&w()), "");
    // Row 1 is the last of the two entries, so its removal leaves no entry in its place and the
    // selection has to step back to row 0.
    w().lst_gratulahang.setCurrentRow(1);
    w().cmd_hangtörl_gratulahangból.setFocus();
    w().cmd_hangtörl_gratulahangból_Click();
    EXPECT_EQ(entries(w().lst_gratulahang), QStringList{"cica.wav"});
    EXPECT_EQ(w().lst_gratulahang.currentRow(), 0);  // the new last entry
    EXPECT_EQ(played(), "cica.wav");
    // The focus goes from the button to the list while entries remain.
    EXPECT_EQ(w().focusWidget(), &w().lst_gratulahang);

    w().cmd_hangtörl_gratulahangból.setFocus();
    w().cmd_hangtörl_gratulahangból_Click();
    EXPECT_EQ(w().lst_gratulahang.count(), 0);
    EXPECT_FALSE(w().cmd_hangtörl_gratulahangból.isEnabled());
    // With the list empty its remove button is disabled, so the focus goes to the folder list
    // instead.
    EXPECT_EQ(w().focusWidget(), &w().Filelist);
    EXPECT_EQ(w().Label_gartula.text(), " 0 hang");
}

TEST_F(HangBeallitasok, CancelRereadsTheListsAndBringsBackTheSwitchesWithoutAFile)
{
    // Only the praise list gets a file. Without grathang.ini the switches cannot be read back, so
    // the dialog must remember them itself.
    textFile(root + "forgol/helyeshang.ini", {"béka.wav"});
    std::vector<bool> megnyitáskor;
    for (QCheckBox* k : {&w().chk_hang_a_gratulálópanelen, &w().chk_hang_a_feladatokban_helyes,
                         &w().chk_hang_a_feladatokban_hiba, &w().chk_hangjelzés_segítségkérés,
                         &w().chk_hang_a_főablakban}) {
        // Each switch is noted and then turned over, so one that is not brought back is noticed
        // whichever way it stood.
        megnyitáskor.push_back(k->isChecked());
        k->setChecked(!k->isChecked());
    }
    w().Filelist.setCurrentRow(0);
    w().cmd_helyeshang_add_Click();
    // Makes sure that there is a change to undo: béka.wav from the file and alma.wav just added.
    ASSERT_EQ(w().lst_helyeshang.count(), 2);
    w().cmd_mégsem_Click();
    EXPECT_EQ(entries(w().lst_helyeshang), QStringList{"béka.wav"});
    std::vector<bool> utána;
    for (QCheckBox* k : {&w().chk_hang_a_gratulálópanelen, &w().chk_hang_a_feladatokban_helyes,
                         &w().chk_hang_a_feladatokban_hiba, &w().chk_hangjelzés_segítségkérés,
                         &w().chk_hang_a_főablakban})
        utána.push_back(k->isChecked());
    EXPECT_EQ(utána, megnyitáskor);
    // Cancelling must not create the file that was missing.
    EXPECT_FALSE(QFile::exists(root + "forgol/grathang.ini"));
    EXPECT_EQ(rec->openFile("hang"), "");  // the preview was stopped
    EXPECT_FALSE(w().cmd_hangtörl_helyeshangból.isEnabled());
}

TEST_F(HangBeallitasok, CancelRestoresSwitchesFromAnExistingFile)
{
    writeDefaults();
    // The file has this switch on, so turning it off here is the change that Esc must undo.
    w().chk_hang_a_feladatokban_helyes.setChecked(false);
    QTest::keyClick(&w(), Qt::Key_Escape);
    EXPECT_TRUE(w().chk_hang_a_feladatokban_helyes.isChecked());
}

TEST_F(HangBeallitasok, DeletingAFileRemovesItEverywhere)
{
    writeDefaults();
    // Replaces two of the default files, so that cica.wav stands in all three lists before it is
    // deleted.
    textFile(root + "forgol/helyeshang.ini", {"béka.wav", "cica.wav"});
    textFile(root + "forgol/hibahang.ini", {"cica.wav"});
    // Selects cica.wav in the praise list as well, to see what becomes of a selection whose entry
    // disappears.
    w().lst_helyeshang.setCurrentRow(1);
    w().Filelist.setCurrentRow(2);  // cica
    w().Filelist.setFocus();
    QTest::keyClick(&w().Filelist, Qt::Key_Delete);

    EXPECT_FALSE(QFile::exists(root + "hangok/cica.wav"));
    EXPECT_EQ(entries(w().Filelist), (QStringList{"alma.wav", "béka.wav", "dió.wav"}));
    // The row number stays at 2, where dió.wav has moved up into the place of the deleted file.
    EXPECT_EQ(w().Filelist.currentRow(), 2);
    EXPECT_EQ(entries(w().lst_gratulahang), QStringList{"alma.wav"});
    EXPECT_EQ(entries(w().lst_helyeshang), QStringList{"béka.wav"});
    // The deleted entry was the last of two, so the selection falls back from row 1 to row 0.
    EXPECT_EQ(w().lst_helyeshang.currentRow(), 0);
    EXPECT_EQ(w().Lst_hibahang.count(), 0);
    // The position and the total both follow the deletion: the third of 3.
    EXPECT_EQ(w().Label_hangszám.text(), " 3\\ 3");
    // The files still name it until "Ok"; "Mégsem" drops it too.
    EXPECT_TRUE(file("hibahang.ini").contains("cica"));
    w().cmd_mégsem_Click();
    // The file read again still names cica.wav, but names without a wave file are left out on
    // reading.
    EXPECT_EQ(w().Lst_hibahang.count(), 0);
}

TEST_F(HangBeallitasok, DeletingTheOnlyFileLeavesNothingSelected)
{
    // Removed before the dialog loads, so dió.wav is the only file it finds and stands in row 0.
    for (const char* n : {"alma.wav", "béka.wav", "cica.wav"})
        QFile::remove(root + "hangok/" + n);
    w().Filelist.setCurrentRow(0);
    w().cmd_hangtörlése_Click();
    EXPECT_EQ(w().Filelist.count(), 0);
    EXPECT_EQ(w().Label_hangszám.text(), " 0 hang áll rendelkezésemre");
    EXPECT_FALSE(w().cmd_play.isEnabled());
    EXPECT_FALSE(w().cmd_gartula.isEnabled());

    // Cleared so that the check below sees only what the second press sends.
    rec->clear();
    w().cmd_hangtörlése_Click();  // no file selected: nothing happens
    EXPECT_TRUE(rec->commands().isEmpty());
}

TEST_F(HangBeallitasok, ClosingThroughTheWindowSystemWritesAndUnloads)
{
    writeDefaults();
    w().show();
    w().chk_hang_a_feladatokban_hiba.setChecked(true);
    // Unlike "Ok", which hides the dialog, this way out also unloads it.
    w().close();
    EXPECT_TRUE(file("grathang.ini").startsWith(" 0 \r\n 1 \r\n 1 \r\n"));
    EXPECT_FALSE(windows::isLoaded<frm_hangbeáll>());
    // Lets the old dialog be deleted before the next w() builds a new one.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w().chk_hang_a_feladatokban_hiba.isChecked());  // loaded afresh from the file
}

TEST_F(HangBeallitasok, AMouseClickPlaysOnceAndAgainOnTheSameEntry)
{
    writeDefaults();
    w().show();
    QVERIFY2(testsupport::megjelenik(&w()), "");
    QListWidget& l = w().lst_gratulahang;
    const QPoint second = l.visualItemRect(l.item(1)).center();
    // The press changes the row and that plays the entry. The click that follows must not play it
    // a second time, so exactly one open is expected.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(rec->actions().filter("open").size(), 1);
    EXPECT_EQ(played(), "alma.wav");
    // The row is the same before and after this press, so only the click itself can start the
    // sound again.
    QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, second);
    EXPECT_EQ(rec->actions().filter("open").size(), 2);
    // Focus reaching a list with no selection selects nothing, so plays nothing.
    w().activateWindow();
    // A window that is not active cannot give a widget the focus, so the test waits for it.
    QVERIFY2(testsupport::aktívvá_válik(&w()), "");
    w().Lst_hibahang.setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(w().Lst_hibahang.hasFocus());
    EXPECT_EQ(w().Lst_hibahang.currentRow(), -1);
    EXPECT_EQ(rec->actions().filter("open").size(), 2);
}

// A name longer than the narrow list is wide goes on over a second line
// inside the list, never out of sight past its edge; a short one keeps one
// line. It holds with the vertical scroll bar that many files bring too.
TEST_F(HangBeallitasok, ALongNameWrapsInsideItsListAndAShortOneStaysOnOneLine)
{
    const QString hosszú = "hiba - semmi baj, próbáld újra, gondold át még egyszer.wav";
    sound("hangok/" + hosszú);
    // Sixty more files, "zaj 00.wav" to "zaj 59.wav", make the list too long to show without its
    // vertical scroll bar.
    for (int i = 0; i < 60; ++i)
        sound(QString("hangok/zaj %1.wav").arg(i, 2, 10, QChar('0')));
    w().show();
    QVERIFY2(testsupport::megjelenik(&w()), "");
    QListWidget& l = w().Filelist;
    // The scroll bar narrows the view, so the width is taken only once it is visible.
    ASSERT_TRUE(testsupport::megvárja([&] { return l.verticalScrollBar()->isVisible(); }));
    const int sor = l.fontMetrics().height();
    const int szélesség = l.viewport()->width();
    const QRect hosszúHely = l.visualItemRect(l.findItems(hosszú, Qt::MatchExactly).value(0));
    EXPECT_LE(hosszúHely.width(), szélesség);
    // At least two text lines high means that the name was wrapped; the short name below must stay
    // under that height.
    EXPECT_GE(hosszúHely.height(), 2 * sor);
    EXPECT_LT(l.visualItemRect(l.findItems("alma.wav", Qt::MatchExactly).value(0)).height(), 2 * sor);
    EXPECT_FALSE(l.horizontalScrollBar()->isVisible());
}

// Needs no dialog and no files, since the check looks at the text alone. The accepted names show
// that spaces, accented letters and single dots are allowed.
TEST(HangFajlnev, OnlyBareNamesAreTaken)
{
    const struct {
        const char* name;
        bool safe;
    } cases[] = {
        {"alma.wav", true},     {"Ünnepi dal ő.mid", true}, {"a.b.wav", true},
        {"", false},            {"../x.wav", false},       {"..\\x.wav", false},
        {"hangok/x.wav", false}, {"c:x.wav", false},        {"a\"b.wav", false},
        {"a\tb.wav", false},    {"a\x7f.wav", false},      {"..", false},
    };
    // The name is printed with a failure, to tell which case it was.
    for (const auto& c : cases)
        EXPECT_EQ(közös::biztonságos_fájlnév(QString::fromUtf8(c.name)), c.safe) << c.name;
}

TEST_F(HangBeallitasok, UnsafeFileNamesInTheFolderAreNotOffered)
{
    writeFile(root + "hangok/a\"b.wav", "RIFF");
    EXPECT_FALSE(entries(w().Filelist).contains("a\"b.wav"));
    // The count stays at the four files made in SetUp, so the refused name does not appear in
    // another form either.
    EXPECT_EQ(w().Filelist.count(), 4);
}

} // namespace
