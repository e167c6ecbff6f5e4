#include "teszt_jatek.h"

#include "platform/textfile.h"
#include "shared/gamekit/beallitogombok.h"
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/orok.h"
#include "shared/records/frm_rekord.h"
#include "shared/rewards/frm_dobszerko.h"
#include "shared/rewards/frm_gratulacio.h"
#include "shared/windows/geometry.h"
#include "shared/windows/taskbar.h"
#include "testsupport/data_roots.h"
#include "testsupport/game_fixture.h"
#include "testsupport/modalis.h"

#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <functional>
#include <utility>

namespace {

using namespace tesztjáték;

class KeszletAblakok : public testsupport::JátékTeszt {
protected:
    void SetUp() override
    {
        JátékTeszt::SetUp();
        testsupport::adatgyökér_készítés(root, testsupport::Képkészlet::négy);
    }
    void TearDown() override
    {
        windows::unload<frm_teszt>();
        windows::unload<frm_teszt_beáll>();
        JátékTeszt::TearDown();
    }
    QString fájl() const { return driveC() + "/ozvel/zendro/teszt.ini"; }
};

TEST_F(KeszletAblakok, TheDialogLoadsHiddenAtTheFirstReadWithTheFilesValues)
{
    writeFile(fájl(), " 4 \r\n 1 \r\nFalse\r\n");
    EXPECT_FALSE(windows::isLoaded<frm_teszt_beáll>());
    const Beállítások& b = windows::window<frm_teszt_beáll>().beállítások;
    EXPECT_FALSE(windows::window<frm_teszt_beáll>().isVisible());
    EXPECT_EQ(b.szint, 4);
    EXPECT_TRUE(b.nehéz);
    EXPECT_FALSE(b.csak_állatok);
    EXPECT_EQ(windows::window<frm_teszt_beáll>().ud_szint.value(), 4);
}

TEST_F(KeszletAblakok, OkWritesAndAppliesMegsemReadsBack)
{
    frm_teszt& játék = windows::window<frm_teszt>();
    frm_teszt_beáll& d = windows::window<frm_teszt_beáll>();
    const int feladatok = játék.feladatok;
    {
        Modálisok m{[](QWidget* w) {
            auto* d = static_cast<frm_teszt_beáll*>(w);
            d->ud_szint.setValue(5);
            QTest::mouseClick(&d->cmd_ok, Qt::LeftButton);
        }};
        d.megjelenítés();
    }
    EXPECT_EQ(d.beállítások.szint, 5);
    EXPECT_EQ(readFile(fájl()), textfile::encode(" 5 \r\n 0 \r\nTrue\r\n"));
    EXPECT_EQ(d.alkalmazva, 1);
    EXPECT_EQ(játék.feladatok, feladatok + 1);  // OK started a new task
    {
        Modálisok m{[](QWidget* w) {
            auto* d = static_cast<frm_teszt_beáll*>(w);
            d->ud_szint.setValue(1);
            QTest::mouseClick(&d->cmd_mégsem, Qt::LeftButton);
        }};
        d.megjelenítés();
    }
    EXPECT_EQ(d.beállítások.szint, 5);
    EXPECT_EQ(d.ud_szint.value(), 5);
    EXPECT_EQ(d.alkalmazva, 1);
}

TEST_F(KeszletAblakok, OkHidesBeforeTheGameTakesTheValuesUnlessTheDialogAsksForAfter)
{
    frm_teszt_beáll& d = windows::window<frm_teszt_beáll>();
    for (bool után : {false, true}) {
        SCOPED_TRACE(után);
        d.rejtés_az_alkalmazás_után(után);
        Modálisok m{[](QWidget* w) { static_cast<frm_teszt_beáll*>(w)->cmd_ok.click(); }};
        d.megjelenítés();
        EXPECT_EQ(d.látszott_alkalmazáskor, után);
        EXPECT_FALSE(d.isVisible());
    }
}

// While nothing is stored yet, "Mégsem", its Esc and the window manager's
// close bring back what the dialog showed when it opened, for a file and
// for the settings store alike, and store nothing.
TEST_F(KeszletAblakok, LeavingWithoutOkWhileNothingIsStoredBringsBackWhatTheDialogShowed)
{
    const auto kezelő = [](frm_teszt_beáll* d) {
        // As the window manager's request arrives: spontaneous.
        QCloseEvent kérés;
        QSpontaneKeyEvent::setSpontaneous(&kérés);
        QCoreApplication::instance()->notify(d, &kérés);
    };
    const std::pair<const char*, std::function<void(frm_teszt_beáll*)>> módok[] = {
        {"Mégsem", [](frm_teszt_beáll* d) { d->cmd_mégsem.click(); }},
        {"Esc", [](frm_teszt_beáll* d) { QTest::keyClick(&d->ud_szint, Qt::Key_Escape); }},
        {"the window manager's close", kezelő},
    };
    const std::pair<const char*, játékkészlet::Beállításhely> helyek[] = {
        {"file", játékkészlet::Beállításhely::fájlban(kFájl)},
        {"store", játékkészlet::Beállításhely::tárban(QStringLiteral("teszt"))},
    };
    for (const auto& hely : helyek)
        for (const auto& mód : módok) {
            SCOPED_TRACE(std::string(hely.first) + ", " + mód.first);
            const auto& elhagyás = mód.second;
            windows::unload<frm_teszt_beáll>();
            frm_teszt_beáll& d = windows::window<frm_teszt_beáll>(hely.second);
            Modálisok m{[&](QWidget* w) {
                auto* d = static_cast<frm_teszt_beáll*>(w);
                d->ud_szint.setValue(4);
                d->chk_nehéz.setChecked(true);
                elhagyás(d);
            }};
            d.megjelenítés();
            EXPECT_FALSE(d.isVisible());
            EXPECT_EQ(d.beállítások.szint, 2);
            EXPECT_FALSE(d.beállítások.nehéz);
            EXPECT_EQ(d.ud_szint.value(), 2);
            EXPECT_FALSE(d.chk_nehéz.isChecked());
            EXPECT_EQ(d.alkalmazva, 0);
            EXPECT_FALSE(QFile::exists(fájl()));
            játékkészlet::Beállításmezők tárolt;
            Beállítások b;
            b.mezők(tárolt);
            EXPECT_FALSE(tárolt.tárolóból(játékkészlet::tárolóalkalmazás(), QStringLiteral("teszt")));
        }
}

// A dialog with a shipped default reads the user's own file when there is
// one, the shipped file otherwise; OK writes only the user's own, and
// "Mégsem" with neither file brings back what the dialog showed.
TEST_F(KeszletAblakok, AShippedDefaultIsReadOnlyWhileTheUsersOwnFileIsMissing)
{
    const QString gyári = root + "zendro/teszt.ini";
    struct Eset {
        const char* név;
        bool saját, gyári;
        int szint;
    };
    for (const Eset& e : {Eset{"neither", false, false, 2}, Eset{"only the shipped one", false, true, 4},
                          Eset{"both", true, true, 5}}) {
        SCOPED_TRACE(e.név);
        QFile::remove(fájl());
        QFile::remove(gyári);
        if (e.saját)
            writeFile(fájl(), " 5 \r\n");
        if (e.gyári)
            writeFile(gyári, " 4 \r\n");
        auto& d = windows::window<frm_teszt_beáll>(játékkészlet::Beállításhely::gyári_alappal("teszt.ini"));
        EXPECT_EQ(d.beállítások.szint, e.szint);
        Modálisok m{[](QWidget* w) {
            auto* d = static_cast<frm_teszt_beáll*>(w);
            d->ud_szint.setValue(1);
            d->cmd_mégsem.click();
        }};
        d.megjelenítés();
        EXPECT_EQ(d.beállítások.szint, e.szint);
        {
            Modálisok ok{[](QWidget* w) {
                auto* d = static_cast<frm_teszt_beáll*>(w);
                d->ud_szint.setValue(3);
                d->cmd_ok.click();
            }};
            d.megjelenítés();
        }
        EXPECT_EQ(readFile(fájl()), textfile::encode(" 3 \r\n 0 \r\nTrue\r\n"));
        if (e.gyári)
            EXPECT_EQ(readFile(gyári), " 4 \r\n");
        else
            EXPECT_FALSE(QFile::exists(gyári));
        windows::unload<frm_teszt_beáll>();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// The unloading close box applies nothing, and the next use reads the file
// again rather than the values left in the closed dialog.
TEST_F(KeszletAblakok, TheUnloadingCloseBoxDiscardsTheDialogAndTheNextUseReadsTheFile)
{
    writeFile(fájl(), " 4 \r\n");
    frm_teszt_beáll& d = windows::window<frm_teszt_beáll>();
    játékkészlet::kiürítő_bezárógomb(d);
    EXPECT_TRUE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    d.beállítások.szint = 5;  // as a game may have changed a live value
    {
        Modálisok m{[](QWidget* w) {
            auto* d = static_cast<frm_teszt_beáll*>(w);
            d->ud_szint.setValue(1);
            d->close();
        }};
        d.megjelenítés();
    }
    EXPECT_EQ(d.alkalmazva, 0);
    EXPECT_FALSE(windows::isLoaded<frm_teszt_beáll>());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows::window<frm_teszt_beáll>().beállítások.szint, 4);
    EXPECT_EQ(readFile(fájl()), " 4 \r\n");
}

// Without a close box the program's own close does nothing, but a window
// manager that draws a close box all the same gets "Mégsem" from it.
TEST_F(KeszletAblakok, AWindowManagersCloseIsMegsemInADialogWithoutACloseBox)
{
    writeFile(fájl(), " 4 \r\n");
    frm_teszt_beáll& d = windows::window<frm_teszt_beáll>();
    ASSERT_FALSE(d.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    bool maradt = false;
    bool nyitva = true;
    {
        Modálisok m{[&](QWidget* w) {
            auto* d = static_cast<frm_teszt_beáll*>(w);
            d->ud_szint.setValue(1);
            d->close();
            maradt = d->isVisible();
            // As the window manager's request arrives: spontaneous.
            QCloseEvent kérés;
            QSpontaneKeyEvent::setSpontaneous(&kérés);
            QCoreApplication::instance()->notify(d, &kérés);
            nyitva = d->isVisible();
            if (nyitva)
                d->cmd_mégsem.click();
        }};
        d.megjelenítés();
    }
    EXPECT_TRUE(maradt);
    EXPECT_FALSE(nyitva);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.beállítások.szint, 4);
    EXPECT_EQ(d.ud_szint.value(), 4);
    EXPECT_EQ(d.alkalmazva, 0);
    EXPECT_EQ(readFile(fájl()), " 4 \r\n");
}

TEST_F(KeszletAblakok, F1AnywhereInTheDialogOpensItsHelpPageAndEnterPressesNothing)
{
    frm_teszt_beáll& d = windows::window<frm_teszt_beáll>();
    Modálisok m{[&](QWidget*) {
        QTest::keyClick(&d.ud_szint, Qt::Key_F1);
        QTest::keyClick(&d.chk_nehéz, Qt::Key_Return);
        QTest::keyClick(&d.cmd_ok, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.alkalmazva, 0);
        d.cmd_mégsem.click();
    }};
    d.megjelenítés();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "lomirkabrowser.exe");
    EXPECT_EQ(started[0].argumentumok, QStringList{root + "zendro/help/teszt.mht"});
    EXPECT_EQ(started[0].megjelenés, process::Show::Maximized);
    // The dialog's close box is off: the desktop's close request does nothing.
    Modálisok m2{[&](QWidget*) {
        d.close();
        EXPECT_TRUE(d.isVisible());
        d.cmd_mégsem.click();
    }};
    d.megjelenítés();
}

// The test dialog with its button row laid out as the games' dialogs lay it.
class frm_gombsoros : public frm_teszt_beáll {
public:
    explicit frm_gombsoros(const játékkészlet::Beállítógombok& gombok)
        : OKButton(this), CancelButton(this), cmd_súgó(this)
    {
        játékkészlet::beállítógombok(*this, OKButton, CancelButton, cmd_súgó, gombok);
    }
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;
};

TEST_F(KeszletAblakok, TheButtonRowStandsWhereAskedAndWiresOkMegsemHelpAndTheKeys)
{
    const QRect súgóhely = [] {
        QPushButton minta;
        windows::place(&minta, 4680, 1200, 1335, 495);
        return minta.geometry();
    }();
    {
        frm_gombsoros d({.ok = {4680, 240}, .mégsem = {4680, 720}, .súgó = {4680, 1200, 1335, 495},
                         .súgófelirat = QStringLiteral("Súgó (F1)")});
        EXPECT_EQ(d.cmd_súgó.geometry(), súgóhely);
        EXPECT_EQ(d.OKButton.text(), "OK");
        EXPECT_EQ(d.CancelButton.text(), "Mégsem");
        EXPECT_EQ(d.cmd_súgó.text(), "Súgó (F1)");
        // Enter anywhere is OK; Esc is "Mégsem"; the help button opens the page.
        Modálisok m{[&](QWidget*) {
            QTest::mouseClick(&d.cmd_súgó, Qt::LeftButton);
            QTest::keyClick(&d.chk_nehéz, Qt::Key_Escape);
        }};
        d.megjelenítés();
        EXPECT_EQ(d.alkalmazva, 0);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0].argumentumok, QStringList{root + "zendro/help/teszt.mht"});
        Modálisok m2{[&](QWidget*) { QTest::keyClick(&d.chk_nehéz, Qt::Key_Return); }};
        d.megjelenítés();
        EXPECT_EQ(d.alkalmazva, 1);
        EXPECT_FALSE(d.isVisible());
    }
    // A dialog that leaves Enter alone, with a help opener of its own.
    int súgó = 0;
    frm_gombsoros d({.ok = {4680, 240}, .mégsem = {4680, 720}, .súgó = {4680, 1200}, .okfelirat = "Ok",
                     .enter_és_esc = false, .súgó_megnyitás = [&] { ++súgó; }});
    EXPECT_EQ(d.OKButton.text(), "Ok");
    EXPECT_EQ(d.cmd_súgó.text(), "Súgó");
    Modálisok m{[&](QWidget*) {
        QTest::keyClick(&d.chk_nehéz, Qt::Key_Return);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(&d.cmd_súgó, Qt::LeftButton);
        QTest::mouseClick(&d.OKButton, Qt::LeftButton);
    }};
    const std::size_t indítások = started.size();
    d.megjelenítés();
    EXPECT_EQ(súgó, 1);
    EXPECT_EQ(started.size(), indítások);
    EXPECT_EQ(d.alkalmazva, 1);
}

