/*
 * Checks the sound functions by the exact commands they send to the recorded device and by the
 * state it is left in. Sounds play under the alias hang and music under midi, and a new file
 * closes the one open under its own alias first. The feedback tests draw names from the lists of
 * the sound settings dialog, and the playlist tests step through the music dialog's list by
 * calling the timer handler directly. Pieces end when a test calls finish(), so nothing waits for
 * real playback.
 */
#include "audio_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/rnd.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/module_hasznos_ablak.h"

using namespace Module_hasznos;

namespace {

class HangLejatszas : public AudioTest {};

TEST_F(HangLejatszas, StarPlaysTheSilentFileAndWritesItsPathBack)
{
    sound("null.wav");
    // Kept in a variable because the call replaces the star with the path it plays, which is
    // checked afterwards.
    QString path = "*";
    hang_lejátszás(path);
    EXPECT_EQ(path, root + "null.wav");
    EXPECT_EQ(rec->actions(), (QStringList{openCommand(root + "null.wav", "waveaudio", "hang"),
                                           "play hang "}));
    EXPECT_EQ(rec->mode("hang"), mci::Mode::playing);
}

TEST_F(HangLejatszas, EachSoundClosesTheOneBeforeAndEmptyOnlyStops)
{
    sound("hangok/a.wav");
    sound("hangok/b.wav");
    hang_lejátszás(root + "hangok/a.wav");
    hang_lejátszás(root + "hangok/b.wav");
    hang_lejátszás(QString());
    hang_lejátszás(QString());  // nothing open: no second close
    // Four calls give six commands: open and play for a.wav, close, open and play for b.wav, one
    // close for the first empty path and nothing for the second.
    EXPECT_EQ(rec->actions(),
              (QStringList{openCommand(root + "hangok/a.wav", "waveaudio", "hang"), "play hang ",
                           "close hang", openCommand(root + "hangok/b.wav", "waveaudio", "hang"),
                           "play hang ", "close hang"}));
    EXPECT_EQ(rec->openFile("hang"), "");
}

TEST_F(HangLejatszas, AFileThatCannotOpenStillGetsItsCloseLater)
{
    sound("hangok/a.wav");
    hang_lejátszás(root + "hangok/nincs.wav");
    EXPECT_EQ(rec->openFile("hang"), "");
    // The alias counts as open after any attempt; the refused close is
    // harmless and the next sound plays.
    hang_lejátszás(root + "hangok/a.wav");
    // Entries 0 and 1 come from the failed attempt, so the close is entry 2. Reading it with
    // value() gives an empty string if the list is shorter, where an index would be out of range.
    EXPECT_EQ(rec->actions().value(2), "close hang");
    EXPECT_EQ(rec->openFile("hang"), root + "hangok/a.wav");
}

class Visszajelzes : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        for (const char* n : {"jo1.wav", "jo2.wav", "jo3.wav", "rossz1.wav", "rossz2.wav"})
            sound(QString("hangok/") + n);
        textFile(root + "forgol/helyeshang.ini", {"jo1.wav", "jo2.wav", "jo3.wav"});
        textFile(root + "forgol/hibahang.ini", {"rossz1.wav", "rossz2.wav"});
        textFile(root + "forgol/grathang.ini", {" 1 ", " 1 ", " 1 ", " 0 ", " 1 "});
        // A fixed seed repeats the same draws in every run. The loop of 30 praise sounds below
        // could otherwise miss one of the three names by chance, if only about once in 60,000 runs
        // with even draws.
        rnd::seed(7);
    }
    közös::frm_hangbeáll& beáll() { return windows::window<közös::frm_hangbeáll>(); }
    // Takes the text between the first two quotes of each open command, which is the full path.
    // Refused opens are listed too, so a path here does not mean that the file played.
    QStringList openedFiles() const
    {
        QStringList r;
        for (const QString& c : rec->actions())
            if (c.startsWith("open "))
                r.append(c.section('"', 1, 1));
        return r;
    }
};

