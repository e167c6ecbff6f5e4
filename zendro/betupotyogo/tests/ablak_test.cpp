/*
 * Tests the game window: its timers, keys, scoring, painting and the other windows it opens. Time
 * is driven by hand, as the tests call the timer handlers directly and then read the pit, the
 * labels and the timers. The fixture fixes the random seed and unloads the windows after each
 * test, because the game and the settings are single instances that would carry their state over.
 * Where a call opens a modal window, a Modálisok object in the enclosing block supplies one
 * handler for each window, in the order they appear.
 */
#include "platform/rnd.h"
#include "shared/records/frm_rekord.h"
#include "shared/records/frm_rekord_nevbekeres.h"
#include "shared/records/rekordfajl.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/frm_szunet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"
#include "zendro/betupotyogo/frm_betupotyogo.h"
#include "zendro/betupotyogo/frm_betupotyogo_beall.h"

#include <QApplication>
#include <QTest>

namespace {

using namespace betűpotyogó;

// The order runs clockwise from the top left: k top left, l top right, m bottom right, n bottom
// left. With four different letters, a landed block makes no match by itself.
const std::array<QString, 4> kKlmn = {QStringLiteral("k"), QStringLiteral("l"), QStringLiteral("m"),
                                       QStringLiteral("n")};

class BetupotyogoAblak : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::egy);
        rnd::seed(22);
    }
    void TearDown() override
    {
        windows::unload<frm_betűpotyogó>();
        windows::unload<frm_betűpotyogó_beáll>();
        windows::unload<frm_rekord>();
        windows::unload<közös::frm_szünet>();
        // Objects given to deleteLater() wait for an event loop, and none runs at this point.
        // Sending the deferred deletions by hand carries them out before the base class takes its
        // own set-up down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        JátékTeszt::TearDown();
    }
    static frm_betűpotyogó& ablak() { return windows::window<frm_betűpotyogó>(); }
    // The window with a game whose blocks fall, the countdown run through.
    static frm_betűpotyogó& játékban()
    {
        frm_betűpotyogó& w = ablak();
        w.show();
        QApplication::setActiveWindow(&w);
        // Four direct calls stand for the ticks 3, 2, 1 and start, so the 2 seconds of real
        // countdown are skipped. After them the first block is in the pit and the fall timer runs.
        for (int i = 0; i < 4; ++i)
            w.vissza_Timer();
        return w;
    }
    // Takes the falling block's letters out and puts a block of these
    // letters in its place at another spot.
    static void blokk(frm_betűpotyogó& w, int oszlop, int sor, const std::array<QString, 4>& betűk)
    {
        // A cell number is row times kOszlopok plus column, with row 0 at the floor. The old
        // letters are blanked first, or they would stay behind in the pit. sor is the upper of the
        // block's two rows: 19 fills rows 19 and 18.
        for (int c : w.verem.elemcellák())
            w.verem.betű_beírás(c % kOszlopok, c / kOszlopok, QString());
        w.verem.elem_elhelyezés(oszlop, sor, betűk);
    }
    static int foglalt(const Verem& v)
    {
        int n = 0;
        // The cells of the falling block count too, so a fresh game gives 4.
        for (int c = 0; c < kCellák; ++c)
            n += v.foglalt(c % kOszlopok, c / kOszlopok) ? 1 : 0;
        return n;
    }
    // A row of "aa" at the floor under columns 4 and 5, so that a block
    // with "a" at its bottom-left lands on it and three "a"s meet.
    static void találat_előkészítése(frm_betűpotyogó& w)
    {
        w.verem.betű_beírás(2, 0, QStringLiteral("a"));
        w.verem.betű_beírás(3, 0, QStringLiteral("a"));
        // With sor 1 the block's lower half is already on the floor, so the next fall step lands
        // it. Its "a" is at (4, 0), beside (2, 0) and (3, 0), while k, l and m match nothing.
        blokk(w, 4, 1, {QStringLiteral("k"), QStringLiteral("l"), QStringLiteral("m"), QStringLiteral("a")});
    }
    int hangok(const QString& fájl) const { return int(rec->actions().filter(fájl).size()); }
};

