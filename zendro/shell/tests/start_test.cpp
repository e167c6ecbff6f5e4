#include "testsupport/varakozas.h"
#include "zendro_fixture.h"

#include "testsupport/lepesnaplo.h"

#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/jutalom.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Every step logs its name; the two settings answer as the test says.
class Napló : public testsupport::LépésNapló<zendro::Indulás> {
public:
    Napló(bool k, bool z)
    {
        kattintás = k;
        zene_be = z;
    }
    void képadatbázis() override { lépések << "képek"; }
    void kategóriák() override { lépések << "kategóriák"; }
    void főablak() override { lépések << "főablak"; }
};

TEST(ZendroIndulas, RunsItsStepsInOrderWithTheClickAndTimerFollowingTheSettings)
{
    struct Eset {
        bool kattintás, zene;
    };
    for (const Eset e : {Eset{true, true}, Eset{true, false}, Eset{false, true}, Eset{false, false}}) {
        SCOPED_TRACE(testing::Message() << "kattintás " << e.kattintás << ", zene " << e.zene);
        Napló n(e.kattintás, e.zene);
        zendro::Main(n);
        const QStringList várt = testsupport::közös_indulás_napló(e.kattintás, e.zene)
                                 + QStringList{"képek", "kategóriák", "főablak"} + testsupport::kKilépésNapló;
        EXPECT_EQ(n.lépések, várt);
    }
}

// The real steps on a small data root, with the main window replaced by a
// look at the state the program is in when its window would show.
class ValodiLepesek : public zendro::Indulás {
public:
    std::function<void()> helyett;
    void főablak() override { helyett(); }
};

class ZendroInditas : public ZendroTest {
protected:
    void writeLines(const QString& path, const QStringList& lines)
    {
        QByteArray bytes;
        for (const QString& l : lines)
            bytes += textfile::encode(l) + "\r\n";
        writeFile(path, bytes);
    }
    // A root as the program's folder holds it: the silent file, the click,
    // one picture with its description, a category list.
    void dataRoot()
    {
        for (const char* n : {"null.wav", "forgol/clack 1.wav"})
            writeFile(root + n, "RIFF");
        writeLines(root + "kepek/alma.wms",
                   {"almát", "alma", "almából", "apple", "al-ma", "gyümölcs", "", "", "gyümölcs", "", ""});
        writeFile(root + "kepek/alma.wmf", "x");
        writeLines(root + "kepek/categ.kat", {"gyümölcs", "egyéb"});
    }
};

TEST_F(ZendroInditas, OpensTheWaveDeviceFirstAndLeavesAsTheMusicSettingsSay)
{
    struct Eset {
        QString zeneFájl;  // the first line of the user's music settings
        bool időzítő;
    };
    for (const Eset& e : {Eset{" 1 ", true}, Eset{" 0 ", false}}) {
        SCOPED_TRACE(e.zeneFájl.toStdString());
        indulás_előtt(e.zeneFájl);
        dataRoot();

        // The program's own folder decides the root; here it stays ours.
        struct Gyökér : ValodiLepesek {
            QString r;
            void adatgyökér_rögzítés() override { adatgyökér_beállítás(r); }
        } g;
        g.r = root;
        bool látta = false;
        g.helyett = [&] {
            látta = true;
            indulás_után(e.időzítő);
            EXPECT_TRUE(Module_hasznos::kategóriák.contains("gyümölcs"));
        };
        Module_hasznos::utolsó_képindex = -1;
        zendro::Main(g);
        EXPECT_TRUE(látta);
        // Read in the background, the table is in once the window is done.
        EXPECT_EQ(Module_hasznos::utolsó_képindex, 0);
        kilépés_után();
    }
}