TEST_F(Visszajelzes, PraiseAndErrorSoundsComeFromTheirLists)
{
    const QStringList praise{root + "hangok/jo1.wav", root + "hangok/jo2.wav",
                             root + "hangok/jo3.wav"};
    QSet<QString> heard;
    for (int i = 0; i < 30; ++i) {
        sikerhang_lejátszás();
        ASSERT_TRUE(praise.contains(openedFiles().constLast()));
        heard.insert(openedFiles().constLast());
    }
    EXPECT_EQ(heard.size(), 3);  // every entry can be drawn
    hibahang_lejátszás();
    EXPECT_TRUE(openedFiles().constLast().contains("rossz"));
    EXPECT_EQ(rec->beeps(), 0);
}

TEST_F(Visszajelzes, TwoPraiseSoundsInARowCutTheFirstOff)
{
    sikerhang_lejátszás();
    sikerhang_lejátszás();
    const QStringList a = rec->actions();
    // An ASSERT, since the indexes below need the entries to exist. The five are open, play,
    // close, open, play.
    ASSERT_EQ(a.size(), 5);
    EXPECT_EQ(a[2], "close hang");
    EXPECT_TRUE(a[3].startsWith("open "));
}

TEST_F(Visszajelzes, SwitchedOffPraiseIsSilentAndSwitchedOffErrorBeeps)
{
    // The boxes count as soon as they change; no "Ok" is needed for the feedback functions to see
    // them.
    beáll().chk_hang_a_feladatokban_helyes.setChecked(false);
    beáll().chk_hang_a_feladatokban_hiba.setChecked(false);
    // Drops what was recorded so far, so the checks below see what the two feedback calls send and
    // nothing earlier.
    rec->clear();
    sikerhang_lejátszás();
    EXPECT_TRUE(rec->commands().isEmpty());
    EXPECT_EQ(rec->beeps(), 0);
    hibahang_lejátszás();
    EXPECT_TRUE(rec->commands().isEmpty());
    EXPECT_EQ(rec->beeps(), 1);
}

TEST_F(Visszajelzes, AnEmptyListIsHeardAsNothing)
{
    beáll().lst_helyeshang.clear();
    rec->clear();
    sikerhang_lejátszás();
    // With no entry to draw, the name is empty and the path ends at the folder. The open is still
    // attempted, the device opens nothing, and no beep or other sound replaces it.
    EXPECT_EQ(openedFiles(), QStringList{root + "hangok/"});
    EXPECT_EQ(rec->openFile("hang"), "");
}

class Zene : public AudioTest {
protected:
    void SetUp() override
    {
        AudioTest::SetUp();
        for (const char* n : {"egy.mid", "ketto.mid", "harom.mid"})
            sound(QString("zunkar/") + n);
    }
    QString mid(const char* name) const { return root + "zunkar/" + name; }
};

TEST_F(Zene, PlayStopAndPauseToggle)
{
    zene_szünet_váltás();  // nothing started yet
    EXPECT_TRUE(rec->commands().isEmpty());

    zene_lejátszás(mid("egy.mid"));
    EXPECT_EQ(rec->actions(),
              (QStringList{openCommand(mid("egy.mid"), "sequencer", "midi"), "play midi "}));
    EXPECT_TRUE(zene_állapot().startsWith("playing"));

    zene_szünet_váltás();
    EXPECT_TRUE(zene_állapot().startsWith("paused"));
    EXPECT_EQ(rec->actions().constLast(), "pause midi");
    zene_szünet_váltás();
    EXPECT_TRUE(zene_állapot().startsWith("playing"));
    EXPECT_EQ(rec->actions().constLast(), "play midi");

    zene_lejátszás(mid("ketto.mid"));
    // Entries 0 to 3 are open, play, pause and play for egy.mid, so the close that makes room for
    // ketto.mid is entry 4.
    EXPECT_EQ(rec->actions().mid(4, 1), QStringList{"close midi"});
    EXPECT_EQ(rec->openFile("midi"), mid("ketto.mid"));

    zene_lejátszás(QString());
    EXPECT_EQ(zene_állapot(), "");
    rec->clear();
    zene_szünet_váltás();  // stopped: nothing to pause or resume
    EXPECT_TRUE(rec->actions().isEmpty());
}

