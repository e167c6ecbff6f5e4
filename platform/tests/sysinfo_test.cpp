/*
 * Checks which system information program is picked from PATH, using stub scripts in a scratch
 * folder.
 */
#include "platform/sysinfo.h"
#include "testsupport/temp_drive.h"

#include <QFile>

using testsupport::TempDriveTest;

// PATH is pointed at the scratch folder alone, so programs installed on the machine cannot affect
// the result. It belongs to the whole process, so TearDown puts the old value back for later
// tests.
class SysInfoTest : public TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        oldPath = qgetenv("PATH");
        qputenv("PATH", scratch().toUtf8());
    }
    void TearDown() override
    {
        qputenv("PATH", oldPath);
        TempDriveTest::TearDown();
    }
    void install(const QString& name)
    {
        writeFile(scratch() + "/" + name, "#!/bin/sh\n");
        QFile::setPermissions(scratch() + "/" + name,
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    QByteArray oldPath;
};

TEST_F(SysInfoTest, FindsTheBestProgramOnPath)
{
    EXPECT_TRUE(sysinfo::findProgram().isEmpty());
    install("xfce4-taskmanager");
    EXPECT_EQ(sysinfo::findProgram(), scratch() + "/xfce4-taskmanager");
    // Both stubs are now present, so this shows preference, not mere presence.
    install("hardinfo");
    EXPECT_EQ(sysinfo::findProgram(), scratch() + "/hardinfo");
    // A file that cannot be run does not count.
    writeFile(scratch() + "/ksysguard", "x");
    EXPECT_TRUE(sysinfo::findProgram({"ksysguard"}).isEmpty());
}
