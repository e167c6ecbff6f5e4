// One look-up in the shipped sorted word list, side by side with one open
// and read of 4 KiB of the same file: the word game looks a word up at every
// check and must stay within a small multiple of that.
#include "shared/wordtools/benchmarks/open_read_baseline.h"
#include "shared/wordtools/szotarban_van.h"

namespace {

QString wordList()
{
    const QString configured = qEnvironmentVariable("OZVEL_MS_SKT");
    return configured.isEmpty() ? QStringLiteral(OZVEL_SOURCE_DIR "/data/ms.skt") : configured;
}

void openAndRead4KiB(benchmark::State& state) { measureOpenAndRead4KiB(state, wordList()); }
BENCHMARK(openAndRead4KiB);

void lookUpWord(benchmark::State& state)
{
    const QString path = wordList();
    const QStringList probes{QStringLiteral("alma"), QString::fromUtf8("kéz"), QString::fromUtf8("ökör"),
                             QStringLiteral("zebra"), QString::fromUtf8("nincsilyenszó")};
    qsizetype i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(szótár_keresés::szótárban_van(probes[i++ % probes.size()], path));
}
BENCHMARK(lookUpWord);

} // namespace

BENCHMARK_MAIN();
