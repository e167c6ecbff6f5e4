/*
 * Makes large pictures in huge-page memory and keeps their decoded pixels in a file of their own.
 * readKept stamps the picture file, tries readPixels, and on a miss decodes through read and hands
 * the result to writePixels. Both read and readPixels get their target from blank, which takes
 * memory from allocate once the pixels fill a huge page. Failures come back as a null QImage,
 * which callers must test for.
 */
#include "platform/large_image.h"

#include "platform/regular_file.h"

#include <QFile>
#include <QImageReader>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace large_image {

namespace {

constexpr std::size_t kHugePage = std::size_t(2) << 20;

// QImage calls this with the block's pointer when the last image sharing the pixels goes, so the
// memory must come from the malloc family.
void release(void* memory) { std::free(memory); }

} // namespace

void* allocate(std::size_t bytes)
{
    // Rounded up to whole huge pages, as aligned_alloc wants a multiple of the alignment:
    // 3,000,000 bytes reserve 4,194,304. Zero bytes count as one and still get a full page.
    const std::size_t reserved = (std::max<std::size_t>(bytes, 1) + kHugePage - 1) / kHugePage * kHugePage;
    void* memory = std::aligned_alloc(kHugePage, reserved);
    // Only a hint, so its result is not looked at: when it is refused the memory serves just as
    // well in ordinary pages.
    if (memory)
        madvise(memory, reserved, MADV_HUGEPAGE);
    return memory;
}

QImage blank(QSize size, QImage::Format format)
{
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    // Rows on four bytes, as QImage lays out its own.
    const qint64 bytesPerLine = (qint64(size.width()) * depth + 31) / 32 * 4;
    // For 1000 by 700 at 32 bits a row is 4000 bytes and the whole 2,800,000, above the 2,097,152
    // of one huge page. The 64-bit arithmetic keeps wide pictures from overflowing before the
    // check below.
    const qint64 bytes = bytesPerLine * size.height();
    if (bytesPerLine > std::numeric_limits<int>::max())
        return {};
    // Under one huge page nothing is gained: the picture is an ordinary one.
    if (bytes < qint64(kHugePage))
        return QImage(size, format);
    void* memory = allocate(std::size_t(bytes));
    if (!memory)
        return {};
    QImage image(static_cast<uchar*>(memory), size.width(), size.height(), qsizetype(bytesPerLine), format,
                 release, memory);
    // A null image has not taken the memory over, so release will not run for it.
    if (image.isNull())
        std::free(memory);
    return image;
}

QImage read(const QString& localPath)
{
    QFile file;
    if (!regular_file::open(file, localPath))
        return {};
    QImageReader reader(&file);
    QImage image;
    // The reader fills a picture of its own size and format as it stands;
    // else it makes one of its own.
    if (reader.canRead() && reader.supportsOption(QImageIOHandler::Size))
        image = blank(reader.size(), reader.imageFormat());
    if (!reader.read(&image))
        return {};
    return image;
}

namespace {

constexpr char kKeptMark[8] = {'O', 'Z', 'V', 'N', 'K', 'E', 'P', '1'};

// What the kept pixels are known by: the picture file's size and time and
// the picture's own size, format and row length.
struct KeptHeader {
    // Written and read as raw bytes, 40 in all without padding, in the machine's own byte order. A
    // change to the fields or their order needs a new mark, or old files would be misread.
    char mark[8];
    qint64 sourceSize;
    qint64 sourceTime;
    qint32 width;
    qint32 height;
    qint32 format;
    qint32 bytesPerLine;
};

QImage readPixels(const QString& keptFile, const regular_file::Stamp& source)
{
    QFile file;
    if (!regular_file::open(file, keptFile, QIODevice::Unbuffered))
        return {};
    // The numbers from the file are checked before blank uses them, so a damaged header cannot ask
    // for an absurd size or format.
    KeptHeader h{};
    if (file.read(reinterpret_cast<char*>(&h), sizeof h) != qint64(sizeof h)
        || std::memcmp(h.mark, kKeptMark, sizeof kKeptMark) != 0 || h.sourceSize != source.size
        || h.sourceTime != source.modified || h.width <= 0 || h.height <= 0 || h.width > 32768 || h.height > 32768
        || h.format <= QImage::Format_Invalid || h.format >= QImage::NImageFormats)
        return {};
    QImage image = blank(QSize(h.width, h.height), QImage::Format(h.format));
    // The length must match exactly: 1000 by 700 at 32 bits makes 2,800,040 bytes with the header.
    // A file cut short is turned away here, before its pixels are read.
    if (image.isNull() || image.bytesPerLine() != h.bytesPerLine
        || file.size() != qint64(sizeof h) + image.sizeInBytes())
        return {};
    if (file.read(reinterpret_cast<char*>(image.bits()), image.sizeInBytes()) != image.sizeInBytes())
        return {};
    return image;
}

void writePixels(const QImage& image, const QString& keptFile, const regular_file::Stamp& source)
{
    KeptHeader h{};
    std::memcpy(h.mark, kKeptMark, sizeof kKeptMark);
    h.sourceSize = source.size;
    h.sourceTime = source.modified;
    h.width = image.width();
    h.height = image.height();
    h.format = image.format();
    h.bytesPerLine = qint32(image.bytesPerLine());
    regular_file::saveCache(keptFile, [&](QIODevice& file) {
        return file.write(reinterpret_cast<const char*>(&h), sizeof h) == qint64(sizeof h)
               && file.write(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes())
                      == image.sizeInBytes();
    });
}

} // namespace

QImage readKept(const QString& localPath, const QString& keptFile)
{
    // Taken before decoding: if the picture file changes meanwhile, the kept pixels bear the old
    // stamp and fail to match at the next call.
    const regular_file::Stamp source = regular_file::stampOf(localPath);
    if (keptFile.isEmpty() || source.size < 0)
        return read(localPath);
    QImage image = readPixels(keptFile, source);
    if (!image.isNull())
        return image;
    image = read(localPath);
    if (!image.isNull())
        writePixels(image, keptFile, source);
    return image;
}

} // namespace large_image
