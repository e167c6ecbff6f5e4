// One look-up of a five-letter prefix in the shipped word file, side by side
// with one open and read of 4 KiB of the same file: the look-up runs on every
// keystroke and must stay within a small multiple of that.
#include "shared/wordtools/benchmarks/one_long_line.h"
#include "shared/wordtools/benchmarks/open_read_baseline.h"
#include "shared/wordtools/szotar_kereses.h"

namespace {

QString wordFile()
{
    const QString configured = qEnvironmentVariable("OZVEL_MA_TXT");
    return configured.isEmpty() ? QStringLiteral(OZVEL_SOURCE_DIR "/data/angol/ma.txt") : configured;
}

void openAndRead4KiB(benchmark::State& state) { measureOpenAndRead4KiB(state, wordFile()); }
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
    measureLookUpInOneLongLine(state, [](const QString& path) {
        benchmark::DoNotOptimize(szótár_keresés::keres(QStringLiteral("a"), path));
    });
}
BENCHMARK(lookUpInOneLongLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
