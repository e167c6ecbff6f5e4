// Real playback through SDL2_mixer. The test main selects the silent
// "dummy" driver, which still keeps time, so files really end.
#include "platform/mci/interpreter.h"
#include "platform/mci/mci.h"
#include "platform/mci/midi_synth.h"
#include "platform/mci/sdl_engine.h"

#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <gmock/gmock.h>

namespace {

void putLe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.append(char((value >> (8 * i)) & 0xff));
}
void putBe(QByteArray& out, quint32 value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out.append(char((value >> (8 * i)) & 0xff));
}

constexpr double kToneSeconds = 0.25;

// A 440 Hz tone, a quarter of a second unless told, 16-bit mono.
QByteArray toneWav(double seconds = kToneSeconds)
{
    const int rate = 22050;
    const int samples = int(rate * seconds);
    QByteArray data;
    for (int i = 0; i < samples; ++i)
        putLe(data, quint16(qint16(8000 * std::sin(2 * M_PI * 440 * i / rate))), 2);
    QByteArray wav("RIFF");
    putLe(wav, 36 + data.size(), 4);
    wav += "WAVEfmt ";
    putLe(wav, 16, 4);
    putLe(wav, 1, 2);        // PCM
    putLe(wav, 1, 2);        // mono
    putLe(wav, rate, 4);
    putLe(wav, rate * 2, 4); // bytes a second
    putLe(wav, 2, 2);        // block align
    putLe(wav, 16, 2);       // bits
    wav += "data";
    putLe(wav, data.size(), 4);
    return wav + data;
}

// Three short notes on a piano, one track: three eighths at 120 bpm, of
// which no more than half a second is counted on.
constexpr double kThreeNoteSeconds = 0.5;
QByteArray threeNoteMidi()
{
    QByteArray track;
    const int division = 96;
    for (int note : {60, 64, 67}) {
        track += QByteArray::fromHex("00");  // delta 0
        track.append(char(0x90)).append(char(note)).append(char(100));
        track.append(char(48));              // an eighth at 120 bpm
        track.append(char(0x80)).append(char(note)).append(char(0));
    }
    track += QByteArray::fromHex("00ff2f00");
    QByteArray midi("MThd");
    putBe(midi, 6, 4);
    putBe(midi, 0, 2);
    putBe(midi, 1, 2);
    putBe(midi, division, 2);
    midi += "MTrk";
    putBe(midi, track.size(), 4);
    return midi + track;
}

class MciSdlPlayback : public testsupport::TempDriveTest {
protected:
    QString status(const QString& alias)
    {
        QString answer;
        mci::sendString("Status " + alias + " mode", &answer);
        return answer;
    }
    // Waits for the device to report a mode, polling with a bound.
    bool waitFor(const QString& alias, const QString& mode)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < testsupport::eseményHatárMs) {
            if (status(alias) == mode)
                return true;
            QThread::msleep(20);
        }
        return status(alias) == mode;
    }
    // Runs `steps` (playing a sound and asking what it does) and gives what
    // they answered. A sound lasts at least its length from `play` on (the
    // dummy driver keeps real time), so answers given within it must say it
    // plays; a test thread held up longer by a busy machine may find it
    // ended, which tells nothing, and the sound is stopped and played again,
    // up to the bound for waits.
    template <class Steps>
    QStringList inTime(double seconds, const QString& alias, Steps steps)
    {
        QElapsedTimer bound;
        bound.start();
        for (;;) {
            QElapsedTimer t;
            t.start();
            const QStringList answers = steps();
            if (t.elapsed() < qint64(seconds * 1000) || bound.elapsed() > testsupport::eseményHatárMs)
                return answers;
            mci::sendString("stop " + alias);
        }
    }
    void SetUp() override
    {
        TempDriveTest::SetUp();
        auto engine = std::make_unique<mci::SdlEngine>();
        engine_ = engine.get();
        previous_ = mci::installBackend(std::make_unique<mci::Interpreter>(std::move(engine)));
    }
    // The device opens in the background: a test of what an open device
    // answers waits for it first.
    void deviceOpen() { ASSERT_TRUE(engine_->audible()); }
    void TearDown() override
    {
        mci::installBackend(std::move(previous_));
        TempDriveTest::TearDown();
    }
    std::unique_ptr<mci::Backend> previous_;
    mci::SdlEngine* engine_ = nullptr;
};

