/*
 * Drives the text main window of the collection by hand: its twenty game buttons, the decoration
 * of pictures, names and sweeps, the ways out, and the change to the map and back. The fixture
 * swaps the window's clock and random source for two members, so a test moves time or picks a
 * picture by assigning a number. A test sets the table, the switches and the plugged games first,
 * then opens the window, shows it and calls the tick itself. Modal windows block their caller, so
 * the checks inside them are queued beforehand, by a single-shot timer or as ordered steps of
 * Modálisok.
 */
#include "forgolin_fixture.h"

#include "forgolin/shell/frm_foablak.h"
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "forgolin/shell/jatektabla.h"
#include "platform/textfile.h"
#include "shared/audio/frm_zenebeall.h"
#include "shared/audio/hang.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/windows/frm_referencia.h"
#include "testsupport/modalis.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

using forgolin::feladatok;
using forgolin::frm_főablak;
using forgolin::kFeladatszám;

// The collection installed, a fixed clock and random source, a picture
// table the test chooses, and the tables put back afterwards.
class SzovegesFoablak : public ForgolinFoablakTest {
protected:
    // The picture table, the last index and the two hooks are static state that outlives a test,
    // so their old values are kept before anything is replaced. The hooks capture this fixture,
    // which is why they must not stay in place after TearDown.
    void SetUp() override
    {
        ForgolinFoablakTest::SetUp();
        savedTable_ = Module_hasznos::képadatbázis;
        savedLast_ = Module_hasznos::utolsó_képindex;
        savedClock_ = frm_főablak::óra();
        savedRandom_ = frm_főablak::véletlen();
        frm_főablak::óra() = [this] { return most; };
        frm_főablak::véletlen() = [this] { return véletlen; };
        // Starts each test with no pictures and a last index of -1; a test that needs some calls
        // table again before it opens the window.
        table({});
    }
    // Undoes SetUp in reverse: the window's tables and hooks first, the base fixture last.
    void TearDown() override
    {
        Module_hasznos::képadatbázis = savedTable_;
        Module_hasznos::utolsó_képindex = savedLast_;
        frm_főablak::óra() = savedClock_;
        frm_főablak::véletlen() = savedRandom_;
        ForgolinFoablakTest::TearDown();
    }
    // Pictures with their names; a name starting with "!" has a picture file
    // that cannot be read.
    void table(const QStringList& names)
    {
        Module_hasznos::képadatbázis.clear();
        // The folder must exist before the files are written, as neither saving an image nor
        // opening a file creates one.
        QDir().mkpath(root + "kepek");
        for (int i = 0; i < names.size(); ++i) {
            Module_hasznos::képadat r;
            const QString file = root + QStringLiteral("kepek/%1.wmf").arg(i);
            if (names[i].startsWith('!')) {
                // The file is there but holds plain text, so loading fails on its content and not
                // on a missing path.
                writeFile(file, "not a picture");
                // The mark is cut off, so "!körte" is stored under the name "körte".
                r[Module_hasznos::mező_név] = names[i].mid(1);
            } else {
                QImage kép(20, 20, QImage::Format_ARGB32);
                // A hue step of 40 gives each picture its own colour, so that two can be told
                // apart by their pixels. Hues end at 359, which leaves room for nine pictures (i =
                // 8 gives 320).
                kép.fill(QColor::fromHsv(i * 40, 200, 220));
                // The format is named because the file ends in .wmf, from which Qt could not
                // choose a writer.
                kép.save(file, "PNG");
                r[Module_hasznos::mező_név] = names[i];
            }
            r[Module_hasznos::mező_kép] = file;
            Module_hasznos::képadatbázis.push_back(r);
        }
        // The index of the last picture, not the count: two names give 1, an empty list gives -1.
        Module_hasznos::utolsó_képindex = static_cast<std::int16_t>(names.size() - 1);
    }
    void switches(bool rajz, bool forgolinázás)
    {
        auto& b = windows::window<forgolin::frm_főablak_beállítások>();
        b.rajz.setChecked(rajz);
        b.Chkforgolinázás.setChecked(forgolinázás);
    }
    // The window, its timer stopped so that the test gives every tick.
    std::unique_ptr<frm_főablak> open()
    {
        auto w = std::make_unique<frm_főablak>();
        w->Timer1.stop();
        return w;
    }
    // The lines of the switch file without blanks at their ends, so "1\r\n0\r\n" gives {"1", "0"}.
    // A file that cannot be opened gives an empty list, which then differs from the two lines a
    // test expects.
    QStringList ozv() const
    {
        QFile f(driveC() + "/ozvel/forgo.ozv");
        if (!f.open(QIODevice::ReadOnly))
            return {};
        QStringList lines;
        for (const QByteArray& l : f.readAll().split('\n'))
            if (!l.trimmed().isEmpty())
                lines << QString::fromLatin1(l).trimmed();
        return lines;
    }
    // The caption is looked up as written, access key included, so it must be spelled exactly as
    // on the button.
    void plugCaption(const QString& caption) { plug(forgolin::feladat_gombfelirattal(caption)); }

