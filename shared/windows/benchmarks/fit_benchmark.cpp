// One fit of a 30-character text into a 6000 × 1500 twip label, against one
// measurement of the same text with the font's metrics. The fit must stay
// within ten measurements: it runs on every change of a shown text.
#include "platform/form.h"
#include "shared/windows/fitting.h"

#include <QApplication>
#include <QFontMetricsF>
#include <benchmark/benchmark.h>
#include <map>

namespace {

const QString kText = QStringLiteral("Árvíztűrő tükörfúrógép és ló!");  // 30 characters

QFont labelFont()
{
    return QFont(QStringLiteral("Times New Roman"));
}

// The yardstick for the ratios: the metrics are built once outside the loop, so only the width
// measurement is timed.
void BM_Measure(benchmark::State& state)
{
    QFont f = labelFont();
    f.setPointSize(18);
    const QFontMetricsF metrics(f);
    for (auto _ : state)
        benchmark::DoNotOptimize(metrics.horizontalAdvance(kText));
}
BENCHMARK(BM_Measure);

void BM_Fit(benchmark::State& state)
{
    const QFont f = labelFont();
    // Declared outside the loop so that the last result can be reported as a counter.
    int points = 0;
    for (auto _ : state) {
        // The text has to fit nine tenths of the label each way, 5400 by 1350.
        points = windows::fitPoints(windows::qtMeasurer(), f, kText, 0.9 * 6000, 0.9 * 1500,
                                    windows::FitRule{6, false});
        benchmark::DoNotOptimize(points);
    }
    state.counters["points"] = points;
}
BENCHMARK(BM_Fit);

// Takes the same font, text, box and rule as BM_Fit, so the two times compare directly.
void BM_FitStepwise(benchmark::State& state)
{
    const QFont f = labelFont();
    for (auto _ : state)
        benchmark::DoNotOptimize(windows::fitPointsStepwise(windows::qtMeasurer(), f, kText,
                                                            0.9 * 6000, 0.9 * 1500,
                                                            windows::FitRule{6, false}));
}
BENCHMARK(BM_FitStepwise);

// Prints the usual console table and keeps each time by benchmark name, so that Finalize can set
// the fits against the measurement once the runs are over.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        // Reports arrive in several calls, so times gather in the map; a repeated name keeps its
        // last time.
        for (const Run& run : runs)
            times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double measure = times_["BM_Measure"];
        // A benchmark left out by a filter reads as 0 from the map, which would make this a
        // division by zero.
        if (measure > 0) {
            std::printf("fit / one measurement: %.2f (goal <= 10)\n", times_["BM_Fit"] / measure);
            std::printf("stepwise fit / one measurement: %.2f\n", times_["BM_FitStepwise"] / measure);
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace

int main(int argc, char** argv)
{
    // Must precede QApplication, which picks its platform plugin when constructed; a value already
    // set wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    form::installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
