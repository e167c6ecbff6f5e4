/*
 * Exercises the collection's helper services: opening help pages, the alarm sound, waiting, the
 * message windows, writing settings and the look of the reward windows. Process starts and sound
 * commands are recorded in the fixture's started and rec, so a test calls a service and then reads
 * the record or the window's own state. Modal windows block their caller, so the tests queue
 * handlers in Modálisok first, and these inspect and close each window from inside its call.
 * Windows are shared single instances that outlive a function, so unloading and the posted
 * deletions must be finished before the next case counts on a new one.
 */
#include "forgolin_fixture.h"

#include "forgolin/kozos/frmwait.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/szoveguzenet.h"
#include "forgolin/kozos/uzenet.h"
#include "forgolin/shell/foablak_kinezet.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/core/adatgyoker.h"
#include "shared/drawing/frm_rajz.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/profile.h"
#include "shared/windows/taskbar.h"
#include "shared/windows/tests/fake_measurer.h"
#include "testsupport/data_roots.h"
#include "testsupport/modalis.h"

#include <QDialog>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

namespace {

// The collection's small services, with its parameters installed as its
// start-up installs them.
class Szolgaltatasok : public ForgolinTest {
protected:
    // The base fixture must be ready before the collection is installed, and both must precede the
    // first window a test loads, because windows take their build and look from the installed
    // collection.
    void SetUp() override
    {
        ForgolinTest::SetUp();
        forgolin::Indulás().gyűjtemény_beállítás();
    }
    void TearDown() override
    {
        // topLevelWidgets() returns its own list, so hiding windows cannot disturb the loop. This
        // also covers windows that a test left open after a failed assertion.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
        windows::unload<forgolin::szövegüzenet>();
        windows::unload<forgolin::üzenet>();
        windows::unload<forgolin::frmwait>();
        windows::unload<forgolin::főablak_kinézet>();
        // These accessors return references to shared pointers. One test points them at a widget
        // on its own stack, which is gone by now, so they are cleared without being followed;
        // otherwise the next reward window could read a dead widget.
        frm_dobszerkó::főablak() = nullptr;
        frm_rajz::főablak() = nullptr;
        // Unloaded windows may still wait for their deferred deletion, and no event loop runs here
        // to carry it out. Sending those events now destroys them while the base fixture's state
        // still exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ForgolinTest::TearDown();
    }
};

TEST_F(Szolgaltatasok, HelpGoesToTheBrowserMaximisedWithThePageNameUnquoted)
{
    forgolin::súgó_megnyitása(QStringLiteral("betű nézegető súgó.mht"));
    // ASSERT rather than EXPECT, because started[0] below would be read out of range if nothing
    // had been started.
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, QStringLiteral("lomirkabrowser.exe"));
    // One argument, blanks and all: the browser takes it whole as the address.
    EXPECT_EQ(started[0].argumentumok,
              QStringList{adatgyökér() + QStringLiteral("forgol/help/betű nézegető súgó.mht")});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    EXPECT_TRUE(started[0].fókusz);
}

// A Qt message handler is a plain function pointer and cannot capture a test's locals, so the
// count lives at namespace scope and the test resets it before use.
int súgónaplók = 0;

// Counts just the messages that name the browser, so unrelated Qt output does not change the
// result. While it is installed, other messages are swallowed, as nothing is passed on to the
// previous handler.
void naplózó(QtMsgType, const QMessageLogContext&, const QString& szöveg)
{
    if (szöveg.contains(QLatin1String("lomirkabrowser")))
        ++súgónaplók;
}

