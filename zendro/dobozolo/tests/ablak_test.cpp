/*
 * Plays the game in its real window and checks widgets, lives, points and sounds after each step.
 * A test writes the settings first and only then asks for the window, because building the window
 * starts a game. Most of the play is ticked by hand: `kézi` stops the belts' timers, `átkelés`
 * brings a jar to the lower belt, `alsó_közép` sets it above a box, the Down key drops it and
 * `ejtés_végig` finishes the fall. Modal windows are answered by a `Modálisok` handler set up
 * before the step that opens them.
 */
#include "doboz_fixture.h"

#include "shared/core/adatgyoker.h"
#include "shared/records/frm_rekord_nevbekeres.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/frm_uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/varakozas.h"
#include "zendro/dobozolo/frm_dobozolo.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>
#include <cmath>
#include <mutex>
#include <set>

namespace {

using namespace dobozoló;

class DobozAblak : public DobozTeszt {
protected:
    // Both windows are single instances kept by `windows::window`, so they are unloaded for the
    // next request to build them anew.
    void unloadGame() override
    {
        windows::unload<frm_dobozoló>();
        windows::unload<közös::frm_üzenet>();
    }
    // Builds the window if it is not loaded, without showing it; settings written after this call
    // come too late for its first game.
    static frm_dobozoló& ablak() { return windows::window<frm_dobozoló>(); }
    static frm_dobozoló& látható()
    {
        frm_dobozoló& a = ablak();
        testsupport::aktív(a);
        return a;
    }
    static double bal(const QWidget& w) { return windows::placeOf(&w).left; }
    static double W(const frm_dobozoló& a) { return windows::outerWidth(&a); }
    static double w(const frm_dobozoló& a) { return windows::placeOf(&a.Pic_befőtt).width; }
    // Ticks until the upper jar has crossed the window and the next one
    // comes; the lower belt then carries a jar.
    static void átkelés(frm_dobozoló& a)
    {
        // The upper jar's left edge falls with each tick, so the first rise means a new jar was
        // set at the right edge. The limit turns a jar that never leaves into a failure instead of
        // an endless loop.
        double előző = bal(a.Pic_befőtt_fent);
        for (int i = 0; i < 100000; ++i) {
            a.Timer_befőtt_Timer();
            const double most = bal(a.Pic_befőtt_fent);
            if (most > előző)
                return;
            előző = most;
        }
        ADD_FAILURE() << "the upper jar never left the window";
    }
    // Stops the real timers: the tests tick by hand.
    static void kézi(frm_dobozoló& a)
    {
        // The fall's timer is left alone, since it is the drop that starts it.
        a.Timer_befőtt.stop();
        a.Timer_szalag.stop();
    }
    // The lower jar with its centre at `közép` (twips from the window's
    // left edge).
    static void alsó_közép(frm_dobozoló& a, double közép)
    {
        // Only the left edge changes. For a jar 1000 wide and a centre at 2500 it becomes 2500 -
        // 500 = 2000.
        windows::Twips t = windows::placeOf(&a.Pic_befőtt);
        t.left = közép - t.width / 2;
        windows::place(&a.Pic_befőtt, t);
    }
    static void ejtés_végig(frm_dobozoló& a)
    {
        // Stops as soon as the fall is over, which takes no more than the seven steps.
        for (int i = 0; i < kEjtésLépések && a.ejtés_folyamatban; ++i)
            a.Timer_ejtés_Timer();
    }
    // Counts the recorded actions whose text contains the file name, so a test clears the recorder
    // first when only later sounds matter.
    int szólt(const QString& fájl) const { return int(rec->actions().filter(fájl).size()); }
    // Own letters, so that a test knows the labels.
    void sajátbetűk(const QStringList& b, int fokozat = 3)
    {
        // One value a line: the level, the three type flags, `--` after the triples (none are
        // written here), the own-letters switch, the three letters, then the letter group and the
        // shortest and longest word.
        ini({QString::number(fokozat), "True", "False", "False", "--", "1", b[0], b[1], b[2], "0", "2", "3"});
    }
};

TEST_F(DobozAblak, AGameStartsWithTheUpperJarAtTheRightEdgeAndAnEmptyLowerBelt)
{
    sajátbetűk({"a", "b", "c"});
    // The jar's timer runs from the first show on: on a busy machine it may
    // tick before the window is active, each tick a step to the left.
    QSignalSpy lépések(&ablak().Timer_befőtt, &QTimer::timeout);
    frm_dobozoló& a = látható();
    // Each counted tick moved the jar by one step, so its edge is expected at the window's width
    // less this; with no tick yet it is the full width. The step is a whole number, which keeps
    // the comparison exact.
    const double megtett = lépések.count() * a.sebesség;
    EXPECT_TRUE(a.windowTitle().endsWith(QStringLiteral(" - Dobozoló")));
    EXPECT_TRUE(a.van_játék());
    EXPECT_TRUE(a.Timer_befőtt.isActive());
    EXPECT_TRUE(a.Timer_szalag.isActive());
    EXPECT_EQ(a.Timer_befőtt.interval(), kBefőttIdőköz);
    EXPECT_EQ(a.Timer_szalag.interval(), 80);
    EXPECT_FALSE(a.Pic_befőtt.isVisibleTo(&a));
    EXPECT_EQ(bal(a.Pic_befőtt_fent), W(a) - megtett);
    EXPECT_EQ(a.Image_élet.size(), 5u);
    EXPECT_EQ(a.Label_pontszám.text(), QStringLiteral("0"));
    EXPECT_EQ(a.Label_fokozat.text(), QStringLiteral("Fokozat:  3"));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(a.Pic_dobozfelirat[i].Tag.toString(), (QStringList{"a", "b", "c"})[int(i)]);
    // Which label comes first is left to chance, so any of the three will do.
    const std::set<QString> címkék{"a", "b", "c"};
    EXPECT_TRUE(címkék.count(a.label_befőtt_fent.text()));
    EXPECT_EQ(a.label_befőtt_fent.font().pointSizeF(), a.Label_befőtt.font().pointSizeF());
    // Five icons side by side.
    for (std::size_t i = 1; i < a.Image_élet.size(); ++i)
        EXPECT_NEAR(bal(*a.Image_élet[i]), bal(*a.Image_élet[i - 1]) + windows::placeOf(a.Image_élet[0].get()).width,
                    1e-6);
    kézi(a);
    // At level 3 a step is about 3/120 of the jar's width, so 150 ticks carry it some 3.75 widths:
    // well into the window, but not across, and the lower belt stays empty.
    for (int i = 0; i < 150; ++i)
        a.Timer_befőtt_Timer();
    // Down does nothing while the lower belt is empty.
    QTest::keyClick(&a, Qt::Key_Down);
    EXPECT_FALSE(a.ejtés_folyamatban);
    EXPECT_FALSE(a.Pic_befőtt.isVisibleTo(&a));
    képernyőkép(a, "dobozolo");
}

TEST_F(DobozAblak, TheNextJarTakesTheUpperTextAndNoTwoJarsInARowAreAlike)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    kézi(a);
    for (int k = 0; k < 8; ++k) {
        // Read before the crossing, which gives the upper jar its next label.
        const QString felső = a.label_befőtt_fent.text();
        átkelés(a);
        EXPECT_TRUE(a.Pic_befőtt.isVisibleTo(&a));
        EXPECT_EQ(a.Label_befőtt.text(), felső) << "the lower jar carries the upper jar's text";
        EXPECT_NE(a.label_befőtt_fent.text(), a.Label_befőtt.text());
        // The new lower jar starts just outside the left edge, one jar width away.
        EXPECT_NEAR(bal(a.Pic_befőtt), -w(a), 1e-6);
        // Dropped in its box, so that no life is lost.
        const int doboz = int(a.Label_befőtt.text()[0].unicode() - u'a');
        // The middle of that third: for box 1 it is W / 3 × 1.5, half the window.
        alsó_közép(a, W(a) / 3 * (doboz + 0.5));
        QTest::keyClick(&a, Qt::Key_Down);
        ejtés_végig(a);
    }
    EXPECT_EQ(a.játék().életek(), 5);
    // Eight jars in their right boxes at 10 points each.
    EXPECT_EQ(a.játék().pontszám(), 80);
}

