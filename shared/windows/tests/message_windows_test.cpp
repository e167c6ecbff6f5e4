/*
 * Tests the shared message windows in use: the timed text message, the pause screen, the picture
 * message and the loader's progress window. Where the opening call does not return until the
 * window closes, a test first hands whileModal a step, which then runs inside that call, looks at
 * the window and closes it. Layout tests load a window with window<>() instead, look at it without
 * a modal wait and unload it. The fixtures set a fixed screen size and a small picture table,
 * global state that is put back after each test.
 */
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/frm_szunet.h"
#include "shared/windows/frm_uzenet.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/temp_drive.h"
#include "testsupport/varakozas.h"

#include <QApplication>
#include <QProgressBar>
#include <algorithm>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace windows;
using közös::frm_szövegüzenet;
using közös::frm_szünet;
using közös::frm_üzenet;

namespace {

// Runs `step` once the modal window is up; a watchdog closes whatever is
// still open after five seconds so that a failing test cannot hang.
void whileModal(std::function<void(QWidget*)> step)
{
    // A zero timer fires only when an event loop runs, here that of the modal window the caller
    // opens next, so whileModal has to be called before the opening. `step` is copied because this
    // function has returned by then; what the step captures by reference must outlive the opening
    // call.
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            ADD_FAILURE() << "no modal window is shown";
            return;
        }
        step(modal);
    });
    // An ASSERT that fails in the step leaves only the step, with the window still up. Hiding a
    // dialog ends its exec, so the opening call returns and the test can finish.
    QTimer::singleShot(5000, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "the modal window stayed open";
            modal->hide();
        }
    });
}

// Saves what the window shows where OZVEL_SCREENSHOTS points, for a person
// to look at; the tests check the pixels that matter themselves.
void keep(const QImage& image, const char* name)
{
    const QString folder = qEnvironmentVariable("OZVEL_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        image.save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }
}

class MessageWindowTest : public testsupport::TempDriveTest {
protected:
    void SetUp() override
    {
        TempDriveTest::SetUp();
        // The expected sizes below are worked out from this screen and so do not depend on the
        // machine's own; 15360 × 11520 twips are 1024 × 768 pixels at 15 twips each.
        setScreenTwips(QSizeF(15360, 11520));
    }
    void TearDown() override
    {
        // The screen size, the picture table and its last index outlive a test and would reach the
        // next one; -1 goes with an empty table.
        setScreenTwips(QSizeF());
        Module_hasznos::képadatbázis.clear();
        Module_hasznos::utolsó_képindex = -1;
        // Objects given to deleteLater go only when an event loop handles them, and none runs
        // between tests, so this is done here, before the base class takes the temporary drive
        // down.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TempDriveTest::TearDown();
    }
};

TEST(ClosingTimeTest, TenthsBecomeMillisecondsWithinTheSixteenBitRange)
{
    // A tenth is 100 ms. 328 would give 32800, above the 16-bit maximum of 32767, and comes down
    // to 32700, the last whole tenth below it; a negative time becomes 0.
    const std::pair<int, int> cases[] = {{0, 0}, {12, 1200}, {150, 15000}, {327, 32700},
                                         {328, 32700}, {-5, 0}};
    for (auto [tenths, ms] : cases)
        EXPECT_EQ(Module_hasznos::záróidő_ms(tenths), ms) << tenths;
}

TEST_F(MessageWindowTest, ATimedMessageClosesWhenItsTimerTicks)
{
    bool checked = false;
    whileModal([&](QWidget* modal) {
        auto* w = dynamic_cast<frm_szövegüzenet*>(modal);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->timer_bezár.isActive());
        EXPECT_EQ(w->timer_bezár.interval(), 15000);
        EXPECT_EQ(w->pic_üzenet.Tag.toString(), QStringLiteral("Ez a szó már volt!"));
        checked = true;
        // The tick is called by hand, so the test need not wait the 150 × 100 ms. `checked` is set
        // just before and tells, once the opening call returns, that no ASSERT cut the step short.
        w->timer_bezár_Timer();
    });
    Module_hasznos::időzített_üzenet(QStringLiteral("Ez a szó már volt!"), 150);
    EXPECT_TRUE(checked);
    EXPECT_FALSE(isLoaded<frm_szövegüzenet>());
}