TEST_F(KeszletAblakok, EscIsAnOrdinaryKeyAndEveryWayOfClosingRunsTheCloseHandler)
{
    enum class Hogyan { kilép, closeBox };
    for (Hogyan h : {Hogyan::kilép, Hogyan::closeBox}) {
        frm_teszt& játék = windows::window<frm_teszt>();
        windows::window<frm_teszt_beáll>();
        bool látta = false;
        QObject hatókör;
        QTimer::singleShot(0, &hatókör, [&] {
            látta = true;
            QTest::keyClick(&játék, Qt::Key_Escape);
            EXPECT_TRUE(játék.isVisible());
            EXPECT_EQ(játék.billentyűk, QStringList{"Esc"});
            if (h == Hogyan::kilép) {
                for (QAction* a : játék.mnu_fájl.actions())
                    if (a->text() == "&Kilép")
                        a->trigger();
            } else {
                játék.close();
            }
        });
        közös::játék_megjelenítés(játék, [] { windows::unload<frm_teszt>(); });
        EXPECT_TRUE(látta);
        EXPECT_FALSE(windows::isLoaded<frm_teszt_beáll>());  // the close handler ran
        EXPECT_FALSE(windows::isLoaded<frm_teszt>());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(KeszletAblakok, TheKeyPreviewSeesKeysBeforeTheFocusedControlOnce)
{
    frm_teszt& játék = windows::window<frm_teszt>();
    QPushButton gomb(&játék.ügyfélterület);
    int kattintás = 0;
    QObject::connect(&gomb, &QPushButton::clicked, [&] { ++kattintás; });
    játék.billentyűelőnézet();
    játék.show();
    gomb.setFocus();
    QTest::keyClick(&gomb, Qt::Key_Space);  // the game takes Space
    QTest::keyClick(&gomb, Qt::Key_A);      // and leaves A to the button
    EXPECT_EQ(kattintás, 0);
    EXPECT_EQ(játék.billentyűk, (QStringList{"Space", "A"}));
    játék.hide();
}

TEST_F(KeszletAblakok, ASolvedDragFillsTheColumnAndTheLastSlotBringsThePanel)
{
    auto régi = játékkészlet::gratuláció();
    int panelek = 0;
    játékkészlet::gratuláció() = [&] { ++panelek; };
    frm_teszt& játék = windows::window<frm_teszt>();
    játék.show();
    for (int i = 0; i < 4; ++i) {
        QTest::mousePress(&játék.kép, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseMove(&játék.kép, játék.kép.mapFrom(&játék.ügyfélterület, QPoint(250, 50)));
        QTest::mouseRelease(&játék.kép, Qt::LeftButton, {}, játék.kép.mapFrom(&játék.ügyfélterület, QPoint(250, 50)));
        if (i < 3) {
            EXPECT_TRUE(játék.oszlop_képek[std::size_t(i)].Tag.isValid()) << i;
        }
    }
    EXPECT_EQ(panelek, 1);
    for (const auto& k : játék.oszlop_képek)
        EXPECT_FALSE(k.Tag.isValid());
    // Each solved task played the game's own effect sound from the
    // collection's sound folder.
    EXPECT_EQ(rec->commands().filter("zendro/hang/Drums021.wav").size(), 4);
    játékkészlet::gratuláció() = régi;
    játék.hide();
}

TEST_F(KeszletAblakok, GameWindowsDialogsAndTheSharedPanelsStayOutOfTheTaskbar)
{
    EXPECT_TRUE(windows::outOfTaskbar(windows::window<frm_teszt>()));
    EXPECT_TRUE(windows::outOfTaskbar(windows::window<frm_teszt_beáll>()));
    közös::frmháttér háttér;
    frm_gratuláció panel;
    frm_dobszerkó dobok;
    frm_rekord rekordok;
    for (QWidget* w : std::initializer_list<QWidget*>{&háttér, &panel, &dobok, &rekordok}) {
        SCOPED_TRACE(w->windowTitle().toStdString());
        EXPECT_TRUE(windows::outOfTaskbar(*w));
    }
    // Styling keeps a window out of the taskbar.
    Module_hasznos::ablak_formázás(windows::window<frm_teszt>());
    EXPECT_EQ(windows::window<frm_teszt>().windowType(), Qt::Tool);
    QWidget magában;
    EXPECT_FALSE(windows::outOfTaskbar(magában));
}

TEST(Orok, TimersStopAroundAModalWindowAndAGuardSeesItsWindowClose)
{
    QTimer fut, áll;
    fut.start(1000);
    {
        játékkészlet::Időzítőszünet szünet{&fut, &áll};
        EXPECT_FALSE(fut.isActive());
    }
    EXPECT_TRUE(fut.isActive());
    EXPECT_FALSE(áll.isActive());

    auto* ablak = new QWidget;
    ablak->show();
    játékkészlet::Ablakőr őr(ablak);
    EXPECT_TRUE(őr.él());
    ablak->hide();
    EXPECT_FALSE(őr.él());
    delete ablak;
    EXPECT_FALSE(őr.él());
    QWidget soha;
    EXPECT_TRUE(játékkészlet::Ablakőr(&soha).él());  // a window never shown is not closed
}

// Switching on a running timer leaves its next tick where it was, where a
// plain start would put it off by a whole interval; a stopped one starts.
// Each bound is read from a clock started on the far side of the call it
// measures, so a slow or loaded machine only widens the margins.
TEST(Orok, SwitchingOnARunningTimerKeepsItsRhythm)
{
    constexpr int kIntervallum = 60000;
    QTimer t;
    t.setTimerType(Qt::PreciseTimer);
    t.setInterval(kIntervallum);
    játékkészlet::bekapcsolás(t);
    QElapsedTimer indulása_óta;  // never ahead of the timer's own start
    indulása_óta.start();
    ASSERT_TRUE(t.isActive());
    QTest::qWait(100);
    játékkészlet::bekapcsolás(t);
    const qint64 eltelt = indulása_óta.elapsed();
    // Qt rounds the time left up to a whole millisecond.
    EXPECT_LE(t.remainingTime(), kIntervallum - eltelt + 1) << "switched on again after " << eltelt << " ms";

    QElapsedTimer újraindítás_óta;  // never behind the restart
    újraindítás_óta.start();
    t.start();
    const int hátra = t.remainingTime();
    EXPECT_GE(hátra, kIntervallum - újraindítás_óta.elapsed()) << "what a plain start does to a running timer";
}

} // namespace