TEST_F(DobozAblak, AJarLetPassCostsALifeAndEqualLabelsDoNotHang)
{
    // With three equal labels no different one can follow, so the choice of the next label has to
    // end without finding one.
    sajátbetűk({"x", "x", "x"});
    frm_dobozoló& a = látható();
    kézi(a);
    átkelés(a);
    EXPECT_EQ(a.Label_befőtt.text(), QStringLiteral("x"));
    EXPECT_EQ(a.label_befőtt_fent.text(), QStringLiteral("x")) << "the same label once more";
    rec->clear();
    // The first crossing cost nothing, as the lower belt was empty. This time a jar rides there
    // undropped, and letting it pass takes the one life.
    átkelés(a);
    EXPECT_EQ(a.játék().életek(), 4);
    EXPECT_EQ(a.Image_élet.size(), 4u);
    EXPECT_EQ(szólt(QStringLiteral("crack.wav")), 1);
}

TEST_F(DobozAblak, TheDropFallsIntoTheThirdThatHoldsTheJarCentre)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    kézi(a);
    const double ww = W(a);
    struct Eset {
        double közép;
        int doboz;
    };
    // Centres on both sides of the limits: a quarter jar left of the window still counts as box 0,
    // one twip before the first limit is box 0, one past the second is box 2.
    const Eset esetek[] = {{-w(a) / 4, 0}, {ww / 3 - 1, 0}, {ww / 2, 1}, {ww * 2 / 3 + 1, 2}, {ww - 1, 2}};
    // `ejtés_doboza` takes the left edge, so half the width is taken off the wanted centre.
    for (const Eset& e : esetek)
        EXPECT_EQ(a.ejtés_doboza(e.közép - w(a) / 2), e.doboz) << e.közép;

    átkelés(a);
    // More than half of it past the right edge: Down is ignored.
    alsó_közép(a, ww + 1);
    QTest::keyClick(&a, Qt::Key_Down);
    EXPECT_FALSE(a.ejtés_folyamatban);
    // A centre exactly on the edge is still accepted; one twip more was not.
    alsó_közép(a, ww);
    QTest::keyClick(&a, Qt::Key_Down);
    EXPECT_TRUE(a.ejtés_folyamatban);
}

