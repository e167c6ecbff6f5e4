#pragma once

// A damaged word file: one line of 4 MB with no line end. A look-up in it
// must cost no more than reading it a few times, not seconds a keystroke.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>

inline void measureLookUpInOneLongLine(benchmark::State& state, const std::function<void(const QString&)>& lookUp)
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
        lookUp(path);
}
