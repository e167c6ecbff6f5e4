/*
 * Checks the congratulation panel from opening to unloading, together with the media actions that
 * the fixture's recorder collects. Each test goes through panel(), which prepares the window,
 * shows it modally, runs one step in it and expects it to be unloaded afterwards. The panels share
 * the global count jutalom_visszaszámláló, which starts at 5 and decides whether a panel counts
 * down or offers the rewards; a test either runs it down panel by panel or sets it first. The
 * music tests put the player into a known state before the panel opens and then compare the
 * recorded actions with that state.
 */
#include "shared/rewards/tests/reward_fixture.h"

#include "platform/paths.h"
#include "shared/core/adatgyoker.h"

#include <QTest>

namespace {

using Panel = frm_gratuláció;

class GratulacioTest : public RewardTest {
protected:
    // Loads a panel, runs `lépés` while it is shown modally, and returns
    // once it has closed.
    void panel(std::function<void(Panel&)> lépés, std::function<void(Panel&)> előkészítés = {})
    {
        Panel& p = windows::window<Panel>();
        // Preparation works on the same window that exec() shows, but before it opens, so
        // callbacks such as rajztábla are in place by the time a step can trigger them.
        if (előkészítés)
            előkészítés(p);
        // The handler has to exist before exec(), which returns only after the panel has closed.
        // ASSERT_NE leaves just the lambda: a window of another type skips the step and fails the
        // test, but panel() itself runs on.
        Modálisok m{[lépés](QWidget* w) {
            auto* p = dynamic_cast<Panel*>(w);
            ASSERT_NE(p, nullptr);
            lépés(*p);
        }};
        p.exec();
        // Deferred deletions wait for an event loop, and the panel's own loop has ended here.
        // Pending ones are sent by hand so that isLoaded() below sees the finished unload.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows::isLoaded<Panel>());
    }
    // Counts exact matches only, and only since the last rec->clear().
    int darab(const QString& parancs) const { return int(rec->actions().count(parancs)); }
};

TEST_F(GratulacioTest, FourCountingPanelsThenRewardPanelsUntilOneIsChosen)
{
    // The fixture sets the count to 5 and each opening lowers it by one, so the words follow the
    // counts 4, 3, 2 and 1.
    const char* szavak[] = {"négyet", "hármat", "kettőt", "egyet"};
    for (const char* szó : szavak) {
        panel([szó](Panel& p) {
            EXPECT_TRUE(p.lbl_vissza.isVisible());
            EXPECT_EQ(p.lbl_vissza.text(),
                      QStringLiteral("Még %1 játszunk, aztán dobolunk vagy rajzolunk!!!").arg(QString::fromUtf8(szó)));
            EXPECT_FALSE(p.cmd_dob.isEnabled());
            EXPECT_FALSE(p.cmd_rajz.isEnabled());
            EXPECT_EQ(p.Timer1.interval(), 10000);
            EXPECT_TRUE(p.Timer1.isActive());
            // Esc belongs to the drawing board, which is not offered yet.
            QTest::keyClick(&p, Qt::Key_Escape);
            EXPECT_TRUE(p.isVisible());
            QTest::keyClick(&p, Qt::Key_Return);  // "Lássuk a következőt!"
        });
    }
    // Left alone, a reward panel closes by its timer, and the next one
    // offers the rewards again.
    for (int i = 0; i < 2; ++i) {
        panel([](Panel& p) {
            EXPECT_FALSE(p.lbl_vissza.isVisible());
            EXPECT_TRUE(p.cmd_dob.isEnabled());
            EXPECT_TRUE(p.cmd_rajz.isEnabled());
            EXPECT_EQ(p.Timer1.interval(), 5000);
            képernyőkép(p, "frm_gratulacio_jutalom");
            p.Timer1_Timer();
        });
        EXPECT_EQ(jutalom_visszaszámláló, 0);
    }
    bool rajzolt = false;
    // Escape works now because the count is still 0. The callback only records the call, and it
    // may capture rajzolt by reference because panel() returns after the window has closed.
    panel([](Panel& p) { QTest::keyClick(&p, Qt::Key_Escape); },
          [&](Panel& p) { p.rajztábla = [&] { rajzolt = true; }; });
    EXPECT_TRUE(rajzolt);
    EXPECT_EQ(jutalom_visszaszámláló, 5);
}

TEST_F(GratulacioTest, ThePanelStaysUnderAChosenRewardAndClosesAfterIt)
{
    // Opening lowers 1 to 0, so this very panel offers the rewards and its drum button can be
    // clicked.
    jutalom_visszaszámláló = 1;
    bool dobolt = false;
    panel([](Panel& p) { QTest::mouseClick(&p.cmd_dob, Qt::LeftButton); },
          [&](Panel& p) {
              // Stands in for the drum kit. The count is already 5 when it is called, so the
              // choice is entered before the reward opens.
              p.dobszerkó = [&p, &dobolt] {
                  dobolt = true;
                  EXPECT_EQ(jutalom_visszaszámláló, 5);
                  EXPECT_TRUE(p.jutalom_választva);
                  // Its own time runs out meanwhile, without effect.
                  p.Timer1_Timer();
                  EXPECT_TRUE(windows::isLoaded<Panel>());
                  EXPECT_TRUE(p.isVisible());
              };
          });
    EXPECT_TRUE(dobolt);
}

TEST_F(GratulacioTest, ThePanelShowsAPraiseAndAPictureFromTheFolder)
{
    panel([](Panel& p) {
        EXPECT_TRUE(jutalom::dicséretek().contains(p.label_szöveg.text())) << p.label_szöveg.text().toStdString();
        EXPECT_TRUE(p.Picture1.hasPicture());
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Lomirka - Zendró - :-)"));
        // The fixture's picture is 300 by 200 pixels of plain green, so pixel (10, 10) lies inside
        // it. The far corner must keep another colour, which would fail if the picture were
        // stretched over the whole box.
        const QImage kép = p.Picture1.render();
        // Drawn at its own size from the top-left corner: green there,
        // not in the far corner.
        EXPECT_EQ(kép.pixelColor(10, 10), QColor(0, 128, 0));
        EXPECT_NE(kép.pixelColor(kép.width() - 10, kép.height() - 10), QColor(0, 128, 0));
        képernyőkép(p, "frm_gratulacio");
        p.cmd_ok_Click();
    });
}