// Its time in milliseconds is checked above; here that the window waits for
// it and then goes by itself. Only a message that never closes meets the
// test's own closer, at the bound a loaded machine never reaches.
TEST_F(MessageWindowTest, AShortMessageClosesByItselfInItsOwnTime)
{
    bool closedByTheTest = false;
    QTimer closer;
    closer.setSingleShot(true);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closedByTheTest = true;
            modal->hide();
        }
    });
    closer.start(testsupport::eseményHatárMs);
    QElapsedTimer clock;
    clock.start();
    Module_hasznos::időzített_üzenet(QStringLiteral("Rövid"), 2);
    // Two tenths are 200 ms, and Qt's coarse timers, the default kind, may fire up to 5 % early,
    // hence 190. No upper bound is set, as a loaded machine may be late.
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_FALSE(closedByTheTest) << "the message stayed open";
}

TEST_F(MessageWindowTest, AMessageWithoutTimeStaysUntilTheUserClosesIt)
{
    const std::function<void(QWidget*)> closers[] = {
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); },
        [](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); },
        [](QWidget* w) { w->close(); },
        [](QWidget* w) {
            QTest::mouseClick(&dynamic_cast<frm_szövegüzenet*>(w)->cmd_ok, Qt::LeftButton);
        },
    };
    for (const auto& close : closers) {
        bool wasIdle = false;
        whileModal([&](QWidget* modal) {
            auto* w = dynamic_cast<frm_szövegüzenet*>(modal);
            ASSERT_NE(w, nullptr);
            // Read before closing, since the window is unloaded when the opening call returns. A
            // time of 0 leaves the timer idle; it does not make it tick at once.
            wasIdle = !w->timer_bezár.isActive();
            close(w);
        });
        Module_hasznos::időzített_üzenet(QString(), 0);
        EXPECT_TRUE(wasIdle);
        EXPECT_FALSE(isLoaded<frm_szövegüzenet>());
    }
}

TEST_F(MessageWindowTest, TheTextMessageIsLaidOutAndStyled)
{
    frm_szövegüzenet& w = window<frm_szövegüzenet>();
    Module_hasznos::szöveg_illesztés(w.pic_üzenet, QString());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Lomirka - Zendró - Üzenet"));
    EXPECT_EQ(backColor(&w.pic_üzenet), QColor(255, 192, 128));
    EXPECT_EQ(w.pic_üzenet.Tag.toString(), QStringLiteral("Kéne írni ide valamit!"));
    // A wide window: 0.6 of the screen's width decides. Fitted to 4935 wide,
    // it ends 120 twips beyond its rightmost control, the text box.
    const double k = (15360 - 90) * 0.6 / 4935;
    // 0.6 of 15270 is 9162, so 4815 k is about 8939.2, rounded to 8939; with the 120 twips and the
    // 90 of the window's frame the outer width is 9149.
    EXPECT_DOUBLE_EQ(outerWidth(&w), std::nearbyint(4815 * k) + 120 + 90);
    const QImage shot = w.grab().toImage();
    keep(shot, "frm_szoveguzenet");
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, 2), QColor(255, 192, 128));
    unload<frm_szövegüzenet>();
}

