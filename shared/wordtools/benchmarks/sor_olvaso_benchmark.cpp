// The word files' line reader on a damaged file of one long line (a file
// whose line ends were lost), 1 MB against 2 MB. A bisection probes into
// that line again and again, and each look-up reads it through: the cost
// must grow with the line's length, not with its square, so 2 MB may take
// no more than about twice as long as 1 MB.
#include "shared/wordtools/sor_olvaso.h"
#include "shared/wordtools/szotar_kereses.h"
#include "shared/wordtools/szotarban_van.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <malloc.h>

namespace {

constexpr qint64 kMB = 1024 * 1024;

void measureOneLongLine(benchmark::State& state, const std::function<void(const QString&, qint64)>& use)
{
    const qint64 length = state.range(0);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("ma.txt"));
    QFile file(path);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write("a:" + QByteArray(length - 2, 'x')) < 0) {
        state.SkipWithError("no scratch file");
        return;
    }
    file.close();
    for (auto _ : state)
        use(path, length);
    state.SetComplexityN(length);
    state.SetBytesProcessed(state.iterations() * length);
}

// The probes of a bisection that narrows towards the start of the file,
// each passing over the rest of the line it falls in and reading the start
// of the next, then the line read whole.
void probeAsABisectionDoes(benchmark::State& state)
{
    measureOneLongLine(state, [](const QString& path, qint64 length) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return;
        szótár_keresés::SorOlvasó reader(file);
        for (qint64 probe = length / 2; probe > 1; probe /= 2) {
            reader.ugrás(probe);
            reader.sor(0);
            benchmark::DoNotOptimize(reader.sor(16));
        }
        reader.ugrás(1);
        benchmark::DoNotOptimize(reader.sor());
    });
}
BENCHMARK(probeAsABisectionDoes)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void lookUpInTheDictionaryFile(benchmark::State& state)
{
    measureOneLongLine(state, [](const QString& path, qint64) {
        benchmark::DoNotOptimize(szótár_keresés::keres(QStringLiteral("a"), path));
    });
}
BENCHMARK(lookUpInTheDictionaryFile)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void lookUpInTheWordList(benchmark::State& state)
{
    measureOneLongLine(state, [](const QString& path, qint64) {
        benchmark::DoNotOptimize(szótár_keresés::szótárban_van(QStringLiteral("alma"), path));
    });
}
BENCHMARK(lookUpInTheWordList)->Arg(kMB)->Arg(2 * kMB)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace

// glibc hands a freed buffer of a few megabytes back to the system and
// maps a new one at the next look-up; on a virtual machine each page fault
// of that costs more than reading the page. Where that starts (between 1
// and 2 MB here) would decide the ratio, not the reading: keep the memory.
int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
