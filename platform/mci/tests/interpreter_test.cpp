/*
 * Sends whole command strings to a recording backend and checks the codes, the answers and the
 * file each alias has open. The fixture puts small files on a temporary drive, so path lookup
 * works on real files while playback is simulated; a test ends a piece itself by calling finish().
 */
#include "platform/mci/interpreter.h"
#include "platform/mci/recording.h"

#include "testsupport/temp_drive.h"

#include <QDir>

namespace {

class MciInterpreter : public testsupport::TempDriveTest {
protected:
    // The base set-up comes first because the paths are built from scratch(). The four-byte files
    // are enough, as only their presence matters here. The blank and accent in the wave file's
    // name make each open of it depend on the quotes.
    void SetUp() override
    {
        TempDriveTest::SetUp();
        wav = scratch() + "/hangok/jó hang.wav";
        mid = scratch() + "/zunkar/dal.mid";
        writeFile(wav, "RIFF");
        writeFile(mid, "MThd");
    }
    unsigned send(const QString& command, QString* answer = nullptr)
    {
        return rec.send(command, answer);
    }
    QString status(const QString& alias)
    {
        // Starts as junk so that a command which leaves the answer untouched cannot pass for one
        // that empties it.
        QString answer = QStringLiteral("junk");
        send("Status " + alias + " mode", &answer);
        return answer;
    }
    mci::RecordingBackend rec;
    QString wav, mid;
};

TEST_F(MciInterpreter, WaveAndSequencerAreIndependent)
{
    ASSERT_EQ(send("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
    ASSERT_EQ(send("open \"" + mid + "\" type sequencer alias midi"), mci::ok);
    EXPECT_EQ(status("hang"), "stopped");
    EXPECT_EQ(send("play hang "), mci::ok);
    EXPECT_EQ(send("play midi "), mci::ok);
    EXPECT_EQ(status("hang"), "playing");
    EXPECT_EQ(status("midi"), "playing");

    EXPECT_EQ(send("pause midi"), mci::ok);
    EXPECT_EQ(status("midi"), "paused");
    EXPECT_EQ(status("hang"), "playing");
    EXPECT_EQ(send("play midi"), mci::ok);
    EXPECT_EQ(status("midi"), "playing");

    // Reaching the end stops the piece but does not close it: the alias still answers, and its
    // file is still open at the end of the test.
    rec.finish("midi");
    EXPECT_EQ(status("midi"), "stopped");
    EXPECT_EQ(send("close hang"), mci::ok);
    EXPECT_EQ(status("midi"), "stopped");
    EXPECT_EQ(rec.openFile("midi"), mid);
}

TEST_F(MciInterpreter, RefusalsCarryTheirCodes)
{
    QString answer = "junk";
    // Nothing open: the alias is unknown and the answer is empty, so a
    // caller comparing its beginning with "playing" sees no music.
    EXPECT_EQ(send("Status midi mode", &answer), mci::invalidDeviceName);
    EXPECT_EQ(answer, "");
    EXPECT_EQ(send("close hang"), mci::invalidDeviceName);
    EXPECT_EQ(send("pause midi"), mci::invalidDeviceName);

    EXPECT_EQ(send("open \"" + scratch() + "/nincs.wav\" type waveaudio alias hang"),
              mci::fileNotFound);
    // This folder exists, since the wave file lies in it, so the refusal shows that a path must
    // lead to a file.
    EXPECT_EQ(send("open \"" + scratch() + "/hangok/\" type waveaudio alias hang"),
              mci::fileNotFound);
    EXPECT_EQ(send("open \"" + wav + "\" type cdaudio alias hang"), mci::invalidDeviceName);

    ASSERT_EQ(send("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
    // The alias is taken, which gives duplicateAlias. The sequencer case below uses a free alias,
    // zene, and is refused because that device is already open.
    EXPECT_EQ(send("open \"" + wav + "\" type waveaudio alias hang"), mci::duplicateAlias);
    ASSERT_EQ(send("open \"" + mid + "\" type sequencer alias midi"), mci::ok);
    EXPECT_EQ(send("open \"" + mid + "\" type sequencer alias zene"), mci::deviceOpen);
    EXPECT_EQ(send("Status midi length"), mci::unsupportedFunction);

    // The refusal affects the next open, so hang is closed first; otherwise the answer would be
    // duplicateAlias again. The failed open must leave no file under the alias.
    rec.refuse(wav);
    EXPECT_EQ(send("close hang"), mci::ok);
    EXPECT_EQ(send("open \"" + wav + "\" type waveaudio alias hang"), mci::invalidFile);
    EXPECT_EQ(rec.openFile("hang"), "");
}

TEST_F(MciInterpreter, WindowsStylePathsReachDriveC)
{
    // The folder is written as ozvel but asked for as OZVEL, so the match ignores case and
    // openFile gives the spelling on disk.
    writeFile(driveC() + "/ozvel/forgol/alarm.wav", "RIFF");
    EXPECT_EQ(send("open \"C:\\OZVEL\\forgol\\alarm.wav\" type waveaudio alias hang"), mci::ok);
    EXPECT_EQ(rec.openFile("hang"), driveC() + "/ozvel/forgol/alarm.wav");
}

TEST_F(MciInterpreter, CloseAllEndsEverything)
{
    send("open \"" + wav + "\" type waveaudio alias hang");
    send("open \"" + mid + "\" type sequencer alias midi");
    EXPECT_EQ(send("close all"), mci::ok);
    EXPECT_EQ(rec.openFile("hang"), "");
    // Opening again succeeds only if "close all" freed both the alias and the sequencer.
    EXPECT_EQ(send("open \"" + mid + "\" type sequencer alias midi"), mci::ok);
}

} // namespace