TEST_F(GratulacioTest, TheStarterPraisePicturesShowWhole)
{
    adatgyökér_beállítás(QStringLiteral(OZVEL_SOURCE_DATA));
    // Counted after the data root has changed, so n is the number of pictures in the source data.
    // With an empty folder the loop would check nothing, hence the assertion.
    const int n = int(paths::listFiles(adatgyökér() + "dicskép", {"*"}).size());
    ASSERT_GT(n, 0);
    // Enough panels (with the tests' fixed seed) to draw most of them.
    for (int i = 0; i < 4 * n; ++i) {
        panel([i](Panel& p) {
            ASSERT_TRUE(p.Picture1.hasPicture());
            // Nothing of it is cut off at the box's right or bottom edge.
            const QImage kép = p.Picture1.render();
            // The far corner serves as the background sample. If the middle of the right edge or
            // of the bottom edge differs from it, the picture reaches that edge and may be cut
            // off.
            const QColor hát = kép.pixelColor(kép.width() - 3, kép.height() - 3);
            EXPECT_EQ(kép.pixelColor(kép.width() - 3, kép.height() / 2), hát);
            EXPECT_EQ(kép.pixelColor(kép.width() / 2, kép.height() - 3), hát);
            if (i == 0)
                képernyőkép(p, "frm_gratulacio_kezdokep");
            p.cmd_ok_Click();
        });
    }
}

