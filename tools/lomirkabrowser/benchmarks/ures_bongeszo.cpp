// The yardstick for the help browser's start-up: a Qt program that shows one
// window holding nothing but a web view asked for the page on its command
// line, and ends once the window has first been drawn, as the browser does
// under OZVEL_EXIT_WHEN_SHOWN, by the same code. The engine alone costs a program
// several times an empty window's start and memory; this is what is left
// to the browser's own work.
#include "platform/process.h"

#include <QApplication>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineView>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    QWidget window;
    process::exitWhenShown(&window);
    auto* view = new QWebEngineView(&window);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(view);
    if (argc > 1)
        view->load(QUrl::fromUserInput(QString::fromLocal8Bit(argv[1])));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