// The countdown runs as soon as the window exists. At 500 ms a tick, three numbers and the start
// make 2 seconds.
TEST_F(BetupotyogoAblak, TheCountdownShowsThreeTwoOneAndStartsTheFallAtItsFourthTick)
{
    frm_betűpotyogó& w = ablak();
    EXPECT_TRUE(w.vissza.isActive());
    EXPECT_EQ(w.vissza.interval(), 500);
    EXPECT_FALSE(w.verem.van_elem());
    EXPECT_FALSE(w.windowTitle().isEmpty());

    const char* számok[] = {"3", "2", "1"};
    for (const char* n : számok) {
        w.vissza_Timer();
        EXPECT_EQ(w.label_counter.text(), QString::fromLatin1(n));
        EXPECT_TRUE(w.pic_újjáték.isVisibleTo(&w));
        EXPECT_FALSE(w.Timer_potyog.isActive());
        EXPECT_TRUE(w.vissza.isActive());
    }
    EXPECT_TRUE(w.verem.van_elem()) << "the first tick set up the game";
    w.vissza_Timer();
    EXPECT_EQ(w.label_counter.text(), QStringLiteral("0"));
    EXPECT_FALSE(w.pic_újjáték.isVisibleTo(&w));
    EXPECT_FALSE(w.vissza.isActive());
    EXPECT_TRUE(w.Timer_potyog.isActive());
    EXPECT_EQ(w.Timer_potyog.interval(), 2000);
    EXPECT_EQ(w.label_fokozat.text(), QStringLiteral("1"));
    EXPECT_EQ(w.lbl_pont.text(), QStringLiteral("0"));
    for (std::size_t j = 0; j < 4; ++j)
        EXPECT_EQ(w.minta[j].Tag.toString(), w.verem.következő()[j]);
}

TEST_F(BetupotyogoAblak, NewGameDuringAGameStopsTheKeysAndStartsAtTheFirstTick)
{
    frm_betűpotyogó& w = játékban();
    // Points and a stray letter at the floor are planted so that the checks after the first tick
    // can tell a new game from the old one going on.
    w.verem.pontozás();
    w.verem.betű_beírás(0, 0, QStringLiteral("x"));
    w.mnu_újjáték->trigger();
    EXPECT_TRUE(w.vissza.isActive());
    // The old block hasn't been moved sideways, so its column is also the one where the next
    // game's block starts, which the last check relies on.
    const int oszlop = w.verem.oszlop();
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(w.verem.oszlop(), oszlop) << "keys are lost during the countdown";

    w.vissza_Timer();
    EXPECT_EQ(w.label_counter.text(), QStringLiteral("3"));
    EXPECT_EQ(w.verem.pont(), 0);
    EXPECT_FALSE(w.verem.foglalt(0, 0));
    EXPECT_FALSE(w.Timer_potyog.isActive());
    for (int i = 0; i < 3; ++i)
        w.vissza_Timer();
    EXPECT_TRUE(w.Timer_potyog.isActive()) << "the fall starts two seconds after F2";
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(w.verem.oszlop(), oszlop + 1);
}

