#pragma once

// The yardstick of the word-file look-ups: one open of the word file and one
// read of 4 KiB from its start, the least a look-up that opens the file anew
// can cost. A look-up is measured side by side with it, on the same file.
#include <QFile>
#include <QString>
#include <benchmark/benchmark.h>

inline void measureOpenAndRead4KiB(benchmark::State& state, const QString& path)
{
    for (auto _ : state) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
            state.SkipWithError("no word file");
            return;
        }
        benchmark::DoNotOptimize(file.read(4096));
    }
}
