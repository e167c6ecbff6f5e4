// One look-up of a three-letter prefix in each shipped word file, side by
// side with one open and read of 4 KiB of the same file: the look-up runs at
// every keystroke and must stay within a small multiple of that.
#include "dictionary/szotarkereses.h"
#include "shared/wordtools/benchmarks/one_long_line.h"
#include "shared/wordtools/benchmarks/open_read_baseline.h"

namespace {

QString wordFile(const char* name)
{
    return QStringLiteral(OZVEL_DATA_DIR "/angol/") + QLatin1String(name);
}

void openAndRead4KiB(benchmark::State& state, const char* name) { measureOpenAndRead4KiB(state, wordFile(name)); }

// Prefixes a child types on the way to everyday words, spread over the file.
void lookUpThreeLetterPrefix(benchmark::State& state, const char* name, QStringList probes)
{
    const QString path = wordFile(name);
    qsizetype i = 0;
    for (auto _ : state) {
        const szótár::Találatok t = szótár::keres(probes[i++ % probes.size()], path);
        if (!t.olvasható) {
            state.SkipWithError("no word file");
            return;
        }
        benchmark::DoNotOptimize(t);
    }
}

const QStringList kAngol{QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("hou"),
                         QStringLiteral("mil"), QStringLiteral("gre"), QStringLiteral("sun")};
const QStringList kMagyar{QStringLiteral("alm"), QStringLiteral("kut"), QString::fromUtf8("ház"),
                          QStringLiteral("vir"), QString::fromUtf8("ökö"), QStringLiteral("asz")};

BENCHMARK_CAPTURE(openAndRead4KiB, am, "am.txt");
BENCHMARK_CAPTURE(lookUpThreeLetterPrefix, am, "am.txt", kAngol);
BENCHMARK_CAPTURE(openAndRead4KiB, ma, "ma.txt");
BENCHMARK_CAPTURE(lookUpThreeLetterPrefix, ma, "ma.txt", kMagyar);

void lookUpInOneLongLine(benchmark::State& state)
{
    measureLookUpInOneLongLine(state, [](const QString& path) {
        benchmark::DoNotOptimize(szótár::keres(QStringLiteral("a"), path));
    });
}
BENCHMARK(lookUpInOneLongLine)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