    // The hook reads this member at each call, so a change here reaches a window that is already
    // open.
    double most = 46000.5;
    // With two pictures in the table 0.1 leads to picture 0 and 0.9 to picture 1.
    double véletlen = 0.0;

private:
    std::vector<Module_hasznos::képadat> savedTable_;
    std::int16_t savedLast_ = -1;
    std::function<double()> savedClock_, savedRandom_;
};

// A step that answers the main-window settings with the graphic switch on.
Modálisok::Lépés grafikusra()
{
    return [](QWidget* ablak) {
        auto* b = dynamic_cast<forgolin::frm_főablak_beállítások*>(ablak);
        // A failed ASSERT leaves only this step, not the test that queued it; it is here to keep
        // the null pointer from being used below.
        ASSERT_NE(b, nullptr);
        b->chk_grafikus_főablak.setChecked(true);
        b->OKButton_Click();
    };
}

TEST_F(SzovegesFoablak, TwentyButtonsOfTheTableShareTheFontOfTheWidestCaption)
{
    auto w = open();
    EXPECT_EQ(w->windowTitle(), "Lomirka Forgolin");
    QStringList captions;
    std::vector<int> widths;
    // Measured in the buttons' family but at the window's own size, since the buttons already
    // carry the fitted size. The widths only have to be comparable with each other.
    QFont measure = w->font();
    measure.setFamily(w->cmd_játék[0].font().family());
    for (int i = 0; i < kFeladatszám; ++i) {
        const QPushButton& b = w->cmd_játék[std::size_t(i)];
        captions << b.text();
        widths.push_back(QFontMetrics(measure).horizontalAdvance(b.text()));
        EXPECT_GE(forgolin::feladat_gombfelirattal(b.text()), 0) << b.text().toStdString();
        EXPECT_EQ(b.font().pointSizeF(), w->cmd_játék[0].font().pointSizeF());
    }
    // A button finds its game by its caption, so two equal captions would start the same game. The
    // set drops duplicates and would come out smaller than the list.
    EXPECT_EQ(captions.size(), QSet<QString>(captions.begin(), captions.end()).size());
    EXPECT_EQ(captions[0], "&Forgolin");
    EXPECT_EQ(captions[19], "Szó&Villám");
    EXPECT_EQ(w->illesztett_gomb(), frm_főablak::legszélesebb(widths));
    EXPECT_EQ(w->cmd_súgó.font().pointSizeF(), w->cmd_játék[0].font().pointSizeF());
    EXPECT_GT(w->cmd_játék[0].font().pointSizeF(), 8.25);
    // Strictly wider wins; of equal widths the earlier stays.
    EXPECT_EQ(frm_főablak::legszélesebb({3, 5, 5, 2}), 1);
    EXPECT_EQ(frm_főablak::legszélesebb({5, 5}), 0);
    EXPECT_EQ(frm_főablak::legszélesebb({1}), 0);
    EXPECT_EQ(frm_főablak::legszélesebb({1, 2, 3}), 2);
    // While loaded, the rewards take their look from this window.
    EXPECT_EQ(frm_rajz::főablak(), w.get());
    EXPECT_EQ(frm_dobszerkó::főablak(), w.get());
}

