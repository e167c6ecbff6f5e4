/*
 * Checks how sibling programs are found and started, how a window state is encoded, decoded and
 * applied, and how a start timed to its first drawing ends. The start tests run a recorder program
 * copied under the temporary drive. It writes the window state it got and its arguments to the
 * file named by ARGV_RECORDER_OUT, and the test reads that file back. The window state tests work
 * within the test process, while the last test runs a probe program with an environment of its
 * own.
 */
#include "platform/process.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QWidget>

using testsupport::TempDriveTest;

namespace {

// Waits, with a bound, for the started program to leave its record.
QStringList recorded(const QString& file)
{
    // The record may appear only after the start call has returned, so its existence is polled
    // every 20 ms. When the bound runs out the loop just ends, the open below fails and the caller
    // gets an empty list.
    for (int waited = 0; waited < testsupport::eseményHatárMs && !QFile::exists(file); waited += 20)
        QTest::qWait(20);
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Skipping empty parts drops the piece after the last line end. It would drop an empty
    // argument too, so the tests pass none.
    return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

class ProcessTest : public TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        // The closing slash matters: paths below are made by plain joining, as in root +
        // "bin/zizava".
        root = driveC() + "/ozvel/";
        QDir().mkpath(root + "bin");
        ASSERT_TRUE(QFile::copy(ARGV_RECORDER_PATH, root + "bin/zizava"));
        QFile::setPermissions(root + "bin/zizava", QFile::permissions(ARGV_RECORDER_PATH));
        out = scratch() + "/args.txt";
        // Set in the test's own environment, from which the started recorder inherits it.
        qputenv("ARGV_RECORDER_OUT", out.toUtf8());
    }
    QString root;
    QString out;
};

TEST_F(ProcessTest, ArgumentsArriveUntouchedWithoutAShell)
{
    const QStringList arguments{"klki", "a; touch pwned", "$(touch pwned2)", "`id`",
                                "with blank", QString::fromUtf8("c:\\ozvel\\zendro\\help\\Első oldal.mht"),
                                "*", "> redirected"};
    ASSERT_TRUE(process::startSibling(root, "zizava.exe", arguments,
                                      {process::Show::Minimized, true}));
    const QStringList lines = recorded(out);
    // The state line and eight arguments make nine lines. This must stop the test on failure,
    // since lines[0] is read next.
    ASSERT_EQ(lines.size(), arguments.size() + 1);
    EXPECT_EQ(lines[0], "state=minimized,focus");
    EXPECT_EQ(lines.mid(1), arguments);
    EXPECT_FALSE(QFile::exists(root + "pwned"));
    EXPECT_FALSE(QFile::exists(root + "pwned2"));
    EXPECT_FALSE(QFile::exists(root + "> redirected"));
}

TEST_F(ProcessTest, WindowsNamesFindTheExecutableInAnyCase)
{
    EXPECT_EQ(process::executableFor(root, "ZIZAVA.EXE"), root + "bin/zizava");
    EXPECT_EQ(process::executableFor("c:\\ozvel\\", "zizava.exe"), root + "bin/zizava");
    // A name with its own folder is resolved from root and not from bin. This test creates no such
    // file, so the path comes back even when nothing is there.
    EXPECT_EQ(process::executableFor(root, QString::fromUtf8("sandur\\sanduró.exe")),
              root + QString::fromUtf8("sandur/sanduró"));
    // Default options ask for a normal window with focus, and without arguments the state is the
    // only line recorded.
    ASSERT_TRUE(process::startSibling("c:\\ozvel\\", "Zizava.exe", {}, {}));
    EXPECT_EQ(recorded(out), QStringList{"state=normal,focus"});
}

TEST_F(ProcessTest, AMissingProgramReportsFailure)
{
    EXPECT_FALSE(process::startSibling(root, "forgolin.exe", {}));
    EXPECT_FALSE(process::start("", {}));
    // A file that cannot be run is not started either.
    writeFile(root + "bin/mobrit", "not a program");
    EXPECT_FALSE(process::startSibling(root, "mobrit.exe", {}));
    EXPECT_FALSE(process::startSibling("d:\\ozvel\\", "zizava.exe", {}));
}

TEST(WindowState, EncodesAndDecodes)
{
    using process::Show;
    const process::WindowState states[] = {
        {Show::Normal, true}, {Show::Minimized, true}, {Show::Maximized, true},
        {Show::Normal, false}, {Show::Minimized, false}};
    for (const auto& state : states) {
        const auto back = process::decode(process::encode(state));
        EXPECT_EQ(back.show, state.show);
        EXPECT_EQ(back.focus, state.focus);
    }
    // Unknown text gives the defaults, a normal window with focus, instead of an error.
    const auto junk = process::decode("szemét");
    EXPECT_EQ(junk.show, Show::Normal);
    EXPECT_TRUE(junk.focus);
}

TEST(WindowState, TheFirstWindowTakesTheRequestedStateOnce)
{
    qputenv("OZVEL_WINDOW_STATE", "maximized,focus");
    QWidget first;
    process::applyRequestedState(&first);
    EXPECT_TRUE(first.windowState() & Qt::WindowMaximized);
    // Programs started from here must not inherit it.
    EXPECT_TRUE(qEnvironmentVariableIsEmpty("OZVEL_WINDOW_STATE"));
    // The first call emptied the variable, so this window finds no request and is not maximized.
    QWidget second;
    process::applyRequestedState(&second);
    EXPECT_FALSE(second.windowState() & Qt::WindowMaximized);
}

// A start timed to its first drawing ends there, yet what the program keeps
// for its next start (a cache written in the background) must still be
// written: else every timed start would be one that found nothing kept.
using ShownExit = TempDriveTest;

TEST_F(ShownExit, AStartTimedToItsDrawingEndsOnlyOnceItsKeepingIsDone)
{
    const QString clock = scratch() + "/shown";
    const QString kept = scratch() + "/kept";
    QProcess probe;
    // Starts from the system environment and adds to a copy, so these settings reach the probe
    // alone and not later tests.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("OZVEL_EXIT_WHEN_SHOWN", "1");
    env.insert("OZVEL_SHOWN_CLOCK_FILE", clock);
    env.insert("SHOWN_EXIT_PROBE_KEPT", kept);
    probe.setProcessEnvironment(env);
    probe.start(SHOWN_EXIT_PROBE_PATH, {});
    ASSERT_TRUE(probe.waitForFinished(testsupport::eseményHatárMs)) << probe.errorString().toStdString();
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    // The clock file shows that the drawing was reached. The kept file is read only after the
    // probe has ended, so its full content shows that the write was not cut off by the exit.
    EXPECT_TRUE(QFile::exists(clock));
    QFile f(kept);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}