TEST_F(BetupotyogoAblak, TheKeysMoveTurnAndPlayTheirSoundsOnlyWithSoundsOn)
{
    frm_betűpotyogó& w = játékban();
    // Known letters at a known place: Left takes column 4 to 3, and Up turns l from the top right
    // to the top left, where k was.
    blokk(w, 4, 19, kKlmn);
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(w.verem.oszlop(), 3);
    QTest::keyClick(&w, Qt::Key_Up);
    EXPECT_EQ(w.verem.betű(3, 19), QStringLiteral("l"));
    w.Timer_potyog_Timer();
    EXPECT_EQ(w.verem.sor(), 18);
    EXPECT_EQ(hangok("csusz.wav"), 1);
    EXPECT_EQ(hangok("forog.wav"), 1);
    EXPECT_EQ(hangok("lep.wav"), 1);

    // The game reads this record when it is about to play a sound, so the change acts without OK.
    // The moves must go on as before: column 3 to 4, row 18 to 17.
    windows::window<frm_betűpotyogó_beáll>().beállítások.hangok = false;
    rec->clear();
    QTest::keyClick(&w, Qt::Key_Right);
    QTest::keyClick(&w, Qt::Key_Up);
    w.Timer_potyog_Timer();
    EXPECT_EQ(w.verem.oszlop(), 4);
    EXPECT_EQ(w.verem.sor(), 17);
    EXPECT_TRUE(rec->actions().filter(".wav").isEmpty());
}

TEST_F(BetupotyogoAblak, AMatchStaysRedForAWaitThatLosesTheKeysThenTheNextBlockComes)
{
    frm_betűpotyogó& w = játékban();
    találat_előkészítése(w);
    // This step lands the block, finds the three "a"s and gives 10 points. The letters stay in the
    // pit, coloured red, until timer_várj_Timer() removes them.
    w.Timer_potyog_Timer();
    EXPECT_TRUE(w.timer_várj.isActive());
    EXPECT_EQ(w.timer_várj.interval(), 300);
    EXPECT_FALSE(w.Timer_potyog.isActive());
    EXPECT_EQ(w.pic_verem.cellaszín(cella(3, 0)), QColor(255, 0, 0));
    EXPECT_EQ(w.lbl_pont.text(), QStringLiteral("10"));
    EXPECT_EQ(hangok("fokozat.wav"), 1);

    QTest::keyClick(&w, Qt::Key_P);
    EXPECT_FALSE(windows::isLoaded<közös::frm_szünet>()) << "no pause during the wait";
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_FALSE(w.ejtés_folyik);

    // Of the 6 letters the three "a"s go, k sinks from (4, 1) to (4, 0), and l and m keep their
    // places in column 5. The next block brings the count to 7.
    w.timer_várj_Timer();
    EXPECT_FALSE(w.timer_várj.isActive());
    EXPECT_TRUE(w.Timer_potyog.isActive());
    EXPECT_EQ(foglalt(w.verem), 3 + 4) << "k, l, m stayed; a new block came in";
    EXPECT_EQ(w.verem.betű(4, 0), QStringLiteral("k")) << "k sank into the gap";
    // The red must be gone again: the cell in column 3 is back to sample 0 and the one in column 2
    // to sample 2.
    EXPECT_EQ(w.pic_verem.cellaszín(cella(3, 0)), színminta(0));
    EXPECT_EQ(w.pic_verem.cellaszín(cella(2, 0)), színminta(2));
    EXPECT_TRUE(w.verem.van_elem());
}

TEST_F(BetupotyogoAblak, TheFallingIntervalShortensWhenTheLevelRises)
{
    frm_betűpotyogó& w = játékban();
    // Each pontozás() is worth 10 points, so 19 calls give 190 and the match below makes it 200,
    // at which the label shows level 2. The shorter interval, 1800 instead of 2000 ms, is checked
    // once the wait is over and the fall runs again.
    for (int i = 0; i < 19; ++i)
        w.verem.pontozás();
    találat_előkészítése(w);
    w.Timer_potyog_Timer();
    EXPECT_EQ(w.label_fokozat.text(), QStringLiteral("2"));
    w.timer_várj_Timer();
    EXPECT_TRUE(w.Timer_potyog.isActive());
    EXPECT_EQ(w.Timer_potyog.interval(), 1800);
}