TEST_F(SzovegesFoablak, ATableOfAtMostOnePictureShowsNoPictureAndNoName)
{
    // These give a last index of -1 and of 0, the two values at which the decoration has nothing
    // to alternate between.
    for (const QStringList& t : {QStringList{}, QStringList{"alma"}}) {
        SCOPED_TRACE(t.size());
        table(t);
        auto w = open();
        w->show();
        for (int n = 0; n < 5; ++n) {
            // Moves past the time of a name, so that each round would be due for a new picture if
            // the table allowed one.
            most += 1;
            w->Timer1_Timer();
            w->dísz_Click();
        }
        EXPECT_TRUE(w->dísz.kép().isNull());
        EXPECT_TRUE(w->lbldisz.text().isEmpty());
    }
}

TEST_F(SzovegesFoablak, PictureModeShowsANameAndAnUnreadablePictureKeepsTheLastOne)
{
    table({"alma", "!körte"});
    // Set before the window opens, because the first picture is already chosen when the test looks
    // after show.
    véletlen = 0.1;  // picture 0
    auto w = open();
    w->show();
    EXPECT_EQ(w->lbldisz.text(), "alma");
    EXPECT_FALSE(w->dísz.kép().isNull());
    // A copy of the pixels on show, to be compared after the failed load.
    const QImage előtte = w->dísz.kép_és_rajz();
    véletlen = 0.9;  // picture 1, which cannot be read
    w->dísz_Click();
    EXPECT_EQ(w->lbldisz.text(), "körte");
    // The name moves on although the picture does not: the label reads "körte" above the pixels of
    // "alma".
    EXPECT_EQ(w->dísz.kép_és_rajz(), előtte);
    // The name fills the label, and the label grows a point a click.
    const int pont = w->lbldisz.font().pointSize();
    EXPECT_GT(pont, 8);
    for (int n = 0; n < 5; ++n)
        QTest::mouseClick(&w->lbldisz, Qt::LeftButton);
    EXPECT_EQ(w->lbldisz.font().pointSize(), pont + 5);
    // The time of a name is over: the next picture fits the font again.
    most += 1;
    véletlen = 0.1;
    w->Timer1_Timer();
    EXPECT_EQ(w->lbldisz.text(), "alma");
    EXPECT_LT(w->lbldisz.font().pointSize(), pont + 5);
}

TEST_F(SzovegesFoablak, LettersSwapOnThe122ndTickAfterAPictureWhenSwappingIsOn)
{
    // Two rows with the same name: one row alone would show no name, and with equal names the text
    // changes only through a swap, whichever picture is drawn.
    table({"gyufa", "gyufa"});
    switches(false, true);
    auto w = open();
    w->show();
    ASSERT_EQ(w->lbldisz.text(), "gyufa");
    // The clock moves on past the name's time: a new picture counts as the
    // first tick.
    most += 1;
    int tick = 0;
    // The bound of 200 ends the loop if no swap comes; the count check below then fails instead of
    // the test hanging.
    while (w->lbldisz.text() == "gyufa" && tick < 200) {
        w->Timer1_Timer();
        ++tick;
        // The first tick brings the new picture. Setting the clock to that picture's own time
        // keeps its age at zero, so no further picture comes in and starts the count again.
        if (tick == 1)
            most = w->képóra.képváltás_ideje;  // the clock stands from here
    }
    EXPECT_EQ(tick, 122);
    // The first two letters change places, and "gy" counts as one letter: gy-u-f-a becomes
    // u-gy-f-a.
    EXPECT_EQ(w->lbldisz.text(), "ugyfa");
}

TEST_F(SzovegesFoablak, TheTimerSwapsTheLettersAtTheirPaceNotAtItsOwn)
{
    table({"gyufa", "gyufa"});
    switches(false, true);
    double ms = 0;
    const std::function<double()> saved = frm_főablak::ütemóra();
    // The hook refers to a local variable, so it has to be put back before the test returns. An
    // ASSERT between here and that line could return early and leave the hook pointing at a dead
    // variable.
    frm_főablak::ütemóra() = [&ms] { return ms; };
    auto w = open();
    w->show();
    most += 1;
    w->ütemezett_tick();  // starts the count
    // The timer looks every 15 ms; the 122 ticks to the first swap take
    // about two seconds, as the counts were made for.
    int hívás = 0;
    // Each call stands for one timer shot: the pace clock moves on by kTick, then the window
    // decides how many ticks are due.
    while (w->lbldisz.text() == "gyufa" && hívás < 1000) {
        ms += frm_főablak::kTick;
        w->ütemezett_tick();
        if (++hívás == 1)
            most = w->képóra.képváltás_ideje;
    }
    frm_főablak::ütemóra() = saved;
    EXPECT_EQ(w->lbldisz.text(), "ugyfa");
    // 122 × 15.625 is 1906.25 ms. In steps of 15 ms the first call past that is at 1920, which is
    // 13.75 away, so the tolerance of 20 leaves room for the coarse timer but not for ticks
    // counted one per call (122 × 15 = 1830).
    EXPECT_NEAR(ms, 122 * 15.625, 20.0);
}