TEST_F(MciSdlPlayback, WaveFilePlaysAndEnds)
{
    const QString wav = scratch() + "/hangok/hang.wav";
    writeFile(wav, toneWav());
    ASSERT_EQ(mci::sendString("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
    const QStringList modes = inTime(kToneSeconds, "hang", [&] {
        const unsigned played = mci::sendString("play hang ");
        return QStringList{played == mci::ok ? "ok" : "refused", status("hang")};
    });
    EXPECT_EQ(modes, QStringList({"ok", "playing"}));
    EXPECT_TRUE(waitFor("hang", "stopped"));
    EXPECT_EQ(mci::sendString("close hang"), mci::ok);
}

TEST_F(MciSdlPlayback, MidiFilePlaysPausesResumesAndEnds)
{
    const QString mid = scratch() + "/zunkar/dal.mid";
    writeFile(mid, threeNoteMidi());
    ASSERT_EQ(mci::sendString("open \"" + mid + "\" type sequencer alias midi"), mci::ok);
    // Paused, the piece keeps what it has played: while played, paused and
    // resumed, less than its length has gone by.
    const QStringList modes = inTime(kThreeNoteSeconds, "midi", [&] {
        QStringList m;
        for (const char* command : {"play midi ", "pause midi", "play midi"}) {
            m << (mci::sendString(command) == mci::ok ? "ok" : "refused");
            m << status("midi");
        }
        return m;
    });
    EXPECT_EQ(modes, QStringList({"ok", "playing", "ok", "paused", "ok", "playing"}));
    EXPECT_TRUE(waitFor("midi", "stopped"));
    EXPECT_EQ(mci::sendString("close midi"), mci::ok);
}

// Keeps the device opening for as long as it lives, released however the
// test leaves: the engine's end waits for its opener.
struct OpeningHeld {
    OpeningHeld() { mci::SdlEngine::holdOpening(true); }
    ~OpeningHeld() { mci::SdlEngine::holdOpening(false); }
    OpeningHeld(const OpeningHeld&) = delete;
    OpeningHeld& operator=(const OpeningHeld&) = delete;
};

TEST_F(MciSdlPlayback, TheDeviceOpensOffTheCallersThreadAndWhatWasAskedMeanwhileSounds)
{
    // Two seconds, so that the sound is still on when the device has opened.
    const QString wav = scratch() + "/hangok/hosszu.wav";
    writeFile(wav, toneWav(2));
    const QString bad = scratch() + "/hangok/rossz.wav";
    writeFile(bad, "RIFF\x10\0\0\0WAVEjunkjunk");
    {
        // Held, since the caller cannot tell how far the opening has come:
        // a device that opened before the broken file was asked for would
        // refuse it at once, as it should then.
        const OpeningHeld held;
        ASSERT_EQ(mci::sendString("open \"" + bad + "\" type waveaudio alias rossz"), mci::ok);
        ASSERT_EQ(mci::sendString("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
        ASSERT_EQ(mci::sendString("play hang "), mci::ok);
        ASSERT_EQ(mci::sendString("play rossz "), mci::ok);
        EXPECT_EQ(status("hang"), "playing");
        EXPECT_EQ(status("rossz"), "playing");
    }
    deviceOpen();
    EXPECT_FALSE(mci::SdlEngine::deviceOpenedOnCallerThread());
    EXPECT_EQ(status("hang"), "playing");
    // The broken file is found out once it is read, and ends as if played.
    EXPECT_EQ(status("rossz"), "stopped");
    EXPECT_TRUE(waitFor("hang", "stopped"));
    EXPECT_EQ(mci::sendString("close hang"), mci::ok);
    EXPECT_EQ(mci::sendString("close rossz"), mci::ok);
}

TEST_F(MciSdlPlayback, TheSoundFontIsReadOnceAndNeverOnTheWindowsThread)
{
    // Three pieces, the last on an engine of its own, as when a program
    // plays through its playlist and a test swaps the backend.
    const QString mid = scratch() + "/zunkar/dal.mid";
    writeFile(mid, threeNoteMidi());
    for (int piece = 0; piece < 3; ++piece) {
        if (piece == 2) {
            mci::installBackend(
                std::make_unique<mci::Interpreter>(std::make_unique<mci::SdlEngine>()));
        }
        ASSERT_EQ(mci::sendString("open \"" + mid + "\" type sequencer alias midi"), mci::ok);
        ASSERT_EQ(mci::sendString("play midi "), mci::ok);
        EXPECT_EQ(status("midi"), "playing") << piece;
        if (piece == 2) {
            EXPECT_TRUE(waitFor("midi", "stopped"));
        }
        ASSERT_EQ(mci::sendString("close midi"), mci::ok);
    }
    EXPECT_TRUE(mci::MidiSynth::process().ready());
    EXPECT_EQ(mci::MidiSynth::fontLoads(), 1);
    EXPECT_FALSE(mci::MidiSynth::fontLoadedOnCallerThread());
}

TEST_F(MciSdlPlayback, APieceLoadsWhileTheMixerRendersAnother)
{
    // As a game opens, the playlist loads its next piece while the mixer's
    // thread is still rendering music, with nothing else said to the
    // device in between.
    deviceOpen();
    const QString mid = scratch() + "/zunkar/dal.mid";
    writeFile(mid, threeNoteMidi());
    ASSERT_EQ(mci::sendString("open \"" + mid + "\" type sequencer alias midi"), mci::ok);
    ASSERT_EQ(mci::sendString("play midi "), mci::ok);
    ASSERT_TRUE(testsupport::megvárja([] { return mci::MidiSynth::process().ready(); }));
    for (int piece = 1; piece <= 5; ++piece) {
        QTest::qWait(20);  // the mixer renders meanwhile
        const int next = 1000 + piece;
        EXPECT_EQ(engine_->load(next, mci::DeviceType::sequencer, mid), mci::ok) << piece;
        engine_->unload(next);
    }
    EXPECT_EQ(status("midi"), "playing");
    EXPECT_TRUE(waitFor("midi", "stopped"));
    EXPECT_EQ(mci::sendString("close midi"), mci::ok);
}

TEST_F(MciSdlPlayback, AnEffectFileChangedOnDiskIsReadAgain)
{
    deviceOpen();
    const QString wav = scratch() + "/hangok/hang.wav";
    writeFile(wav, toneWav());
    for (int round = 0; round < 2; ++round) {
        ASSERT_EQ(mci::sendString("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
        ASSERT_EQ(mci::sendString("play hang "), mci::ok);
        ASSERT_EQ(mci::sendString("close hang"), mci::ok);
    }
    writeFile(wav, "RIFF\x10\0\0\0WAVEjunkjunk");
    EXPECT_EQ(mci::sendString("open \"" + wav + "\" type waveaudio alias hang"), mci::invalidFile);
}

TEST_F(MciSdlPlayback, BrokenFilesAreRefusedNotPlayed)
{
    deviceOpen();
    const QString bad = scratch() + "/hangok/rossz.wav";
    writeFile(bad, "RIFF\x10\0\0\0WAVEjunkjunk");
    EXPECT_EQ(mci::sendString("open \"" + bad + "\" type waveaudio alias hang"), mci::invalidFile);
    EXPECT_EQ(mci::sendString("play hang "), mci::invalidDeviceName);
    EXPECT_EQ(status("hang"), "");
}

QStringList& logged()
{
    static QStringList lines;
    return lines;
}

TEST_F(MciSdlPlayback, WithoutAWorkingDriverItSaysSoOnceAndGoesOnSilently)
{
    // Runs last in this suite: the engine's fallback stays in force.
    const QByteArray saved = qgetenv("SDL_AUDIODRIVER");
    qputenv("SDL_AUDIODRIVER", "nincs_ilyen_eszkoz");
    logged().clear();
    const QtMessageHandler old = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { logged().append(m); });
    const QString wav = scratch() + "/hangok/hang.wav";
    writeFile(wav, toneWav());
    EXPECT_EQ(mci::sendString("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
    EXPECT_EQ(mci::sendString("play hang "), mci::ok);
    EXPECT_EQ(mci::sendString("close hang"), mci::ok);
    engine_->audible();
    EXPECT_EQ(mci::sendString("open \"" + wav + "\" type waveaudio alias hang"), mci::ok);
    qInstallMessageHandler(old);
    qputenv("SDL_AUDIODRIVER", saved);
    ASSERT_EQ(logged().size(), 1);
    EXPECT_TRUE(logged().first().startsWith("Nem szól hang")) << logged().first().toStdString();
}

// SDL's ALSA driver on a machine without the card it looks for.
[[noreturn]] void openWithoutTheAlsaDevice()
{
    qputenv("SDL_AUDIODRIVER", "alsa");
    qputenv("AUDIODEV", "nincs_ilyen_eszkoz");
    {
        mci::SdlEngine engine;
        engine.audible();
    }
    std::exit(0);
}

TEST(MciSdlNotice, WithoutASoundCardTheOneNoticeIsAllThatIsWritten)
{
    // A process of its own: the fallback to the silent driver stays in
    // force in a process once taken.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(openWithoutTheAlsaDevice(), ::testing::ExitedWithCode(0),
                ::testing::AllOf(::testing::HasSubstr("Nem szól hang"),
                                 ::testing::Not(::testing::HasSubstr("ALSA lib"))));
}

// A program that quits within moments of its first music: its engine goes
// while the sound font is still being read.
[[noreturn]] void firstPieceThenQuit()
{
    {
        QTemporaryDir dir;
        QFile file(dir.filePath(QStringLiteral("dal.mid")));
        if (!file.open(QIODevice::WriteOnly) || file.write(threeNoteMidi()) < 0)
            std::exit(2);
        file.close();
        mci::SdlEngine engine;
        if (engine.load(1, mci::DeviceType::sequencer, file.fileName()) != mci::ok
            || engine.play(1) != mci::ok || !engine.audible())
            std::exit(3);
    }
    // Through the exit handlers: a thread checker reports by its exit code.
    std::exit(0);
}

TEST(MciSdlTeardown, AnEngineGoneAtOnceAfterTheFirstPieceFreesNothingTheFontReadUses)
{
    // The font is read once in a process: every round is a process of its
    // own, started afresh rather than forked from this one with its threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (int round = 0; round < 6; ++round)
        EXPECT_EXIT(firstPieceThenQuit(), ::testing::ExitedWithCode(0), "") << round;
}

TEST(MciSoundFont, TheInstalledGeneralMidiFontIsFound)
{
    // The engine fills the variable in when it opens; the search itself
    // must find the font without it.
    const QByteArray saved = qgetenv("SDL_SOUNDFONTS");
    qunsetenv("SDL_SOUNDFONTS");
    const QString found = mci::soundFontPath();
    if (!saved.isEmpty())
        qputenv("SDL_SOUNDFONTS", saved);
    EXPECT_TRUE(found.endsWith(".sf2")) << found.toStdString();
}

} // namespace