TEST_F(GratulacioTest, AnEmptyOrBrokenPictureFolderLeavesTheBoxEmpty)
{
    // This is the only picture the fixture writes, so the folder is now empty.
    QFile::remove(root + "dicskép/zöld.png");
    panel([](Panel& p) {
        EXPECT_FALSE(p.Picture1.hasPicture());
        p.cmd_ok_Click();
    });
    // The name and the first bytes look like a GIF, but there is no image to decode: the file is
    // found in the folder and then fails to load.
    writeFile(root + "dicskép/nem kép.gif", "GIF89a but then nothing");
    panel([](Panel& p) {
        EXPECT_FALSE(p.Picture1.hasPicture());
        p.cmd_ok_Click();
    });
}

TEST_F(GratulacioTest, TheSecondCollectionSwapsTheTimesAndKeepsItsCaption)
{
    jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::második());
    // Opening takes the count from 5 to 4, a counting panel, which closes after 5000 ms here and
    // after 10000 ms in the first collection.
    panel([](Panel& p) {
        EXPECT_EQ(p.Timer1.interval(), 5000);
        EXPECT_EQ(p.windowTitle(), QStringLiteral("Forgolin"));
        p.cmd_ok_Click();
    });
    // From 0 this collection goes on to -1, still a reward panel. Closing by the timer chooses
    // nothing, so the count stays at -1.
    jutalom_visszaszámláló = 0;
    panel([](Panel& p) {
        EXPECT_EQ(p.Timer1.interval(), 10000);
        p.Timer1_Timer();
    });
    EXPECT_EQ(jutalom_visszaszámláló, -1);
}

// The music as the panel finds it, and how the panel is closed.
class GratulacioZeneTest : public GratulacioTest {
protected:
    // Brings the player into the named state; a value other than "paused" or "stopped" leaves the
    // piece playing. The recorder is cleared last, so that later counts hold only what the panel
    // did and not this preparation.
    void zene(const char* állapot)
    {
        writeFile(root + "zene/dal.mid", "MThd");
        writeFile(root + "zene/másik.mid", "MThd");
        Module_hasznos::zene_lejátszás(root + "zene/dal.mid");
        if (QByteArray(állapot) == "paused")
            Module_hasznos::zene_szünet_váltás();
        else if (QByteArray(állapot) == "stopped")
            rec->finish(QStringLiteral("midi"));  // between two pieces
        rec->clear();
    }
    // The state text begins with the mode, which is why the tests compare it with startsWith().
    QString mód() { return Module_hasznos::zene_állapot(); }
};

TEST_F(GratulacioZeneTest, EveryWayOfClosingResumesTheMusicThePanelPaused)
{
    gratulációs_hang(true);
    // The last two ways call the reward handlers directly, the others use the button, the window's
    // close and the timer handler.
    const std::pair<const char*, std::function<void(Panel&)>> bezárások[] = {
        {"ok", [](Panel& p) { QTest::mouseClick(&p.cmd_ok, Qt::LeftButton); }},
        {"close box", [](Panel& p) { p.close(); }},
        {"timer", [](Panel& p) { p.Timer1_Timer(); }},
        {"drum kit", [](Panel& p) { p.cmd_dob_Click(); }},
        {"drawing board", [](Panel& p) { p.cmd_rajz_Click(); }},
    };
    for (const auto& [név, bezárás] : bezárások) {
        // Needed in every round: choosing a reward puts the count back to 5, and the next panel
        // would then open without rewards.
        jutalom_visszaszámláló = 1;
        zene("playing");
        QString közben;
        panel(
            [&](Panel& p) {
                közben = mód();
                EXPECT_TRUE(p.zenét_szüneteltetett());
                bezárás(p);
            },
            [](Panel& p) {
                // Empty callbacks return at once, so the panel closes without a real reward
                // window.
                p.dobszerkó = [] {};
                p.rajztábla = [] {};
            });
        EXPECT_TRUE(közben.startsWith("paused")) << név;
        EXPECT_TRUE(mód().startsWith("playing")) << név;
        EXPECT_EQ(darab("pause midi"), 1) << név;
        EXPECT_EQ(darab("play midi"), 1) << név;
        // Since "play midi" is the last action, the "close hang" checked below must have come
        // before it: the jingle is closed before the music resumes.
        EXPECT_EQ(rec->actions().last(), QStringLiteral("play midi")) << név;
        EXPECT_TRUE(rec->actions().contains("close hang")) << név;
    }
}

