// The libFuzzer program of one family of readers (OZVEL_FUZZ_FAMILY), built
// by scripts/fuzz with clang. Everything the readers touch lies in a
// temporary folder: drive C, the settings store and the data home. The
// folder goes when the program ends, also after a crash or a timeout.
#include "fuzz/families.h"
#include "fuzz/scratch.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

const fuzz::Family* chosen = nullptr;

// The readers log a line where a real user should learn of a failure; here
// they would only drown the fuzzer's own report.
void quiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // The readers' files are many and small: a folder in memory keeps the
    // disk's speed out of the fuzzer's.
    const QString memory = QStringLiteral("/dev/shm");
    const QString base = QFileInfo(memory).isWritable() ? memory : QDir::tempPath();
    static QTemporaryDir scratch(base + QStringLiteral("/ozvel-fuzz-XXXXXX"));
    if (!scratch.isValid())
        std::abort();
    fuzz::removeWhenGone(scratch.path());
    for (const char* variable : {"OZVEL_DRIVE_C", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        const QString folder = scratch.filePath(QString::fromLatin1(variable));
        QDir().mkpath(folder);
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(variable, QFile::encodeName(folder));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quiet);
    static QApplication* app = new QApplication(*argc, *argv);
    (void)app;
    // A window drawing a picture must answer within a tenth of a second;
    // a busy machine fuzzing two families at a time gets some slack.
    fuzz::setLongestStep(std::chrono::milliseconds(250));
    chosen = fuzz::family(QStringLiteral(OZVEL_FUZZ_FAMILY));
    if (!chosen) {
        std::fprintf(stderr, "no fuzz family %s\n", OZVEL_FUZZ_FAMILY);
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    chosen->run(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    return 0;
}
