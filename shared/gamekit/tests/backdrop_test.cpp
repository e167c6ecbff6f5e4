#include "shared/gamekit/frmhatter.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "testsupport/game_fixture.h"
#include "testsupport/varakozas.h"

#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

using közös::frmháttér;

TEST(Hatter, ClockShowsHoursAndMinutesWithTwoDigitsEach)
{
    struct Eset {
        QTime idő;
        const char* szöveg;
    };
    for (const Eset& e : {Eset{QTime(0, 0), "00:00"}, Eset{QTime(9, 5, 59), "09:05"},
                          Eset{QTime(13, 30), "13:30"}, Eset{QTime(23, 59, 59), "23:59"}})
        EXPECT_EQ(frmháttér::óraszöveg(e.idő), e.szöveg);
}

// A game window as the games are written: loaded once, closed by its close
// box or its exit menu item, which hide or unload it.
class TesztJáték : public QDialog {
public:
    TesztJáték() { setWindowTitle("Tesztjáték"); }
    std::function<void()> amikor_látszik;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        if (amikor_látszik)
            QTimer::singleShot(0, this, amikor_látszik);
    }
};

class JatekInditas : public testsupport::JátékTeszt {
protected:
    void TearDown() override
    {
        frmháttér::óra() = [] { return QTime::currentTime(); };
        windows::unload<TesztJáték>();
        JátékTeszt::TearDown();
    }
};

