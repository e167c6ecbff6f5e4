#include "zendro_fixture.h"

#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/jutalom.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Every step logs its name; the two settings answer as the test says.
class Napló : public zendro::Indulás {
public:
    Napló(bool kattintás, bool zene) : kattintás_(kattintás), zene_(zene) {}
    QStringList lépések;

    void adatgyökér_rögzítés() override { lépések << "adatgyökér"; }
    void véletlen_magozás() override { lépések << "magozás"; }
    void jutalom_kezdet() override { lépések << "jutalom"; }
    void hang(const QString& út) override { lépések << "hang " + QFileInfo(út).fileName(); }
    bool hang_a_főablakban() override
    {
        lépések << "hangbeállítás";
        return kattintás_;
    }
    void zenebeállítás_betöltés() override { lépések << "zenebeállítás"; }
    bool zene_engedélyezve() override
    {
        lépések << "zene engedélyezve?";
        return zene_;
    }
    void zeneidőzítő(bool be) override { lépések << (be ? "időzítő be" : "időzítő ki"); }
    void képadatbázis() override { lépések << "képek"; }
    void kategóriák() override { lépések << "kategóriák"; }
    void főablak() override { lépések << "főablak"; }
    void zene(const QString& út) override { lépések << "zene " + út; }
    void rajztábla_mentés_törlés() override { lépések << "autosave"; }
    void indító_újraindítás() override { lépések << "indító"; }

private:
    bool kattintás_;
    bool zene_;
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
        QStringList várt{"adatgyökér", "magozás", "jutalom", "hang *", "hangbeállítás"};
        if (e.kattintás)
            várt << "hang clack 1.wav";
        várt << "zenebeállítás" << "zene engedélyezve?" << (e.zene ? "időzítő be" : "időzítő ki")
             << "képek" << "kategóriák" << "főablak"
             << "hang " << "zene " << "autosave" << "indító";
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

TEST_F(ZendroInditas, OpensTheWaveDeviceFirstAndLeavesAsThePartsSay)
{
    struct Eset {
        QString zeneFájl;  // the first line of the user's music settings
        bool időzítő;
    };
    for (const Eset& e : {Eset{" 1 ", true}, Eset{" 0 ", false}}) {
        SCOPED_TRACE(e.zeneFájl.toStdString());
        unloadAll();
        rec->clear();
        started.clear();
        dataRoot();
        writeLines(driveC() + "/ozvel/forgol/zenebeáll.ini", {e.zeneFájl, "a.mid"});
        writeFile(driveC() + "/ozvel/forgol/temp.bmp", "BM");
        jutalom_visszaszámláló = -3;

        // The program's own folder decides the root; here it stays ours.
        struct Gyökér : ValodiLepesek {
            QString r;
            void adatgyökér_rögzítés() override { adatgyökér_beállítás(r); }
        } g;
        g.r = root;
        bool látta = false;
        g.helyett = [&] {
            látta = true;
            EXPECT_EQ(jutalom_visszaszámláló, 5);
            EXPECT_EQ(windows::window<közös::frm_referencia>().Timer_zene.isActive(), e.időzítő);
            EXPECT_TRUE(windows::isLoaded<közös::frm_hangbeáll>());
            EXPECT_FALSE(windows::window<közös::frm_hangbeáll>().isVisible());
            EXPECT_TRUE(windows::isLoaded<közös::frm_zenebeáll>());
            EXPECT_FALSE(windows::window<közös::frm_zenebeáll>().isVisible());
            EXPECT_EQ(Module_hasznos::utolsó_képindex, 0);
            EXPECT_TRUE(Module_hasznos::kategóriák.contains("gyümölcs"));
            ASSERT_GE(rec->actions().size(), 2);
            // The wave device is opened before anything else makes a sound,
            // then the click (sound settings are on by default).
            EXPECT_EQ(rec->actions()[0], "open \"" + root + "null.wav\" type waveaudio alias hang");
            EXPECT_TRUE(rec->actions().filter("clack 1.wav").size() == 1);
            EXPECT_TRUE(started.empty());
        };
        zendro::Main(g);
        EXPECT_TRUE(látta);

        // Shutdown: both devices closed, the autosave gone, the launcher
        // started with "klki" in a normal window with focus.
        EXPECT_TRUE(rec->openFile("hang").isEmpty());
        EXPECT_TRUE(rec->openFile("midi").isEmpty());
        EXPECT_FALSE(QFile::exists(driveC() + "/ozvel/forgol/temp.bmp"));
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program, "zizava.exe");
        EXPECT_EQ(started[0].argumentumok, QStringList{"klki"});
        EXPECT_EQ(started[0].gyökér, root);
        EXPECT_EQ(started[0].megjelenés, process::Show::Normal);
        EXPECT_TRUE(started[0].fókusz);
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

TEST_F(ZendroTest, HelpStartsTheBrowserMinimisedWithThePageAsOneArgument)
{
    for (const QString& page : {QString("helpindex.mht"), QString("első szótag súgója.mht")}) {
        started.clear();
        EXPECT_TRUE(játékkészlet::súgó_megnyitás(page));
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
        EXPECT_EQ(started[0].argumentumok, QStringList{root + "zendro/help/" + page});
        EXPECT_EQ(started[0].megjelenés, process::Show::Minimized);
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
    QDeadlineTimer deadline(10000);
    while (!QFile::exists(out) && !deadline.hasExpired())
        QTest::qWait(20);
    const QStringList lines = QString::fromUtf8(readFile(out)).split('\n');
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], "1");
    EXPECT_EQ(lines[1], root + "zendro/help/első oldal; rm -rf x.mht");
    EXPECT_EQ(process::decode(lines[2]).show, process::Show::Minimized);
}

} // namespace
