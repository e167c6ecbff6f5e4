/*
 * Checks how Windows-style names turn into local paths under the drive C folder and back, and
 * which paths count as lying on that drive. The temporary drive of the fixture stands in for the
 * real one, named by OZVEL_DRIVE_C, so the tests create just the folders and links whose spelling
 * or presence decides an answer. Several expectations depend on what has been written so far, so a
 * file added earlier in a test can change a later lookup.
 */
#include "platform/paths.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <QFile>

using testsupport::TempDriveTest;

class PathsTest : public TempDriveTest {};

TEST_F(PathsTest, DriveCFollowsTheEnvironment)
{
    EXPECT_EQ(paths::driveC(), driveC());
    // The second answer differs within one process, so the variable has to be read again at the
    // call and not remembered from the first one.
    qunsetenv("OZVEL_DRIVE_C");
    EXPECT_EQ(paths::driveC(), qEnvironmentVariable("XDG_DATA_HOME") + "/ozvel/drive_c");
}

TEST_F(PathsTest, WindowsPathsMapOntoDriveC)
{
    const QString c = driveC();
    // Both kinds of separator become "/", "." and doubled separators vanish, and a closing
    // separator survives: "C:\OZVEL\" ends in "/OZVEL/", while a bare "c:" is the drive folder
    // without one. A drive other than C gives a null string.
    struct Case {
        const char* windows;
        QString expected;
    } cases[] = {
        {"c:\\ozvel\\zendro\\rekord.txt", c + "/ozvel/zendro/rekord.txt"},
        {"C:\\OZVEL\\", c + "/OZVEL/"},
        {"c:\\", c + "/"},
        {"c:", c},
        {"c:/ozvel/forgol\\temp.bmp", c + "/ozvel/forgol/temp.bmp"},
        {"c:\\ozvel\\.\\kepek\\\\alma.wms", c + "/ozvel/kepek/alma.wms"},
        {"c:\\ozvel\\forgol\\clack 1.wav", c + "/ozvel/forgol/clack 1.wav"},
        {"c:\\képkészlet_ellenőr.doc", c + "/képkészlet_ellenőr.doc"},
        // ".." never climbs out of drive C
        {"c:\\..\\..\\etc\\passwd", c + "/etc/passwd"},
        {"c:\\ozvel\\..\\..\\..\\x", c + "/x"},
        // other drives do not exist
        {"d:\\ozvel\\", QString()},
        {"A:\\x", QString()},
    };
    for (const auto& [windows, expected] : cases) {
        EXPECT_EQ(paths::local(QString::fromUtf8(windows)), expected) << windows;
        if (!expected.isEmpty()) {
            EXPECT_TRUE(paths::isOnDriveC(expected)) << windows;
        }
    }
}

TEST_F(PathsTest, LocalFoldersGetTheirWindowsNames)
{
    // Just this folder is made; the nincs name further down shows that a path need not exist to
    // get its Windows name.
    QDir().mkpath(driveC() + "/ozvel/Képek");
    EXPECT_EQ(paths::windowsName(driveC()), "c:\\");
    EXPECT_EQ(paths::windowsName(driveC() + "/"), "c:\\");
    EXPECT_EQ(paths::windowsName(driveC() + "/ozvel/Képek/"), QString::fromUtf8("c:\\ozvel\\Képek"));
    EXPECT_EQ(paths::windowsName(driveC() + "/nincs/x"), "c:\\nincs\\x");
    // Outside drive C the answer is the canonical local path. Going up and down again ends in the
    // same place because the scratch folder is itself called scratch.
    EXPECT_EQ(paths::windowsName(scratch() + "/../scratch"), QDir(scratch()).canonicalPath());
    // Reached through a link, drive C is still drive C.
    ASSERT_TRUE(QFile::link(driveC(), scratch() + "/c_link"));
    EXPECT_EQ(paths::windowsName(scratch() + "/c_link/ozvel"), "c:\\ozvel");
}

