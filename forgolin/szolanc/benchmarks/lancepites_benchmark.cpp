// Building one word-chain task on a generated table of 2,000 pictures, under
// each link rule, as a ratio to one pass that splits every name of the table
// into Hungarian letters. Goal: a median ratio of at most 20, and no task
// that spends more than the search budget. The last case is the worst a set
// can do: many records, no chain at all, the whole budget spent. Each case's
// first task indexes the table's words; the later ones find the index kept,
// as a game's later tasks and openings do, and the worst ratio is the first.
#include "forgolin/szolanc/szolanc.h"
#include "platform/rnd.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

namespace mh = Module_hasznos;
namespace sz = forgolin::szólánc;

constexpr int kKépek = 2000;

// Names of two to four syllables from a list that holds digraphs and long
// vowels, so that every rule finds links and the letters need the text
// class's splitting.
void generált_tábla()
{
    const QStringList szótagok{"ka", "ba", "csi", "gyo", "nya", "sza", "lő", "mé", "to", "rá", "zsu", "ke",
                               "dor", "fü", "ho", "ja", "li", "ma", "no", "pe", "ri", "sü", "ty", "vá",
                               "kacs", "bal", "szer", "tol", "gyű", "lány", "ker", "mos"};
    std::mt19937 g(2026);
    mh::képadatbázis.clear();
    for (int i = 0; i < kKépek; ++i) {
        QStringList sz;
        const int n = 2 + int(g() % 3);
        for (int k = 0; k < n; ++k)
            sz << szótagok[int(g() % std::uint32_t(szótagok.size()))];
        mh::képadat r;
        r[mh::mező_név] = sz.join(QString());
        r[mh::mező_szótagolva] = sz.join('-');
        mh::képadatbázis.push_back(r);
    }
    mh::utolsó_képindex = std::int16_t(kKépek - 1);
}

// Six names over and over: no chain of seven, every start word a large tree.
void lánc_nélküli_tábla()
{
    const QStringList nevek{"ada", "aba", "aka", "ara", "asa", "ata"};
    mh::képadatbázis.clear();
    for (int i = 0; i < kKépek; ++i) {
        mh::képadat r;
        r[mh::mező_név] = nevek[i % nevek.size()];
        r[mh::mező_szótagolva] = r[mh::mező_név];
        mh::képadatbázis.push_back(r);
    }
    mh::utolsó_képindex = std::int16_t(kKépek - 1);
}

double medián(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// One pass over the table's names with the text class, in nanoseconds.
double betűzés()
{
    std::vector<double> idők;
    for (int i = 0; i < 51; ++i) {
        QElapsedTimer t;
        t.start();
        for (const mh::képadat& r : mh::képadatbázis) {
            trimla szó;
            szó.value(r[mh::mező_név]);
            benchmark::DoNotOptimize(szó.MAGYARBETŰKSZÁMA());
        }
        idők.push_back(double(t.nsecsElapsed()));
    }
    return medián(idők);
}

void Feladat(benchmark::State& state)
{
    const int eset = int(state.range(0));
    if (eset == 3)
        lánc_nélküli_tábla();
    else
        generált_tábla();
    const sz::Kapcsolás k = eset == 3 ? sz::Kapcsolás::egy_betű : sz::Kapcsolás(eset);
    rnd::seed(5);
    const double alap = betűzés();
    std::vector<double> arányok;
    int legtöbb_lépés = 0;
    int nincs = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        sz::Láncépítő é(k, 12);
        const std::optional<sz::Feladat> f = é.feladat(28);
        arányok.push_back(double(t.nsecsElapsed()) / alap);
        benchmark::DoNotOptimize(f);
        nincs += !f;
        legtöbb_lépés = std::max(legtöbb_lépés, f ? f->lépések : sz::Láncépítő::kFeladatkeret);
    }
    state.counters["arany_median"] = medián(arányok);
    state.counters["arany_legrosszabb"] = *std::max_element(arányok.begin(), arányok.end());
    state.counters["lepesek_max"] = legtöbb_lépés;
    state.counters["keret"] = sz::Láncépítő::kFeladatkeret;
    state.counters["nincs_lanc"] = nincs;
    state.counters["betuzes_ms"] = alap / 1e6;
}

BENCHMARK(Feladat)->ArgName("szotag0_ket1_egy2_nincs3")->DenseRange(0, 3)->Iterations(31)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
