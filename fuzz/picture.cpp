#include "fuzz/families.h"
#include "platform/picture/deadline.h"
#include "platform/picture/picture.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <chrono>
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
// 2731), four bytes each once decoded; the rest is the decoders' tables and
// a format's library loaded the first time. Past that, and past the pixels
// of a picture that loaded, a reader is working on what the bytes never said: the damaged headers that stalled the games
// spent their time clearing a screen of hundreds of megabytes, so bounding
// the memory a read touches by the input bounds its run time too, and does
// so the same on a fast machine and a slow one.
constexpr qint64 kMemoryForNothing = 32LL * 1024 * 1024;
constexpr qint64 kMemoryPerByte = 64LL * 1024;

// As a picture box of a window's size draws it: smoothed, where a drawing
// can cost far more than without, so that a slow one shows in the fuzzing;
// and within a window's bound, as a window's paint draws it. Gives the
// longest step between two questions to the watch (the drawing's start and
// end count as questions): what the whole takes says nothing of how long
// the window stood still.
std::chrono::steady_clock::duration drawnAsShown(const ::picture::Picture& p)
{
    using Clock = std::chrono::steady_clock;
    QImage box(640, 480, QImage::Format_RGB32);
    box.fill(Qt::white);
    QPainter painter(&box);
    painter.setRenderHints(::picture::kShownHints);
    const ::picture::Watch bound = ::picture::within(::picture::kPaintBound);
    Clock::duration longest{};
    Clock::time_point last = Clock::now();
    p.draw(painter, QRectF(box.rect()), [&](std::chrono::nanoseconds next) {
        const Clock::time_point now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
        return bound(next);
    });
    return std::max(longest, Clock::now() - last);
}

// Loads and draws the picture; whether the memory it touched stays within
// what its bytes can make, or within what the family lets a picture hold
// once it loaded (a GIF's background beyond its images, a picture's pixels
// at the 8 bytes a 16-bit PNG decodes at); true where the kernel keeps no
// count. `steps` gets the longest step of its drawing as a box shows it.
bool withinMemory(const QByteArray& input, std::chrono::steady_clock::duration& steps)
{
    const std::optional<Resident> before = resetPeak() ? resident() : std::nullopt;
    qint64 pixels = 0;
    {
        const ::picture::Picture p = ::picture::fromBytes(input);
        if (!p.isNull()) {
            pixels = qint64(p.naturalSize().width()) * p.naturalSize().height();
            // Small targets of two shapes: the player's scaling runs both ways.
            p.toImage(QSize(48, 32));
            p.toImage(QSize(5, 70), Qt::white);
            steps = drawnAsShown(p);
        }
    }
    const std::optional<Resident> after = resident();
    return !before || !after
           || after->peak - before->now <= kMemoryForNothing + kMemoryPerByte * input.size() + 8 * pixels;
}

} // namespace

// Whatever the bytes, loading and drawing must neither crash nor hang nor
// allocate without bound. The kernel's count takes in what the process does
// besides (the allocator taking back memory freed by earlier inputs, a
// library loaded for the first time), so a read over the bound is read
// again, and only one over it both times is a finding.
void picture(const QByteArray& input)
{
    std::chrono::steady_clock::duration steps{};
    if (!withinMemory(input, steps))
        check(withinMemory(input, steps), "a picture costs memory in proportion to its bytes");
    // The same for time, where a bound is set: a step over it is drawn once
    // more, and only a step over it both times is a finding.
    const std::chrono::milliseconds bound = longestStep();
    if (bound.count() > 0 && steps > bound) {
        withinMemory(input, steps);
        check(steps <= bound, "no step of a picture's drawing holds its thread past the bound");
    }
}

} // namespace fuzz
