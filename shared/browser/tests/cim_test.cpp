#include "platform/paths.h"
#include "shared/browser/cim.h"
#include "shared/core/adatgyoker.h"
#include "testsupport/nem_rendes_fajl.h"
#include "testsupport/temp_drive.h"

#include <QDir>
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

// A drive C and a data root of the test's own; "<C>" in an address or a URL
// stands for drive C's folder, "<G>" for the data root's.
class Címek : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        régi_gyökér_ = adatgyökér();
        adatgyökér_beállítás(gyökér());
    }
    void TearDown() override
    {
        adatgyökér_beállítás(régi_gyökér_);
        TempDriveTest::TearDown();
    }
    QString gyökér() const { return scratch() + "/ozvel"; }
    QString kifejtve(const char* szöveg) const
    {
        return QString::fromUtf8(szöveg).replace("<C>", driveC()).replace("<G>", gyökér());
    }

private:
    QString régi_gyökér_;
};

// Which addresses reach the engine and as what.
TEST_F(Címek, WebAddressesAndLocalPathsPassTheRestIsRefused)
{
    const struct {
        const char* cím;
        const char* url;  // empty: refused
    } esetek[] = {
        {"https://www.example.org/", "https://www.example.org/"},
        {"HTTP://example.org/a?b=c#d", "http://example.org/a?b=c#d"},
        {"  https://example.org/x  ", "https://example.org/x"},
        {"www.example.org/oldal.html", "http://www.example.org/oldal.html"},
        {"<C>/ozvel/zendro/help/forgolin súgó.mht", "file://<C>/ozvel/zendro/help/forgolin súgó.mht"},
        {"file://<C>/a.mht", "file://<C>/a.mht"},
        // Typed as a browser's address box takes it: blanks as they are,
        // escapes read, any case of the scheme, a place in the page kept.
        {"file://<C>/ozvel/forgol/help/Hol van - a feladat.mht", "file://<C>/ozvel/forgol/help/Hol van - a feladat.mht"},
        {"file://<C>/ozvel/forgol/help/Hol%20van%20-%20a%20feladat.mht",
         "file://<C>/ozvel/forgol/help/Hol van - a feladat.mht"},
        {"FILE://<C>/100% súgó.mht#vége", "file://<C>/100%25 súgó.mht#vége"},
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
        const böngésző::Cél c = cél(kifejtve(e.cím));
        EXPECT_EQ(c.url.toString(), kifejtve(e.url)) << e.cím;
        EXPECT_EQ(c.elutasítva(), *e.url == '\0') << e.cím;
    }
}

// A local page opens only from drive C (a link the user placed there is
// followed) or from the family's data root; the rest of the machine, the
// settings folder and ".." out of either get the refusal, typed or reached
// from a page.
TEST_F(Címek, LocalPagesOpenOnlyFromDriveCAndTheDataRoot)
{
    writeFile(driveC() + "/ozvel/zendro/help/helpindex.mht", "x");
    writeFile(gyökér() + "/zendro/help/helpindex.mht", "x");
    writeFile(scratch() + "/máshol/saját.html", "x");
    ASSERT_TRUE(QFile::link(scratch() + "/máshol", driveC() + "/saját"));
    const QString beállítások = qEnvironmentVariable("XDG_CONFIG_HOME") + "/ozvel/zivera.ini";
    writeFile(beállítások, "[x]");
    const struct {
        QString cím;
        QString út;  // empty: refused
    } esetek[] = {
        {driveC() + "/ozvel/zendro/help/helpindex.mht", driveC() + "/ozvel/zendro/help/helpindex.mht"},
        {"file://" + driveC() + "/ozvel/zendro/help/helpindex.mht", driveC() + "/ozvel/zendro/help/helpindex.mht"},
        {"c:\\ozvel\\zendro\\help\\helpindex.mht", driveC() + "/ozvel/zendro/help/helpindex.mht"},
        {"file:///c:/ozvel/zendro/help/helpindex.mht", driveC() + "/ozvel/zendro/help/helpindex.mht"},
        // A path of the family's style stays inside drive C however it climbs.
        {"c:\\..\\..\\etc\\passwd", driveC() + "/etc/passwd"},
        {"file:///c:/../../etc/passwd", driveC() + "/etc/passwd"},
        {driveC() + "/ozvel/./zendro/../zendro/help/helpindex.mht", driveC() + "/ozvel/zendro/help/helpindex.mht"},
        // The user's link out of drive C is followed.
        {driveC() + "/saját/saját.html", driveC() + "/saját/saját.html"},
        {gyökér() + "/zendro/help/helpindex.mht", gyökér() + "/zendro/help/helpindex.mht"},
        {gyökér() + "/zendro\\help\\helpindex.mht", gyökér() + "/zendro/help/helpindex.mht"},

        {"/etc/passwd", {}},
        {"file:///etc/passwd", {}},
        {"/etc/hostname", {}},
        {"FILE:///etc/", {}},
        {"file:///", {}},
        {"/", {}},
        {"\\etc\\passwd", {}},
        {beállítások, {}},
        {"file://" + beállítások, {}},
        {driveC() + "/../config/ozvel/zivera.ini", {}},
        {"file://" + driveC() + "/%2e%2e/config/ozvel/zivera.ini", {}},
        {"file://" + driveC() + "/%2E%2E/%2E%2E/%2E%2E/etc/passwd", {}},
        {driveC() + "/saját/../../config/ozvel/zivera.ini", {}},
        {gyökér() + "/../config/ozvel/zivera.ini", {}},
        {driveC() + "_másik/a.html", {}},
        {gyökér() + "_másik/a.html", {}},
        {scratch() + "/máshol/saját.html", {}},
    };
    for (const auto& e : esetek) {
        const böngésző::Cél c = cél(e.cím);
        if (e.út.isEmpty()) {
            EXPECT_TRUE(c.elutasítva()) << e.cím.toStdString() << " -> " << c.url.toString().toStdString();
        } else {
            EXPECT_EQ(c.url, QUrl::fromLocalFile(e.út)) << e.cím.toStdString();
        }
        // What a page leads to is judged the same way.
        const QUrl url = e.cím.startsWith('/') ? QUrl::fromLocalFile(e.cím) : QUrl(e.cím, QUrl::TolerantMode);
        if (url.isLocalFile() && !e.cím.contains("/c:/") && !e.cím.contains("\\")) {
            EXPECT_EQ(böngésző::követhető(url), !e.út.isEmpty()) << e.cím.toStdString();
        }
    }
}

