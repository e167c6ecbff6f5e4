// libFuzzer target for the picture loader: whatever the bytes, loading and
// drawing must neither crash nor hang nor allocate without bound.
// Built by scripts/fuzz-picture with clang, outside the normal build.
#include "platform/picture/picture.h"

#include <QGuiApplication>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication* app = new QGuiApplication(*argc, *argv);
    (void)app;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const picture::Picture p = picture::fromBytes(bytes);
    if (!p.isNull()) {
        // Small targets of two shapes: the player's scaling runs both ways.
        p.toImage(QSize(48, 32));
        p.toImage(QSize(5, 70), Qt::white);
    }
    return 0;
}
