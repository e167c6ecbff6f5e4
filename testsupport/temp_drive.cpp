/*
 * Saves three environment variables, points them at folders of a temporary directory before each
 * test and puts the old values back afterwards, so code that reads them in between works on
 * throwaway folders.
 */
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace testsupport {

void TempDriveTest::SetUp()
{
    ASSERT_TRUE(dir_.isValid());
    oldDrive_ = qgetenv("OZVEL_DRIVE_C");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    oldData_ = qgetenv("XDG_DATA_HOME");
    QDir(dir_.path()).mkpath("drive_c");
    QDir(dir_.path()).mkpath("config");
    QDir(dir_.path()).mkpath("data");
    QDir(dir_.path()).mkpath("scratch");
    qputenv("OZVEL_DRIVE_C", driveC().toUtf8());
    qputenv("XDG_CONFIG_HOME", (dir_.path() + "/config").toUtf8());
    qputenv("XDG_DATA_HOME", (dir_.path() + "/data").toUtf8());
}

void TempDriveTest::TearDown()
{
    auto restore = [](const char* name, const QByteArray& value) {
        // qgetenv gives a null array for a variable that is not set, so such a variable is removed
        // again instead of being left behind as an empty one.
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    };
    restore("OZVEL_DRIVE_C", oldDrive_);
    restore("XDG_CONFIG_HOME", oldConfig_);
    restore("XDG_DATA_HOME", oldData_);
}

QString TempDriveTest::driveC() const { return dir_.path() + "/drive_c"; }

QString TempDriveTest::scratch() const { return dir_.path() + "/scratch"; }

void TempDriveTest::writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

QByteArray TempDriveTest::readFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads as empty, so the result does not tell a missing file from
    // an empty one.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace testsupport
