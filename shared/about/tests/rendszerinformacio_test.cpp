#include "shared/about/rendszerinformacio.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Points PATH at one folder for the test's lifetime, so that which system
// information program "the machine has" is up to the test.
class SysInfoTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        oldPath_ = qgetenv("PATH");
        bin_ = scratch() + "/bin";
        QDir().mkpath(bin_);
        qputenv("PATH", bin_.toUtf8());
    }
    void TearDown() override
    {
        qputenv("PATH", oldPath_);
        TempDriveTest::TearDown();
    }

    // A fake program that leaves a mark when it runs.
    QString fakeProgram(const QString& name)
    {
        const QString mark = scratch() + "/" + name + ".ran";
        const QString path = bin_ + "/" + name;
        writeFile(path, QStringLiteral("#!/bin/sh\necho ran > '%1'\n").arg(mark).toUtf8());
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return mark;
    }

    // Closes the next modal message box, keeping its title and text.
    void answerNextMessage()
    {
        QTimer::singleShot(0, &answering_, [this] {
            if (auto box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shownTitle_ = box->windowTitle();
                shownText_ = box->text();
                box->accept();
            }
        });
    }

    QString bin_;
    QByteArray oldPath_;
    QString shownTitle_, shownText_;
    // A message that never came leaves its answer's timer to the next test:
    // it goes with the fixture it writes into.
    QObject answering_;
};

TEST_F(SysInfoTest, NoProgramOnPathGivesTheUnavailableMessageUnderTheTitle)
{
    answerNextMessage();
    EXPECT_FALSE(névjegy::StartSysInfo(nullptr, "zizava"));
    EXPECT_EQ(shownTitle_, "zizava");
    EXPECT_EQ(shownText_, "System Information Is Unavailable At This Time");
}

TEST_F(SysInfoTest, AProgramOnPathIsStartedWithoutAMessage)
{
    const QString mark = fakeProgram("hardinfo");
    answerNextMessage();  // would catch an unwanted message
    EXPECT_TRUE(névjegy::StartSysInfo(nullptr, "zizava"));
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(mark) && clock.elapsed() < testsupport::eseményHatárMs)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_TRUE(QFileInfo::exists(mark));
    EXPECT_TRUE(shownText_.isEmpty());
}

TEST_F(SysInfoTest, AFileThatIsNotExecutableDoesNotCount)
{
    writeFile(bin_ + "/hardinfo", "not a program");
    EXPECT_TRUE(névjegy::rendszerinformáció_program().isEmpty());
    answerNextMessage();
    EXPECT_FALSE(névjegy::StartSysInfo(nullptr, "zivera"));
    EXPECT_EQ(shownText_, névjegy::kNemElérhető);
}

TEST(VersionText, NumbersWithoutLeadingZeros)
{
    EXPECT_EQ(névjegy::verziószöveg(5, 0, 36), "Version 5.0.36");
    EXPECT_EQ(névjegy::verziószöveg(10, 2, 7), "Version 10.2.7");
}

} // namespace