TEST_F(DobozAblak, EachJarIsJudgedOnceWhateverHappensDuringItsFall)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    kézi(a);
    átkelés(a);
    const int jó = int(a.Label_befőtt.text()[0].unicode() - u'a');
    alsó_közép(a, W(a) / 3 * (jó + 0.5));
    const double alsó = bal(a.Pic_befőtt);
    const double felső = bal(a.Pic_befőtt_fent);
    rec->clear();
    QTest::keyClick(&a, Qt::Key_Down);
    // The second Down comes during the fall and must neither restart it nor lead to a second
    // judgement.
    QTest::keyClick(&a, Qt::Key_Down);
    a.Timer_befőtt_Timer();
    EXPECT_EQ(bal(a.Pic_befőtt), alsó) << "the falling jar does not ride its belt";
    EXPECT_LT(bal(a.Pic_befőtt_fent), felső) << "the upper jar rides on";
    // Six of the seven steps, so the jar is still in the air and nothing has been judged.
    for (int i = 0; i < kEjtésLépések - 1; ++i)
        a.Timer_ejtés_Timer();
    EXPECT_TRUE(a.ejtés_folyamatban);
    const windows::Twips doboz = windows::placeOf(&a.Image_doboz[std::size_t(jó)]);
    képernyőkép(a, "dobozolo_ejtes");
    a.Timer_ejtés_Timer();
    EXPECT_FALSE(a.ejtés_folyamatban);
    EXPECT_FALSE(a.Pic_befőtt.isVisibleTo(&a));
    EXPECT_EQ(a.játék().pontszám(), 10);
    EXPECT_EQ(szólt(QStringLiteral("ok.wav")), 1);
    // `Image_doboz` is placed inside its container, so the container's left edge is added before
    // the box's centre is compared with the jar's.
    EXPECT_NEAR(windows::placeOf(&a.Pic_befőtt).left + w(a) / 2,
                windows::placeOf(&a.pic_doboz_konténer).left + doboz.left + doboz.width / 2, 8);
    // Ticks after the landing must change nothing.
    for (int i = 0; i < 5; ++i)
        a.Timer_ejtés_Timer();
    EXPECT_EQ(a.játék().pontszám(), 10) << "judged once, though Down came twice";

    // The upper jar leaves the window while the next jar falls: the fall
    // ends there and is judged once; the jar is no miss.
    átkelés(a);
    // The box after the right one, going round: c is 2, and (2 + 1) % 3 gives 0, so it never
    // matches the label.
    const int rossz = (int(a.Label_befőtt.text()[0].unicode() - u'a') + 1) % 3;
    alsó_közép(a, W(a) / 3 * (rossz + 0.5));
    QTest::keyClick(&a, Qt::Key_Down);
    // A single step, so most of the fall is still ahead when the upper jar leaves.
    a.Timer_ejtés_Timer();
    átkelés(a);
    EXPECT_FALSE(a.ejtés_folyamatban);
    EXPECT_EQ(a.játék().életek(), 4) << "one miss: the wrong box, not a jar let pass too";
    EXPECT_TRUE(a.Pic_befőtt.isVisibleTo(&a)) << "the next jar is on the belt";
    for (int i = 0; i < kEjtésLépések; ++i)
        a.Timer_ejtés_Timer();
    EXPECT_EQ(a.játék().életek(), 4);
}