TEST_F(Zene, AnEndedPieceIsNeitherPausedNorResumed)
{
    zene_lejátszás(mid("egy.mid"));
    rec->finish("midi");
    // Removes the open and play of the start, so an empty list means that the toggle itself sent
    // neither a pause nor a play.
    rec->clear();
    zene_szünet_váltás();
    EXPECT_TRUE(rec->actions().isEmpty());
}

// A device that refuses one command with an error code, as a sequencer
// does that cannot pause the file it plays.
class RefusingBackend : public mci::RecordingBackend {
public:
    // While this is empty, ordinary commands pass through to the recording device. The test sets
    // it after the music has reached the state it needs.
    QString refused;
    unsigned code = mci::unsupportedFunction;
    unsigned send(const QString& command, QString* answer) override
    {
        // The whole command is compared. Starting a piece sends "play midi " with a blank at the
        // end and resuming sends "play midi" without one, so refusing the second leaves starts
        // alone.
        if (command != refused)
            return RecordingBackend::send(command, answer);
        if (answer)
            answer->clear();
        // Returns without calling the base class, so the refused command changes nothing there and
        // the music keeps its mode.
        return code;
    }
};

TEST_F(Zene, ARefusedPauseOrResumeIsShownWithItsErrorText)
{
    for (const QString& refused : {QStringLiteral("pause midi"), QStringLiteral("play midi")}) {
        auto owned = std::make_unique<RefusingBackend>();
        // Taken before the move below empties owned. The pointer stays valid until the fixture's
        // device is installed again at the end of the pass.
        RefusingBackend* device = owned.get();
        // Returns the device that was in use, and with it the ownership; it must be kept alive
        // here to be put back later.
        auto fixtureDevice = mci::installBackend(std::move(owned));
        zene_lejátszás(mid("egy.mid"));
        if (refused == QLatin1String("play midi"))
            zene_szünet_váltás();  // paused now, so the toggle resumes
        device->refused = refused;
        // Playing in the first pass and paused in the second, so the same comparison covers a
        // refused pause and a refused resume.
        const QString before = zene_állapot();

        QString shownText;
        bool shown = false;
        QObject scope;
        // The message box blocks the toggle below, so its answer is queued beforehand and runs in
        // the box's event loop. Without the click on Ok the test would hang there.
        QTimer::singleShot(0, &scope, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = true;
                shownText = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        zene_szünet_váltás();
        QCoreApplication::processEvents();  // runs the check above if no box held it

        EXPECT_TRUE(shown) << refused.toStdString();
        EXPECT_EQ(shownText, mci::errorString(mci::unsupportedFunction));
        // The music stays as the device left it.
        EXPECT_EQ(zene_állapot(), before);

        // Closes the music on the device that opened it, before the fixture's device comes back.
        zene_lejátszás(QString());
        mci::installBackend(std::move(fixtureDevice));
    }
}

class Lejatszolista : public Zene {
protected:
    // The list is written before any test loads the music dialog, because the dialog reads it on
    // loading. A test that wants another list can still overwrite the file first.
    void SetUp() override
    {
        Zene::SetUp();
        textFile(driveC() + "/ozvel/forgol/zenebeáll.ini", {" 1 ", "egy.mid", "ketto.mid", "harom.mid"});
    }
    közös::frm_zenebeáll& zene() { return windows::window<közös::frm_zenebeáll>(); }
    // The files the sequencer opened, in order, as names.
    QStringList started() const
    {
        QStringList r;
        for (const QString& c : rec->actions())
            if (c.startsWith("open "))
                r.append(c.section('"', 1, 1).section('/', -1));
        return r;
    }
};

TEST_F(Lejatszolista, ThreeEntriesPlayInTurnAsEachEnds)
{
    ASSERT_TRUE(zene().chk_zene_enged.isChecked());
    // Nothing is selected yet, so the first tick starts with row 0.
    Timer_zene_Timer();
    Timer_zene_Timer();  // still playing: no step
    EXPECT_EQ(started(), QStringList{"egy.mid"});
    // The four passes start ketto, harom, egy and ketto, wrapping round after row 2 and ending on
    // row 1. The second tick in each pass finds the new piece playing and must not step.
    for (int i = 0; i < 4; ++i) {
        rec->finish("midi");
        Timer_zene_Timer();
        Timer_zene_Timer();
    }
    EXPECT_EQ(started(),
              (QStringList{"egy.mid", "ketto.mid", "harom.mid", "egy.mid", "ketto.mid"}));
    EXPECT_EQ(zene().list_playlist.currentRow(), 1);
}

TEST_F(Lejatszolista, NoStepWhilePausedOrDisabled)
{
    Timer_zene_Timer();
    zene_szünet_váltás();
    // A paused piece is not an ended one: if the tick confused the two, it would move on to
    // ketto.mid.
    Timer_zene_Timer();
    EXPECT_EQ(started(), QStringList{"egy.mid"});

    zene_szünet_váltás();
    rec->finish("midi");
    zene().chk_zene_enged.setChecked(false);
    Timer_zene_Timer();
    Timer_zene_Timer();
    EXPECT_EQ(started(), QStringList{"egy.mid"});
    // The row stays as well, so the disabled ticks have not moved through the list silently.
    EXPECT_EQ(zene().list_playlist.currentRow(), 0);
}

TEST_F(Lejatszolista, OneEntryRepeatsAndStoppedMusicComesBack)
{
    textFile(driveC() + "/ozvel/forgol/zenebeáll.ini", {" 1 ", "egy.mid"});
    Timer_zene_Timer();
    rec->finish("midi");
    Timer_zene_Timer();
    EXPECT_EQ(started(), (QStringList{"egy.mid", "egy.mid"}));

    // The main window stops the music around the dialog; with music still
    // enabled the playlist starts again at the next tick.
    zene_lejátszás(QString());
    zene().cmd_ok_Click();
    Timer_zene_Timer();
    EXPECT_EQ(started(), (QStringList{"egy.mid", "egy.mid", "egy.mid"}));
    EXPECT_EQ(rec->mode("midi"), mci::Mode::playing);
}

TEST_F(Lejatszolista, AMissingFileIsPassedOverAtTheNextTick)
{
    // The entry stays in the playlist while its file is gone. The first tick tries it and leaves
    // nothing open; the second moves on to ketto.mid, so each missing file costs one tick.
    QFile::remove(mid("egy.mid"));
    Timer_zene_Timer();
    EXPECT_EQ(rec->openFile("midi"), "");
    Timer_zene_Timer();
    EXPECT_EQ(rec->openFile("midi"), mid("ketto.mid"));
}

TEST_F(Lejatszolista, TheEntryBecomesTheCaptionPrefixOfLaterWindows)
{
    // Formatted before any piece has started, so its caption must keep the old prefix when the
    // music changes.
    QWidget before;
    before.setWindowTitle("Korábbi");
    ablak_formázás(before);
    const QString oldTitle = before.windowTitle();

    Timer_zene_Timer();
    EXPECT_EQ(windows::window<közös::frm_referencia>().windowTitle(), "egy.mid");
    QWidget after;
    after.setWindowTitle("Játék");
    ablak_formázás(after);
    EXPECT_EQ(after.windowTitle(), "egy.mid - Játék");
    EXPECT_EQ(before.windowTitle(), oldTitle);
    // Later windows take their prefix from this caption, so the piece's name is removed again.
    windows::window<közös::frm_referencia>().setWindowTitle(közös::frm_referencia::kCaption);
}

TEST_F(Lejatszolista, TheReferenceTimerDrivesThePlaylist)
{
    zene_időzítő_bekötése();
    zene_időzítő_bekötése();  // connecting twice must not step twice
    auto& timer = windows::window<közös::frm_referencia>().Timer_zene;
    EXPECT_EQ(timer.interval(), 1000);
    // Emits the signal by name and runs the connected handler before returning, so the test need
    // not wait out the interval of 1000 ms.
    QMetaObject::invokeMethod(&timer, "timeout");
    rec->finish("midi");
    QMetaObject::invokeMethod(&timer, "timeout");
    EXPECT_EQ(started(), (QStringList{"egy.mid", "ketto.mid"}));
    windows::window<közös::frm_referencia>().setWindowTitle(közös::frm_referencia::kCaption);
}

} // namespace
