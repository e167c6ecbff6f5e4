// Starting a piece of music as the programs do ("open … type sequencer",
// "play"), timed on the calling thread, which in the programs is the
// window's: it must stay within a frame (16 ms). The first start opens the
// audio device and reads the sound font, each on a thread of its own; later
// pieces reuse both.
#include "platform/mci/interpreter.h"
#include "platform/mci/mci.h"
#include "platform/mci/midi_synth.h"
#include "platform/mci/sdl_engine.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

QStringList darabok()
{
    return QDir(QStringLiteral(OZVEL_DATA_DIR "/zunkar"))
        .entryList({QStringLiteral("*.mid")}, QDir::Files, QDir::Name);
}

void indítás(const QString& darab)
{
    const QString út = QStringLiteral(OZVEL_DATA_DIR "/zunkar/") + darab;
    mci::sendString(QStringLiteral("open \"") + út + QStringLiteral("\" type sequencer alias midi"));
    mci::sendString(QStringLiteral("play midi "));
}

void musicStart(benchmark::State& state, bool első)
{
    const QStringList lista = darabok();
    if (lista.isEmpty()) {
        state.SkipWithError("no music");
        return;
    }
    qsizetype i = 0;
    for (auto _ : state) {
        if (!első) {
            state.PauseTiming();
            // Once the font is in, what is left is the piece's own start.
            while (!mci::MidiSynth::process().ready())
                QThread::msleep(5);
            state.ResumeTiming();
        }
        indítás(lista[i++ % lista.size()]);
        state.PauseTiming();
        // A piece plays a while before the next: the synthesiser takes the
        // events of a start in its own time.
        QThread::msleep(30);
        mci::sendString(QStringLiteral("close midi"));
        state.ResumeTiming();
    }
}

BENCHMARK_CAPTURE(musicStart, first, true)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(musicStart, next, false)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    QCoreApplication app(argc, argv);
    mci::installBackend(std::make_unique<mci::Interpreter>(std::make_unique<mci::SdlEngine>()));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
