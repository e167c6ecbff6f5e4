#include "platform/paths.h"
#include "shared/browser/cim.h"
#include "testsupport/temp_drive.h"

#include <gtest/gtest.h>

namespace {

using böngésző::cél;

TEST(Parancssor, TheArgumentsJoinedBySingleBlanks)
{
    EXPECT_EQ(böngésző::böngésző_parancssor({}), "");
    EXPECT_EQ(böngésző::böngésző_parancssor({"/ozvel/forgol/help/forgolin", "súgó.mht"}),
              "/ozvel/forgol/help/forgolin súgó.mht");
    // One argument holding blanks (as our callers pass it) stays as it is.
    EXPECT_EQ(böngésző::böngésző_parancssor({"/ozvel/zendro/help/a  b.mht"}), "/ozvel/zendro/help/a  b.mht");
}

// Which addresses reach the engine and as what.
TEST(Cél, WebAddressesAndLocalPathsPassTheRestIsRefused)
{
    const struct {
        const char* cím;
        const char* url;  // empty: refused
    } esetek[] = {
        {"https://www.example.org/", "https://www.example.org/"},
        {"HTTP://example.org/a?b=c#d", "http://example.org/a?b=c#d"},
        {"  https://example.org/x  ", "https://example.org/x"},
        {"www.example.org/oldal.html", "http://www.example.org/oldal.html"},
        {"/ozvel/zendro/help/forgolin súgó.mht", "file:///ozvel/zendro/help/forgolin súgó.mht"},
        {"file:///tmp/a.mht", "file:///tmp/a.mht"},
        {"javascript:alert(1)", ""},
        {"JavaScript:alert(1)", ""},
        {"data:text/html,<b>x</b>", ""},
        {"ftp://example.org/", ""},
        {"file://masik.gep/a.mht", ""},
        {"view-source:https://example.org/", ""},
        {"chrome://settings", ""},
        {"about:blank", ""},
        {"http://", ""},
        {"", ""},
        {"   ", ""},
        {"d:\\help\\a.mht", ""},  // no drive but C exists
        {"nem egy cím", ""},
    };
    for (const auto& e : esetek) {
        const böngésző::Cél c = cél(QString::fromUtf8(e.cím));
        EXPECT_EQ(c.url.toString(), QString::fromUtf8(e.url)) << e.cím;
        EXPECT_EQ(c.elutasítva(), *e.url == '\0') << e.cím;
    }
}

class WindowsÚt : public testsupport::TempDriveTest {};

TEST_F(WindowsÚt, AWindowsStylePathGoesThroughTheDriveMapping)
{
    writeFile(driveC() + "/ozvel/forgol/help/forgolin súgó.mht", "x");
    for (const char* cím : {"c:\\ozvel\\forgol\\help\\forgolin súgó.mht", "C:\\OZVEL\\Forgol\\HELP\\forgolin súgó.mht",
                            "c:/ozvel/forgol/help/forgolin súgó.mht"}) {
        const böngésző::Cél c = cél(QString::fromUtf8(cím));
        EXPECT_EQ(c.url, QUrl::fromLocalFile(driveC() + "/ozvel/forgol/help/forgolin súgó.mht")) << cím;
    }
    // A data root outside drive C with a backslashed help folder, as a
    // collection joins it: the separators become local ones.
    const QString gyökér = scratch() + "/ozvel/";
    writeFile(gyökér + "zendro/help/helpindex.mht", "x");
    EXPECT_EQ(cél(gyökér + "zendro\\help\\helpindex.mht").url,
              QUrl::fromLocalFile(gyökér + "zendro/help/helpindex.mht"));
}

TEST(Követhető, OnlyWebPagesAndLocalFiles)
{
    EXPECT_TRUE(böngésző::követhető(QUrl("https://example.org/")));
    EXPECT_TRUE(böngésző::követhető(QUrl("http://example.org/a")));
    EXPECT_TRUE(böngésző::követhető(QUrl::fromLocalFile("/tmp/a.mht")));
    EXPECT_FALSE(böngésző::követhető(QUrl("javascript:alert(1)")));
    EXPECT_FALSE(böngésző::követhető(QUrl("data:text/html,x")));
    EXPECT_FALSE(böngésző::követhető(QUrl("ftp://example.org/")));
    EXPECT_FALSE(böngésző::követhető(QUrl("file://masik.gep/a")));
}

TEST(ElutasítóOldal, HungarianAndTheAddressAsText)
{
    const QString oldal = böngésző::elutasító_oldal("javascript:<script>alert(1)</script>");
    EXPECT_TRUE(oldal.contains(böngésző::kElutasítóCím));
    EXPECT_TRUE(oldal.contains("&lt;script&gt;"));
    EXPECT_FALSE(oldal.contains("<script>"));
}

} // namespace
