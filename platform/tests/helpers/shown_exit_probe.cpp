// Started by the process tests as a timed program: shows a window under
// OZVEL_EXIT_WHEN_SHOWN while work that keeps something for the next start
// is still running, and that work, once done, writes "kept" into the file
// named by SHOWN_EXIT_PROBE_KEPT.
#include "platform/process.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <chrono>
#include <cstdlib>
#include <thread>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString kept = qEnvironmentVariable("SHOWN_EXIT_PROBE_KEPT");
    if (kept.isEmpty())
        return 2;
    // Longer than the window takes to be shown, so that the end would come
    // first if it did not wait.
    std::thread keeping([kept] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        QFile f(kept);
        if (f.open(QIODevice::WriteOnly))
            f.write("kept");
    });
    process::awaitBeforeShownExit([&keeping] { keeping.join(); });
    QWidget window;
    process::exitWhenShown(&window);
    window.show();
    app.exec();
    // Only without OZVEL_EXIT_WHEN_SHOWN does the program get here.
    keeping.join();
    return 3;
}
