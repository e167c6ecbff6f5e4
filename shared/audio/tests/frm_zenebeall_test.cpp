/*
 * Drives the music settings dialog through its own widgets and click handlers, then checks what it
 * leaves behind: the user's ini file, the lists and buttons, and the commands recorded by the
 * sound device rec. The dialog reads its file while it loads, so tests write their ini text and
 * sound files before the first w(). Unloading it makes the next w() read again, which is how a
 * saved file is told apart from widget state still in memory. The later tests also touch the
 * reference window's timer and the build variant, which live outside the dialog.
 */
#include "audio_fixture.h"

#include "shared/audio/lista_kattintas.h"

#include "shared/audio/hangfajlok.h"
#include "testsupport/kezi_beallitas.h"
#include "shared/audio/valtozat.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QFile>
#include <QTest>

namespace {

using közös::frm_zenebeáll;

class ZeneBeallitasok : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        // The names fix the rows of filelist_zene as 0 to 3, so setCurrentRow(1) in a test means
        // b.mid. A further file that sorts before them would shift these rows.
        for (const char* n : {"a.mid", "b.mid", "c.mid", "d.mid"})
            sound(QString("zunkar/") + n);
        userFile = driveC() + "/ozvel/forgol/zenebeáll.ini";
    }
    // Asks for the window on each call instead of keeping a reference, because a reference would
    // dangle once unloadAll() or close() has destroyed the dialog. The call also loads the window
    // when none is loaded.
    frm_zenebeáll& w() { return windows::window<frm_zenebeáll>(); }
    static QStringList entries(const QListWidget& l) { return közös::bejegyzések(l); }
    // Counts attempts to open music, including refused ones, since the command is recorded either
    // way.
    int starts() const { return rec->actions().filter(QRegularExpression("^open .*sequencer")).size(); }
    QString playing() const { return rec->openFile("midi").section('/', -1); }
    QString userFile;
};

TEST_F(ZeneBeallitasok, ReadsTheUsersFileOrElseTheDefaultUnderTheDataRoot)
{
    // The first line is the switch, " 1 " for on and " 0 " for off, and each line after it is one
    // playlist entry.
    textFile(root + "forgol/zenebeáll.ini", {" 1 ", "a.mid", "b.mid"});
    EXPECT_TRUE(w().chk_zene_enged.isChecked());
    EXPECT_EQ(entries(w().list_playlist), (QStringList{"a.mid", "b.mid"}));
    EXPECT_EQ(w().list_playlist.currentRow(), -1);
    EXPECT_EQ(entries(w().filelist_zene), (QStringList{"a.mid", "b.mid", "c.mid", "d.mid"}));
    EXPECT_EQ(w().windowTitle(), "Lomirka - Zendró - Zenei beállítások");

    // The first "Ok" writes the user's file; from then on it is the one read.
    w().chk_zene_enged.setChecked(false);
    w().cmd_ok_Click();
    EXPECT_EQ(readFile(userFile), " 0 \r\na.mid\r\nb.mid\r\n");
    // Without this, w() would return the same window and the unchecked box would show no more than
    // the setChecked call above.
    unloadAll();
    EXPECT_FALSE(w().chk_zene_enged.isChecked());
}

TEST_F(ZeneBeallitasok, AnUnwritableFileStillClosesTheDialogWithItsSettings)
{
    writeFile(driveC() + "/ozvel/forgol", "nem mappa");  // a file where the folder goes
    w().show();
    w().chk_zene_enged.setChecked(true);
    w().filelist_zene.setCurrentRow(0);
    w().cmd_add_Click();
    {
        Modálisok m{testsupport::beállítási_hibaüzenet(QStringLiteral("c:\\ozvel\\forgol\\zenebeáll.ini"))};
        w().cmd_ok_Click();
    }
    // Hidden, but not unloaded: a freshly loaded dialog would find no file to read and show an
    // empty playlist, so a.mid below proves that the old window is still there.
    EXPECT_FALSE(w().isVisible());
    EXPECT_TRUE(w().chk_zene_enged.isChecked());
    EXPECT_EQ(entries(w().list_playlist), QStringList{"a.mid"});
    EXPECT_EQ(readFile(driveC() + "/ozvel/forgol"), "nem mappa");
}