TEST_F(MessageWindowTest, ThePauseScreenClosesOnAnyKeyAndOnAClick)
{
    QDialog game;
    setupWindow(&game, 9000, 7000);
    moveWindow(&game, 1000, 500);
    game.show();
    // The last click lands on the window's own margin, 3 pixels from the corner, since the box
    // begins 120 twips in, 8 pixels at 15 twips each. Box and margin must both close the window.
    const std::function<void(frm_szünet*)> closers[] = {
        [](frm_szünet* w) { QTest::keyClick(w, Qt::Key_A); },
        [](frm_szünet* w) { QTest::keyClick(w, Qt::Key_Space); },
        [](frm_szünet* w) { QTest::keyClick(w, Qt::Key_Escape); },
        [](frm_szünet* w) { QTest::mouseClick(&w->pic_szünet, Qt::LeftButton); },
        [](frm_szünet* w) { QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(3, 3)); },
    };
    for (const auto& close : closers) {
        bool centred = false;
        whileModal([&](QWidget* modal) {
            auto* w = dynamic_cast<frm_szünet*>(modal);
            ASSERT_NE(w, nullptr);
            // Over the game's middle: 1000 + (9090 - 5205) / 2, 500 + (7060 - 3120) / 2.
            centred = windowLeft(w) == 2942.5 && windowTop(w) == 2470;
            close(w);
        });
        // This call waits until the window is closed, so `centred` is final when it is checked.
        // The game's outer size counts, 9090 for 9000 inside, and the half twip of 2942.5 is not
        // rounded away.
        window<frm_szünet>().mutatás(game);
        EXPECT_TRUE(centred);
        EXPECT_FALSE(isLoaded<frm_szünet>());
    }
}

TEST_F(MessageWindowTest, ThePauseScreenIsRedWithTheWordInTheMiddle)
{
    frm_szünet& w = window<frm_szünet>();
    EXPECT_EQ(w.pic_szünet.Tag.toString(), QStringLiteral("Szünet"));
    EXPECT_EQ(placeOf(&w.pic_szünet), (Twips{120, 120, 5205 - 240, 3120 - 240}));
    const QImage shot = w.grab().toImage();
    keep(shot, "frm_szunet");
    EXPECT_EQ(shot.pixelColor(4, shot.height() / 2), QColor(255, 0, 0));
    // Some dark text pixels in the middle of the box.
    int dark = 0;
    // Only the middle half of one row is counted. Pure red has a lightness of 127, so the limit of
    // 100 leaves the ground out.
    for (int x = shot.width() / 4; x < shot.width() * 3 / 4; ++x)
        dark += shot.pixelColor(x, shot.height() / 2).lightness() < 100;
    EXPECT_GT(dark, 5);
    unload<frm_szünet>();
}

class PictureMessageTest : public MessageWindowTest {
protected:
    void SetUp() override
    {
        MessageWindowTest::SetUp();
        const QString picture = scratch() + QStringLiteral("/kepek/alma.wmf");
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(QColor(220, 30, 30));
        QDir().mkpath(scratch() + QStringLiteral("/kepek"));
        // A PNG under a metafile's name: the format has to be given, as Qt would otherwise go by
        // the ending. The tests that find this picture shown prove that reading does not depend on
        // the ending.
        ASSERT_TRUE(image.save(picture, "PNG"));
        Module_hasznos::képadat alma;
        alma[Module_hasznos::mező_kép] = picture;
        alma[Module_hasznos::mező_név] = QStringLiteral("alma");
        alma[Module_hasznos::mező_szótagolva] = QStringLiteral("al-ma");
        Module_hasznos::képadat körte = alma;
        körte[Module_hasznos::mező_kép] = scratch() + QStringLiteral("/kepek/nincs.wmf");
        körte[Module_hasznos::mező_név] = QStringLiteral("körte");
        Module_hasznos::képadatbázis = {alma, körte};
        Module_hasznos::utolsó_képindex = 1;
    }
};

TEST_F(PictureMessageTest, ShowsThePictureWithItsNameOrSyllables)
{
    struct Case {
        int index;
        bool syllabified;
        QString name;
        bool picture;
    } cases[] = {{0, false, QStringLiteral("alma"), true},
                 {0, true, QStringLiteral("al-ma"), true},
                 {1, false, QStringLiteral("körte"), false}};
    for (const Case& c : cases) {
        QString shown;
        bool hadPicture = false;
        whileModal([&](QWidget* modal) {
            auto* w = dynamic_cast<frm_üzenet*>(modal);
            ASSERT_NE(w, nullptr);
            // Copied out here because the window is gone once the opening call returns. For körte,
            // whose file is never written, it still opens, with the name and no picture.
            shown = w->név.text();
            hadPicture = w->kép.hasPicture();
            if (c.syllabified)
                keep(w->grab().toImage(), "frm_uzenet");
            // The close box does what "Ok" does.
            w->close();
        });
        Module_hasznos::képüzenet(c.index, c.syllabified);
        EXPECT_EQ(shown, c.name);
        EXPECT_EQ(hadPicture, c.picture) << c.name;
        EXPECT_FALSE(isLoaded<frm_üzenet>());
    }
}

