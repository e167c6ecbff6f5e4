// A timing harness: building knight's-move tasks on the starter set, 1,000
// seeds a board, the median and the worst time, and the most search steps
// one start cell took. Goal: the worst under 100 ms, and never past the
// search's step budget.
#include "forgolin/lougras/lougras.h"
#include "platform/rnd.h"
#include "testsupport/data_roots.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Each board is built from seeds 1 to 1,000, so two runs time the same tasks. The clock covers
// lóugrás_feladat alone, and a call that gives no task is timed as well as counted. After sorting,
// idők[500] is printed as the median and back() as the worst.
void mérés(const char* név, const forgolin::LóugrásBeállítások& b)
{
    constexpr int kMagok = 1000;
    std::vector<double> idők;
    int üres = 0;
    for (int mag = 1; mag <= kMagok; ++mag) {
        rnd::seed(std::uint64_t(mag));
        QElapsedTimer óra;
        óra.start();
        const auto f = forgolin::lóugrás_feladat(b);
        idők.push_back(double(óra.nsecsElapsed()) / 1e6);
        if (!f)
            ++üres;
    }
    std::sort(idők.begin(), idők.end());
    std::printf("%-34s median %7.3f ms  worst %7.3f ms  no task %d of %d\n", név, idők[idők.size() / 2], idők.back(),
                üres, kMagok);
}

// Runs útvonal_rejtés by itself and keeps the highest step count over 1,000 start cells. A search
// that gives up still counts towards the peak and the worst time.
void lépéscsúcs(const char* név, bool lólépés, int C, int R, int cellaszám)
{
    long csúcs = 0;
    int kudarc = 0;
    double legrosszabb = 0;
    QStringList cellák;
    for (int i = 0; i < cellaszám; ++i)
        cellák << QStringLiteral("a");
    for (int mag = 1; mag <= 1000; ++mag) {
        rnd::seed(std::uint64_t(mag));
        forgolin::Lóugrástábla t;
        // The remainders keep the start on the board: on 6 x 6, seed 7 gives column 1, row 1.
        const forgolin::Pont s{mag % C, mag % R};
        t.mező(s.oszlop, s.sor).felirat = QStringLiteral("*");
        // Set to zero for each seed, as the peak is that of one search and not a sum.
        long lépések = 0;
        QElapsedTimer óra;
        óra.start();
        if (!forgolin::útvonal_rejtés(t, cellák, s, lólépés, C, R, forgolin::kLépéskeret, &lépések))
            ++kudarc;
        legrosszabb = std::max(legrosszabb, double(óra.nsecsElapsed()) / 1e6);
        csúcs = std::max(csúcs, lépések);
    }
    std::printf("%-34s most steps %ld of %ld, %d start cells given up, worst %.3f ms\n", név, csúcs,
                forgolin::kLépéskeret, kudarc, legrosszabb);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    // The data root lies in the temporary directory, which is removed when dir goes out of scope
    // at the end of main, after the last measurement.
    testsupport::adatgyökér_készítés(dir.path() + QLatin1Char('/'), testsupport::Képkészlet::kezdő,
                                     Module_hasznos::Olvasásmód::második());
    forgolin::LóugrásBeállítások hatos;
    hatos.udoszlopokszáma = 6;
    hatos.udsorokszáma = 6;
    mérés("6 x 6, knight, four pictures", hatos);
    mérés("8 x 8 (the default)", forgolin::LóugrásBeállítások{});
    lépéscsúcs("6 x 6 knight, 28 cells", true, 6, 6, 28);
    lépéscsúcs("8 x 8 knight, 51 cells", true, 8, 8, 51);
    return 0;
}