TEST_F(JatekInditas, ShowsTheGameModallyOverTheBackdropUntilItCloses)
{
    frmháttér::óra() = [] { return QTime(8, 7); };
    enum class Bezárás { closeBox, kilépMenü, kiürítés };
    const frmháttér* első = nullptr;
    for (Bezárás hogyan : {Bezárás::closeBox, Bezárás::kilépMenü, Bezárás::kiürítés}) {
        SCOPED_TRACE(int(hogyan));
        TesztJáték& játék = windows::window<TesztJáték>();
        bool látta = false;
        játék.amikor_látszik = [&, hogyan] {
            látta = true;
            ASSERT_TRUE(windows::isLoaded<frmháttér>());
            frmháttér& h = windows::window<frmháttér>();
            EXPECT_TRUE(h.isVisible());
            EXPECT_TRUE(h.isFullScreen());
            EXPECT_FALSE(h.isEnabled());  // clicks beside the game reach nothing
            EXPECT_EQ(h.frm, &windows::window<TesztJáték>());
            EXPECT_EQ(QApplication::activeModalWidget(), &windows::window<TesztJáték>());
            // The desktop raises the game with the backdrop, never under it.
            EXPECT_EQ(windows::window<TesztJáték>().windowHandle()->transientParent(), h.windowHandle());
            EXPECT_EQ(h.label_óra.text(), "08:07");
            EXPECT_EQ(h.label_óra.geometry().bottomRight(), h.rect().bottomRight());
            EXPECT_TRUE(h.Timer_óra.isActive());
            EXPECT_EQ(h.Timer_óra.interval(), 30000);
            switch (hogyan) {
            case Bezárás::closeBox:
                windows::window<TesztJáték>().close();
                break;
            case Bezárás::kilépMenü:
                windows::window<TesztJáték>().hide();
                break;
            case Bezárás::kiürítés:
                windows::unload<TesztJáték>();
                break;
            }
        };
        bool kiürítve = false;
        közös::játék_megjelenítés(játék, [&] {
            kiürítve = true;
            windows::unload<TesztJáték>();
        });
        EXPECT_TRUE(látta);
        EXPECT_TRUE(kiürítve);
        EXPECT_FALSE(közös::háttér_látszik());
        EXPECT_FALSE(windows::isLoaded<TesztJáték>());
        // The backdrop waits, hidden and idle, for the next game.
        ASSERT_TRUE(windows::isLoaded<frmháttér>());
        const frmháttér& h = windows::window<frmháttér>();
        EXPECT_FALSE(h.Timer_óra.isActive());
        EXPECT_EQ(h.frm, nullptr);
        if (!első)
            első = &h;
        EXPECT_EQ(&h, első);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(JatekInditas, AGameThatIsAPlainWindowIsWaitedForToo)
{
    QWidget játék;
    bool látta = false;
    QTimer::singleShot(50, &játék, [&] {
        látta = true;
        EXPECT_TRUE(játék.isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), &játék);
        játék.close();
    });
    közös::játék_megjelenítés(játék);
    EXPECT_TRUE(látta);
    EXPECT_FALSE(játék.isVisible());
    EXPECT_FALSE(közös::háttér_látszik());
}

// A second game asked for while one is on (a main window a manager brought
// over the game) is not shown: it would take the shared backdrop away when
// it ended, with the first still open. The backdrop belongs to the window
// the game was opened from while the game is on, and to none after.
TEST_F(JatekInditas, WhileAGameIsOnASecondOneIsNotShown)
{
    QWidget főablak;
    főablak.show();
    főablak.activateWindow();
    ASSERT_TRUE(testsupport::aktívvá_válik(&főablak));
    QWidget első, második;
    bool látta = false, másodikLátszott = false;
    QTimer::singleShot(50, &első, [&] {
        látta = true;
        EXPECT_TRUE(közös::játék_fut());
        const QWindow* háttér = windows::window<frmháttér>().windowHandle();
        EXPECT_TRUE(háttér && háttér->transientParent() == főablak.windowHandle());
        // Should it show, it is closed again, so that the first one's end is
        // still reached.
        QTimer::singleShot(50, &második, [&] {
            másodikLátszott = második.isVisible();
            második.close();
        });
        közös::játék_megjelenítés(második, {}, &főablak);
        EXPECT_FALSE(másodikLátszott);
        EXPECT_TRUE(első.isVisible());
        EXPECT_TRUE(közös::háttér_látszik());
        első.close();
    });
    közös::játék_megjelenítés(első, {}, &főablak);
    EXPECT_TRUE(látta);
    EXPECT_FALSE(közös::játék_fut());
    EXPECT_EQ(windows::window<frmháttér>().windowHandle()->transientParent(), nullptr);
}

// A game or the dialog over it that a window manager minimised all the same
// (the backdrop leaves nothing else to click) comes back: at once where the
// desktop minimised it, else as soon as the backdrop is activated.
TEST_F(JatekInditas, AMinimisedGameOrDialogComesBackToTheFront)
{
    enum class Mi { játék, párbeszéd };
    enum class Hogyan { asztal, hátteret_aktiválva };
    struct Eset {
        const char* név;
        Mi mi;
        Hogyan hogyan;
    };
    const Eset esetek[] = {
        {"game minimised by the desktop", Mi::játék, Hogyan::asztal},
        {"dialog minimised by the desktop", Mi::párbeszéd, Hogyan::asztal},
        {"game minimised, backdrop clicked", Mi::játék, Hogyan::hátteret_aktiválva},
        {"dialog and game minimised, backdrop clicked", Mi::párbeszéd, Hogyan::hátteret_aktiválva},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        TesztJáték& játék = windows::window<TesztJáték>();
        játék.setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        QDialog párbeszéd(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        párbeszéd.resize(200, 100);
        bool látta = false;
        const auto kicsinyítés = [&e](QWidget& w) {
            if (e.hogyan == Hogyan::asztal)
                w.windowHandle()->setWindowState(Qt::WindowMinimized);
            else  // a manager the guard does not hear: only the backdrop's click helps
                w.setWindowState(w.windowState() | Qt::WindowMinimized);
            QCoreApplication::processEvents();
        };
        const auto vissza = [&](QWidget& w) {
            EXPECT_TRUE(testsupport::megvárja([&w] { return !w.isMinimized(); })) << qPrintable(w.windowTitle());
            EXPECT_TRUE(w.isVisible());
        };
        játék.amikor_látszik = [&] {
            // Coming back from minimised is a showing too.
            játék.amikor_látszik = nullptr;
            látta = true;
            frmháttér& h = windows::window<frmháttér>();
            if (e.mi == Mi::párbeszéd) {
                QTimer::singleShot(0, &párbeszéd, [&] {
                    ASSERT_TRUE(testsupport::megjelenik(&párbeszéd));
                    EXPECT_EQ(párbeszéd.windowHandle()->transientParent(), játék.windowHandle());
                    kicsinyítés(párbeszéd);
                    if (e.hogyan == Hogyan::hátteret_aktiválva)
                        kicsinyítés(játék);
                    if (e.hogyan == Hogyan::hátteret_aktiválva)
                        h.activateWindow();
                    vissza(játék);
                    vissza(párbeszéd);
                    EXPECT_TRUE(testsupport::megvárja([&] { return QApplication::activeWindow() == &párbeszéd; }));
                    párbeszéd.accept();
                });
                párbeszéd.exec();
            } else {
                ASSERT_TRUE(testsupport::megjelenik(&játék));
                kicsinyítés(játék);
                if (e.hogyan == Hogyan::hátteret_aktiválva)
                    h.activateWindow();
                vissza(játék);
                EXPECT_TRUE(testsupport::megvárja([&] { return QApplication::activeWindow() == &játék; }));
            }
            játék.close();
        };
        közös::játék_megjelenítés(játék);
        EXPECT_TRUE(látta);
        EXPECT_FALSE(közös::háttér_látszik());
        // Owned only while the game was on: the dialog may serve another.
        EXPECT_EQ(játék.windowHandle()->transientParent(), nullptr);
        if (párbeszéd.windowHandle()) {
            EXPECT_EQ(párbeszéd.windowHandle()->transientParent(), nullptr);
        }
        windows::unload<TesztJáték>();
    }
}

TEST_F(JatekInditas, TheClockMovesOnlyAtTheTimersTickAndStaysInTheCorner)
{
    QTime most(10, 0, 50);
    frmháttér::óra() = [&] { return most; };
    frmháttér& h = windows::window<frmháttér>();
    h.showFullScreen();
    h.Timer_óra_Timer();
    EXPECT_EQ(h.label_óra.text(), "10:00");
    most = QTime(10, 1, 10);  // the real time moves on; the clock waits for the tick
    EXPECT_EQ(h.label_óra.text(), "10:00");
    most = QTime(23, 58);
    h.Timer_óra_Timer();
    EXPECT_EQ(h.label_óra.text(), "23:58");
    EXPECT_EQ(h.label_óra.geometry().bottomRight(), h.rect().bottomRight());
    EXPECT_EQ(h.label_óra.palette().color(QPalette::WindowText), QColor(128, 128, 128));
    // The desktop's close request does not take the backdrop away.
    h.close();
    EXPECT_TRUE(h.isVisible());
}

TEST_F(JatekInditas, TheBackdropIsBlackOnEveryShowingAndInAGrab)
{
    frmháttér& h = windows::window<frmháttér>();
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        h.showFullScreen();
        ASSERT_TRUE(testsupport::megjelenik(&h));
        QCoreApplication::processEvents();
        // What the screen shows of it, not a drawing made for the asking.
        const QImage képernyő = h.screen()->grabWindow(h.winId()).toImage();
        ASSERT_FALSE(képernyő.isNull());
        for (const QPoint p : {QPoint(0, 0), QPoint(képernyő.width() / 2, képernyő.height() / 2)})
            EXPECT_EQ(QColor(képernyő.pixel(p)), QColor(Qt::black)) << p.x() << "," << p.y();
        const QImage kép = h.grab().toImage();
        EXPECT_EQ(QColor(kép.pixel(kép.width() / 2, kép.height() / 2)), QColor(Qt::black));
        h.hide();
    }
}

// The windows' owners, each with a bounded walk: Qt's own walk (whether a
// modal window blocks a window) never ends on a chain that loops.
QString hurokban(const QList<QWindow*>& ablakok)
{
    for (QWindow* ablak : ablakok) {
        int lépés = 0;
        for (const QWindow* w = ablak ? ablak->transientParent() : nullptr; w; w = w->transientParent())
            if (w == ablak || ++lépés > 50)
                return ablak->title();
    }
    return {};
}

// Breaks a loop of owners the moment the watched windows show, after the
// backdrop's own look at the show, so that a test that finds one fails
// instead of hanging in Qt's next walk up the owners.
class Hurokfigyelő : public QObject {
public:
    explicit Hurokfigyelő(QList<QWindow*> ablakok) : ablakok_(std::move(ablakok)) {}
    QStringList talált;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            const QString hurok = hurokban(ablakok_);
            if (!hurok.isEmpty()) {
                talált << hurok;
                for (QWindow* w : std::as_const(ablakok_))
                    w->setTransientParent(nullptr);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QWindow*> ablakok_;
};

// forgolin hung for good during a game: a message over the game up, the
// desktop shown and the collection's main window (a modal window) restored,
// which made it the message's own, while the backdrop was the main
// window's, the game the backdrop's, the message the game's. Whatever shows
// again during a game, no owner chain loops, and each window keeps the
// owner it has by what it is.
TEST_F(JatekInditas, NoOwnerChainLoopsWhateverShowsAgainDuringAGame)
{
    enum class Mi { főablak, üzenet, játék };
    enum class Hogyan { visszaállítva, újra_megjelenítve };
    struct Eset {
        const char* név;
        Mi mi;
        Hogyan hogyan;
    };
    const Eset esetek[] = {
        {"the main window restored by the manager, again and again", Mi::főablak, Hogyan::visszaállítva},
        {"the main window hidden and shown again", Mi::főablak, Hogyan::újra_megjelenítve},
        {"the message restored by the manager, again and again", Mi::üzenet, Hogyan::visszaállítva},
        {"the game restored by the manager, again and again", Mi::játék, Hogyan::visszaállítva},
    };
    for (const Eset& e : esetek) {
        SCOPED_TRACE(e.név);
        QDialog főablak;
        főablak.setWindowTitle("Főablak");
        főablak.setWindowModality(Qt::ApplicationModal);
        főablak.show();
        ASSERT_TRUE(testsupport::megjelenik(&főablak));
        TesztJáték& játék = windows::window<TesztJáték>();
        QDialog üzenet;
        üzenet.setWindowTitle("Üzenet");
        üzenet.resize(200, 100);
        bool látta = false;
        játék.amikor_látszik = [&] {
            játék.amikor_látszik = nullptr;
            frmháttér& h = windows::window<frmháttér>();
            QTimer::singleShot(0, &üzenet, [&] {
                ASSERT_TRUE(testsupport::megjelenik(&üzenet));
                látta = true;
                const QList<QWindow*> ablakok{főablak.windowHandle(), h.windowHandle(), játék.windowHandle(),
                                              üzenet.windowHandle()};
                Hurokfigyelő figyelő(ablakok);
                for (QWidget* w : {static_cast<QWidget*>(&főablak), static_cast<QWidget*>(&üzenet),
                                   static_cast<QWidget*>(&játék)})
                    w->installEventFilter(&figyelő);
                QWidget& cél = e.mi == Mi::főablak ? static_cast<QWidget&>(főablak)
                               : e.mi == Mi::üzenet ? static_cast<QWidget&>(üzenet)
                                                    : static_cast<QWidget&>(játék);
                for (int i = 0; i < 3; ++i) {
                    if (e.hogyan == Hogyan::visszaállítva) {
                        cél.windowHandle()->setWindowState(Qt::WindowMinimized);
                        QCoreApplication::processEvents();
                        cél.windowHandle()->setWindowState(Qt::WindowNoState);
                    } else {
                        cél.hide();
                        cél.show();
                    }
                    QCoreApplication::processEvents();
                }
                EXPECT_TRUE(figyelő.talált.isEmpty()) << "the owners looped at " << qPrintable(figyelő.talált.join(", "));
                EXPECT_TRUE(hurokban(ablakok).isEmpty());
                EXPECT_EQ(főablak.windowHandle()->transientParent(), nullptr);
                EXPECT_EQ(h.windowHandle()->transientParent(), főablak.windowHandle());
                EXPECT_EQ(játék.windowHandle()->transientParent(), h.windowHandle());
                EXPECT_EQ(üzenet.windowHandle()->transientParent(), játék.windowHandle());
                for (QWidget* w : {static_cast<QWidget*>(&főablak), static_cast<QWidget*>(&üzenet),
                                   static_cast<QWidget*>(&játék)})
                    w->removeEventFilter(&figyelő);
                üzenet.accept();
            });
            üzenet.exec();
            // The program answers: the game's close goes through.
            játék.close();
        };
        közös::játék_megjelenítés(játék, {}, &főablak);
        EXPECT_TRUE(látta);
        EXPECT_FALSE(közös::háttér_látszik());
        EXPECT_EQ(főablak.windowHandle()->transientParent(), nullptr);
        EXPECT_EQ(windows::window<frmháttér>().windowHandle()->transientParent(), nullptr);
        windows::unload<TesztJáték>();
    }
}

} // namespace