// Files as the user is shown them: whichever way the path is written, and
// whether or not the file is there yet.
TEST_F(PathsTest, FilesAreShownByTheirWindowsNamesOnDriveCOnly)
{
    const auto u = [](const char* s) { return QString::fromUtf8(s); };
    writeFile(driveC() + u("/saját szavak/állatok.szs"), "x");
    writeFile(scratch() + "/máshol.szs", "x");
    // The second row is typed in capitals but shown as the names stand on the disk, with a small
    // drive letter. Outside drive C the folder is made canonical even when the file is missing,
    // and a path on d: comes back unchanged.
    const struct {
        QString út;
        QString látszik;
    } esetek[] = {
        {driveC() + u("/saját szavak/állatok.szs"), u("c:\\saját szavak\\állatok.szs")},
        {u("C:\\SAJÁT SZAVAK\\Állatok.szs"), u("c:\\saját szavak\\állatok.szs")},
        {u("c:\\saját szavak\\új.szs"), u("c:\\saját szavak\\új.szs")},
        {u("c:\\ozvel\\kepek\\3.wms"), u("c:\\ozvel\\kepek\\3.wms")},
        {scratch() + u("/máshol.szs"), QDir(scratch()).canonicalPath() + u("/máshol.szs")},
        {scratch() + u("/nincs.szs"), QDir(scratch()).canonicalPath() + u("/nincs.szs")},
        {u("d:\\x.szs"), u("d:\\x.szs")},
        {QString(), QString()},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(paths::shownPath(e.út), e.látszik) << e.út.toStdString();
}

TEST_F(PathsTest, LinuxPathsKeepTheirPlace)
{
    // ".." is folded and the closing slash kept; the relative name below has its separators turned
    // but is not made absolute.
    EXPECT_EQ(paths::local("/usr/share/../lib/"), "/usr/lib/");
    EXPECT_EQ(paths::local("relative\\name.txt"), "relative/name.txt");
    EXPECT_EQ(paths::local(""), "");
    EXPECT_FALSE(paths::isOnDriveC("/etc/passwd"));
    // Sharing the drive folder's first letters is not enough: the match has to end at a separator.
    EXPECT_FALSE(paths::isOnDriveC(driveC() + "_other/x"));
}

// Judged on the path as given, ".." folded: a link the user placed inside
// drive C counts as drive C, ".." out of it does not, and drive C reached
// through a link is drive C under either name.
TEST_F(PathsTest, WhatLiesOnDriveC)
{
    QDir().mkpath(scratch() + "/máshol");
    ASSERT_TRUE(QFile::link(scratch() + "/máshol", driveC() + "/saját"));
    ASSERT_TRUE(QFile::link(driveC(), scratch() + "/c_link"));
    // Folding works on the text, not through the link: "/saját/../../x" first drops saját, then
    // leaves the drive folder, so it is outside. The link's target under its own name is outside
    // too.
    const struct {
        QString út;
        bool rajta;
    } esetek[] = {
        {driveC(), true},
        {driveC() + "/", true},
        {driveC() + "/ozvel/./zendro/../x", true},
        {driveC() + "/saját/a.html", true},
        {driveC() + "/..", false},
        {driveC() + "/../config/ozvel/zivera.ini", false},
        {driveC() + "/saját/../../x", false},
        {scratch() + "/máshol/a.html", false},
        {driveC() + "_other", false},
        {"/", false},
        {"/etc/passwd", false},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(paths::isOnDriveC(e.út), e.rajta) << e.út.toStdString();

    // From here the drive is named by the link, and both the link's path and the real folder's
    // must count. "c_link/.." folds to the scratch folder.
    qputenv("OZVEL_DRIVE_C", (scratch() + "/c_link").toUtf8());
    EXPECT_TRUE(paths::isOnDriveC(scratch() + "/c_link/ozvel"));
    EXPECT_TRUE(paths::isOnDriveC(QDir(driveC()).canonicalPath() + "/ozvel"));
    EXPECT_FALSE(paths::isOnDriveC(scratch() + "/c_link/../x"));
}

TEST_F(PathsTest, MissingComponentsMatchIgnoringCase)
{
    // Needs a file system that tells case apart. The lookups through "OZVEL" come before "ozvel"
    // is created below, for from then on the exact name wins and Kepek would no longer be found.
    writeFile(driveC() + "/OZVEL/Kepek/Alma.WMS", "x");
    writeFile(driveC() + "/OZVEL/Hangok/Ének.wav", "x");
    EXPECT_EQ(paths::local("c:\\ozvel\\kepek\\alma.wms"), driveC() + "/OZVEL/Kepek/Alma.WMS");
    EXPECT_EQ(paths::local("c:\\ozvel\\KEPEK\\"), driveC() + "/OZVEL/Kepek/");
    // Accented capitals fold too.
    EXPECT_EQ(paths::local("c:\\ozvel\\hangok\\ÉNEK.WAV"), driveC() + "/OZVEL/Hangok/Ének.wav");
    // An exact match wins over a case-folded one.
    writeFile(driveC() + "/ozvel/x", "x");
    EXPECT_EQ(paths::local("c:\\ozvel\\x"), driveC() + "/ozvel/x");
    // Below a missing folder nothing is looked up, the names stay as given.
    EXPECT_EQ(paths::local("c:\\ozvel\\nincs\\Alma"), driveC() + "/ozvel/nincs/Alma");
}

TEST_F(PathsTest, DataRoots)
{
    // Programs live in the installation's bin folder; the installation
    // folder is their own.
    EXPECT_EQ(paths::programFolderOf("/opt/ozvel/bin"), "/opt/ozvel");
    // A last component spelt exactly "bin" is taken off, with or without a closing slash. A bin
    // further up or in capitals stays, and "/bin" leaves the root, not an empty string.
    EXPECT_EQ(paths::programFolderOf("/opt/ozvel/bin/"), "/opt/ozvel");
    EXPECT_EQ(paths::programFolderOf("/opt/ozvel"), "/opt/ozvel");
    EXPECT_EQ(paths::programFolderOf("/opt/bin/ozvel"), "/opt/bin/ozvel");
    EXPECT_EQ(paths::programFolderOf("/bin"), "/");
    EXPECT_EQ(paths::programFolderOf("/opt/ozvel/BIN"), "/opt/ozvel/BIN");

    EXPECT_EQ(paths::dataRootOf("/opt/ozvel"), "/opt/ozvel/");
    EXPECT_EQ(paths::dataRootOf("/opt/ozvel/"), "/opt/ozvel/");

    // A folder whose name ends in "ozvel", in whatever case, is the root itself; otherwise
    // "ozvel/" is added below it. So "sajatozvel" stays and "ozvel2" gets the extra folder. Drive
    // letters are kept here, not mapped to the local drive folder.
    struct Case {
        const char* folder;
        const char* root;
    } cases[] = {
        {"c:\\ozvel", "c:/ozvel/"},
        {"c:\\OZVEL", "c:/OZVEL/"},
        {"/media/cdrom", "/media/cdrom/ozvel/"},
        {"/media/cdrom/", "/media/cdrom/ozvel/"},
        {"/", "/ozvel/"},
        {"/home/anna/OzVeL", "/home/anna/OzVeL/"},
        {"/home/anna/sajatozvel", "/home/anna/sajatozvel/"},
        {"/home/anna/ozvel2", "/home/anna/ozvel2/ozvel/"},
    };
    for (const auto& [folder, root] : cases)
        EXPECT_EQ(paths::launcherDataRoot(folder), root) << folder;
}

TEST_F(PathsTest, SameFolderSeesThroughMapping)
{
    QDir().mkpath(driveC() + "/ozvel");
    EXPECT_TRUE(paths::sameFolder("c:\\ozvel\\", driveC() + "/ozvel"));
    EXPECT_TRUE(paths::sameFolder("C:\\OZVEL", driveC() + "/ozvel/"));
    EXPECT_FALSE(paths::sameFolder("c:\\ozvel\\", scratch()));
    // A drive that does not exist maps to no folder, so even two equal names are not the same
    // folder.
    EXPECT_FALSE(paths::sameFolder("d:\\ozvel\\", "d:\\ozvel\\"));
}

TEST_F(PathsTest, ListingIsCaseInsensitiveByName)
{
    const QString folder = driveC() + "/lista";
    for (const char* name : {"b.wms", "A.wms", "10.wms", "2.wms", "a_b.wms", "Ab.WMS", "c.txt"})
        writeFile(folder + "/" + QString::fromUtf8(name), "x");
    // Its name fits the "*.wms" filter, so the file listing has to leave it out for being a
    // folder.
    QDir().mkpath(folder + "/alfolder.wms");
    // Names compare character by character in small letters: "10" comes before "2", and after the
    // shared "a" the order is ".", "_", "b". Folded to capitals, "B" would come before "_" and
    // Ab.WMS before a_b.wms.
    const QStringList expected{"10.wms", "2.wms", "A.wms", "a_b.wms", "Ab.WMS", "b.wms"};
    EXPECT_EQ(paths::listFiles("c:\\lista", {"*.wms"}), expected);
    EXPECT_EQ(paths::listFolders("c:\\lista"), QStringList{"alfolder.wms"});
    // A missing folder and a missing drive both give an empty list.
    EXPECT_TRUE(paths::listFiles("c:\\nincs", {"*"}).isEmpty());
    EXPECT_TRUE(paths::listFiles("d:\\", {"*"}).isEmpty());
}

TEST_F(PathsTest, MakeFolderCreatesParents)
{
    EXPECT_TRUE(paths::makeFolder("c:\\ozvel\\forgol\\kifest\\"));
    EXPECT_TRUE(QDir(driveC() + "/ozvel/forgol/kifest").exists());
    EXPECT_FALSE(paths::makeFolder("q:\\x"));
    // Adds "/" even after a Windows name and leaves the rest as written; a closing backslash
    // already counts as a separator.
    EXPECT_EQ(paths::withSeparator("c:\\ozvel"), "c:\\ozvel/");
    EXPECT_EQ(paths::withSeparator("c:\\ozvel\\"), "c:\\ozvel\\");
}