TEST_F(ZeneBeallitasok, OnlyBareNamesEnterThePlaylistAndADamagedSwitchIsKept)
{
    // Of the six names three are dropped: the one that climbs out of the folder, the one whose
    // quote would end the quoted file name of an open command early, and the empty one. The other
    // three stay in order.
    textFile(userFile, {"talán", "a.mid", "..\\..\\titok.mid", "x\" type waveaudio alias hang",
                        "", "nincs.mid", "a.mid"});
    EXPECT_FALSE(w().chk_zene_enged.isChecked());
    // Missing files and repeats stay, as the file has them; the timer skips
    // what cannot play.
    EXPECT_EQ(entries(w().list_playlist), (QStringList{"a.mid", "nincs.mid", "a.mid"}));
}

TEST_F(ZeneBeallitasok, CancelWithoutAnyFileEmptiesThePlaylistAndBringsBackTheSwitch)
{
    // Read instead of assumed, so the test holds whichever value the switch has when there is no
    // file.
    const bool megnyitáskor = w().chk_zene_enged.isChecked();
    w().chk_zene_enged.setChecked(!megnyitáskor);
    // Selecting a.mid also starts its preview, which gives the cancel something to stop.
    w().filelist_zene.setCurrentRow(0);
    w().cmd_add_Click();
    ASSERT_EQ(w().list_playlist.count(), 1);
    QTest::keyClick(&w(), Qt::Key_Escape);
    EXPECT_EQ(w().list_playlist.count(), 0);
    EXPECT_EQ(w().chk_zene_enged.isChecked(), megnyitáskor);
    EXPECT_EQ(rec->openFile("midi"), "");  // Mégsem stops the music
    EXPECT_FALSE(QFile::exists(userFile));
}

TEST_F(ZeneBeallitasok, APreviewIsNotStartedTwice)
{
    w().filelist_zene.setCurrentRow(1);
    EXPECT_EQ(playing(), "b.mid");
    EXPECT_FALSE(w().lab_türelem.isVisible());
    // Adding selects the new entry, and selecting an entry plays it. As b.mid is already playing
    // from the preview, the count of starts stays at 1.
    w().cmd_add_Click();
    EXPECT_EQ(entries(w().list_playlist), QStringList{"b.mid"});
    EXPECT_EQ(w().list_playlist.currentRow(), 0);
    EXPECT_EQ(starts(), 1);
    // Choosing the entry that plays leaves it playing.
    w().lejátszólista_választás(0);
    EXPECT_EQ(starts(), 1);
    // Once it has ended, choosing it plays it again.
    rec->finish("midi");
    w().lejátszólista_választás(0);
    EXPECT_EQ(starts(), 2);
}

TEST_F(ZeneBeallitasok, RemovingStartsTheNextEntryOrLeavesNoneSelected)
{
    textFile(userFile, {" 1 ", "a.mid", "b.mid", "c.mid"});
    w().lejátszólista_választás(1);
    EXPECT_EQ(playing(), "b.mid");
    // With row 1 gone, c.mid moves up from row 2 to row 1, so the selected row number stays the
    // same while the music changes.
    w().cmd_törl_Click();
    EXPECT_EQ(entries(w().list_playlist), (QStringList{"a.mid", "c.mid"}));
    EXPECT_EQ(w().list_playlist.currentRow(), 1);
    EXPECT_EQ(playing(), "c.mid");

    // This time the last row goes and nothing moves up into row 1. The selection is cleared; it
    // does not fall back to a.mid.
    w().cmd_törl_Click();
    EXPECT_EQ(entries(w().list_playlist), QStringList{"a.mid"});
    EXPECT_EQ(w().list_playlist.currentRow(), -1);
    EXPECT_FALSE(w().cmd_törl.isEnabled());
    EXPECT_FALSE(w().cmd_áthelyez(0).isEnabled());
    EXPECT_FALSE(w().cmd_áthelyez(2).isEnabled());
}