TEST_F(SzovegesFoablak, DrawingModeKeepsTheNameEmptyAndDrawsSweepByStep)
{
    table({"alma", "körte"});
    switches(true, true);
    auto w = open();
    w->show();
    // The table has two pictures, yet with the drawing switch on neither a name nor a picture is
    // taken from it.
    EXPECT_TRUE(w->lbldisz.text().isEmpty());
    EXPECT_TRUE(w->dísz.kép().isNull());
    // Fixes the pattern, so that the twenty ticks draw the same sweep in each run.
    w->söprés.minta = 0;
    for (int n = 0; n < 20; ++n)
        w->Timer1_Timer();
    const QImage rajz = w->dísz.rajz();
    int festett = 0;
    // Looks at every second pixel both ways, a quarter of the drawing. Unpainted pixels are fully
    // transparent, so one with any alpha proves that a tick has drawn.
    for (int y = 0; y < rajz.height(); y += 2)
        for (int x = 0; x < rajz.width(); x += 2)
            festett += qAlpha(rajz.pixel(x, y)) > 0;
    EXPECT_GT(festett, 0);
    EXPECT_TRUE(w->lbldisz.text().isEmpty());
    // A click draws another pattern and starts the curve again.
    w->görbe.tag = "q";
    véletlen = 0.95;
    QTest::mouseClick(&w->dísz, Qt::LeftButton);
    EXPECT_EQ(w->söprés.minta, 8);
    EXPECT_TRUE(w->görbe.tag.isEmpty());
    w->Timer1_Timer();
    EXPECT_EQ(w->görbe.tag, "q");
    képernyőkép(*w, "forgolin_szoveges_rajz");
}

TEST_F(SzovegesFoablak, EveryWayOutWritesTheSwitchesClosesTheDevicesAndStartsNoLauncher)
{
    const QString autosave = driveC() + "/ozvel/forgol/temp.bmp";
    struct Eset {
        const char* neve;
        bool rajz, forgolinázás;
        std::function<void(frm_főablak&)> kilépés;
    };
    // The four ways out also run through the four combinations of the two switches, so a value
    // written in the wrong place shows up in at least one case.
    const Eset esetek[] = {
        {"Esc on a button", true, false, [](frm_főablak& w) { QTest::keyClick(&w.cmd_játék[7], Qt::Key_Escape); }},
        {"Esc on the help button", false, true, [](frm_főablak& w) { QTest::keyClick(&w.cmd_súgó, Qt::Key_Escape); }},
        {"close box", true, true, [](frm_főablak& w) { w.close(); }},
        {"Kilépés", false, false, [](frm_főablak& w) { w.mnu_fájl_kilépés->trigger(); }},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.neve);
        switches(e.rajz, e.forgolinázás);
        // Laid down in advance so that its absence afterwards proves the exit removed it; likewise
        // the switch file of the previous round is removed, so that what is read later was written
        // by this exit.
        writeFile(autosave, "BM");
        QFile::remove(driveC() + "/ozvel/forgo.ozv");
        Module_hasznos::zene_lejátszás(root + "zunkar/b.mid");
        started.clear();
        // The flag is static and still true from the previous round; without the reset its check
        // would pass by itself.
        frm_főablak::befejezve() = false;
        auto w = open();
        w->show();
        QApplication::setActiveWindow(w.get());
        rec->clear();
        // exec blocks in its own event loop, so the way out is queued first and runs as soon as
        // that loop turns.
        QTimer::singleShot(0, w.get(), [&] { e.kilépés(*w); });
        // Accepted is expected even from Esc and the close box, which a plain QDialog would answer
        // with Rejected.
        EXPECT_EQ(w->exec(), QDialog::Accepted);
        EXPECT_FALSE(w->isVisible());
        EXPECT_TRUE(frm_főablak::befejezve());
        // The drawing switch is on the first line, the swapping switch on the second.
        EXPECT_EQ(ozv(), (QStringList{e.rajz ? "1" : "0", e.forgolinázás ? "1" : "0"}));
        EXPECT_FALSE(QFileInfo::exists(autosave));
        EXPECT_TRUE(rec->openFile("midi").isEmpty());
        EXPECT_TRUE(rec->openFile("hang").isEmpty());
        EXPECT_TRUE(started.empty());
        EXPECT_FALSE(w->Timer1.isActive());
    }
}

