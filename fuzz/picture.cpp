#include "fuzz/families.h"
#include "platform/picture/picture.h"

#include <QFile>
#include <optional>

namespace fuzz {

namespace {

// The kernel's count of the memory the process holds (VmRSS) and the most
// it has held (VmHWM), in bytes; nothing where the kernel keeps none.
struct Resident {
    qint64 now = 0;
    qint64 peak = 0;
};

std::optional<Resident> resident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return std::nullopt;
    Resident r;
    int found = 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const auto kilobytes = [&line] { return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024; };
        if (line.startsWith("VmRSS:"))
            r.now = kilobytes(), ++found;
        else if (line.startsWith("VmHWM:"))
            r.peak = kilobytes(), ++found;
    }
    return found == 2 ? std::optional(r) : std::nullopt;
}

// Lowers the most held to what is held now.
bool resetPeak()
{
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    return reset.open(QIODevice::WriteOnly) && reset.write("5") == 1;
}

// A byte of a picture's data makes at most a few thousand pixels (a PNG of
// one bit a pixel: zlib's 1032 bytes a byte, eight pixels each; a GIF:
// 2731), four bytes each once decoded; the rest is the decoders' tables, a
// format's library loaded the first time and the background a GIF may
// have beyond its images. Past that a reader is working on
// what the bytes never said: the damaged headers that stalled the games
// spent their time clearing a screen of hundreds of megabytes, so bounding
// the memory a read touches by the input bounds its run time too, and does
// so the same on a fast machine and a slow one.
constexpr qint64 kMemoryForNothing = 32LL * 1024 * 1024;
constexpr qint64 kMemoryPerByte = 64LL * 1024;

} // namespace

// Whatever the bytes, loading and drawing must neither crash nor hang nor
// allocate without bound.
void picture(const QByteArray& input)
{
    const std::optional<Resident> before = resetPeak() ? resident() : std::nullopt;
    {
        const ::picture::Picture p = ::picture::fromBytes(input);
        if (!p.isNull()) {
            // Small targets of two shapes: the player's scaling runs both ways.
            p.toImage(QSize(48, 32));
            p.toImage(QSize(5, 70), Qt::white);
        }
    }
    if (const std::optional<Resident> after = resident(); before && after)
        check(after->peak - before->now <= kMemoryForNothing + kMemoryPerByte * input.size(),
              "a picture costs memory in proportion to its bytes");
}

} // namespace fuzz
