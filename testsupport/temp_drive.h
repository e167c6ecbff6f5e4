#pragma once

#include "testsupport/qt_printers.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

// Points drive C, the per-user settings store and the data home at a fresh
// temporary folder, so that no test ever touches the user's own files.
class TempDriveTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The folder that stands for "c:\".
    QString driveC() const;
    // A scratch folder outside drive C, for data roots and the like.
    QString scratch() const;

    // Writes bytes to a path under the temporary folder, making its folders.
    static void writeFile(const QString& path, const QByteArray& bytes);
    static QByteArray readFile(const QString& path);

private:
    QTemporaryDir dir_;
    QByteArray oldDrive_, oldConfig_, oldData_;
};

} // namespace testsupport