TEST_F(ZendroInditas, TheSettingsAreReadFromTheirFilesAndTheirDialogsBuiltOnceAWindowHasPainted)
{
    struct Eset {
        QStringList hangkapcsolók;  // grathang.ini, none when empty
        QString zeneFájl;
        bool kattintás, időzítő;
    };
    for (const Eset& e : {Eset{{}, " 1 ", true, true}, Eset{{" 1 ", " 1 ", " 1 ", " 1 ", " 0 "}, " 0 ", false, false},
                          Eset{{" 1 ", " 1 ", " 1 ", " 1 ", "x"}, "x", true, false}}) {
        SCOPED_TRACE(e.zeneFájl.toStdString());
        indulás_előtt(e.zeneFájl);
        dataRoot();
        if (!e.hangkapcsolók.isEmpty())
            writeLines(root + "forgol/grathang.ini", e.hangkapcsolók);
        struct Gyökér : ValodiLepesek {
            QString r;
            void adatgyökér_rögzítés() override { adatgyökér_beállítás(r); }
        } g;
        g.r = root;
        g.helyett = [&] {
            EXPECT_FALSE(windows::isLoaded<közös::frm_hangbeáll>());
            EXPECT_FALSE(windows::isLoaded<közös::frm_zenebeáll>());
            EXPECT_EQ(rec->actions().filter("clack 1.wav").size(), e.kattintás ? 1 : 0);
            EXPECT_EQ(windows::window<közös::frm_referencia>().Timer_zene.isActive(), e.időzítő);
            QWidget ablak;
            ablak.show();
            ASSERT_TRUE(testsupport::megvárja([] { return windows::isLoaded<közös::frm_zenebeáll>(); }));
            EXPECT_TRUE(windows::isLoaded<közös::frm_hangbeáll>());
            EXPECT_FALSE(windows::window<közös::frm_hangbeáll>().isVisible());
            EXPECT_FALSE(windows::window<közös::frm_zenebeáll>().isVisible());
            // The dialogs show what the start-up read.
            EXPECT_EQ(windows::window<közös::frm_hangbeáll>().chk_hang_a_főablakban.isChecked(), e.kattintás);
            EXPECT_EQ(windows::window<közös::frm_zenebeáll>().chk_zene_enged.isChecked(), e.időzítő);
        };
        zendro::Main(g);
        kilépés_után();
    }
}

TEST_F(ZendroInditas, ShutdownGoesOnWithoutAnAutosaveOrALauncher)
{
    dataRoot();
    startSucceeds = false;  // zizava is not installed
    struct Gyökér : zendro::Indulás {
        QString r;
        void adatgyökér_rögzítés() override { adatgyökér_beállítás(r); }
        void főablak() override {}
    } g;
    g.r = root;
    zendro::Main(g);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "zizava.exe");
}

TEST_F(ZendroTest, HelpStartsTheBrowserMaximisedWithThePageAsOneArgument)
{
    for (const QString& page : {QString("helpindex.mht"), QString("első szótag súgója.mht")}) {
        started.clear();
        EXPECT_TRUE(játékkészlet::súgó_megnyitás(page));
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
        EXPECT_EQ(started[0].argumentumok, QStringList{root + "zendro/help/" + page});
        EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
        EXPECT_TRUE(started[0].fókusz);
    }
    startSucceeds = false;
    EXPECT_FALSE(játékkészlet::súgó_megnyitás("helpindex.mht"));  // and nothing else happens
}

// The real starter: a stand-in browser writes down what it received, which
// shows that blanks in the data root and the page name reach it as one
// argument, never split by a shell.
TEST_F(ZendroTest, HelpReachesARealBrowserAsOneArgument)
{
    játékkészlet::indító() = [](const QString& g, const QString& p, const QStringList& a,
                          const process::WindowState& s) {
        return process::startSibling(g, p, a, s);
    };
    EXPECT_FALSE(játékkészlet::súgó_megnyitás("helpindex.mht"));  // no browser installed yet

    const QString out = scratch() + "/kapott.txt";
    const QString script = process::executableFor(root, "lomirkabrowser.exe");
    writeFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" \"$OZVEL_WINDOW_STATE\" > '"
                          + out.toUtf8() + ".tmp' && mv '" + out.toUtf8() + ".tmp' '" + out.toUtf8()
                          + "'\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(játékkészlet::súgó_megnyitás("első oldal; rm -rf x.mht"));
    QDeadlineTimer deadline(testsupport::eseményHatár);
    while (!QFile::exists(out) && !deadline.hasExpired())
        QTest::qWait(20);
    const QStringList lines = QString::fromUtf8(readFile(out)).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], root + "zendro/help/első oldal; rm -rf x.mht");
    EXPECT_EQ(process::decode(lines[2]).show, process::Show::Maximized);
}

} // namespace

namespace {

// The word list's upkeep mode works on the installed data root, c:\ozvel\,
// and only when it is switched on.
TEST_F(ZendroTest, TheUpkeepModeTakesTheInstalledDataRoot)
{
    const QString előtte = adatgyökér();
    zendro::Indulás i;
    karbantartó_mód_beállítás(true);
    i.adatgyökér_rögzítés();
    EXPECT_EQ(adatgyökér(), paths::local(QStringLiteral("c:\\ozvel\\")));
    karbantartó_mód_beállítás(false);
    i.adatgyökér_rögzítés();
    EXPECT_NE(adatgyökér(), paths::local(QStringLiteral("c:\\ozvel\\")));
    adatgyökér_beállítás(előtte);
}

} // namespace