TEST_F(SzovegesFoablak, AnUnwritableSwitchFileIsPassedOverAndTheExitGoesOn)
{
    // A folder under the file's name makes opening it for writing fail.
    QDir().mkpath(driveC() + "/ozvel/forgo.ozv");
    auto w = open();
    w->show();
    QTimer::singleShot(0, w.get(), [&] { w->mnu_fájl_kilépés->trigger(); });
    EXPECT_EQ(w->exec(), QDialog::Accepted);
    EXPECT_TRUE(QFileInfo(driveC() + "/ozvel/forgo.ozv").isDir());
    EXPECT_TRUE(frm_főablak::befejezve());
}

TEST_F(SzovegesFoablak, AButtonStartsItsGameByCaptionAndTheDecorationStartsAgain)
{
    table({"gyufa", "alma"});
    plugCaption("&Szólánc");
    auto w = open();
    w->show();
    // open stopped the timer; it runs here so that its stop during the game and its restart
    // afterwards can be seen.
    w->Timer1.start(frm_főablak::kTick);
    // A value that differs from the starting count of -100, so the check below can tell a restart
    // from a counter left alone.
    w->képóra.csere_számláló = 57;
    bool látta = false;
    // The click below returns only after the game has closed, so the state during the game has to
    // be looked at from a timer.
    QTimer::singleShot(50, w.get(), [&] {
        látta = true;
        ASSERT_TRUE(windows::isLoaded<TesztJáték>());
        EXPECT_TRUE(windows::window<közös::frmháttér>().isVisible());
        EXPECT_FALSE(w->Timer1.isActive());
        // Closing the game lets the click return to the test.
        windows::window<TesztJáték>().close();
    });
    QTest::mouseClick(&w->cmd_játék[6], Qt::LeftButton);  // "&Szólánc"
    EXPECT_TRUE(látta);
    EXPECT_FALSE(windows::isLoaded<TesztJáték>());
    EXPECT_FALSE(közös::háttér_látszik());
    EXPECT_TRUE(w->Timer1.isActive());
    EXPECT_EQ(w->képóra.csere_számláló, -100);
    EXPECT_EQ(w->képóra.képváltás_ideje, most);
    w->Timer1.stop();

    // A game not built is dimmed, and it and a caption that is in no row
    // do nothing.
    EXPECT_FALSE(w->cmd_játék[1].isEnabled()); // "&Ravodoz"
    EXPECT_TRUE(w->cmd_játék[6].isEnabled());
    QTest::mouseClick(&w->cmd_játék[1], Qt::LeftButton);
    // Qt drops a mouse click on a disabled button, so the handler is also called directly to show
    // that it refuses the game itself.
    w->cmd_játék_Click(1);
    // Differs from the real caption only in the small letter, which is enough for the lookup to
    // find no row.
    w->cmd_játék[6].setText("&szólánc");
    QTest::mouseClick(&w->cmd_játék[6], Qt::LeftButton);
    EXPECT_FALSE(közös::háttér_látszik());
    EXPECT_TRUE(w->isVisible());

    w->cmd_súgó_Click();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
    EXPECT_EQ(started[0].argumentumok, QStringList{root + "forgol/help/forgolin súgó.mht"});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    EXPECT_TRUE(started[0].fókusz);
}