TEST_F(DobozAblak, ANewGameDuringAFallAbandonsTheJarUnjudged)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    kézi(a);
    átkelés(a);
    // The jar hangs over the middle box, whether or not that is its own; the outcome must not
    // count.
    alsó_közép(a, W(a) / 2);
    QTest::keyClick(&a, Qt::Key_Down);
    a.mnu_fájl_újjáték->trigger();
    EXPECT_FALSE(a.ejtés_folyamatban);
    EXPECT_FALSE(a.Timer_ejtés.isActive());
    for (int i = 0; i < kEjtésLépések; ++i)
        a.Timer_ejtés_Timer();
    // A judgement would have shown either way, as a lost life or as 10 points, so both are
    // checked.
    EXPECT_EQ(a.játék().életek(), 5);
    EXPECT_EQ(a.játék().pontszám(), 0);
    EXPECT_FALSE(a.Pic_befőtt.isVisibleTo(&a));
}

TEST_F(DobozAblak, PPausesAndResumesAndADropWhilePausedIsStillJudged)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    QTest::keyClick(&a, Qt::Key_P);
    EXPECT_FALSE(a.Timer_befőtt.isActive());
    EXPECT_FALSE(a.Timer_szalag.isActive());
    QTest::keyClick(&a, Qt::Key_P);
    EXPECT_TRUE(a.Timer_befőtt.isActive());
    EXPECT_TRUE(a.Timer_szalag.isActive());

    // The crossing is done by hand; the timers are then started again so that P has something
    // running to pause.
    kézi(a);
    átkelés(a);
    a.Timer_befőtt.start();
    a.Timer_szalag.start();
    QTest::keyClick(&a, Qt::Key_P);
    const int jó = int(a.Label_befőtt.text()[0].unicode() - u'a');
    alsó_közép(a, W(a) / 3 * (jó + 0.5));
    QTest::keyClick(&a, Qt::Key_Down);
    EXPECT_TRUE(a.Timer_ejtés.isActive()) << "the fall runs on its own tick";
    // Here the fall runs on its real timer, seven steps of 30 ms or about 210 ms, so the test
    // waits with the event loop running.
    EXPECT_TRUE(testsupport::megvárja([&] { return !a.ejtés_folyamatban; }));
    EXPECT_EQ(a.játék().pontszám(), 10);
    EXPECT_FALSE(a.Timer_befőtt.isActive()) << "still paused";
}