// A page named from the family's folder, as a shell hands it over, opens
// where it stands; what does not stand there is read as before, and ".."
// climbs out of the family's folders no more than in a whole path.
TEST_F(Címek, APathFromTheWorkingFolderIsThePageThatStandsThere)
{
    writeFile(gyökér() + "/zendro/help/helpindex.mht", "x");
    writeFile(scratch() + "/máshol/saját.html", "x");
    const struct Visszaállít {
        QString mappa = QDir::currentPath();
        ~Visszaállít() { QDir::setCurrent(mappa); }
    } munkamappa;
    ASSERT_TRUE(QDir::setCurrent(gyökér()));
    const struct {
        const char* cím;
        const char* url;  // empty: refused
    } esetek[] = {
        {"zendro/help/helpindex.mht", "file://<G>/zendro/help/helpindex.mht"},
        {"./zendro/help/../help/helpindex.mht", "file://<G>/zendro/help/helpindex.mht"},
        {"zendro/help", ""},
        {"../máshol/saját.html", ""},
        {"zendro/help/nincs.mht", ""},
        {"www.example.org/oldal.html", "http://www.example.org/oldal.html"},
        {"javascript:alert(1)", ""},
    };
    for (const auto& e : esetek)
        EXPECT_EQ(cél(kifejtve(e.cím)).url.toString(), kifejtve(e.url)) << e.cím;
    // A page's bare name, from its own folder, is no host's name.
    ASSERT_TRUE(QDir::setCurrent(gyökér() + "/zendro/help"));
    EXPECT_EQ(cél("helpindex.mht").url.toString(), "file://" + gyökér() + "/zendro/help/helpindex.mht");
}

// A data root that is the whole file system opens nothing by itself.
TEST_F(Címek, ADataRootAtTheTopOfTheFileSystemLimitsNothingAndSoCountsForNothing)
{
    adatgyökér_beállítás("/");
    EXPECT_TRUE(cél("/etc/passwd").elutasítva());
    EXPECT_FALSE(cél(driveC() + "/a.mht").elutasítva());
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
    const QString régi = adatgyökér();
    const QString gyökér = scratch() + "/ozvel/";
    adatgyökér_beállítás(gyökér);
    writeFile(gyökér + "zendro/help/helpindex.mht", "x");
    EXPECT_EQ(cél(gyökér + "zendro\\help\\helpindex.mht").url,
              QUrl::fromLocalFile(gyökér + "zendro/help/helpindex.mht"));
    adatgyökér_beállítás(régi);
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
TEST_F(Címek, ThePageOnViewAsItsAddressAndBackAgain)
{
    const struct {
        QUrl url;
        QString látszik;
    } esetek[] = {
        {QUrl::fromLocalFile(driveC() + "/ozvel/forgol/help/Hol van - a feladat.mht"),
         driveC() + "/ozvel/forgol/help/Hol van - a feladat.mht"},
        {QUrl::fromLocalFile(driveC() + "/a#b 100%.mht"), driveC() + "/a#b 100%.mht"},
        {QUrl("file://" + driveC() + "/a%20b.mht#vege"), "file://" + driveC() + "/a b.mht#vege"},
        {QUrl("https://example.org/a%20b?q=x%20y#r"), "https://example.org/a b?q=x y#r"},
        {QUrl("http://example.org/"), "http://example.org/"},
        {QUrl("data:text/html;charset=UTF-8,x"), ""},
        {QUrl("about:blank"), ""},
    };
    for (const auto& e : esetek) {
        const QString látszik = böngésző::megjelenített_cím(e.url);
        EXPECT_EQ(látszik, e.látszik) << e.url.toString().toStdString();
        if (!látszik.isEmpty()) {
            EXPECT_EQ(cél(látszik).url, e.url) << látszik.toStdString();
        }
    }
}

TEST_F(Címek, OnlyWebPagesAndLocalFilesAreFollowed)
{
    EXPECT_TRUE(böngésző::követhető(QUrl("https://example.org/")));
    EXPECT_TRUE(böngésző::követhető(QUrl("http://example.org/a")));
    EXPECT_TRUE(böngésző::követhető(QUrl::fromLocalFile(driveC() + "/a.mht")));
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
