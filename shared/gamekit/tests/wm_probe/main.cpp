// A game over the backdrop, on a real display under a real window manager,
// for the test that minimises it through the manager. Says on its standard
// output which windows stand ("ablak <id> <caption>") and which the desktop
// minimised ("kicsinyítve <caption>"); ends by itself after a while.
//   --tipus-nelkul   announce no extra window types
//   --parbeszed      a settings dialog stands over the game
#include "shared/gamekit/frmhatter.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/single_window.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <cstdio>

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

void bejelent(QWidget& w)
{
    kiír(QStringLiteral("ablak 0x%1 %2").arg(w.winId(), 0, 16).arg(w.windowTitle()));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.contains(QStringLiteral("--tipus-nelkul")))
        windows::setExtraWindowTypesEnabled(false);
    Figyelő figyelő;
    app.installEventFilter(&figyelő);
    QTimer::singleShot(60000, &app, [] { std::_Exit(3); });

    játékkészlet::Játékablak játék;
    játék.setWindowTitle(QStringLiteral("Próbajáték"));
    játék.setFixedSize(400, 300);
    QDialog párbeszéd(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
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
    közös::játék_megjelenítés(játék);
    return 0;
}