TEST_F(DobozAblak, TheLevelSetsTheStepOfEveryTick)
{
    for (int fokozat : {1, 10}) {
        sajátbetűk({"a", "b", "c"}, fokozat);
        // The settings window holds the live values and the game window has already read them, so
        // both must go before the new file takes effect.
        windows::unload<frm_dobozoló_beáll>();
        windows::unload<frm_dobozoló>();
        frm_dobozoló& a = ablak();
        kézi(a);
        EXPECT_EQ(a.fokozat, fokozat);
        // At level 10 the step is a twelfth of the jar's width, at level 1 a 120th, rounded to a
        // whole number.
        EXPECT_EQ(a.sebesség, std::nearbyint(fokozat * w(a) / 120));
        const double előtte = bal(a.Pic_befőtt_fent);
        a.Timer_befőtt_Timer();
        EXPECT_EQ(bal(a.Pic_befőtt_fent), előtte - a.sebesség);
        EXPECT_EQ(a.Label_fokozat.text(), QStringLiteral("Fokozat:  ") + QString::number(fokozat));
    }
}

TEST_F(DobozAblak, ABoxLabelClickShowsTheLabelWithTheGameStandingStill)
{
    sajátbetűk({"ny", "b", "c"});
    frm_dobozoló& a = látható();
    {
        // The click below returns only once the message is closed, so the standing timers can be
        // seen only from inside this handler.
        Modálisok m{[&a](QWidget* w) {
            auto* ü = dynamic_cast<közös::frm_üzenet*>(w);
            ASSERT_NE(ü, nullptr);
            EXPECT_EQ(ü->név.text(), QStringLiteral("ny"));
            EXPECT_EQ(ü->kép.Tag.toString(), QStringLiteral("ny"));
            EXPECT_FALSE(a.Timer_befőtt.isActive());
            EXPECT_FALSE(a.Timer_szalag.isActive());
            ü->cmd_ok.click();
        }};
        QTest::mouseClick(&a.Pic_dobozfelirat[0], Qt::LeftButton);
        // Without this count the test would pass even if no message came, since the checks inside
        // the handler would never run.
        EXPECT_EQ(m.lefutott(), 1);
    }
    EXPECT_TRUE(a.Timer_befőtt.isActive());
    EXPECT_TRUE(a.Timer_szalag.isActive());
}