TEST_F(GratulacioZeneTest, MusicThePanelDidNotPauseIsLeftAsItIs)
{
    gratulációs_hang(true);
    auto& lejátszólista = windows::window<közös::frm_referencia>().Timer_zene;
    for (const char* állapot : {"paused", "stopped"}) {
        zene(állapot);
        // Started after the music is set up, so the playlist timer is surely running when the
        // panel opens and a stop can only come from the panel.
        lejátszólista.start();
        bool várt = false;
        panel([&](Panel& p) {
            EXPECT_FALSE(p.zenét_szüneteltetett()) << állapot;
            // The playlist waits while the panel is up.
            várt = !lejátszólista.isActive();
            p.cmd_ok_Click();
        });
        EXPECT_TRUE(várt) << állapot;
        // The timer runs again even though no music was resumed: the panel restores the playlist
        // and the player separately.
        EXPECT_TRUE(lejátszólista.isActive()) << állapot;
        EXPECT_TRUE(mód().startsWith(állapot)) << állapot;
        EXPECT_EQ(darab("pause midi"), 0) << állapot;
        EXPECT_EQ(darab("play midi"), 0) << állapot;
    }
}

TEST_F(GratulacioZeneTest, MusicThatStartedWhileThePanelWasUpIsNotPausedAtClosing)
{
    gratulációs_hang(true);
    // With nothing playing at opening, the panel has nothing to pause and so nothing to resume.
    zene("stopped");
    panel([&](Panel& p) {
        // Something else starts the next piece meanwhile.
        Module_hasznos::zene_lejátszás(root + "zene/másik.mid");
        p.cmd_ok_Click();
    });
    EXPECT_TRUE(mód().startsWith("playing"));
    EXPECT_EQ(darab("pause midi"), 0);
}

TEST_F(GratulacioZeneTest, WithCongratulationSoundsOffNothingIsPausedOrPlayed)
{
    gratulációs_hang(false);
    zene("playing");
    auto& lejátszólista = windows::window<közös::frm_referencia>().Timer_zene;
    lejátszólista.start();
    panel([&](Panel& p) {
        EXPECT_TRUE(mód().startsWith("playing"));
        EXPECT_TRUE(lejátszólista.isActive());
        p.cmd_ok_Click();
    });
    EXPECT_EQ(darab("pause midi"), 0);
    EXPECT_EQ(darab("play midi"), 0);
    // With the sounds off no file may be opened at all, neither a jingle nor a piece of music.
    for (const QString& a : rec->actions())
        EXPECT_FALSE(a.startsWith("open")) << a.toStdString();
}

TEST_F(GratulacioZeneTest, TheJingleComesFromTheCongratulationList)
{
    gratulációs_hang(true);
    panel([&](Panel& p) {
        EXPECT_EQ(rec->openFile(QStringLiteral("hang")), root + "hangok/gratuláció - taps.wav");
        p.cmd_ok_Click();
    });
    // An empty name means that closing the panel has also closed the jingle.
    EXPECT_EQ(rec->openFile(QStringLiteral("hang")), QString());

    // An empty list plays nothing and the panel works on.
    windows::window<közös::frm_hangbeáll>().lst_gratulahang.clear();
    // Without this the first panel's "open" action would still be in the list and fail the loop
    // below.
    rec->clear();
    panel([](Panel& p) { p.cmd_ok_Click(); });
    for (const QString& a : rec->actions())
        EXPECT_FALSE(a.startsWith("open")) << a.toStdString();
}

} // namespace
