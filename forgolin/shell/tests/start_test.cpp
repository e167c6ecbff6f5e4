#include "forgolin_fixture.h"

#include "testsupport/lepesnaplo.h"

#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/inditas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_referencia.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QTimer>

namespace {

using forgolin::Főablak;

// Every step logs its name; the settings and the main windows answer as the
// test says. A main window that is shown turns the switch over when the test
// asks it to.
class Napló : public testsupport::LépésNapló<forgolin::Indulás> {
public:
    bool grafikus = true;
    bool grafikus_kész = true;
    bool szöveges_kész = true;
    int átkapcsolás = 0;  // how many shown windows turn the switch over

    void gyűjtemény_beállítás() override { lépések << "gyűjtemény"; }
    void referencia_betűtípus() override { lépések << "betűtípus"; }
    void képadatbázis() override { lépések << "képek"; }
    bool grafikus_főablak_választva() override { return grafikus; }
    bool főablak_elkészült(Főablak a) override { return a == Főablak::grafikus ? grafikus_kész : szöveges_kész; }
    void főablak(Főablak a) override
    {
        lépések << (a == Főablak::grafikus ? "grafikus" : "szöveges");
        if (átkapcsolás > 0) {
            --átkapcsolás;
            grafikus = !grafikus;
        }
    }
    void nincs_főablak() override { lépések << "nincs főablak"; }
};

const QStringList& kKilépés = testsupport::kKilépésNapló;

TEST(ForgolinIndulas, RunsItsStepsInOrderWithTheClickAndTimerFollowingTheSettings)
{
    struct Eset {
        bool kattintás, zene;
    };
    for (const Eset e : {Eset{true, true}, Eset{true, false}, Eset{false, true}, Eset{false, false}}) {
        SCOPED_TRACE(testing::Message() << "kattintás " << e.kattintás << ", zene " << e.zene);
        Napló n;
        n.kattintás = e.kattintás;
        n.zene_be = e.zene;
        forgolin::Main(n);
        // The look comes before the first window (the sound settings); the
        // wave device is open before the sound settings are read.
        const QStringList várt = QStringList{"gyűjtemény"} + testsupport::közös_indulás_napló(e.kattintás, e.zene)
                                 + QStringList{"betűtípus", "képek", "grafikus"} + kKilépés;
        EXPECT_EQ(n.lépések, várt);
    }
}

// After the start-up, which main windows show and how the run ends.
TEST(ForgolinIndulas, TheMainWindowsDecideTheWayOut)
{
    struct Eset {
        const char* neve;
        bool grafikus, grafikus_kész, szöveges_kész;
        int átkapcsolás;
        QStringList várt;
    };
    const Eset esetek[] = {
        {"graphic, then out with the launcher", true, true, true, 0, QStringList{"grafikus"} + kKilépés},
        // The text main window ends the program itself, with no launcher.
        {"text ends by itself", false, true, true, 0, {"szöveges"}},
        {"graphic, switched to text", true, true, true, 1, {"grafikus", "szöveges"}},
        {"text, switched to graphic", false, true, true, 1, QStringList{"szöveges", "grafikus"} + kKilépés},
        {"back and forth", true, true, true, 2, QStringList{"grafikus", "szöveges", "grafikus"} + kKilépés},
        // Until a main window is built, the other stands in for it.
        {"graphic chosen, only text built", true, false, true, 0, {"szöveges"}},
        {"text chosen, only graphic built", false, true, false, 0, QStringList{"grafikus"} + kKilépés},
        {"switched to the missing one", true, true, false, 1,
         QStringList{"grafikus", "grafikus"} + kKilépés},
        // Neither: the program says so plainly and goes back to the launcher.
        {"none built", true, false, false, 0, QStringList{"nincs főablak"} + kKilépés},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.neve);
        Napló n;
        n.grafikus = e.grafikus;
        n.grafikus_kész = e.grafikus_kész;
        n.szöveges_kész = e.szöveges_kész;
        n.átkapcsolás = e.átkapcsolás;
        forgolin::Main(n);
        const QStringList lépések = n.lépések.mid(n.lépések.indexOf("képek") + 1);
        EXPECT_EQ(lépések, e.várt);
    }
}

// The real steps on a small data root; the main window is replaced by a
// look at the state the program is in when its window would show.
class ForgolinInditas : public ForgolinTest {
protected:
    void dataRoot()
    {
        for (const char* n : {"null.wav", "forgol/clack 1.wav"})
            writeFile(root + n, "RIFF");
        writeLines(root + "kepek/alma.wms", {"almát", "alma", "almából", "apple", "al-ma"});
        writeFile(root + "kepek/alma.wmf", "x");
    }

    struct Lépések : forgolin::Indulás {
        QString r;
        std::function<void()> helyett;
        bool nincs = false;
        void adatgyökér_rögzítés() override { adatgyökér_beállítás(r); }
        bool főablak_elkészült(Főablak a) override { return a == Főablak::grafikus; }
        void főablak(Főablak) override { helyett(); }
        void nincs_főablak() override { nincs = true; }
    };
};