TEST_F(PictureMessageTest, AStarterMetafileShowsWithItsName)
{
    const QString root = scratch() + QStringLiteral("/root/");
    for (const char* name : {"1.wms", "1.wmf"})
        writeFile(root + QStringLiteral("kepek/") + QLatin1String(name),
                  readFile(QStringLiteral(STARTER_PICTURES "/") + QLatin1String(name)));
    // Loading replaces the fixture's two records: the single picture under kepek gives a last
    // index of 0. Without that check, index 0 might still be alma.
    Module_hasznos::képadatbázis_betöltés(root);
    ASSERT_EQ(Module_hasznos::utolsó_képindex, 0);
    QImage shot;
    QString name;
    whileModal([&](QWidget* modal) {
        auto* w = dynamic_cast<frm_üzenet*>(modal);
        ASSERT_NE(w, nullptr);
        name = w->név.text();
        shot = w->kép.render();
        keep(w->grab().toImage(), "frm_uzenet_kutya");
        QTest::mouseClick(&w->cmd_ok, Qt::LeftButton);
    });
    Module_hasznos::képüzenet(0, true);
    EXPECT_EQ(name, QStringLiteral("ku-tya"));
    // The metafile drew something other than the box's back colour.
    ASSERT_FALSE(shot.isNull());
    const QColor back = shot.pixelColor(shot.width() / 2, 3);
    // One pixel in four is looked at in each direction, so a hit stands for 16 pixels and 50 hits
    // for about 800.
    int drawn = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4)
            drawn += shot.pixelColor(x, y) != back;
    EXPECT_GT(drawn, 50);

    QDialog host;
    setupWindow(&host, 3000, 3000);
    PictureBox box(&host);
    place(&box, 120, 120, 2400, 1800);
    Module_hasznos::kép_felirattal(box, 0, true, false);
    keep(box.render(), "kep_felirattal_kutya");
    EXPECT_EQ(box.printed().back().text, QStringLiteral("kutya"));
}

TEST_F(PictureMessageTest, AnIndexOutsideTheTableShowsNothing)
{
    // The table ends at 1, so 2 is the first index past it. No step is waiting to close a window
    // here, so the call has to return by itself.
    for (int index : {-1, 2, 40000}) {
        Module_hasznos::képüzenet(index, false);
        EXPECT_FALSE(isLoaded<frm_üzenet>()) << index;
    }
}

TEST_F(PictureMessageTest, TheMessageWindowFillsNineTenthsOfTheScreen)
{
    frm_üzenet& w = window<frm_üzenet>();
    // Fitted to 1815 × 2655: the height decides, and the window ends 120
    // twips below the button.
    const double k = (11520 - 60) * 0.9 / 2655;
    // k is 10314 / 2655, so 2535 k is about 9847.8, rounded to 9848, and 180 more make 10028.
    // Centred on the screen, the top is then at 5760 - 5014 = 746.
    EXPECT_DOUBLE_EQ(outerHeight(&w), std::nearbyint(2535 * k) + 120 + 60);
    EXPECT_LT(outerWidth(&w), 0.9 * 15360);
    EXPECT_DOUBLE_EQ(windowTop(&w), 11520 / 2.0 - outerHeight(&w) / 2);
    unload<frm_üzenet>();
}

