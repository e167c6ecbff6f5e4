// Started by the process tests as a timed program: shows a window under
// OZVEL_EXIT_WHEN_SHOWN while work that keeps something for the next start
// is still running, and that work, once done, writes "kept" into the file
// named by SHOWN_EXIT_PROBE_KEPT.
#include "platform/process.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QWidget>
#include <chrono>
#include <future>
#include <thread>

namespace {

// Tells the keeping work that the window's first paint has come: the end
// follows that paint, so the work is surely still running then.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::promise<void>& painted) : painted_(painted) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !std::exchange(told_, true))
            painted_.set_value();
        return QObject::eventFilter(watched, event);
    }

private:
    std::promise<void>& painted_;
    bool told_ = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString kept = qEnvironmentVariable("SHOWN_EXIT_PROBE_KEPT");
    if (kept.isEmpty())
        return 2;
    std::promise<void> painted;
    std::thread keeping([kept, shown = painted.get_future()] {
        shown.wait();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        QFile f(kept);
        if (f.open(QIODevice::WriteOnly))
            f.write("kept");
    });
    process::awaitBeforeShownExit([&keeping] { keeping.join(); });
    QWidget window;
    FirstPaint first(painted);
    window.installEventFilter(&first);
    process::exitWhenShown(&window);
    window.show();
    app.exec();
    // Only without OZVEL_EXIT_WHEN_SHOWN does the program get here.
    keeping.join();
    return 3;
}