TEST_F(DobozAblak, TheMenuStopsTheGameAndOkStartsANewOneWhileCancelLetsItGoOn)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    EXPECT_EQ(a.mnu_fájl_újjáték->text(), QStringLiteral("&Új játék") + QString(21, QLatin1Char(' ')));
    EXPECT_EQ(a.mnu_súgó_súgó->text(), QStringLiteral("&Súgó") + QString(30, QLatin1Char(' ')));
    kézi(a);
    // Only the jar's timer is restarted. The belt's stays stopped, to show that closing the dialog
    // restarts just what ran before it.
    a.Timer_befőtt.start();
    // One step away from the right edge, so a game that goes on can be told from a new one.
    a.Timer_befőtt_Timer();
    const double hol = bal(a.Pic_befőtt_fent);
    {
        Modálisok m{[&a](QWidget* w) {
            auto* d = dynamic_cast<frm_dobozoló_beáll*>(w);
            ASSERT_NE(d, nullptr);
            EXPECT_FALSE(a.Timer_befőtt.isActive());
            d->cmd_cancel.click();
        }};
        a.mnu_fájl_beáll->trigger();
    }
    EXPECT_TRUE(a.Timer_befőtt.isActive());
    EXPECT_FALSE(a.Timer_szalag.isActive()) << "what stood still before stays";
    EXPECT_EQ(bal(a.Pic_befőtt_fent), hol);
    {
        Modálisok m{[](QWidget* w) {
            auto* d = dynamic_cast<frm_dobozoló_beáll*>(w);
            ASSERT_NE(d, nullptr);
            // Own letters are on in the file written above, so this click turns them off and the
            // game goes over to the triples.
            d->Check_SajátBetűk.click();
            d->cmd_ok.click();
        }};
        a.mnu_fájl_beáll->trigger();
    }
    EXPECT_EQ(bal(a.Pic_befőtt_fent), W(a)) << "a new game";
    EXPECT_TRUE(a.Timer_befőtt.isActive());
    // Unlike after Cancel, the belt's timer runs too, although it was stopped by hand: a new game
    // starts both.
    EXPECT_TRUE(a.Timer_szalag.isActive());
    // The level, 3 type flags, 14 triples, the `--` line, the own-letters switch, 3 letters, the
    // group and 2 lengths: 1 + 3 + 14 + 1 + 1 + 3 + 1 + 2 = 26.
    EXPECT_EQ(fájlsorok().size(), 26);

    {
        Modálisok m{[&a](QWidget* w) {
            auto* t = dynamic_cast<frm_rekord*>(w);
            ASSERT_NE(t, nullptr);
            EXPECT_FALSE(a.Timer_befőtt.isActive());
            t->cmd_ok.click();
        }};
        a.mnu_fájl_sikerlista->trigger();
    }
    EXPECT_TRUE(QFile::exists(driveC() + QStringLiteral("/ozvel/zendro/doboz0.leg")));
    EXPECT_TRUE(a.Timer_befőtt.isActive());

    // Help opens no modal window here, so the game goes on running.
    a.mnu_súgó_súgó->trigger();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_TRUE(started[0].argumentumok.join(QString()).endsWith(QStringLiteral("doboz.mht")));
    EXPECT_TRUE(a.Timer_befőtt.isActive());
}

TEST_F(DobozAblak, GameOverStopsEverythingThenRanksShowsThePanelAndStartsAgain)
{
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    kézi(a);
    jutalom_visszaszámláló = 1;
    // Four of the five lives, which leaves the game one miss from its end.
    for (int i = 0; i < 4; ++i)
        a.életvesztés();
    EXPECT_EQ(a.Image_élet.size(), 1u);
    // Both timers run again, so that the end of the game has something to stop.
    a.Timer_befőtt.start();
    a.Timer_szalag.start();
    bool álltak = false;
    játékkészlet::gratuláció() = [&] {
        ++panelek;
        // Noted while the panel is up, because the next game has restarted the timers by the time
        // `életvesztés` returns.
        álltak = !a.Timer_befőtt.isActive() && !a.Timer_szalag.isActive() && !a.Timer_ejtés.isActive();
    };
    a.életvesztés();
    EXPECT_EQ(panelek, 1);
    EXPECT_TRUE(álltak);
    EXPECT_EQ(jutalom_visszaszámláló, 2) << "no points: one step back";
    EXPECT_EQ(a.Image_élet.size(), 5u);
    EXPECT_TRUE(a.Timer_befőtt.isActive()) << "the next game";
    EXPECT_TRUE(a.van_játék());
}

TEST_F(DobozAblak, SettingsWithoutLabelsGiveTheMessageAndTheBeltsStand)
{
    // The letter type with all 14 triples unticked and own letters off, which leaves nothing to
    // write on the boxes.
    ini({"3", "True", "False", "False", "False", "False", "False", "False", "False", "False", "False", "False",
         "False", "False", "False", "False", "False", "False", "--", "0"});
    // Must be in place before `ablak()`, since the message comes while the window is being built.
    Modálisok m{[](QWidget* w) {
        auto* ü = dynamic_cast<közös::frm_szövegüzenet*>(w);
        ASSERT_NE(ü, nullptr);
        EXPECT_EQ(ü->pic_üzenet.Tag.toString(), kNincsHármas);
        ü->cmd_ok.click();
    }};
    frm_dobozoló& a = ablak();
    EXPECT_FALSE(a.van_játék());
    EXPECT_FALSE(a.Timer_befőtt.isActive());
    EXPECT_FALSE(a.Pic_befőtt_fent.isVisibleTo(&a));
    // P must not start the belts when there is no game to resume.
    QTest::keyClick(&a, Qt::Key_P);
    EXPECT_FALSE(a.Timer_befőtt.isActive());
}