TEST_F(PictureMessageTest, ACaptionedPictureShowsItsNameOnAHalo)
{
    QDialog host;
    setupWindow(&host, 3000, 3000);
    PictureBox box(&host);
    place(&box, 120, 120, 2400, 2400);
    box.setPalette(QPalette(QColor(40, 90, 160)));
    Module_hasznos::kép_felirattal(box, 0, true, true);
    EXPECT_EQ(box.Tag.toInt(), 0);
    EXPECT_TRUE(box.hasPicture());
    EXPECT_EQ(box.printed().back().text, QStringLiteral("al-ma"));
    const QImage shot = box.render();
    keep(shot, "kep_felirattal");
    // The picture (red) fills the middle, the caption's halo is white.
    EXPECT_EQ(shot.pixelColor(shot.width() / 2, shot.height() / 3), QColor(220, 30, 30));

    // The Tag holds the index of the picture shown, so it and the last printed text together tell
    // whether -1 changed the box.
    const QVariant before = box.Tag;
    Module_hasznos::kép_felirattal(box, -1, true, false);
    EXPECT_EQ(box.Tag, before);
    EXPECT_EQ(box.printed().back().text, QStringLiteral("al-ma")) << "-1 leaves the box as it was";
}

TEST_F(MessageWindowTest, TheProgressWindowFollowsTheLoaderAndGoesAway)
{
    const QString root = scratch() + QStringLiteral("/root/");
    for (int i = 1; i <= 3; ++i)
        writeFile(root + QStringLiteral("kepek/%1.wms").arg(i),
                  QByteArray("almát\r\nalma\r\nalmából\r\napple\r\nal-ma\r\n"));
    Module_hasznos::képadatbázis_betöltés_folyamatablakkal(root);
    EXPECT_EQ(Module_hasznos::utolsó_képindex, 2);
    EXPECT_FALSE(isLoaded<közös::FrmFolyamat>());

    közös::FrmFolyamat& w = window<közös::FrmFolyamat>();
    w.haladás(0, 3);
    // The bar runs from 0 to the total less one, so 3 of 3 stops at 2. For a total of 1 that end
    // would be 0; there the test asks only that the bar starts at 0 and finishes at its maximum,
    // whatever that is.
    EXPECT_EQ(w.ProgressBar.maximum(), 2);
    EXPECT_EQ(w.ProgressBar.value(), 0);
    w.haladás(3, 3);
    EXPECT_EQ(w.ProgressBar.value(), 2);
    w.haladás(0, 1);
    EXPECT_EQ(w.ProgressBar.value(), 0);
    w.haladás(1, 1);
    EXPECT_EQ(w.ProgressBar.value(), w.ProgressBar.maximum());
    w.setWindowTitle(QStringLiteral("Adatfeldolgozás..."));
    keep(w.grab().toImage(), "frmfolyamat");
    unload<közös::FrmFolyamat>();
}

// With more pictures than the bar has pixels, the loading redraws the bar
// only when its filled part grows, yet still ends on a full bar.
TEST_F(MessageWindowTest, TheProgressBarIsDrawnOncePerPixelItGrows)
{
    const QString root = scratch() + QStringLiteral("/sok/");
    const int n = 1200;
    for (int i = 1; i <= n; ++i)
        writeFile(root + QStringLiteral("kepek/%1.wms").arg(i), QByteArray("alma\r\nalma\r\n"));
    // Opened ahead of the loader, which works on this same single window, so that the bar's
    // signals can be listened to. The loader unloads it at the end, hence the width is read now.
    közös::FrmFolyamat& w = window<közös::FrmFolyamat>();
    const int sáv = w.ProgressBar.width();
    // The limit below tells something only if several pictures share a pixel. At a width of 300,
    // say, four would share one, and 1200 pictures could change the bar at most 302 times.
    ASSERT_LT(sáv, n / 2);
    QList<int> értékek;
    QObject::connect(&w.ProgressBar, &QProgressBar::valueChanged,
                     [&](int v) { értékek.append(v); });
    Module_hasznos::képadatbázis_betöltés_folyamatablakkal(root);
    EXPECT_EQ(Module_hasznos::utolsó_képindex, n - 1);
    ASSERT_FALSE(értékek.isEmpty());
    EXPECT_LE(értékek.size(), sáv + 2);
    // The last value, 1199, has to come through even if it adds no whole pixel, or the bar would
    // end short of full.
    EXPECT_EQ(értékek.back(), n - 1);
    EXPECT_TRUE(std::is_sorted(értékek.begin(), értékek.end()));
    EXPECT_FALSE(isLoaded<közös::FrmFolyamat>());
}

} // namespace
