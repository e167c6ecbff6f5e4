// The dictionary window's look-up as a child sees it: from the keystroke
// until the list has painted its first screenful, for prefixes of one, two
// and three letters on the shipped word files. A frame is 16 ms.
#include "dictionary/global.h"
#include "dictionary/szotarkereses.h"
#include "dictionary/zivera.h"
#include "shared/core/adatgyoker.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// Notes the first paint of a widget after it was armed.
class Festésfigyelő : public QObject {
public:
    bool festett = false;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            festett = true;
        return QObject::eventFilter(o, e);
    }
};

// Made on first use, gone before the application is.
std::unique_ptr<szótár::zivera> fő;

szótár::zivera& ablak()
{
    if (!fő) {
        adatgyökér_beállítás(QStringLiteral(OZVEL_DATA_DIR "/"));
        szótár::referenciaablak_előkészítése();
        fő = std::make_unique<szótár::zivera>();
        fő->programvége = [] {};
        fő->show();
        QApplication::processEvents();
    }
    return *fő;
}

// From the keystroke until the list's first paint.
void firstScreenful(benchmark::State& state, QString előtag)
{
    szótár::zivera& w = ablak();
    Festésfigyelő figyelő;
    w.szólist.viewport()->installEventFilter(&figyelő);
    for (auto _ : state) {
        state.PauseTiming();
        w.angolszó.clear();
        QApplication::processEvents();
        figyelő.festett = false;
        state.ResumeTiming();
        w.angolszó.setText(előtag);
        while (!figyelő.festett)
            QApplication::processEvents();
    }
    // The whole list, after the first screenful.
    while (w.keresés_fut)
        QApplication::processEvents();
    state.counters["találat"] = w.szólist.count();
}

// The search alone, without the window.
void searchOnly(benchmark::State& state, QString előtag)
{
    const QString fájl = QStringLiteral(OZVEL_DATA_DIR "/angol/am.txt");
    for (auto _ : state)
        benchmark::DoNotOptimize(szótár::keres(előtag, fájl));
}
BENCHMARK_CAPTURE(searchOnly, one_letter, QStringLiteral("s"))->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(firstScreenful, one_letter, QStringLiteral("s"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstScreenful, two_letters, QStringLiteral("st"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstScreenful, three_letters, QStringLiteral("sta"))->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir drive;
    qputenv("OZVEL_DRIVE_C", drive.path().toUtf8());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fő.reset();
    return 0;
}
