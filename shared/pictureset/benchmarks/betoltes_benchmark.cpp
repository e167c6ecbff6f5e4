// Loading the picture table against merely reading the same files' bytes:
// the loader's own work (listing, decoding, splitting, the record rules) must
// stay small beside the file system's.
#include "platform/textfile.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Also the table size the loader must return for the run to count.
constexpr int kFájlszám = 2000;

struct Készlet {
    QTemporaryDir mappa;
    QStringList útvonalak;

    Készlet()
    {
        QDir(mappa.path()).mkpath("kepek");
        for (int i = 1; i <= kFájlszám; ++i) {
            const QString név = QString::number(i);
            textfile::Writer w;
            // Eleven lines that give the record rules work: file 3 has a blank category and
            // becomes "egyéb", file 4 has "állat " trimmed to "állat", and the related words lose
            // their trailing commas and blanks.
            w.line("a(z) " + név + ". képet")
                .line(QStringLiteral("kép ") + név)
                .line(QStringLiteral("képből"))
                .line("picture " + név)
                .line(QStringLiteral("kép-") + név)
                .line(QStringLiteral("Ez egy kép, amely a gyűjtemény része, és sok szót ír le róla."))
                .line(QStringLiteral("A képen valami látható."))
                .line(QStringLiteral("A képen semmi sem látható."))
                .line(i % 3 ? QStringLiteral("állat ") : QStringLiteral("   "))
                .line(QStringLiteral("ló, tehén, kecske, , "))
                .line(QStringLiteral("autó, ház,"));
            // The loader lists `*.wms` in `kepek` below the data root, so folder and ending must
            // match.
            const QString út = mappa.path() + "/kepek/" + név + ".wms";
            w.save(út);
            útvonalak.append(út);
        }
    }
    QString gyökér() const { return mappa.path() + '/'; }
};

Készlet& készlet()
{
    // Built on the first call and shared, so both benchmarks read the same files; each calls this
    // before its timed loop, which keeps the writing out of the figures.
    static Készlet k;
    return k;
}

void BM_csak_bájtok(benchmark::State& state)
{
    const auto& k = készlet();
    for (auto _ : state) {
        // The sum handed to `DoNotOptimize` keeps the reads from counting as unused work.
        qint64 összesen = 0;
        for (const QString& út : k.útvonalak) {
            QFile f(út);
            if (f.open(QIODevice::ReadOnly))
                összesen += f.readAll().size();
        }
        benchmark::DoNotOptimize(összesen);
    }
}
BENCHMARK(BM_csak_bájtok)->Unit(benchmark::kMillisecond);

void BM_képadatbázis_olvasás(benchmark::State& state)
{
    const auto& k = készlet();
    for (auto _ : state) {
        auto tábla = Module_hasznos::képadatbázis_olvasás(k.gyökér());
        // A short table would look fast, so a wrong size marks the run as failed.
        if (tábla.size() != kFájlszám)
            state.SkipWithError("a tábla hiányos");
        benchmark::DoNotOptimize(tábla);
    }
}
BENCHMARK(BM_képadatbázis_olvasás)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
