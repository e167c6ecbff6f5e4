// How long a picture box showing a costly picture holds its window's event
// loop still: the longest gap between two turns of the loop from loading
// the picture until it is shown, and when it was shown. A window that
// answers its user waits no more than a frame or two at any turn.
//   picture_stall_benchmark FOLDER   (metafiles to try, each at the sizes below)
#include "platform/form.h"
#include "shared/windows/picture_box.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QThreadPool>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

// Counts the box's paints; the last one is when its picture was shown.
struct PaintWatch : QObject {
    QElapsedTimer* clock = nullptr;
    qint64 lastPaintMs = -1;
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastPaintMs = clock->elapsed();
        }
        return false;
    }
};

void stall(benchmark::State& state, const QString& file, QSize size)
{
    for (auto _ : state) {
        QWidget window;
        window.resize(size + QSize(40, 40));
        windows::PictureBox box(&window);
        box.setGeometry(QRect(QPoint(20, 20), size));
        window.show();
        QCoreApplication::processEvents();

        QElapsedTimer clock;
        PaintWatch watch;
        watch.clock = &clock;
        box.installEventFilter(&watch);
        qint64 longest = 0, last = 0, idleSince = -1;
        QEventLoop loop;
        QTimer tick;
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            longest = std::max(longest, now - last);
            last = now;
            // Done once no drawing runs and the box has painted since.
            const bool drawing = QThreadPool::globalInstance()->activeThreadCount() > 0;
            if (drawing || watch.paints == 0) {
                idleSince = -1;
            } else if (idleSince < 0) {
                idleSince = now;
                box.update();
            } else if (now - idleSince > 300 && watch.lastPaintMs >= idleSince) {
                loop.quit();
            }
        });
        clock.start();
        box.loadPicture(file);
        box.update();
        tick.start();
        loop.exec();
        state.counters["stall_ms"] = double(longest);
        state.counters["shown_ms"] = double(watch.lastPaintMs);
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (folder.isEmpty()) {
        std::fprintf(stderr, "usage: %s FOLDER-OF-METAFILES\n", argv[0]);
        return 2;
    }
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.wmf")}, QDir::Files, QDir::Name)) {
        for (const QSize size : {QSize(300, 280), QSize(1200, 1000)}) {
            const std::string label = QStringLiteral("%1/%2x%3").arg(name).arg(size.width()).arg(size.height()).toStdString();
            benchmark::RegisterBenchmark(label.c_str(), stall, dir.filePath(name), size)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