TEST_F(ForgolinInditas, InstallsTheCollectionOpensTheDevicesAndLeavesAsTheMusicSettingsSay)
{
    struct Eset {
        QString zeneFájl;  // the first line of the user's music settings
        bool időzítő;
    };
    for (const Eset& e : {Eset{" 1 ", true}, Eset{" 0 ", false}}) {
        SCOPED_TRACE(e.zeneFájl.toStdString());
        indulás_előtt(e.zeneFájl);
        unloadOwn();
        dataRoot();

        Lépések l;
        l.r = root;
        bool látta = false;
        l.helyett = [&] {
            látta = true;
            // The collection's parameters and look are in place.
            EXPECT_EQ(játékkészlet::gyűjtemény().beállításmappa, "c:\\ozvel\\forgol\\");
            EXPECT_EQ(játékkészlet::gyűjtemény().súgóablak.show, process::Show::Maximized);
            EXPECT_EQ(&játékkészlet::profil(), &forgolin::profil());
            EXPECT_EQ(&jutalom::gyűjtemény(), &jutalom::Gyűjtemény::második());
            EXPECT_TRUE(közös::beállítóablak_változat().második_gyűjtemény);
            // The games' own sounds and help pages come from the collection's folder.
            EXPECT_EQ(játékkészlet::súgócím("a b.mht"), root + "forgol/help/a b.mht");
            // Loaded after the collection was installed: its build has the close box.
            EXPECT_TRUE(windows::window<közös::frm_hangbeáll>().windowFlags().testFlag(Qt::WindowCloseButtonHint));

            indulás_után(e.időzítő);
            EXPECT_EQ(windows::window<közös::frm_referencia>().fontName(), "Times New Roman CE");
            // The main-window settings were read from their file to choose
            // this window, without building their dialog.
            EXPECT_FALSE(windows::isLoaded<forgolin::frm_főablak_beállítások>());
            // The map shows nothing of the picture table: it is read meanwhile.
            EXPECT_FALSE(windows::isLoaded<közös::FrmFolyamat>());
        };
        Module_hasznos::utolsó_képindex = -1;
        forgolin::Main(l);
        EXPECT_TRUE(látta);
        // Read in the background, the table is in once the window is done.
        EXPECT_EQ(Module_hasznos::utolsó_képindex, 0);
        EXPECT_FALSE(l.nincs);
        kilépés_után();
    }
    writeFile(root + "forgol/kerchunk.wav", "RIFF");
    rec->clear();
    játékkészlet::hatáshang("kerchunk.wav");
    EXPECT_EQ(rec->actions().filter("open").value(0), "open \"" + root + "forgol/kerchunk.wav\" type waveaudio alias hang");
}

TEST_F(ForgolinInditas, WithoutTheClickSwitchOnlyTheSilentFilePlays)
{
    dataRoot();
    writeLines(root + "forgol/grathang.ini", {" 1 ", " 1 ", " 1 ", " 1 ", " 0 "});
    Lépések l;
    l.r = root;
    l.helyett = [&] {
        EXPECT_FALSE(windows::window<közös::frm_hangbeáll>().chk_hang_a_főablakban.isChecked());
        EXPECT_EQ(rec->actions().filter("null.wav").size(), 1);
        EXPECT_TRUE(rec->actions().filter("clack").isEmpty());
    };
    forgolin::Main(l);
}

// A folder in the autosave's place is the user's; a launcher that cannot be
// started leaves the program to end all the same.
TEST_F(ForgolinInditas, TheWayOutKeepsAFolderAndGoesOnWithoutALauncher)
{
    dataRoot();
    QDir().mkpath(driveC() + "/ozvel/forgol/temp.bmp");
    startSucceeds = false;
    Lépések l;
    l.r = root;
    l.helyett = [] {};
    forgolin::Main(l);
    EXPECT_TRUE(QFileInfo(driveC() + "/ozvel/forgol/temp.bmp").isDir());
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "zizava.exe");
}

// With no main window to show, the real program says so and goes back to
// the launcher rather than staying without a window.
TEST_F(ForgolinInditas, WithNoMainWindowBuiltItSaysSoAndReturnsToTheLauncher)
{
    dataRoot();
    struct Valódi : forgolin::Indulás {
        QString r;
        void adatgyökér_rögzítés() override { adatgyökér_beállítás(r); }
        bool főablak_elkészült(Főablak) override { return false; }
    } l;
    l.r = root;
    // Both main windows are there in the program itself.
    EXPECT_TRUE(forgolin::Indulás().főablak_elkészült(Főablak::grafikus));
    QString üzenet;
    QTimer válasz;
    QObject::connect(&válasz, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                üzenet = box->text();
                box->accept();
            }
    });
    válasz.start(10);
    forgolin::Main(l);
    EXPECT_TRUE(üzenet.contains("Forgolin")) << üzenet.toStdString();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].argumentumok, QStringList{"klki"});
}

} // namespace

namespace {

// The loop reads the real switch: no file shows the graphic window first;
// its settings menu turning the switch off brings up the text window in the
// same run, and the next run starts there.
TEST_F(ForgolinInditas, TheLoopFollowsTheMainWindowSettings)
{
    forgolin::Indulás().gyűjtemény_beállítás();
    struct Ablakok : forgolin::Indulás {
        QStringList látott;
        bool főablak_elkészült(Főablak) override { return true; }
        void főablak(Főablak a) override
        {
            látott << (a == Főablak::grafikus ? "grafikus" : "szöveges");
            if (látott.size() == 1) {
                auto& d = windows::window<forgolin::frm_főablak_beállítások>();
                d.chk_grafikus_főablak.setChecked(false);
                d.OKButton_Click();
            }
        }
    };
    Ablakok első;
    EXPECT_EQ(forgolin::főablak_hurok(első), forgolin::Főablakvég::saját_befejezés);
    EXPECT_EQ(első.látott, QStringList({"grafikus", "szöveges"}));

    unloadOwn();
    Ablakok második;
    második.látott << "előző futás";
    EXPECT_EQ(forgolin::főablak_hurok(második), forgolin::Főablakvég::saját_befejezés);
    EXPECT_EQ(második.látott, QStringList({"előző futás", "szöveges"}));
}

} // namespace
