// A game over the backdrop, on a real display under a real window manager,
// for the tests that act on it through the manager. Says on its standard
// output which windows stand ("ablak <id> <caption>"), which the desktop
// minimised ("kicsinyítve <caption>") and when the game has ended ("vége");
// ends when its standard input does, as the test ends.
//   --tipus-nelkul   announce no extra window types
//   --parbeszed      a settings dialog stands over the game
//   --eszkoz         with --parbeszed: the dialog a tool window, as a
//                    game's picture message
//   --foablak        the game is opened from a main window, which stays
//                    after it
//   --foablak-gomb-nelkul  the same, the main window without a minimise
//                    button, as the collections' maps; with either, a click
//                    on the main window opens another game, as a tile does,
//                    and says so ("második játék") should it open
//   --szotar         no game: a main window without a minimise button
//                    standing on its own, as the dictionary's
//   --modalis        with --szotar: a modal dialog over it
//   --web            with --szotar: a window of its own opened from it, as
//                    the dictionary's web window
//   --masik          only an ordinary window, as another program's
//   --szojatek       as the dictionary's vocabulary games: the main window
//                    hidden, a game standing in for it with an answer box;
//                    says what is typed into it
//                    ("gépelve <text>")
//   --cetli          a frameless note out of the task bar, kept on top
//   --bezarva        with --foablak: a close of the game queued before the
//                    game opens, as work the program had in hand; once the
//                    game is over, says which window is still modal
//                    ("modális <caption>", "modális nincs")
//   --kesve          with --foablak: the program reads the server's events
//                    late, as on a busy machine: once the server tells it
//                    the game was mapped, it announces the game and the
//                    backdrop and stops before it reads on, until the line
//                    "tovább" comes (five seconds at most), then says so
//                    ("ébren")
// A line on the standard input closes the window of that caption; "rekord"
// opens the game's record window ("Próbarekord"), as a game that ends by
// itself does, and says what is typed into its name box ("gépelve <text>");
// "csend <ms>" is answered with "csend" once the program has run every
// timer that fell due within <ms> of the question. Timers run in the order
// they fall due, however late a busy machine lets the program run: what the
// program set itself to do by then is done, in its own time.
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/main_window.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <poll.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

void kiír(const QString& sor)
{
    std::fputs(qPrintable(sor + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

class Figyelő : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::WindowStateChange && event->spontaneous() && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (w->isWindow() && w->isMinimized())
                kiír(QStringLiteral("kicsinyítve ") + w->windowTitle());
        }
        return QObject::eventFilter(watched, event);
    }
};

// Calls `kattintás` once the event loop is free again after a press of the
// left mouse button on the watched window, as a tile does.
class Kattintásfigyelő : public QObject {
public:
    explicit Kattintásfigyelő(std::function<void()> kattintás) : kattintás_(std::move(kattintás)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            QTimer::singleShot(0, this, kattintás_);
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> kattintás_;
};

// Says when the watched window shows.
class Megjelenésfigyelő : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched->isWidgetType())
            kiír(static_cast<QWidget*>(watched)->windowTitle().toLower());
        return QObject::eventFilter(watched, event);
    }
};

void bejelent(QWidget& w)
{
    kiír(QStringLiteral("ablak 0x%1 %2").arg(w.winId(), 0, 16).arg(w.windowTitle()));
}

// Stops the program as the server's word that the window was mapped comes,
// before anything of the program's has read it: the toolkit, and the
// keepers of the windows, read it and what came after it only then.
class Késés : public QAbstractNativeEventFilter {
public:
    Késés(QWidget& ablak, std::function<void()> előtte) : ablak_(ablak), előtte_(std::move(előtte)) {}

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        const auto* e = static_cast<const xcb_generic_event_t*>(message);
        if (volt_ || eventType != "xcb_generic_event_t" || (e->response_type & 0x7f) != XCB_MAP_NOTIFY
            || reinterpret_cast<const xcb_map_notify_event_t*>(e)->window != xcb_window_t(ablak_.internalWinId()))
            return false;
        volt_ = true;
        előtte_();
        QByteArray sor;
        QElapsedTimer óra;
        óra.start();
        pollfd bemenet{STDIN_FILENO, POLLIN, 0};
        while (sor != "tovább" && óra.elapsed() < 5000) {
            char c = 0;
            if (::poll(&bemenet, 1, int(5000 - óra.elapsed())) == 1 && ::read(STDIN_FILENO, &c, 1) == 1)
                sor = c == '\n' ? QByteArray() : sor + c;
        }
        kiír(QStringLiteral("ébren"));
        return false;
    }

private:
    QWidget& ablak_;
    std::function<void()> előtte_;
    bool volt_ = false;
};