TEST_F(BetupotyogoAblak, APauseInTheMiddleOfADropResumesTheDropWithoutASecondBlockFalling)
{
    frm_betűpotyogó& w = játékban();
    blokk(w, 4, 19, kKlmn);
    QTest::keyClick(&w, Qt::Key_Down);
    // A drop swaps the timers: the fall timer stops and timer_ejtés moves the block, one row a
    // call. With both running, the block would be moved by two timers at once.
    EXPECT_TRUE(w.ejtés_folyik);
    EXPECT_TRUE(w.timer_ejtés.isActive());
    EXPECT_FALSE(w.Timer_potyog.isActive());
    w.timer_ejtés_Timer();
    w.timer_ejtés_Timer();
    EXPECT_EQ(w.verem.sor(), 17);
    QTest::keyClick(&w, Qt::Key_Down);  // a second drop is refused

    {
        // The pause is modal, so the key press below returns only after this handler has closed
        // it. Inside the handler is therefore the place to see both timers stopped.
        Modálisok m{[&](QWidget* szünet) {
            EXPECT_FALSE(w.Timer_potyog.isActive());
            EXPECT_FALSE(w.timer_ejtés.isActive());
            QTest::keyClick(szünet, Qt::Key_Space);
        }};
        QTest::keyClick(&w, Qt::Key_P);
    }
    EXPECT_FALSE(w.Timer_potyog.isActive()) << "the fall stays off while the drop runs";
    EXPECT_TRUE(w.timer_ejtés.isActive());
    QTest::keyClick(&w, Qt::Key_Left);  // moves still act between the steps
    EXPECT_EQ(w.verem.oszlop(), 3);

    // From row 17 the block needs 16 more steps to rest with its upper half in row 1. The limit of
    // 30 ends the loop should the drop never finish.
    for (int i = 0; i < 30 && w.ejtés_folyik; ++i)
        w.timer_ejtés_Timer();
    EXPECT_FALSE(w.ejtés_folyik);
    EXPECT_EQ(w.verem.betű(3, 1), QStringLiteral("k"));
    EXPECT_EQ(w.verem.betű(3, 0), QStringLiteral("n"));
    EXPECT_EQ(foglalt(w.verem), 8) << "the dropped block and the next one at the top";
    EXPECT_EQ(w.verem.sor(), 19);
    EXPECT_TRUE(w.Timer_potyog.isActive());
    // One step sound for each of the 18 rows from 19 to 1: two before the pause and 16 after it.
    EXPECT_EQ(hangok("lep.wav"), 18);
}