TEST_F(SzovegesFoablak, SwitchingToTheMapAndBackAndLeavingFromTheMap)
{
    auto w = open();
    w->show();
    bool rejtve = false;
    {
        // The steps are taken in the order the windows open: first the settings, then the map they
        // lead to. The braces end this watch before the second one is set up.
        Modálisok m{grafikusra(),
                    [&](QWidget* ablak) {
                        auto* t = dynamic_cast<forgolin::frm_grafikus_főablak*>(ablak);
                        ASSERT_NE(t, nullptr);
                        // Kept in a variable and checked after the map has closed, so the test
                        // also fails if this step did not run.
                        rejtve = !w->isVisible();
                        EXPECT_FALSE(w->Timer1.isActive());
                        // The same dialog again, from the map: answered here,
                        // since the watch takes a window only once.
                        QTimer::singleShot(50, [] {
                            auto& b = windows::window<forgolin::frm_főablak_beállítások>();
                            EXPECT_TRUE(b.isVisible());
                            b.chk_grafikus_főablak.setChecked(false);
                            b.OKButton_Click();
                        });
                        // Blocks until the settings dialog is answered, so the timer above must be
                        // queued before it.
                        t->mnu_fájl_főablak_beáll->trigger();
                    }};
        w->mnu_fájl_főablak_beállításai->trigger();
        // The settings and the map; the second showing of the settings was answered by the timer
        // and does not count as a step.
        EXPECT_EQ(m.lefutott(), 2);
    }
    EXPECT_TRUE(rejtve);
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(frm_főablak::befejezve());
    EXPECT_EQ(w->képóra.csere_számláló, -100);

    // The map left with the switch still on ends the program from here.
    started.clear();
    Modálisok m2{grafikusra(),
                 [](QWidget* ablak) {
                     auto* t = dynamic_cast<forgolin::frm_grafikus_főablak*>(ablak);
                     ASSERT_NE(t, nullptr);
                     t->mnu_fájl_kilép->trigger();
                 }};
    w->mnu_fájl_főablak_beállításai->trigger();
    EXPECT_TRUE(frm_főablak::befejezve());
    EXPECT_FALSE(w->isVisible());
    // Leaving from the map writes the same two switch lines as leaving from the text window.
    EXPECT_EQ(ozv().size(), 2);
    EXPECT_TRUE(started.empty());
}

TEST_F(SzovegesFoablak, TheStartUpLoopEndsWithTheTextWindowWhateverTheSwitchSaysThen)
{
    writeLines(settingsFile(), {"0", "0", "0"});
    forgolin::Indulás l;
    // The windows are nested: the text window opens the settings, the settings turn the graphic
    // switch on, and the map then opens and is closed. The loop below returns only when all three
    // have finished.
    Modálisok m{[](QWidget* ablak) {
                    auto* w = dynamic_cast<frm_főablak*>(ablak);
                    ASSERT_NE(w, nullptr);
                    w->mnu_fájl_főablak_beállításai->trigger();
                },
                grafikusra(),
                [](QWidget* ablak) {
                    auto* t = dynamic_cast<forgolin::frm_grafikus_főablak*>(ablak);
                    ASSERT_NE(t, nullptr);
                    t->close();
                }};
    // The switch is on by now, yet the loop reports the text window's own ending and does not go
    // round again to open the map.
    EXPECT_EQ(forgolin::főablak_hurok(l), forgolin::Főablakvég::saját_befejezés);
    EXPECT_TRUE(windows::window<forgolin::frm_főablak_beállítások>().chk_grafikus_főablak.isChecked());
}

TEST_F(SzovegesFoablak, MusicSettingsStopTheDecorationAndTheMusicTheRewardsDoNot)
{
    auto w = open();
    w->show();
    w->Timer1.start(frm_főablak::kTick);
    // Opening the two rewards from the menu must leave this countdown as it is, which is checked
    // at the end.
    jutalom_visszaszámláló = 2;
    Module_hasznos::zene_lejátszás(root + "zunkar/b.mid");
    // One step for each menu item triggered below, in the same order.
    Modálisok m{[&](QWidget* ablak) {
                    auto* z = dynamic_cast<közös::frm_zenebeáll*>(ablak);
                    ASSERT_NE(z, nullptr);
                    EXPECT_FALSE(w->Timer1.isActive());
                    EXPECT_TRUE(rec->openFile("midi").isEmpty());
                    z->close();
                },
                [&](QWidget* ablak) {
                    auto* d = dynamic_cast<frm_dobszerkó*>(ablak);
                    ASSERT_NE(d, nullptr);
                    EXPECT_TRUE(w->Timer1.isActive());
                    // Opened from the menu, the reward does not have this timer running; the same
                    // holds for Timer2 of the drawing board in the next step.
                    EXPECT_FALSE(d->Timer_ablakbezárás.isActive());
                    d->close();
                },
                [&](QWidget* ablak) {
                    auto* r = dynamic_cast<frm_rajz*>(ablak);
                    ASSERT_NE(r, nullptr);
                    EXPECT_TRUE(w->Timer1.isActive());
                    EXPECT_FALSE(r->Timer2.isActive());
                    r->close();
                }};
    w->mnu_fájl_zenebeállítások->trigger();
    EXPECT_TRUE(w->Timer1.isActive());
    w->mnu_jutalomjáték_dobolás->trigger();
    w->mnu_jutalom_rajz->trigger();
    EXPECT_EQ(jutalom_visszaszámláló, 2);
    w->Timer1.stop();
}

