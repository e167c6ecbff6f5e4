/*
 * Tests the rules, the game window and the settings dialog together, on small picture tables made
 * by each test. The game is driven through its boxes and the dialog through its controls, and the
 * outcome is read from the result row, the recorded sounds and the written file. The index of the
 * last picture is static and outlives the windows, so the fixture resets it before each test.
 * Widgets may wait for deferred deletion, which the tests deliver by hand where a fresh window or
 * dialog has to follow.
 */
#include "forgolin/kephatarozo/frm_kephatarozo.h"
#include "forgolin/kephatarozo/frm_kephatarozo_beall.h"
#include "forgolin/kephatarozo/kephatarozo.h"

#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/forgolin_jatekteszt.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekteszt.h"
#include "testsupport/layout_guard.h"
#include "testsupport/modalis.h"

#include <QCoreApplication>
#include <QTest>
#include <map>
#include <set>

namespace {

namespace mh = Module_hasznos;
namespace kh = forgolin::kephatarozo;
using forgolin::frm_képhatározó;
using forgolin::frm_képhatározó_beáll;

class Kephatarozo : public testsupport::ForgolinJátékteszt<
                        testsupport::Játékteszt<frm_képhatározó, frm_képhatározó_beáll>> {
protected:
    Kephatarozo() : ForgolinJátékteszt(QStringLiteral("kephat.ini")) {}

    void SetUp() override
    {
        ForgolinJátékteszt::SetUp();
        frm_képhatározó::képindex = 0;
    }
    // The windows go first and their deferred deletions are delivered before the picture table is
    // emptied, so no window is left standing over an empty table.
    void TearDown() override
    {
        windows::unload<frm_képhatározó>();
        windows::unload<frm_képhatározó_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        testsupport::képtábla_ürítés();
        ForgolinJátékteszt::TearDown();
    }

    static void meghatározások(const QStringList& m) { testsupport::meghatározások(m); }
    // Nine records, eight of them with a definition; record 2 is blank and must never become a
    // task. Eight different texts are enough for six boxes.
    static QStringList nyolc() { return {"Egy.", "Kettő.", "", "Három.", "Négy.", "Öt.", "Hat.", "Hét.", "Nyolc."}; }

    // The dialog's own record, changed without touching its controls or the file; the game follows
    // at its next clearing and task.
    static kh::Beállítások& élő() { return beállító().beállítások; }
    // Finds the right box by its text, as the game judges it, and gives -1 when no box reads like
    // the current picture's definition.
    static int jó_doboz(const frm_képhatározó& w)
    {
        for (std::size_t i = 0; i < w.lbl_meghatározás.size(); ++i)
            if (w.lbl_meghatározás[i]->Tag.toString() == kh::meghatározása(frm_képhatározó::képindex))
                return int(i);
        return -1;
    }
    // A negative first free slot means a full row, counted here as 6; otherwise the index of the
    // first free slot is also the number filled.
    static int kitöltve(const frm_képhatározó& w)
    {
        const int szabad = w.eredménysor.első_szabad();
        return szabad < 0 ? 6 : szabad;
    }
    static bool kiírva(const windows::PictureBox& p, const QString& szöveg)
    {
        for (const auto& n : p.printed())
            if (n.text == szöveg)
                return true;
        return false;
    }
};

// Every task of two to six boxes: the picture's own definition once, the
// others of other pictures, all different, never the same text twice even
// where two records share it; each place as likely for the right one.
TEST_F(Kephatarozo, DistinctDefinitionsNeverFromTheTaskPicture)
{
    // Records 0, 1 and 8 share a text and record 3 has none, which leaves exactly six different
    // definitions.
    meghatározások({"Ugat.", "Ugat.", "Nyávog.", "", "Röfög.", "Bőg.", "Mekeg.", "Brekeg.", "Ugat."});
    for (int n = kh::kLegkevesebb; n <= kh::kLegtöbb; ++n) {
        std::map<int, int> helyek;
        int előző = 0;
        // With six boxes the chance that 300 even draws miss some place is below 1e-22, so the
        // count of places after the loop does not fail by luck.
        for (int kör = 0; kör < 300; ++kör) {
            const std::optional<kh::Feladat> f = kh::feladat(előző, n);
            ASSERT_TRUE(f) << n;
            EXPECT_NE(f->kép, előző);
            EXPECT_NE(f->kép, 3) << "no definition";
            ASSERT_EQ(int(f->meghatározások.size()), n);
            EXPECT_EQ(f->meghatározások[std::size_t(f->jó)], kh::meghatározása(f->kép));
            // A set drops repeats, so its size equals n only when all the texts differ.
            const std::set<QString> szövegek(f->meghatározások.begin(), f->meghatározások.end());
            EXPECT_EQ(int(szövegek.size()), n);
            EXPECT_FALSE(szövegek.contains(QString()));
            ++helyek[f->jó];
            // Each picture becomes the one to avoid in the next round, as in the running game.
            előző = f->kép;
        }
        EXPECT_EQ(int(helyek.size()), n);
    }
    // Six different definitions only: six boxes fill, seven cannot.
    EXPECT_FALSE(kh::feladat(0, 7));
    // Two records can be drawn, but they share one text, so the second box has nothing to hold.
    meghatározások({"Egy.", "Egy.", ""});
    EXPECT_FALSE(kh::feladat(0, 2));
}

TEST_F(Kephatarozo, BoxesFillThePictureHeightWithUnscaledGaps)
{
    meghatározások(nyolc());
    frm_képhatározó& w = játék();
    // Goes up from two to six and back again, so boxes are both added and taken away.
    for (const int n : {2, 6, 2}) {
        élő().Ud_meghatározásokszáma = n;
        w.nagytakarítás();
        w.beáll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(int(w.lbl_meghatározás.size()), n);
        const windows::Twips kép = windows::placeOf(&w.kép);
        // The gaps stay 60 twips whatever the number: six boxes give up 300 twips of the picture's
        // height, two boxes only 60.
        const double h = (kép.height - (n - 1) * 60.0) / n;
        for (int i = 0; i < n; ++i) {
            const windows::Twips d = windows::placeOf(w.lbl_meghatározás[std::size_t(i)].get());
            EXPECT_DOUBLE_EQ(d.height, h) << n << ' ' << i;
            EXPECT_DOUBLE_EQ(d.top, kép.top + i * (h + 60)) << n << ' ' << i;
            EXPECT_EQ(d.left, windows::placeOf(w.lbl_meghatározás[0].get()).left);
            EXPECT_FALSE(w.lbl_meghatározás[std::size_t(i)]->Tag.toString().isEmpty());
        }
        const windows::Twips utolsó = windows::placeOf(w.lbl_meghatározás.back().get());
        // The bottom edge is a sum of rounded fractions, so it is compared with a small tolerance.
        EXPECT_NEAR(utolsó.top + utolsó.height, kép.top + kép.height, 1e-6);
    }
}

// A wrong click beeps and keeps the task; the right one fills the next slot
// with the definition and the picture, named on both when that is ticked.
TEST_F(Kephatarozo, WrongClickKeepsTheTaskRightOneFillsTheSlotWithTheName)
{
    meghatározások(nyolc());
    élő().Check_képnévis = 1;
    frm_képhatározó& w = látható_játék();
    const int feladat = frm_képhatározó::képindex;
    // The fixture set the last index to 0, and a task avoids the last picture, so the first one
    // cannot be record 0.
    EXPECT_NE(feladat, 0);
    EXPECT_EQ(w.kép.Tag.toString().toInt(), feladat);
    const QString név = QStringLiteral("név%1").arg(feladat);
    EXPECT_TRUE(kiírva(w.kép, név));
    const int jó = jó_doboz(w);
    ASSERT_GE(jó, 0);
    rec->clear();
    // With the default of two boxes, 1 - jó is the wrong one: 0 becomes 1 and 1 becomes 0.
    QTest::mouseClick(w.lbl_meghatározás[std::size_t(1 - jó)].get(), Qt::LeftButton);
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(frm_képhatározó::képindex, feladat);
    EXPECT_EQ(kitöltve(w), 0);
    QTest::mouseClick(w.lbl_meghatározás[std::size_t(jó)].get(), Qt::LeftButton);
    // Still the one beep of the wrong click; the right answer adds none.
    EXPECT_EQ(rec->beeps(), 1);
    EXPECT_EQ(kitöltve(w), 1);
    EXPECT_EQ(w.eredménysor.felirat[0].text(), kh::meghatározása(feladat));
    // The slot is checked against the remembered index, because the right click has already moved
    // `képindex` on to the next task.
    EXPECT_TRUE(kiírva(w.eredménysor.kép[0], név));
    EXPECT_NE(frm_képhatározó::képindex, feladat);

    élő().Check_képnévis = 0;
    // Taken before the click, which replaces the task and its index.
    const int második = frm_képhatározó::képindex;
    w.lbl_meghatározás_Click(jó_doboz(w));
    EXPECT_TRUE(w.eredménysor.kép[1].hasPicture());
    EXPECT_FALSE(kiírva(w.eredménysor.kép[1], QStringLiteral("név%1").arg(második)));
    EXPECT_FALSE(kiírva(w.kép, QStringLiteral("név%1").arg(frm_képhatározó::képindex)));
}

// Every right answer is praised; the sixth brings the panel over the full
// row, after which the row is empty and a new task stands.
TEST_F(Kephatarozo, TheSixthAnswerOpensThePanelOverTheFullRow)
{
    meghatározások(nyolc());
    egy_dicsérőhang();
    frm_képhatározó& w = látható_játék();
    int panelkor = -1;
    // Stands in for the panel and notes how full the row is at the moment it would open; after the
    // loop the row is already empty again.
    játékkészlet::gratuláció() = [&] { panelkor = kitöltve(w); };
    rec->clear();
    // The right box is looked up anew in each round, since every right answer brings another task.
    for (int i = 0; i < 6; ++i)
        w.lbl_meghatározás_Click(jó_doboz(w));
    EXPECT_EQ(panelkor, 6);
    EXPECT_EQ(kitöltve(w), 0);
    EXPECT_TRUE(w.van_feladat());
    EXPECT_GE(jó_doboz(w), 0);
    int dicséret = 0;
    for (const QString& a : rec->actions())
        dicséret += a.startsWith(QStringLiteral("open")) && a.contains(QStringLiteral("béka.wav")) ? 1 : 0;
    EXPECT_EQ(dicséret, 6);
}

// OK clears the row and sets a new task, keeping the boxes while their
// number stays and building them anew when it changed; then it writes.
TEST_F(Kephatarozo, OkClearsTheRowAndRebuildsTheBoxesOnlyWhenTheirNumberChanged)
{
    meghatározások(nyolc());
    frm_képhatározó& w = látható_játék();
    // The handler is in place before the dialog is shown, because it has to act while the modal
    // dialog is up. It sets the number and presses Enter, which reaches the default button, OK.
    const auto ok = [&](int n) {
        Modálisok m{[n](QWidget* d) {
            auto& b = dynamic_cast<frm_képhatározó_beáll&>(*d);
            b.Ud_meghatározásokszáma.setValue(n);
            QTest::keyClick(&b, Qt::Key_Return);
        }};
        beállító().megjelenítés();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // One right answer first, so that there is something in the row for OK to clear.
    w.lbl_meghatározás_Click(jó_doboz(w));
    // Box 0 is never rebuilt, so box 1 is the one that tells: the same address afterwards means
    // the boxes were kept.
    const QWidget* második = w.lbl_meghatározás[1].get();
    const int előtte = frm_képhatározó::képindex;
    ok(2);
    EXPECT_EQ(kitöltve(w), 0);
    EXPECT_EQ(w.lbl_meghatározás[1].get(), második);
    EXPECT_NE(frm_képhatározó::képindex, előtte);
    EXPECT_EQ(ini_sorai(), QStringList({" 0 ", " 2 "}));
    ok(5);
    EXPECT_EQ(w.lbl_meghatározás.size(), 5u);
    EXPECT_EQ(ini_sorai(), QStringList({" 0 ", " 5 "}));
    // A child widget added to a window already on screen stays hidden until it is shown, so the
    // new boxes are checked for it.
    for (const auto& d : w.lbl_meghatározás)
        EXPECT_TRUE(d->isVisible());
}

// The file's values, or the defaults where a line is damaged.
TEST_F(Kephatarozo, SettingsFileWithDefaultsForDamagedValues)
{
    struct Eset {
        QStringList sorok;
        int név, n;
    };
    // Damage in one line leaves the other alone: 2 and 3 give 0 and 3, while 1 and 7 give 1 and 2.
    // Text that is no number and lines that are absent give the defaults 0 and 2.
    const std::vector<Eset> esetek = {
        {{" 1 ", " 6 "}, 1, 6}, {{" 0 ", " 4 "}, 0, 4}, {{" 2 ", " 3 "}, 0, 3},
        {{" 1 ", " 7 "}, 1, 2}, {{" 1 ", " 1 "}, 1, 2}, {{"x", "y"}, 0, 2},
        {{" 1 "}, 1, 2},        {{}, 0, 2},
    };
    for (const Eset& e : esetek) {
        ini(e.sorok);
        frm_képhatározó_beáll& d = beállító();
        EXPECT_EQ(d.beállítások.Check_képnévis, e.név) << e.sorok.join('|').toStdString();
        EXPECT_EQ(d.beállítások.Ud_meghatározásokszáma, e.n) << e.sorok.join('|').toStdString();
        EXPECT_EQ(d.Check_képnévis.isChecked(), e.név == 1);
        EXPECT_EQ(d.Label_meghatározásokszáma.text(), QString::number(e.n));
        // The dialog reads the file when it is built, so it has to go before the next case can be
        // read.
        windows::unload<frm_képhatározó_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The close box applies nothing and unloads the dialog: the next read
// takes the file again.
TEST_F(Kephatarozo, TheDialogsCloseBoxReloadsTheFile)
{
    ini({" 0 ", " 3 "});
    meghatározások(nyolc());
    frm_képhatározó& w = látható_játék();
    ASSERT_EQ(w.lbl_meghatározás.size(), 3u);
    {
        Modálisok m{[](QWidget* d) {
            // The spinner is moved to 6 before closing, so a value that slipped through would show
            // in the game or in the next read.
            dynamic_cast<frm_képhatározó_beáll&>(*d).Ud_meghatározásokszáma.setValue(6);
            d->close();
        }};
        beállító().megjelenítés();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    EXPECT_FALSE(windows::isLoaded<frm_képhatározó_beáll>());
    // This call builds the dialog again, and the 3 comes from the file.
    EXPECT_EQ(élő().Ud_meghatározásokszáma, 3);
    EXPECT_EQ(w.lbl_meghatározás.size(), 3u);
}

// The picture of the last task is the window's for the run: the first task
// never shows record 0, nor repeats across a reopening; too few definitions
// leave no task and no crash.
TEST_F(Kephatarozo, NoPictureTwiceInARowAcrossReopeningAndTooFewMeansNoTask)
{
    // With two records each opening has just one picture left to draw: starting from 0 they run 1,
    // 0, 1, 0, 1, 0.
    meghatározások({"Egy.", "Kettő."});
    int előző = 0;
    for (int nyitás = 0; nyitás < 6; ++nyitás) {
        EXPECT_TRUE(játék().van_feladat());
        EXPECT_NE(frm_képhatározó::képindex, előző) << nyitás;
        előző = frm_képhatározó::képindex;
        windows::unload<frm_képhatározó>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    meghatározások({"Egy.", "Egy.", ""});
    frm_képhatározó& w = játék();
    EXPECT_FALSE(w.van_feladat());
    // A click without a task is neither right nor wrong: no beep sounds and no slot fills.
    w.lbl_meghatározás_Click(0);
    EXPECT_EQ(rec->beeps(), 0);
    EXPECT_EQ(kitöltve(w), 0);
}

TEST_F(Kephatarozo, WindowAndDialogLayout)
{
    // The helper returns an error text, empty on success; without the expected fonts the measured
    // layout would mean nothing.
    ASSERT_EQ(testsupport::useFamilyFonts(), "");
    meghatározások(nyolc());
    élő().Ud_meghatározásokszáma = 6;
    élő().Check_képnévis = 1;
    frm_képhatározó& w = látható_játék();
    w.nagytakarítás();
    w.beáll();
    // Two right answers put pictures and definitions into the row, so that filled slots are
    // measured along with empty ones.
    w.lbl_meghatározás_Click(jó_doboz(w));
    w.lbl_meghatározás_Click(jó_doboz(w));
    QCoreApplication::processEvents();
    const auto leletek = testsupport::layoutFindings(&w);
    EXPECT_TRUE(leletek.isEmpty()) << testsupport::describe(leletek);
    képernyőkép(w, "forgolin_kephatarozo");
    frm_képhatározó_beáll& d = beállító();
    d.show();
    QCoreApplication::processEvents();
    const auto dleletek = testsupport::layoutFindings(&d);
    EXPECT_TRUE(dleletek.isEmpty()) << testsupport::describe(dleletek);
    képernyőkép(d, "forgolin_kephatarozo_beall");
    d.hide();
}

} // namespace