TEST_F(ZeneBeallitasok, MovingSwapsAndTheSelectionFollows)
{
    textFile(userFile, {" 1 ", "a.mid", "b.mid", "c.mid"});
    // Here start is the row chosen before the click, button is the index of the move button, 0 for
    // up and 2 for down, and the rest is the state expected afterwards.
    struct Step {
        int start;
        int button;
        QStringList after;
        int selected;
        bool upEnabled, downEnabled;
    };
    // The steps build on each other and cannot be reordered: a.mid travels from row 0 to 1, 2, 1
    // and back to 0. Up is disabled at row 0 and down at row 2.
    const Step steps[] = {
        {0, 2, {"b.mid", "a.mid", "c.mid"}, 1, true, true},
        {1, 2, {"b.mid", "c.mid", "a.mid"}, 2, true, false},
        {2, 0, {"b.mid", "a.mid", "c.mid"}, 1, true, true},
        {1, 0, {"a.mid", "b.mid", "c.mid"}, 0, false, true},
    };
    for (const Step& s : steps) {
        w().lejátszólista_választás(s.start);
        w().cmd_áthelyez_Click(s.button);
        EXPECT_EQ(entries(w().list_playlist), s.after);
        EXPECT_EQ(w().list_playlist.currentRow(), s.selected);
        EXPECT_EQ(w().cmd_áthelyez(0).isEnabled(), s.upEnabled);
        EXPECT_EQ(w().cmd_áthelyez(2).isEnabled(), s.downEnabled);
    }
    // The moved entry is the one that plays: moving does not restart it.
    EXPECT_EQ(starts(), 1);
}

TEST_F(ZeneBeallitasok, ButtonsFollowTheSelections)
{
    textFile(userFile, {" 1 ", "a.mid"});
    // Loading selects nothing in either list, so both buttons start disabled. Each then follows
    // its own list: the file list enables adding, the playlist enables removing.
    EXPECT_FALSE(w().cmd_add.isEnabled());
    EXPECT_FALSE(w().cmd_törl.isEnabled());
    w().filelist_zene.setCurrentRow(0);
    EXPECT_TRUE(w().cmd_add.isEnabled());
    w().lejátszólista_választás(0);
    EXPECT_TRUE(w().cmd_törl.isEnabled());
}

TEST_F(ZeneBeallitasok, ClosingThroughTheWindowSystemCancelsAndUnloads)
{
    textFile(userFile, {" 1 ", "a.mid"});
    w().show();
    w().filelist_zene.setCurrentRow(2);
    // Changes the playlist in memory, so that the unchanged file below shows the close was a
    // cancel and not an "Ok".
    w().cmd_add_Click();
    w().close();
    // Has to be asked before any further w(), which would load the dialog again.
    EXPECT_FALSE(windows::isLoaded<frm_zenebeáll>());
    EXPECT_EQ(readFile(userFile), " 1 \r\na.mid\r\n");
    EXPECT_EQ(rec->openFile("midi"), "");
}

TEST_F(ZeneBeallitasok, TheNoticeFitsTheNameIntoItsLabel)
{
    const QString hosszú = QStringLiteral("Őszi éjszakai ünnepi dallamok.mid");
    const QString túl_hosszú = QString(200, QLatin1Char('W')) + QStringLiteral(".mid");
    // Both files must exist before the first w(), or the file list would not contain them.
    sound("zunkar/" + hosszú);
    sound("zunkar/" + túl_hosszú);
    w().show();
    w().filelist_zene.setCurrentRow(0);
    // Shown only while the file starts, then hidden again; its text and
    // grown font stay.
    EXPECT_EQ(w().lab_türelem.text(), "a.mid fájl lejátszása");
    EXPECT_FALSE(w().lab_türelem.isVisible());
    EXPECT_EQ(w().lab_türelem.y(), 0);
    // The first size past nine tenths of the label, for a short name, a
    // long one, and one too long for even the first size.
    for (const QString& név : {QStringLiteral("b.mid"), hosszú, túl_hosszú}) {
        SCOPED_TRACE(név.toStdString());
        const QList<QListWidgetItem*> sor = w().filelist_zene.findItems(név, Qt::MatchExactly);
        ASSERT_EQ(sor.size(), 1);
        w().filelist_zene.setCurrentItem(sor.front());
        const QString felirat = név + QStringLiteral(" fájl lejátszása");
        ASSERT_EQ(w().lab_türelem.text(), felirat);
        const double határ = 0.9 * w().lab_türelem.width();
        QFont betű = w().lab_türelem.font();
        EXPECT_GT(QFontMetricsF(betű).horizontalAdvance(felirat), határ);
        // The font grows until the text passes the limit: if the label were 400 wide, the limit
        // would be 360, and the text must exceed it at the chosen size but not one point below. At
        // 8 points, the first size, there is no smaller one to compare.
        if (betű.pointSize() > 8) {
            betű.setPointSize(betű.pointSize() - 1);
            EXPECT_LE(QFontMetricsF(betű).horizontalAdvance(felirat), határ);
        }
    }
}

} // namespace