TEST_F(DobozAblak, ThePictureTypeShowsPicturesOnTheBoxesAndNamesOnTheJars)
{
    testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::kezdő);
    ini({"2", "False", "False", "True", "--", "0", "a", "b", "c", "0", "2", "10"});
    frm_dobozoló& a = látható();
    ASSERT_TRUE(a.van_játék());
    std::set<QString> nevek;
    // On the boxes the name is kept in `Tag` alone; the jar is where it can be read, so nothing
    // may be printed over the picture.
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(a.Pic_dobozfelirat[i].hasPicture());
        nevek.insert(a.Pic_dobozfelirat[i].Tag.toString());
        EXPECT_TRUE(a.Pic_dobozfelirat[i].printed().empty()) << "nothing is written on the boxes";
    }
    EXPECT_EQ(nevek.size(), 3u);
    EXPECT_TRUE(nevek.count(a.label_befőtt_fent.text()));
    const windows::Twips doboz = windows::placeOf(&a.Image_doboz[0]);
    const windows::Twips felirat = windows::placeOf(&a.Pic_dobozfelirat[0]);
    // The label is a square, its side 63 hundredths of the box's height.
    EXPECT_NEAR(felirat.width, felirat.height, 1e-6);
    EXPECT_NEAR(felirat.height, 0.63 * doboz.height, 1e-6);
    képernyőkép(a, "dobozolo_kepek");
}

TEST_F(DobozAblak, MissingPicturesLeaveTheirPlacesEmptyAndTheGameRuns)
{
    // Some of the belt frames only: the data root's files are links, so
    // removing them leaves the starter files alone.
    QDir kep(root + QStringLiteral("/zendro/kep"));
    // Frames 0 and 3 are missing from the belt, and the jar and box pictures go as well.
    const QStringList marad = {QStringLiteral("1.jpg"), QStringLiteral("2.jpg"), QStringLiteral("4.jpg"),
                               QStringLiteral("5.jpg")};
    for (const QString& f : marad)
        ASSERT_TRUE(kep.exists(f)) << f.toStdString();
    for (const QString& f : kep.entryList(QDir::Files | QDir::System)) {
        if (!marad.contains(f)) {
            ASSERT_TRUE(kep.remove(f)) << f.toStdString();
        }
    }
    sajátbetűk({"a", "b", "c"});
    frm_dobozoló& a = látható();
    EXPECT_FALSE(a.Pic_befőtt.van_kép());
    EXPECT_FALSE(a.Image_doboz[0].van_kép());
    kézi(a);
    // Twelve turns are twice the number of belt frames, so the gaps in the sequence come up too.
    for (int i = 0; i < 12; ++i)
        a.Timer_szalag_Timer();
    átkelés(a);
    EXPECT_TRUE(a.Pic_befőtt.isVisibleTo(&a));
}