// As the dictionary: a main window without a minimise button, built as a
// dialog and shown on its own, with a modal dialog or a window of its own
// over it.
int szótár(const QStringList& args)
{
    QDialog főablak(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                 | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    főablak.setWindowTitle(QStringLiteral("Próbaszótár"));
    főablak.setGeometry(100, 100, 600, 450);
    windows::showAsMainWindow(főablak);
    főablak.show();
    QDialog párbeszéd(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    párbeszéd.setWindowTitle(QStringLiteral("Próbaszótár - Nyomtatás"));
    párbeszéd.setFixedSize(250, 150);
    QWidget web(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    web.setWindowTitle(QStringLiteral("Próbaweb"));
    web.setGeometry(50, 50, 800, 600);
    // As the web windows open.
    web.setWindowState(Qt::WindowMaximized);
    QTimer::singleShot(200, &főablak, [&] {
        bejelent(főablak);
        if (args.contains(QStringLiteral("--web"))) {
            web.show();
            QTimer::singleShot(200, &web, [&] { bejelent(web); });
        }
        if (!args.contains(QStringLiteral("--modalis")))
            return;
        QTimer::singleShot(200, &párbeszéd, [&] { bejelent(párbeszéd); });
        párbeszéd.exec();
    });
    return qApp->exec();
}

// As the dictionary's vocabulary games: the main window hides while the
// game, with an answer box, stands in for it.
int szójáték()
{
    QDialog főablak(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                 | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    főablak.setWindowTitle(QStringLiteral("Próbaszótár"));
    főablak.setGeometry(100, 100, 600, 450);
    windows::showAsMainWindow(főablak);
    főablak.show();
    QDialog játék(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::MSWindowsFixedSizeDialogHint);
    játék.setWindowTitle(QStringLiteral("Próbaszójáték"));
    windows::keepOutOfTaskbar(játék);
    játék.setGeometry(200, 150, 400, 300);
    QLineEdit válasz(&játék);
    válasz.setGeometry(50, 100, 300, 30);
    QObject::connect(&válasz, &QLineEdit::textChanged, &játék,
                     [](const QString& szöveg) { kiír(QStringLiteral("gépelve ") + szöveg); });
    QTimer::singleShot(200, &főablak, [&] {
        QTimer::singleShot(300, &játék, [&] {
            válasz.setFocus();
            bejelent(játék);
        });
        főablak.hide();
        windows::runAsMainWindow(játék);
        főablak.show();
    });
    return qApp->exec();
}

// As vevad's note: frameless, out of the task bar, kept above the others.
int cetli()
{
    QWidget ablak(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    ablak.setWindowTitle(QStringLiteral("Próbacetli"));
    windows::keepOutOfTaskbar(ablak);
    ablak.setGeometry(50, 50, 200, 150);
    ablak.show();
    QTimer::singleShot(200, &ablak, [&] { bejelent(ablak); });
    return qApp->exec();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--tipus-nelkul")))
        windows::setExtraWindowTypesEnabled(false);
    // As both collections do at start, before their main window shows.
    windows::keepWindowsWithinReach();
    Figyelő figyelő;
    app.installEventFilter(&figyelő);
    // Lines on the standard input; its end (the test gone) ends the probe.
    std::function<void(const QString&)> bezárás;
    QByteArray sor;
    QSocketNotifier bemenet(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&bemenet, &QSocketNotifier::activated, &app, [&] {
        char c = 0;
        const ssize_t olvasva = ::read(STDIN_FILENO, &c, 1);
        if (olvasva == 0)
            std::_Exit(3);
        if (olvasva != 1)
            return;
        if (c != '\n') {
            sor += c;
            return;
        }
        const QString parancs = QString::fromUtf8(sor).trimmed();
        sor.clear();
        if (parancs.startsWith(QLatin1String("csend ")))
            QTimer::singleShot(parancs.section(QLatin1Char(' '), 1).toInt(), Qt::PreciseTimer, &app,
                               [] { kiír(QStringLiteral("csend")); });
        else if (bezárás)
            bezárás(parancs);
    });
    if (args.contains(QStringLiteral("--masik"))) {
        QWidget másik;
        másik.setWindowTitle(QStringLiteral("Másik program"));
        másik.setGeometry(500, 400, 300, 200);
        másik.show();
        QTimer::singleShot(200, &másik, [&] { bejelent(másik); });
        return app.exec();
    }
    if (args.contains(QStringLiteral("--szotar")))
        return szótár(args);
    if (args.contains(QStringLiteral("--szojatek")))
        return szójáték();
    if (args.contains(QStringLiteral("--cetli")))
        return cetli();

    játékkészlet::Játékablak játék;
    játék.setWindowTitle(QStringLiteral("Próbajáték"));
    játék.setFixedSize(400, 300);
    QMenu fájl(QStringLiteral("&Fájl"), &játék);
    játék.menüpont(fájl, QStringLiteral("Kilép"), {}, [] {});
    játék.menüsor.addMenu(&fájl);
    játék.menü_igazítás();
    QObject::connect(&fájl, &QMenu::aboutToShow, [] { kiír(QStringLiteral("menü nyitva")); });
    QObject::connect(&fájl, &QMenu::aboutToHide, [] { kiír(QStringLiteral("menü zárva")); });
    // With --eszkoz a tool window out of the task bar, as a game's picture
    // message ("Segítő").
    const bool eszköz = args.contains(QStringLiteral("--eszkoz"));
    QDialog párbeszéd(nullptr, (eszköz ? Qt::Tool | Qt::WindowCloseButtonHint : Qt::Dialog) | Qt::CustomizeWindowHint
                                   | Qt::WindowTitleHint);
    if (eszköz)
        windows::keepOutOfTaskbar(párbeszéd);
    párbeszéd.setWindowTitle(QStringLiteral("Próbajáték - Beállítások"));
    párbeszéd.setFixedSize(250, 150);
    const bool párbeszéddel = args.contains(QStringLiteral("--parbeszed"));
    QTimer::singleShot(300, &játék, [&] {
        bejelent(játék);
        bejelent(windows::window<közös::frmháttér>());
        if (!párbeszéddel)
            return;
        QTimer::singleShot(300, &párbeszéd, [&] { bejelent(párbeszéd); });
        párbeszéd.exec();
    });
    // As a game's record window, which the game opens by itself as it ends
    // (a stack full): modal over the game, with a box for the child's name.
    QDialog rekord(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    rekord.setWindowTitle(QStringLiteral("Próbarekord"));
    windows::keepOutOfTaskbar(rekord);
    rekord.setFixedSize(300, 150);
    QLineEdit név(&rekord);
    név.setGeometry(20, 50, 260, 30);
    QObject::connect(&név, &QLineEdit::textChanged, &rekord,
                     [](const QString& szöveg) { kiír(QStringLiteral("gépelve ") + szöveg); });
    bezárás = [&](const QString& cím) {
        if (cím == QLatin1String("rekord")) {
            QTimer::singleShot(0, &rekord, [&] {
                QTimer::singleShot(300, &rekord, [&] { bejelent(rekord); });
                rekord.exec();
            });
            return;
        }
        for (QWidget* w : {static_cast<QWidget*>(&játék), static_cast<QWidget*>(&párbeszéd),
                           static_cast<QWidget*>(&rekord)})
            if (w->windowTitle() == cím)
                w->close();
    };
    const bool gomb_nélkül = args.contains(QStringLiteral("--foablak-gomb-nelkul"));
    if (!args.contains(QStringLiteral("--foablak")) && !gomb_nélkül) {
        közös::játék_megjelenítés(játék);
        return 0;
    }

    // As the collections' main windows are: a dialog shown as the program's
    // main window, with a minimise button or without, that opens the game.
    const Qt::WindowFlags gombok = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                   | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    QDialog térkép(nullptr, gomb_nélkül ? gombok : gombok | Qt::WindowMinimizeButtonHint);
    térkép.setWindowTitle(QStringLiteral("Próbatérkép"));
    térkép.setGeometry(100, 100, 600, 450);
    // A click on the main window opens another game, as a tile does.
    játékkészlet::Játékablak második;
    második.setWindowTitle(QStringLiteral("Második játék"));
    második.setFixedSize(300, 200);
    Kattintásfigyelő kattintás([&] {
        if (!második.isVisible())
            közös::játék_megjelenítés(második, {}, &térkép);
    });
    térkép.installEventFilter(&kattintás);
    Megjelenésfigyelő megjelenés;
    második.installEventFilter(&megjelenés);
    Késés késés(játék, [&] {
        bejelent(játék);
        bejelent(windows::window<közös::frmháttér>());
    });
    if (args.contains(QStringLiteral("--kesve")))
        app.installNativeEventFilter(&késés);
    // The game opens once the main window stands, announced before the game.
    const bool bezárva = args.contains(QStringLiteral("--bezarva"));
    QTimer::singleShot(200, &térkép, [&] {
        bejelent(térkép);
        if (bezárva)
            QTimer::singleShot(0, &játék, [&] { játék.close(); });
        közös::játék_megjelenítés(játék, {}, &térkép);
        if (bezárva)
            kiír(QStringLiteral("modális ")
                 + (QGuiApplication::modalWindow() ? QGuiApplication::modalWindow()->title() : QStringLiteral("nincs")));
        kiír(QStringLiteral("vége"));
    });
    windows::runAsMainWindow(térkép);
    return 0;
}
