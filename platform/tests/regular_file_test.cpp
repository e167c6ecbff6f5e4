#include "platform/regular_file.h"
#include "testsupport/nem_rendes_fajl.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {

class RegularFile : public testsupport::TempDriveTest {};

// A link to a regular file is followed, as the desktop follows it, and
// the file reads whole.
TEST_F(RegularFile, ARegularFileOpensThroughALinkToo)
{
    const QString fájl = scratch() + "/valodi.txt";
    writeFile(fájl, "tartalom");
    const QString link = scratch() + "/link.txt";
    ASSERT_TRUE(QFile::link(fájl, link));
    for (const QString& út : {fájl, link}) {
        SCOPED_TRACE(út.toStdString());
        EXPECT_TRUE(regular_file::is(út));
        QFile f;
        ASSERT_TRUE(regular_file::open(f, út));
        EXPECT_EQ(f.size(), 8);
        EXPECT_EQ(f.readAll(), QByteArray("tartalom"));
        const int fd = regular_file::openDescriptor(út);
        ASSERT_GE(fd, 0);
        char b[16];
        EXPECT_EQ(::read(fd, b, sizeof b), 8);
        ::close(fd);
    }
    EXPECT_FALSE(regular_file::is(scratch() + "/nincs.txt"));
    EXPECT_FALSE(regular_file::is(QString()));
}

// Nothing else opens, and nothing waits: a pipe without a writer is
// turned away as quickly as a folder.
TEST_F(RegularFile, NothingElseOpensNorWaits)
{
    for (const testsupport::NemRendes fajta : testsupport::kNemRendesFajták) {
        SCOPED_TRACE(testsupport::név(fajta));
        const QString hely = scratch() + "/nemrendes" + QString::number(int(fajta));
        QStringList csövek;
        ASSERT_TRUE(testsupport::készít(fajta, hely, csövek));
        bool nyílt = true;
        int fd = 0;
        QFile f;
        EXPECT_TRUE(testsupport::visszatér(
            [&] {
                nyílt = regular_file::open(f, hely);
                fd = regular_file::openDescriptor(hely);
            },
            csövek));
        EXPECT_FALSE(nyílt);
        EXPECT_FALSE(f.isOpen());
        EXPECT_EQ(fd, -1);
        EXPECT_FALSE(regular_file::is(hely));
    }
}

} // namespace
