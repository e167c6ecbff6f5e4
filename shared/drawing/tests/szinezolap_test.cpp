#include "shared/drawing/szinezolap.h"
#include "testsupport/temp_drive.h"

#include <QDir>

using testsupport::TempDriveTest;

class SzínezőlapTest : public TempDriveTest {};

TEST_F(SzínezőlapTest, TheBoardAndThePickerShareOneFolder)
{
    // An installed family: the data root is drive C's ozvel folder.
    const QString telepítve = driveC() + "/ozvel/";
    QDir().mkpath(telepítve);
    EXPECT_EQ(színezőlap::mappa(telepítve), driveC() + "/ozvel/forgol/kifest/");
    EXPECT_TRUE(QDir(driveC() + "/ozvel/forgol/kifest").exists());

    // A data root elsewhere that can be written keeps its own pages.
    EXPECT_EQ(színezőlap::mappa(scratch() + "/root"), scratch() + "/root/forgol/kifest/");

    // One that cannot be made falls back to drive C's folder.
    writeFile(scratch() + "/fajl", "x");
    QDir(driveC() + "/ozvel/forgol/kifest").removeRecursively();
    EXPECT_EQ(színezőlap::mappa(scratch() + "/fajl/root/"), driveC() + "/ozvel/forgol/kifest/");
    EXPECT_TRUE(QDir(driveC() + "/ozvel/forgol/kifest").exists());
}

TEST_F(SzínezőlapTest, NumbersTakeTheFirstFreeNameAndListAsText)
{
    const QString mappa = driveC() + "/lapok/";
    QDir().mkpath(mappa);
    EXPECT_EQ(színezőlap::első_szabad_név(mappa), "0.kif");
    for (const char* név : {"0.kif", "1.KIF", "3.kif", "10.kif", "2.kif", "jegyzet.txt"})
        writeFile(mappa + név, "x");
    EXPECT_EQ(színezőlap::első_szabad_név(mappa), "4.kif");
    EXPECT_EQ(színezőlap::lapok(mappa), (QStringList{"0.kif", "1.KIF", "10.kif", "2.kif", "3.kif"}));
    EXPECT_TRUE(színezőlap::lapok(driveC() + "/nincs/").isEmpty());
}