// The belts look as they always have: at every turn the phase's frames are
// drawn scaled into the belts' places over what the last turn left (a
// missing frame leaves it), on the window's background; at the window's
// next opening too, and with frames missing.
TEST_F(DobozAblak, TheBeltsShowEachTurnsFramesDrawnOverTheLastOnes)
{
    // The second pass checks a fresh opening with the same pictures. The pass with missing frames
    // comes last, because the files removed for it stay removed.
    for (const bool hiányos : {false, false, true}) {
        SCOPED_TRACE(hiányos ? "frames missing" : "every frame");
        if (hiányos) {
            QDir kep(root + QStringLiteral("/zendro/kep"));
            for (const QString& f : {QStringLiteral("0.jpg"), QStringLiteral("3.jpg")})
                ASSERT_TRUE(kep.remove(f)) << f.toStdString();
        }
        frm_dobozoló& a = látható();
        kézi(a);
        // Kept from turn to turn and never cleared in between, so where a frame is missing the
        // previous one stays visible, as it should on the belt.
        QImage várt(a.rajz.size(), QImage::Format_RGB32);
        várt.fill(windows::backColor(&a));
        const auto rárajzol = [&](int fázis) {
            const double W = windows::outerWidth(&a);
            const double H = windows::outerHeight(&a);
            // The belt begins a tenth of the width left of the window and is 1.1 widths long: for
            // a width of 10000 it starts at -1000 and, 11000 long, ends at the right edge.
            const double x = std::nearbyint(-0.1 * W);
            QPainter p(&várt);
            // The belts run through the frames in opposite directions: at phase 2 the lower belt
            // shows frame 2 and the upper one 5 - 2 = 3.
            for (const auto& [kép, teteje] : {std::pair{fázis, 0.43}, std::pair{5 - fázis, 0.135}}) {
                const auto k = windows::recentPicture(adatgyökér() + QStringLiteral("zendro\\kep\\")
                                                      + QString::number(kép) + QStringLiteral(".jpg"));
                if (!k)
                    continue;
                // The picture is shared with the belts' own drawing, so its lock is held while it
                // is drawn here.
                const std::lock_guard<std::mutex> sorban(*k->turn);
                k->picture.draw(p, QRectF(windows::toPixels(x), windows::toPixels(std::nearbyint(teteje * H)),
                                          windows::toPixels(std::nearbyint(W + std::abs(x))),
                                          windows::toPixels(std::nearbyint(0.12 * H))));
            }
        };
        const auto látszik = [&] {
            // The belts' pictures are drawn apart from the tick, so a grab without waiting could
            // still show the turn before.
            a.szalagok_megvárása();
            // Images of different formats never compare equal, so the grab is brought to the
            // format of `várt`.
            return a.rajz.grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        rárajzol(0);
        EXPECT_TRUE(látszik() == várt) << "at the opening";
        // One turn more than there are frames, so the return to the first phase is covered as
        // well.
        for (int i = 1; i <= 7; ++i) {
            a.Timer_szalag_Timer();
            rárajzol(a.szalagfázis);
            EXPECT_TRUE(látszik() == várt) << "turn " << i;
        }
        windows::unload<frm_dobozoló>();
    }
}

// The settings and help labels point with the reference window's hand, at
// every opening, and with its new hand once it has another.
TEST_F(DobozAblak, TheLinksPointWithTheReferenceHand)
{
    közös::frm_referencia& referencia = windows::window<közös::frm_referencia>();
    const auto mutat = [](const frm_dobozoló& a, const QPixmap& kéz) {
        for (const QLabel* l : {&a.cmd_beáll, &a.cmd_súgó}) {
            EXPECT_EQ(l->cursor().shape(), Qt::BitmapCursor);
            EXPECT_TRUE(l->cursor().pixmap().toImage() == kéz.toImage());
            // The hot spot grows with the picture: 3 pixels in for a hand 32 wide, 6 for one 64
            // wide.
            EXPECT_EQ(l->cursor().hotSpot(), QPoint(kéz.width() * 3 / 32, kéz.width() * 3 / 32));
        }
    };
    const QPixmap eredeti = referencia.image_mutatókéz.pixmap();
    mutat(látható(), eredeti);
    windows::unload<frm_dobozoló>();
    mutat(látható(), eredeti);
    windows::unload<frm_dobozoló>();

    QPixmap másik(64, 64);
    másik.fill(Qt::red);
    referencia.image_mutatókéz.setPixmap(másik);
    mutat(látható(), másik);
    // `unloadGame` does not unload the reference window, so the original hand is put back.
    referencia.image_mutatókéz.setPixmap(eredeti);
}

TEST_F(DobozAblak, ExitAndTheCloseBoxUnloadTheSettingsThenTheWindow)
{
    frm_dobozoló& a = látható();
    // The settings window is loaded along with the game window, though nobody has opened it, so
    // leaving has to unload it too.
    ASSERT_TRUE(windows::isLoaded<frm_dobozoló_beáll>());
    a.mnu_fájl_kilép->trigger();
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(windows::isLoaded<frm_dobozoló_beáll>());
    EXPECT_FALSE(a.Timer_befőtt.isActive());
}

} // namespace