TEST_F(BetupotyogoAblak, ANewGameOrTheSettingsOkEndARunningDrop)
{
    // Both ways of starting anew must end the drop alike. In the second run the countdown is
    // started by OK, through the dialog's visszaszámlálás callback.
    for (bool beállításokból : {false, true}) {
        SCOPED_TRACE(beállításokból ? "OK of the settings" : "Új játék");
        frm_betűpotyogó& w = játékban();
        blokk(w, 4, 19, kKlmn);
        QTest::keyClick(&w, Qt::Key_Down);
        w.timer_ejtés_Timer();
        if (beállításokból) {
            Modálisok m{[](QWidget* d) {
                QTest::mouseClick(&static_cast<frm_betűpotyogó_beáll*>(d)->cmd_ok, Qt::LeftButton);
            }};
            w.Cmd_beáll.click();
        } else {
            w.mnu_újjáték->trigger();
        }
        EXPECT_FALSE(w.ejtés_folyik);
        EXPECT_FALSE(w.timer_ejtés.isActive());
        EXPECT_TRUE(w.vissza.isActive());
        EXPECT_FALSE(w.Timer_potyog.isActive());
        w.timer_ejtés_Timer();  // a step that was already on its way
        // The late call must leave the old block in row 18, where the single step took it; the
        // countdown's first tick then replaces it.
        EXPECT_EQ(w.verem.sor(), 18);
        w.vissza_Timer();
        EXPECT_EQ(foglalt(w.verem), 4) << "the new game's first block alone";
        EXPECT_EQ(w.verem.sor(), 19);
        // The second run needs a new window, so the first one is unloaded and its deferred
        // deletion carried out before játékban() asks for a window again.
        windows::unload<frm_betűpotyogó>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(BetupotyogoAblak, TheSettingsStopBothTimersAndMegsemGivesThemBack)
{
    frm_betűpotyogó& w = játékban();
    ASSERT_TRUE(w.Timer_potyog.isActive());
    {
        // Which timer comes back depends on which one ran before: the fall in this part, the
        // countdown in the next.
        Modálisok m{[&](QWidget* d) {
            EXPECT_FALSE(w.Timer_potyog.isActive());
            EXPECT_FALSE(w.vissza.isActive());
            QTest::mouseClick(&static_cast<frm_betűpotyogó_beáll*>(d)->cmd_cancel, Qt::LeftButton);
        }};
        w.mnu_beállítások->trigger();
    }
    EXPECT_TRUE(w.Timer_potyog.isActive());
    EXPECT_FALSE(w.vissza.isActive());

    // In a countdown, "Mégsem" lets the countdown go on.
    w.mnu_újjáték->trigger();
    w.vissza_Timer();
    {
        Modálisok m{[](QWidget* d) {
            QTest::mouseClick(&static_cast<frm_betűpotyogó_beáll*>(d)->cmd_cancel, Qt::LeftButton);
        }};
        w.mnu_beállítások->trigger();
    }
    EXPECT_TRUE(w.vissza.isActive());
    EXPECT_FALSE(w.Timer_potyog.isActive());

    // The high scores stop and give back the timers too.
    {
        Modálisok m{[&](QWidget* lista) {
            EXPECT_FALSE(w.vissza.isActive());
            static_cast<frm_rekord*>(lista)->cmd_ok.click();
        }};
        w.cmd_sikerlista.click();
    }
    EXPECT_TRUE(w.vissza.isActive());
}

TEST_F(BetupotyogoAblak, AGameOfNoPointsEndsWithThePanelAloneAndTheNextCountdown)
{
    frm_betűpotyogó& w = játékban();
    // x and y lie right under the block at the top, so its next step finds no room and the game is
    // over. At 0 points no name is asked for and the panel is the only window.
    blokk(w, 4, 19, kKlmn);
    w.verem.betű_beírás(4, 17, QStringLiteral("x"));
    w.verem.betű_beírás(5, 17, QStringLiteral("y"));
    {
        Modálisok m{[&](QWidget* panel) {
            // The cast tells the kinds of window apart: had a high score window come first, it
            // would give null here.
            EXPECT_NE(dynamic_cast<frm_gratuláció*>(panel), nullptr);
            EXPECT_FALSE(w.vissza.isActive());
            EXPECT_FALSE(w.Timer_potyog.isActive());
            static_cast<frm_gratuláció*>(panel)->cmd_ok.click();
        }};
        w.Timer_potyog_Timer();
    }
    EXPECT_TRUE(w.vissza.isActive());
    EXPECT_FALSE(w.Timer_potyog.isActive());
    EXPECT_EQ(w.label_counter.text(), QStringLiteral("4"));
    w.vissza_Timer();
    EXPECT_EQ(w.label_counter.text(), QStringLiteral("3"));
    EXPECT_EQ(foglalt(w.verem), 4);
}

TEST_F(BetupotyogoAblak, AGameWithPointsEntersTheHighScoresBeforeThePanel)
{
    frm_betűpotyogó& w = játékban();
    // Five calls give 50 points, enough for a place in the list here, so three windows follow: the
    // name, the list and the panel, each closed by its own handler.
    for (int i = 0; i < 5; ++i)
        w.verem.pontozás();
    blokk(w, 4, 19, kKlmn);
    QString cím;
    w.verem.betű_beírás(4, 17, QStringLiteral("x"));
    w.verem.betű_beírás(5, 17, QStringLiteral("y"));
    {
        Modálisok m{[](QWidget* név) {
                        auto* d = static_cast<frm_rekord_névbekérés*>(név);
                        d->Text_név.setText(QStringLiteral("Zsófi"));
                        d->OKButton.click();
                    },
                    [&](QWidget* lista) {
                        cím = static_cast<frm_rekord*>(lista)->Label_főcím.text();
                        static_cast<frm_rekord*>(lista)->cmd_ok.click();
                    },
                    [](QWidget* panel) { static_cast<frm_gratuláció*>(panel)->cmd_ok.click(); }};
        w.Timer_potyog_Timer();
    }
    // Reading the list back from its file shows that the entry was saved and not only displayed.
    const std::optional<rekordok::Lista> lista = rekordok::betöltés(QStringLiteral("c:\\ozvel\\zendro\\betpoty.leg"));
    ASSERT_TRUE(lista.has_value());
    EXPECT_EQ((*lista)[0].név, QStringLiteral("Zsófi"));
    EXPECT_EQ((*lista)[0].pont, 50);
    EXPECT_EQ(cím, frm_betűpotyogó::kRekordcím);
    EXPECT_TRUE(w.vissza.isActive());
}

TEST_F(BetupotyogoAblak, ClosingDuringAWaitOrADropStopsEverything)
{
    for (bool ejtés : {false, true}) {
        SCOPED_TRACE(ejtés ? "drop" : "wait");
        frm_betűpotyogó& w = játékban();
        if (ejtés) {
            QTest::keyClick(&w, Qt::Key_Down);
        } else {
            találat_előkészítése(w);
            w.Timer_potyog_Timer();
            ASSERT_TRUE(w.timer_várj.isActive());
        }
        w.close();
        EXPECT_FALSE(w.isVisible());
        for (const QTimer* t : {&w.Timer_potyog, &w.vissza, &w.timer_várj, &w.timer_ejtés})
            EXPECT_FALSE(t->isActive());
        EXPECT_FALSE(windows::isLoaded<frm_betűpotyogó_beáll>());
        windows::unload<frm_betűpotyogó>();
        // 350 ms is longer than the 300 ms of the wait, so a timer left running would fire here,
        // and the last check could find a window it had brought back.
        QTest::qWait(350);  // nothing of the game may run on
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows::isLoaded<frm_betűpotyogó>());
    }
}

TEST_F(BetupotyogoAblak, SettingsWithoutLettersGiveAMessageInsteadOfAGame)
{
    // The values are written straight into the record, since the dialog keeps OK dimmed for
    // settings that give no letters. The lone blank is there to count as no letter.
    Beállítások& b = windows::window<frm_betűpotyogó_beáll>().beállítások;
    b.saját_csoport = true;
    b.saját_betűk = {QString(), QStringLiteral(" "), QString(), QString()};
    frm_betűpotyogó& w = ablak();
    QString üzenet;
    {
        Modálisok m{[&](QWidget* u) {
            üzenet = static_cast<közös::frm_szövegüzenet*>(u)->pic_üzenet.Tag.toString();
            static_cast<közös::frm_szövegüzenet*>(u)->cmd_ok.click();
        }};
        // The first tick is the one that sets up a game; without letters it shows the message,
        // ends the countdown and leaves no block.
        w.vissza_Timer();
    }
    EXPECT_EQ(üzenet, frm_betűpotyogó::kNincsBetű);
    EXPECT_FALSE(w.vissza.isActive());
    EXPECT_FALSE(w.Timer_potyog.isActive());
    EXPECT_FALSE(w.verem.van_elem());
    EXPECT_FALSE(w.pic_újjáték.isVisibleTo(&w));
    QTest::keyClick(&w, Qt::Key_Down);
    EXPECT_FALSE(w.ejtés_folyik);

    // One letter is enough for a game, and blanks never fall.
    b.saját_betűk[2] = QStringLiteral("zs");
    w.mnu_újjáték->trigger();
    w.vissza_Timer();
    EXPECT_TRUE(w.verem.van_elem());
    for (int c : w.verem.elemcellák())
        EXPECT_EQ(w.verem.betű(c % kOszlopok, c / kOszlopok), QStringLiteral("zs"));
}

TEST_F(BetupotyogoAblak, ThePitIsBuiltInWholeCellsAndTheRulesFrameEndsWithIt)
{
    frm_betűpotyogó& w = ablak();
    const windows::Twips v = windows::placeOf(&w.pic_verem);
    const windows::Twips f = windows::placeOf(&w.Frame_szabályok);
    // k is the scale from the designed pit height of 3600 to the real one, so the checks hold at
    // whatever size the window came out.
    const double k = v.height / 3600;
    EXPECT_NEAR(v.width, 1830 * k, 1e-6);
    EXPECT_NEAR(f.top + f.height, v.top + v.height, 1e-6);
    // Neighbouring cells overlap by 10 twips; the bottom row ends at the floor.
    const QRectF c0 = w.pic_verem.cellahely(cella(0, 0));
    const QRectF c1 = w.pic_verem.cellahely(cella(1, 0));
    EXPECT_NEAR(c0.right() - c1.left(), 10 * k, 1e-6);
    // 20 rows of 180 fill 3600: row 0 starts at 3420 and row 19 at 0, both times k.
    EXPECT_NEAR(c0.top(), (3600 - 180) * k, 1e-6);
    EXPECT_NEAR(w.pic_verem.cellahely(cella(9, 19)).top(), 0, 1e-6);
    EXPECT_EQ(w.pic_verem.cellaszín(cella(0, 5)), színminta(2));
    EXPECT_EQ(w.pic_verem.cellaszín(cella(1, 5)), színminta(0));
    // The preview's boxes are cells, overlapping by 20 twips.
    const windows::Twips m0 = windows::placeOf(&w.minta[0]);
    const windows::Twips m2 = windows::placeOf(&w.minta[2]);
    EXPECT_NEAR(m0.width, c0.width(), 1e-6);
    EXPECT_NEAR(m2.left - m0.left, m0.width - 20 * k, 1e-6);
    EXPECT_NEAR(m2.top - m0.top, m0.height - 20 * k, 1e-6);

    const QString szabályok = w.Label_szabályok.text();
    EXPECT_TRUE(szabályok.startsWith(QStringLiteral("A játékmező közepén")));
    EXPECT_TRUE(szabályok.contains(QStringLiteral("a játék is.\n\n \n\nA játék irányítása\n\n")));
    EXPECT_TRUE(szabályok.contains(QStringLiteral("véget vet.\n\n \n\nBeállítások\n\n")));
    EXPECT_TRUE(szabályok.contains(QStringLiteral("irányítható. \n\n")));
    EXPECT_EQ(w.label_újjáték.text(), QStringLiteral("Új játék indul"));
}

TEST_F(BetupotyogoAblak, TheRulesTextTheMoreLinkAndF1OpenTheHelpPage)
{
    frm_betűpotyogó& w = ablak();
    w.show();
    QApplication::setActiveWindow(&w);
    QTest::mouseClick(&w.Label_szabályok, Qt::LeftButton);
    QTest::mouseClick(&w.label_tovább, Qt::LeftButton);
    QTest::keyClick(&w, Qt::Key_F1);
    // A wrong count ends the test here; the loop below would pass on an empty list.
    ASSERT_EQ(started.size(), 3u);
    for (const testsupport::Indítás& i : started)
        EXPECT_TRUE(i.argumentumok.join(' ').endsWith(QStringLiteral("Betpotyszabalyok.mht")));
    EXPECT_TRUE(w.vissza.isActive()) << "the timers came back after the help";
}

TEST_F(BetupotyogoAblak, EachLetterIsFittedOnceForTheCellSize)
{
    frm_betűpotyogó& w = játékban();
    w.verem.betű_beírás(0, 0, QStringLiteral("Ty"));
    w.verem.betű_beírás(1, 0, QStringLiteral("Ty"));
    w.verem.betű_beírás(2, 0, QStringLiteral("ő"));
    blokk(w, 4, 19, kKlmn);
    w.pic_verem.grab();
    // Six different texts are in the pit: Ty, ő, k, l, m and n. The second Ty shares the fit of
    // the first, and painting again adds none.
    EXPECT_EQ(w.pic_verem.illesztett_betűk(), 6);
    const Veremkép::Illesztés ty = w.pic_verem.illesztés(QStringLiteral("Ty"));
    EXPECT_GE(ty.pont, 7);
    w.pic_verem.grab();
    EXPECT_EQ(w.pic_verem.illesztett_betűk(), 6);
    // The same rule as a picture box of the cell's size.
    windows::PictureBox doboz(&w);
    // Without a border the box has the cell's full area for its text, so size and position can be
    // compared directly.
    doboz.setBordered(false);
    const QRectF cella0 = w.pic_verem.cellahely(0);
    windows::place(&doboz, 0, 0, cella0.width(), cella0.height());
    Module_hasznos::szöveg_illesztés(doboz, QStringLiteral("Ty"));
    ASSERT_EQ(doboz.printed().size(), 1u);
    EXPECT_EQ(doboz.printed()[0].points, ty.pont);
    EXPECT_NEAR(doboz.printed()[0].at.x(), ty.hely.x(), 1e-6);
    EXPECT_NEAR(doboz.printed()[0].at.y(), ty.hely.y(), 1e-6);
}

// With OZVEL_SCREENSHOTS set, saves the window in its countdown and in a
// game with a red match.
TEST_F(BetupotyogoAblak, ScreenshotOfAGameWithARedMatch)
{
    frm_betűpotyogó& w = ablak();
    w.show();
    w.vissza_Timer();
    képernyőkép(w, "betupotyogo_visszaszamlalas");
    for (int i = 0; i < 3; ++i)
        w.vissza_Timer();
    // Column, row and letter of each filled cell; a letter may have two characters. Column 1 holds
    // "cs" in rows 0 and 1, ready for the block to complete.
    const std::vector<std::tuple<int, int, const char*>> cellák = {
        {0, 0, "c"}, {1, 0, "cs"}, {2, 0, "s"},  {3, 0, "sz"}, {5, 0, "s"},  {6, 0, "s"}, {7, 0, "sz"},
        {8, 0, "c"}, {9, 0, "sz"}, {0, 1, "sz"}, {1, 1, "cs"}, {6, 1, "sz"}, {9, 1, "s"}, {0, 2, "c"},
        {9, 2, "s"}};
    for (const auto& [c, r, b] : cellák)
        w.verem.betű_beírás(c, r, QString::fromUtf8(b));
    blokk(w, 4, 19, {QStringLiteral("cs"), QStringLiteral("s"), QStringLiteral("sz"), QStringLiteral("cs")});
    // Three moves left take the block from column 4 to column 1. Its two "cs" come to rest in rows
    // 2 and 3, so column 1 holds four of them and (1, 2) turns red.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(&w, Qt::Key_Left);
    // 16 steps lead from row 19 to row 3. The limit guards against an endless loop, and the
    // assertion after it tells whether the match came.
    for (int i = 0; i < 30 && !w.timer_várj.isActive(); ++i)
        w.Timer_potyog_Timer();
    ASSERT_TRUE(w.timer_várj.isActive());
    EXPECT_EQ(w.verem.sor(), 3);
    EXPECT_EQ(w.pic_verem.cellaszín(cella(1, 2)), QColor(255, 0, 0));
    képernyőkép(w, "betupotyogo_piros");
}

} // namespace
