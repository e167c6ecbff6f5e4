// One look-up of a five-letter prefix in the shipped word file, side by side
// with one open and read of 4 KiB of the same file: the look-up runs on every
// keystroke and must stay within a small multiple of that. A damaged word
// file of one 4 MB line must cost no more than reading it a few times.
#include "shared/wordtools/szotar_kereses.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

QString wordFile()
{
    const QString configured = qEnvironmentVariable("OZVEL_MA_TXT");
    return configured.isEmpty() ? QStringLiteral(OZVEL_SOURCE_DIR "/data/angol/ma.txt") : configured;
}

void openAndRead4KiB(benchmark::State& state)
{
    const QString path = wordFile();
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("no word file");
            return;
        }
        benchmark::DoNotOptimize(file.read(4096));
    }
}
BENCHMARK(openAndRead4KiB);

void lookUpFiveLetterPrefix(benchmark::State& state)
{
    const QString path = wordFile();
    const QStringList probes{QStringLiteral("almaf"), QStringLiteral("kutya"), QString::fromUtf8("szék"),
                             QString::fromUtf8("ökör"), QStringLiteral("zebra")};
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(szótár_keresés::keres(probes[i++ % probes.size()], path));
}
BENCHMARK(lookUpFiveLetterPrefix);

void lookUpInOneLongLine(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ma.txt"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write("a:" + QByteArray(4 * 1024 * 1024, 'x')) < 0) {
        state.SkipWithError("no scratch file");
        return;
    }
    file.close();
    for (auto _ : state)
        benchmark::DoNotOptimize(szótár_keresés::keres(QStringLiteral("a"), path));
}
BENCHMARK(lookUpInOneLongLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