namespace {

TEST_F(ZeneBeallitasok, TheMenuItemStopsMusicAroundTheDialogAndRestartsTheTimer)
{
    textFile(userFile, {" 1 ", "a.mid"});
    auto& timer = windows::window<közös::frm_referencia>().Timer_zene;
    // Music and timer both run beforehand, so the check inside the dialog can see that both were
    // stopped.
    Module_hasznos::zene_lejátszás(root + "zunkar/b.mid");
    timer.start();
    bool stoppedWhileShown = false;
    QObject scope;
    // Opening the dialog below blocks until it closes, so this callback has to be queued first; it
    // runs in the dialog's own event loop.
    QTimer::singleShot(0, &scope, [&] {
        stoppedWhileShown = !timer.isActive() && rec->openFile("midi").isEmpty();
        w().chk_zene_enged.setChecked(false);
        QTest::keyClick(&w().cmd_ok, Qt::Key_Space);
    });
    Module_hasznos::zenebeállítás_megnyitása();
    EXPECT_TRUE(stoppedWhileShown);
    EXPECT_FALSE(timer.isActive());

    // Closed through the window system: "Mégsem", so the file's switch holds.
    textFile(userFile, {" 1 ", "a.mid"});
    QTimer::singleShot(0, &scope, [&] {
        w().chk_zene_enged.setChecked(false);
        w().close();
    });
    Module_hasznos::zenebeállítás_megnyitása();
    EXPECT_TRUE(timer.isActive());
    timer.stop();
}

// The dialog loads hidden at start-up; its buttons show fitted captions
// from the first time they are seen, and fitting again changes nothing.
TEST_F(ZeneBeallitasok, TheButtonCaptionsAreFittedBeforeTheFirstShow)
{
    const QList<QPushButton*> gombok{&w().cmd_add, &w().cmd_törl, &w().cmd_ok, &w().cmd_mégsem};
    w().show();
    // Keeps copies of the fonts as first seen, since the buttons' own fonts may be replaced by the
    // second fitting.
    QList<QFont> látott;
    for (QPushButton* b : gombok)
        látott.append(b->font());
    Module_hasznos::gombfeliratok_illesztés(w());
    for (int i = 0; i < gombok.size(); ++i)
        EXPECT_EQ(gombok[i]->font(), látott[i]) << gombok[i]->text().toStdString();
    w().hide();
}

TEST_F(ZeneBeallitasok, TheSecondCollectionsBuild)
{
    // Set before the first w(), because the dialog takes its variant when it is built.
    közös::beállítóablak_változat_beállítás({true, &windows::Profile::secondCollection()});
    EXPECT_EQ(w().windowTitle(), "Forgolin - Zenei beállítások");
    // The second collection's look leaves the border as the dialog has it
    // and gives its buttons the reference window's font.
    EXPECT_EQ(w().cmd_ok.font().family(), windows::window<közös::frm_referencia>().fontName());
    EXPECT_TRUE(w().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w().cmd_add.icon().isNull());
    EXPECT_FALSE(windows::window<közös::frm_hangbeáll>().cmd_hibahang_add.icon().isNull());
    EXPECT_TRUE(windows::window<közös::frm_hangbeáll>().windowFlags() & Qt::WindowCloseButtonHint);
    // The variant outlives the windows, so it goes back to the default here, and the windows are
    // unloaded so that the next w() is built with it. An ASSERT added above would return before
    // this line.
    közös::beállítóablak_változat_beállítás({});
    unloadAll();
    EXPECT_EQ(w().windowTitle(), "Lomirka - Zendró - Zenei beállítások");
    EXPECT_FALSE(w().windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(w().cmd_add.icon().isNull());
}

} // namespace
