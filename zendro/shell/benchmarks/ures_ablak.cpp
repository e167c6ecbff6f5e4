// The yardstick for the programs' start-up: a Qt program that shows one
// empty window and ends once it has first been drawn, as the programs do
// under OZVEL_EXIT_WHEN_SHOWN, by the same code.
#include "platform/process.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    process::exitWhenShown(&window);
    window.resize(640, 480);
    window.show();
    return app.exec();
}
