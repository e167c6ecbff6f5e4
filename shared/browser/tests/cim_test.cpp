#include "platform/paths.h"
#include "shared/browser/cim.h"
#include "testsupport/nem_rendes_fajl.h"
#include "testsupport/temp_drive.h"

#include <QFile>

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
        // Typed as a browser's address box takes it: blanks as they are,
        // escapes read, any case of the scheme, a place in the page kept.
        {"file:///ozvel/forgol/help/Hol van - a feladat.mht", "file:///ozvel/forgol/help/Hol van - a feladat.mht"},
        {"file:///ozvel/forgol/help/Hol%20van%20-%20a%20feladat.mht",
         "file:///ozvel/forgol/help/Hol van - a feladat.mht"},
        {"FILE:///tmp/100% súgó.mht#vége", "file:///tmp/100%25 súgó.mht#vége"},
        {"https://example.org/a b.html?q=x y", "https://example.org/a b.html?q=x y"},
        {"example.org", "http://example.org"},
        {"ozvel.example.hu/súgó oldal.html", "http://ozvel.example.hu/súgó oldal.html"},
        {"file://masik.gep/a b.mht", ""},
        {"javascript:alert('a b')", ""},
        {"data:text/html,<b>a b</b>", ""},
        {"Hol van - a feladat.mht", ""},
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
    // A file URL under the drive, as a help page's address reads on the
    // machines the pages were written on.
    EXPECT_EQ(cél(QString::fromUtf8("file:///C:/ozvel/forgol/help/forgolin%20súgó.mht")).url,
              QUrl::fromLocalFile(driveC() + "/ozvel/forgol/help/forgolin súgó.mht"));
    // A data root outside drive C with a backslashed help folder, as a
    // collection joins it: the separators become local ones.
    const QString gyökér = scratch() + "/ozvel/";
    writeFile(gyökér + "zendro/help/helpindex.mht", "x");
    EXPECT_EQ(cél(gyökér + "zendro\\help\\helpindex.mht").url,
              QUrl::fromLocalFile(gyökér + "zendro/help/helpindex.mht"));
}

// The engine would list a folder, wait on a pipe for ever and read a
// device on: whatever stands under a page's name without being a regular
// file is refused, in each form of address; a link to a page still opens.
TEST_F(WindowsÚt, WhatIsNoRegularFileIsRefusedInEveryFormOfAddress)
{
    const QString mappa = driveC() + "/sugo";
    writeFile(mappa + "/valodi.mht", "x");
    ASSERT_TRUE(QFile::link(mappa + "/valodi.mht", mappa + "/link.mht"));
    EXPECT_EQ(cél("c:\\sugo\\link.mht").url, QUrl::fromLocalFile(mappa + "/link.mht"));
    for (const testsupport::NemRendes fajta : testsupport::kNemRendesFajták) {
        SCOPED_TRACE(testsupport::név(fajta));
        const QString név = QStringLiteral("oldal%1.mht").arg(int(fajta));
        QStringList csövek;
        ASSERT_TRUE(testsupport::készít(fajta, mappa + '/' + név, csövek));
        for (const QString& cím : {mappa + '/' + név, "c:\\sugo\\" + név, "file://" + mappa + '/' + név,
                                   "file:///c:/sugo/" + név}) {
            EXPECT_TRUE(cél(cím).elutasítva()) << cím.toStdString();
        }
    }
}

// What the box shows of a page opens the same page when Enter is pressed
// on it: a local page as its path, a web page as its address.
TEST(MegjelenítettCím, ThePageOnViewAsItsAddressAndBackAgain)
{
    const struct {
        QUrl url;
        const char* látszik;
    } esetek[] = {
        {QUrl::fromLocalFile("/ozvel/forgol/help/Hol van - a feladat.mht"), "/ozvel/forgol/help/Hol van - a feladat.mht"},
        {QUrl::fromLocalFile("/tmp/a#b 100%.mht"), "/tmp/a#b 100%.mht"},
        {QUrl("file:///tmp/a%20b.mht#vege"), "file:///tmp/a b.mht#vege"},
        {QUrl("https://example.org/a%20b?q=x%20y#r"), "https://example.org/a b?q=x y#r"},
        {QUrl("http://example.org/"), "http://example.org/"},
        {QUrl("data:text/html;charset=UTF-8,x"), ""},
        {QUrl("about:blank"), ""},
    };
    for (const auto& e : esetek) {
        const QString látszik = böngésző::megjelenített_cím(e.url);
        EXPECT_EQ(látszik, QString::fromUtf8(e.látszik)) << e.url.toString().toStdString();
        if (!látszik.isEmpty()) {
            EXPECT_EQ(cél(látszik).url, e.url) << látszik.toStdString();
        }
    }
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