// One Alt+F opens "Fájl", though two game buttons carry the same access key;
// those buttons are still reached by Tab, and the other buttons' access keys
// still work.
TEST_F(SzovegesFoablak, AltFOpensTheFileMenuAtOnce)
{
    // Qt gives no access key to a disabled button, so these games are plugged in; otherwise their
    // buttons would be dimmed and could not compete for the key.
    for (const char* felirat : {"&Forgolin", "Betű&felesleg", "&Betűválogató", "&Betűhiány"})
        plugCaption(QString::fromUtf8(felirat));
    auto w = open();
    w->show();
    w->activateWindow();
    // Access keys and focus work only in the active window, so there is no point in going on
    // without it.
    ASSERT_TRUE(testsupport::aktívvá_válik(w.get()));
    QPushButton& forgolin = w->cmd_játék[0];
    QPushButton& felesleg = w->cmd_játék[4];
    ASSERT_EQ(forgolin.text(), "&Forgolin");
    ASSERT_EQ(felesleg.text(), "Betű&felesleg");
    ASSERT_TRUE(forgolin.isEnabled() && felesleg.isEnabled());
    w->cmd_súgó.setFocus();
    // Qt passes an ambiguous access key round among its owners, so a single press could open the
    // menu by luck; three presses in a row show that it is steady.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F, Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), &w->mnu_fájl);
        EXPECT_TRUE(w->mnu_fájl.isVisible());
        EXPECT_NE(QApplication::focusWidget(), &forgolin);
        EXPECT_NE(QApplication::focusWidget(), &felesleg);
        w->mnu_fájl.close();
        // Closing the popup can leave the menu bar holding its entry; clearing it returns the
        // keyboard to the window, and the focus is then put back on the help button for the next
        // round.
        w->menüsor.setActiveAction(nullptr);
        ASSERT_TRUE(testsupport::aktívvá_válik(w.get()));
        w->cmd_súgó.setFocus();
    }
    // The letter that three buttons share takes the focus to one of them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // Which of the two gets the focus is left open, as the key is shared.
    EXPECT_TRUE(QApplication::focusWidget() == &w->cmd_játék[2] || QApplication::focusWidget() == &w->cmd_játék[9])
        << QApplication::focusWidget();
    QSet<QWidget*> elért;
    // Thirty steps are more than the twenty game buttons and the help button, so the focus passes
    // along the whole row even though its starting point is not fixed.
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        elért.insert(QApplication::focusWidget());
    }
    EXPECT_TRUE(elért.contains(&forgolin));
    EXPECT_TRUE(elért.contains(&felesleg));
}

TEST_F(SzovegesFoablak, ScreenshotsOfBothModes)
{
    table({"katicabogár", "alma", "körte"});
    véletlen = 0.1;
    auto w = open();
    w->show();
    képernyőkép(*w, "forgolin_szoveges_kep");
    switches(true, false);
    // The switch was changed with the window already open; starting the decoration again takes it
    // from the picture to the drawing.
    w->dísz_alaphelyzet();
    for (int m : {0, 3, 7}) {
        // Puts the pattern in directly instead of through the random source, then gives it 150
        // ticks to draw.
        w->söprés.minta = static_cast<std::int16_t>(m);
        for (int n = 0; n < 150; ++n)
            w->Timer1_Timer();
    }
    képernyőkép(*w, "forgolin_szoveges_rajz_mintak");
    EXPECT_TRUE(w->lbldisz.text().isEmpty());
}

} // namespace