TEST_F(Szolgaltatasok, AMissingBrowserIsLoggedOnceAndNothingElseHappens)
{
    súgónaplók = 0;
    const QtMessageHandler előző = qInstallMessageHandler(naplózó);
    // Whatever an earlier test left: the browser starts, then goes missing,
    // is asked for three times, comes back and goes missing again.
    const bool indul[] = {true, false, false, false, true, false};
    // Traced through the list: success gives 0 messages, the first failure makes it 1, the next
    // two failures stay silent, the success arms the message again and the last failure makes it
    // 2.
    for (const bool i : indul) {
        startSucceeds = i;
        forgolin::súgó_megnyitása(QStringLiteral("forgolin súgó.mht"));
    }
    // The handler is process-wide, so the previous one goes back before the expectations run and
    // later tests log as usual.
    qInstallMessageHandler(előző);
    EXPECT_EQ(súgónaplók, 2);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no message for the child";
}

TEST_F(Szolgaltatasok, TheAlarmSoundsOnlyWhenTheSettingsAskForIt)
{
    for (const bool be : {false, true}) {
        windows::window<közös::frm_hangbeáll>().chk_hangjelzés_segítségkérés.setChecked(be);
        // Cleared after the box is set and right before the call, so the record holds nothing but
        // what this one call plays. With the box off it must therefore be empty, not merely free
        // of alarm.wav.
        rec->clear();
        forgolin::segítséghang_lejátszás();
        if (be)
            EXPECT_TRUE(rec->actions().join(QLatin1Char('|')).contains(
                QStringLiteral("open \"") + adatgyökér() + QStringLiteral("forgol/alarm.wav\"")))
                << rec->actions().join(QLatin1Char('|')).toStdString();
        else
            EXPECT_TRUE(rec->actions().isEmpty()) << rec->actions().join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(Szolgaltatasok, WaitEndsAtTheSecondTick)
{
    forgolin::frmwait& w = windows::window<forgolin::frmwait>();
    int ticks = 0;
    // A second listener on the window's own timer counts real timeouts. Had the wait ended at the
    // first tick the count would be 1, and a timer left running would show in isActive() below.
    QObject::connect(&w.waittimer, &QTimer::timeout, [&] { ++ticks; });
    std::int32_t interval = 10;
    EXPECT_TRUE(w.wait(interval));
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(interval, 10);
    EXPECT_FALSE(w.waittimer.isActive());
}

TEST_F(Szolgaltatasok, WaitLowersALongIntervalAlsoInTheCallersVariable)
{
    forgolin::frmwait& w = windows::window<forgolin::frmwait>();
    int timerInterval = 0;
    // The two ticks are called at once rather than waited for.
    QObject hatókör;
    // wait() does not return until it is over, so the zero-delay shot is queued beforehand and
    // runs inside the wait, once the timer has its interval. With hatókör as its context, the shot
    // is dropped if the test has already left.
    QTimer::singleShot(0, &hatókör, [&] {
        timerInterval = w.waittimer.interval();
        w.waittimer_Timer();
        w.waittimer_Timer();
    });
    // 100000 is above the limit of 65535, and the lowered value must show both in the timer and in
    // this variable, which wait() changes in place. Two real ticks at that interval would take
    // about 131 seconds.
    std::int32_t interval = 100000;
    EXPECT_TRUE(w.wait(interval));
    EXPECT_EQ(interval, 65535);
    EXPECT_EQ(timerInterval, 65535);
}

TEST_F(Szolgaltatasok, WaitEndsWhenTheWaitingGameClosesOrGoesAway)
{
    for (const bool törlés : {false, true}) {
        auto* játék = new QDialog;
        játék->show();
        // Runs inside the wait below, 20 ms after it is set up. Both values are captured by copy,
        // since the shot must not depend on the loop's variables.
        QTimer::singleShot(20, [játék, törlés] {
            if (törlés)
                delete játék;
            else
                játék->close();
        });
        // Two ticks of this length would take two minutes, so the wait comes back quickly only
        // because the game closed or was deleted.
        std::int32_t interval = 60000;
        EXPECT_TRUE(forgolin::wait(interval, játék)) << törlés;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows::isLoaded<forgolin::frmwait>()) << "unloaded at the end";
        // Closing merely hides the dialog, as it has no delete-on-close attribute, so it is still
        // owned here. In the other round the timer has deleted it already, and a second delete
        // would be undefined.
        if (!törlés)
            delete játék;
    }
}

class SzovegesUzenet : public Szolgaltatasok {
protected:
    // Held by the fixture so that it outlives the UseMeasurer that refers to it. It takes effect
    // only in a test that creates one; the modal test below does not.
    windows::testing::FakeMeasurer fake;
};

TEST_F(SzovegesUzenet, ALongTextShrinksAboveTheButtonAndOneTooLongEvenAtEightShowsAtSeven)
{
    // Installed before the window is loaded, so any measuring done while it is being built goes
    // through the fake as well.
    windows::testing::UseMeasurer use(fake);
    forgolin::szövegüzenet& w = windows::window<forgolin::szövegüzenet>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin Üzenet"));
    const double gombTeteje = windows::placeOf(&w.Command1).top;

    w.szöveg.setText(QStringLiteral("Ügyes vagy!"));
    w.szöveg_Change();
    const int rövid = w.szöveg.font().pointSize();
    EXPECT_GT(rövid, 8);
    EXPECT_LT(windows::placeOf(&w.szöveg).top + windows::placeOf(&w.szöveg).height, gombTeteje - 60);

    QStringList szavak;
    // Forty words with their blanks make 279 characters: enough to force a smaller size than the
    // short text, yet still able to fit with the gap of 60 above the button.
    for (int i = 0; i < 40; ++i)
        szavak << QStringLiteral("hosszú");
    w.szöveg.setText(szavak.join(QLatin1Char(' ')));
    w.szöveg_Change();
    const int hosszú = w.szöveg.font().pointSize();
    EXPECT_LT(hosszú, rövid);
    EXPECT_LT(windows::placeOf(&w.szöveg).top + windows::placeOf(&w.szöveg).height, gombTeteje - 60);

    szavak.clear();
    // 2000 words make 7999 characters, which do not fit even at size 8. The result is then the
    // fixed size 7, and the position is not checked, since the text is not expected to end above
    // the button.
    for (int i = 0; i < 2000; ++i)
        szavak << QStringLiteral("szó");
    w.szöveg.setText(szavak.join(QLatin1Char(' ')));
    w.szöveg_Change();
    EXPECT_EQ(w.szöveg.font().pointSize(), 7);

    // A click on the text fits it again.
    w.szöveg.setText(QStringLiteral("Ügyes vagy!"));
    QTest::mouseClick(&w.szöveg, Qt::LeftButton);
    // Coming back from 7 to the first size shows that each fit starts afresh and can grow the
    // text, instead of only shrinking it from the current size.
    EXPECT_EQ(w.szöveg.font().pointSize(), rövid);
}

TEST_F(SzovegesUzenet, ShowsModallyAndOkUnloadsIt)
{
    // Must be set up before megjelenítés(), which returns only when the window has closed; the
    // click on the button at the end is what lets it return.
    Modálisok m{[](QWidget* ablak) {
        auto* w = dynamic_cast<forgolin::szövegüzenet*>(ablak);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->szöveg.text(), QStringLiteral("Most a magánhangzókat keressük!"));
        EXPECT_TRUE(windows::outOfTaskbar(*w));
        képernyőkép(*w, "forgolin_szoveguzenet");
        QTest::mouseClick(&w->Command1, Qt::LeftButton);
    }};
    forgolin::szövegüzenet::megjelenítés(QStringLiteral("Most a magánhangzókat keressük!"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(windows::isLoaded<forgolin::szövegüzenet>());
}

TEST_F(Szolgaltatasok, ThePictureMessageFitsItsCaptionEachTimeItComesUp)
{
    forgolin::üzenet& w = windows::window<forgolin::üzenet>();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Forgolin Üzenet"));
    EXPECT_TRUE(windows::outOfTaskbar(w));
    w.üzenet_szöveg.setText(QStringLiteral("kutya"));
    int első = 0;
    // Captures by reference, because the size measured in here is compared after exec() has
    // returned. If the handler never ran, első would stay 0 and the check after exec() would fail.
    Modálisok m{[&](QWidget* ablak) {
                    auto* u = dynamic_cast<forgolin::üzenet*>(ablak);
                    ASSERT_NE(u, nullptr);
                    EXPECT_EQ(u->üzenet_szöveg.font().family(), QStringLiteral("Times New Roman"));
                    első = u->üzenet_szöveg.font().pointSize();
                    képernyőkép(*u, "forgolin_uzenet");
                    // Set while it is up; fitted when it comes up again.
                    u->üzenet_szöveg.setText(QStringLiteral("kutya kutya kutya kutya kutya"));
                    // The caption has grown from 5 to 29 characters, and it is the new showing
                    // that fits it, so the size must now be below the one noted before.
                    u->hide();
                    u->show();
                    EXPECT_LT(u->üzenet_szöveg.font().pointSize(), első);
                    QTest::mouseClick(&u->Command1, Qt::LeftButton);
                }};
    w.exec();
    EXPECT_GT(első, 0);
    EXPECT_NE(első, 21) << "the design size is fitted away";
}

// One call shows a picture, from a file or at hand, with its caption; a file
// that cannot be read leaves the box empty and the caption still shows.
TEST_F(Szolgaltatasok, ThePictureMessageTakesAPictureAndATextInOneCall)
{
    const QString rossz = scratch() + "/csonka.wmf";
    // The file exists but holds four bytes, so the case covers failed reading of a picture rather
    // than a missing file.
    writeFile(rossz, "\xd7\xcd\xc6\x9a");
    QPixmap piros(40, 30);
    piros.fill(Qt::red);
    struct Eset {
        const char* név;
        // Wrapping the call lets one table drive both overloads, the one taking a path and the one
        // taking a pixmap. The lambdas refer to piros and rossz, which live until the loop is
        // done.
        std::function<void()> hívás;
        bool kép;
    };
    const Eset esetek[] = {
        {"file", [] { forgolin::üzenet::megjelenítés(testsupport::forrásadatok() + "kepek/1.wmf", "Ügyes vagy!"); }, true},
        {"pixmap", [&] { forgolin::üzenet::megjelenítés(piros, "Ügyes vagy!"); }, true},
        {"unreadable file", [&] { forgolin::üzenet::megjelenítés(rossz, "Ügyes vagy!"); }, false},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        Modálisok m{[&](QWidget* ablak) {
            auto* u = dynamic_cast<forgolin::üzenet*>(ablak);
            ASSERT_NE(u, nullptr);
            EXPECT_EQ(u->üzenet_kép.hasPicture(), e.kép);
            EXPECT_EQ(u->üzenet_szöveg.text(), "Ügyes vagy!");
            EXPECT_NE(u->üzenet_szöveg.font().pointSizeF(), 21.75) << "fitted as it came up";
            u->Command1.click();
        }};
        e.hívás();
        // Each case needs a newly built window: the unreadable file comes last, and a picture kept
        // from the case before it would hide a failure to leave the box empty.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(windows::isLoaded<forgolin::üzenet>());
    }
}

// A machine without "c:\ozvel\": a game's settings go under every missing
// folder level, not only the last.
TEST_F(Szolgaltatasok, SettingsAreWrittenEvenWithNoOzvelFolderOnDriveC)
{
    // Guards the premise: if the folder were already there, the write would succeed without
    // creating any level and the test would prove nothing.
    ASSERT_FALSE(QFileInfo::exists(driveC() + "/ozvel"));
    int szint = 3;
    játékkészlet::Beállításmezők m;
    // 3 lies within the bounds 1 and 5, so it is written unchanged, as a number with a blank on
    // each side and a CR LF line end.
    m.szám(szint, 1, 5);
    EXPECT_TRUE(m.írás(játékkészlet::beállításfájl(QStringLiteral("próba.ini"))));
    EXPECT_EQ(readFile(driveC() + "/ozvel/forgol/próba.ini"), " 3 \r\n");
}

TEST_F(Szolgaltatasok, TheTimedMessageTakesTheCollectionsLookAndASafeInterval)
{
    Modálisok m{[](QWidget* ablak) {
        auto* w = dynamic_cast<közös::frm_szövegüzenet*>(ablak);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(&w->profile, &windows::Profile::secondCollection());
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Üzenet")) << "no reference caption before it";
        // 400 tenths would overflow the 16-bit product: 327 tenths.
        EXPECT_EQ(w->timer_bezár.interval(), 32700);
        EXPECT_EQ(w->pic_üzenet.Tag.toString(), QStringLiteral("Ez a szó már volt!"));
        // Calling the timer's handler directly closes the message at once instead of after 32.7
        // seconds.
        w->timer_bezár_Timer();
    }};
    // 400 tenths are 40000 ms, more than the 32767 a signed 16-bit number holds. 327 is the
    // largest count of tenths that fits, giving 32700.
    forgolin::időzített_üzenet(QStringLiteral("Ez a szó már volt!"), 400);
}

TEST_F(Szolgaltatasok, TheRewardsTakeTheirLookFromAStandInUntilTheTextMainWindowIsThere)
{
    QWidget* minta = frm_dobszerkó::főablak();
    ASSERT_NE(minta, nullptr);
    EXPECT_EQ(frm_rajz::főablak(), minta);
    EXPECT_NE(dynamic_cast<forgolin::főablak_kinézet*>(minta), nullptr);
    EXPECT_FALSE(minta->isVisible());
    EXPECT_EQ(windows::backColor(minta), windows::window<közös::frm_referencia>().backColor());
    // Scaled as the text main window: 0.8 of the screen's height or width.
    const QSizeF képernyő = windows::screenTwips();
    // Either side may be the one that reaches 0.8 of the screen, so one match is enough. The slack
    // is 300 twips: on a screen 10800 twips high the target is 8640, and a height of 8400 still
    // passes.
    EXPECT_TRUE(std::abs(windows::outerHeight(minta) - 0.8 * képernyő.height()) < 300
                || std::abs(windows::outerWidth(minta) - 0.8 * képernyő.width()) < 300);

    // Any widget will do as the text main window here, as only the pointers are compared. They
    // still hold its address when the test ends, until TearDown clears them.
    QWidget szöveges;
    forgolin::jutalomablakok_főablaka(&szöveges);
    EXPECT_EQ(frm_dobszerkó::főablak(), &szöveges);
    EXPECT_EQ(frm_rajz::főablak(), &szöveges);
}

TEST_F(Szolgaltatasok, TheSharedWindowsInTheCollectionsLookStayOutOfTheTaskbar)
{
    jutalom_visszaszámláló = 5;
    // One handler for each window, in the order of the three calls at the end. Each closes its own
    // window, without which the next call would not be reached.
    Modálisok m{[](QWidget* ablak) {
                    auto* p = dynamic_cast<frm_gratuláció*>(ablak);
                    ASSERT_NE(p, nullptr);
                    EXPECT_EQ(p->windowTitle(), QStringLiteral("Forgolin"));
                    EXPECT_EQ(p->Timer1.interval(), 5000);
                    EXPECT_TRUE(windows::outOfTaskbar(*p));
                    képernyőkép(*p, "forgolin_gratulacio");
                    p->cmd_ok_Click();
                },
                [](QWidget* ablak) {
                    auto* d = dynamic_cast<frm_dobszerkó*>(ablak);
                    ASSERT_NE(d, nullptr);
                    EXPECT_TRUE(windows::outOfTaskbar(*d));
                    d->close();
                },
                [](QWidget* ablak) {
                    auto* r = dynamic_cast<frm_rajz*>(ablak);
                    ASSERT_NE(r, nullptr);
                    EXPECT_EQ(r->windowTitle(), QStringLiteral("Forgolin - Rajz"));
                    r->Timer2.stop();
                    r->close();
                }};
    frm_gratuláció::megjelenítés();
    frm_dobszerkó::megnyitás(false);
    frm_rajz::megnyitás(false, forgolin::profil());
}

} // namespace
