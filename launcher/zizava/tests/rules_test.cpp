#include "launcher/zizava/frmtip.h"
#include "launcher/zizava/indito.h"
#include "launcher/zizava/komponensregisztracio.h"
#include "platform/rnd.h"
#include "testsupport/temp_drive.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace zizava;

namespace {

TEST(LauncherDataRoot, FolderRuleAndConditionalTiles)
{
    struct Case {
        const char* folder;
        bool forgolinThere;
        const char* root;
        bool editor;
        bool installer;
    };
    const Case cases[] = {
        // The installed family.
        {"c:\\ozvel", true, "c:\\ozvel\\", true, false},
        {"C:\\OZVEL", true, "C:\\OZVEL\\", true, false},
        // A launcher in drive C's root reaches the same data root, but it
        // is neither the installed launcher nor a medium.
        {"c:\\", true, "c:\\ozvel\\", false, false},
        // The root of a medium, another drive: on Linux a folder elsewhere.
        {"/media/cd", true, "/media/cd/ozvel/", false, true},
        {"/media/cd", false, "/media/cd/ozvel/", false, false},
        {"/media/cd/", true, "/media/cd/ozvel/", false, true},
        // A folder named ozvel in any letter case is the data root as it is.
        {"/media/cd/OZVEL", true, "/media/cd/OZVEL/", false, false},
        {"/media/cd/Ozvel/", true, "/media/cd/Ozvel/", false, false},
        {"c:\\jatekok\\ozvel", true, "c:\\jatekok\\ozvel\\", false, false},
        // "ozvel" must end the folder: "notozvel" does, "ozvelke" does not.
        {"/srv/ozvelke", true, "/srv/ozvelke/ozvel/", false, true},
    };
    for (const Case& c : cases) {
        QString asked;
        const Adatgyökér r = adatgyökér_számítás(QString::fromUtf8(c.folder), [&](const QString& root) {
            asked = root;
            return c.forgolinThere;
        });
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(r.út, QString::fromUtf8(c.root));
        EXPECT_EQ(r.szerkesztő_látszik, c.editor);
        EXPECT_EQ(r.telepítő_látszik, c.installer);
        if (c.installer) {
            EXPECT_EQ(asked, r.út) << "the collection is looked for under the new data root";
        }
    }
}

class LauncherFolderName : public testsupport::TempDriveTest {};

TEST_F(LauncherFolderName, DriveCFoldersAreNamedTheWindowsWay)
{
    QDir().mkpath(driveC() + "/ozvel/sub");
    EXPECT_EQ(mappanév(driveC()), "c:\\");
    EXPECT_EQ(mappanév(driveC() + "/ozvel"), "c:\\ozvel");
    EXPECT_EQ(mappanév(driveC() + "/ozvel/sub/"), "c:\\ozvel\\sub");
    EXPECT_EQ(mappanév(scratch()), QDir(scratch()).canonicalPath());
    // A folder whose name only begins like drive C's is not on it.
    QDir().mkpath(driveC() + "_other");
    EXPECT_FALSE(mappanév(driveC() + "_other").startsWith("c:"));
}

TEST(LauncherCommandLine, OnlyExactlyKlkiIsARestart)
{
    EXPECT_TRUE(újraindítás("klki"));
    for (const char* other : {"", "KLKI", "Klki", "klki ", " klki", "klki x", "klk"})
        EXPECT_FALSE(újraindítás(QString::fromUtf8(other))) << other;
}

TEST(LauncherTipAtStart, StoredValueAndFirstActivation)
{
    // Missing and junk count as the default 1; a number is taken as it is.
    EXPECT_EQ(ötletbeállítás(QString()), 1);
    EXPECT_EQ(ötletbeállítás("igen"), 1);
    EXPECT_EQ(ötletbeállítás("0"), 0);
    EXPECT_EQ(ötletbeállítás(" 0 "), 0);
    EXPECT_EQ(ötletbeállítás("5"), 5);

    EXPECT_TRUE(ötlet_indításkor(false, "", 1));
    EXPECT_TRUE(ötlet_indításkor(false, "KLKI", 1));
    EXPECT_TRUE(ötlet_indításkor(false, "", 7));
    EXPECT_FALSE(ötlet_indításkor(false, "klki", 1));
    EXPECT_FALSE(ötlet_indításkor(false, "", 0));
    EXPECT_FALSE(ötlet_indításkor(true, "", 1));
}

TEST(TipChoice, NeverTheSameTipTwiceInARowWhenThereAreOthers)
{
    rnd::seed(12345);
    for (int count : {2, 3, 7}) {
        std::vector<int> seen(std::size_t(count) + 1, 0);
        int previous = 0;
        for (int draw = 0; draw < 2000; ++draw) {
            const int k = tippválasztás(count, previous);
            ASSERT_GE(k, 1);
            ASSERT_LE(k, count);
            ASSERT_NE(k, previous) << "tips: " << count;
            ++seen[std::size_t(k)];
            previous = k;
        }
        for (int k = 1; k <= count; ++k)
            EXPECT_GT(seen[std::size_t(k)], 2000 / count / 2) << "tip " << k << " of " << count;
    }
    // One tip stays, none gives 1.
    EXPECT_EQ(tippválasztás(1, 1), 1);
    EXPECT_EQ(tippválasztás(0, 0), 1);
    // A first draw may be any tip.
    EXPECT_GE(tippválasztás(4, 0), 1);
}

TEST(FirstRunMediaFolder, BesideTheOzvelFolderAndAlwaysAbsolute)
{
    const struct {
        const char* root;
        const char* media;
    } cases[] = {
        {"D:\\ozvel\\", "D:\\ic\\"},
        {"D:\\family\\ozvel\\", "D:\\family\\ic\\"},
        {"/media/cd/ozvel/", "/media/cd/ic/"},
        // The first "\ozvel" counts, even inside a longer name.
        {"/media/ozvelke/ozvel/", "/media/ic/"},
        // Other letter cases: still the folder beside it, never "ic"
        // relative to the current folder.
        {"/media/cd/OZVEL/", "/media/cd/ic/"},
        {"D:\\OZVEL\\", "D:\\ic\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(médiamappa(QString::fromUtf8(c.root)), QString::fromUtf8(c.media)) << c.root;
    EXPECT_EQ(médiamappa("relative/"), QString());
}

} // namespace
