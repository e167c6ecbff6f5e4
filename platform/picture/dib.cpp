/*
 * Turns a packed bitmap, a header with its colour table and bits, into an image by rebuilding the
 * bitmap file it came from and letting Qt read that. The header's numbers are checked in turn,
 * from size through format and colour table to pixel bytes, each step relying on the ones before.
 * Only when the computed layout fits in the bytes given is the file assembled and decoded.
 */
#include "platform/picture/dib.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace picture::dib {

namespace {

quint32 u32(const char* p) { return qFromLittleEndian<quint32>(p); }
qint32 i32(const char* p) { return qFromLittleEndian<qint32>(p); }
quint16 u16(const char* p) { return qFromLittleEndian<quint16>(p); }

} // namespace

Result decode(const char* packed, qsizetype size, bool paletteIndices, QImage& out, qint64 maxPixels)
{
    // Cleared first, so every refusal below leaves the caller a null image.
    out = QImage();
    if (size < 12)
        return Result::Broken;
    const quint32 headerSize = u32(packed);
    qint64 width = 0, height = 0;
    int bitCount = 0;
    quint32 compression = 0, sizeImage = 0, coloursUsed = 0;
    int entrySize = 4;
    if (headerSize == 12) {
        width = u16(packed + 4);
        height = u16(packed + 6);
        bitCount = u16(packed + 10);
        entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 124 && qint64(headerSize) <= size) {
        // The last field read ends at byte 36, within the 40 bytes the branch has made sure of.
        width = i32(packed + 4);
        height = i32(packed + 8);
        bitCount = u16(packed + 14);
        compression = u32(packed + 16);
        sizeImage = u32(packed + 20);
        coloursUsed = u32(packed + 32);
    } else {
        return Result::Broken;
    }
    // A negative height marks rows stored top down; in 64 bits even the lowest 32-bit value can be
    // negated.
    const qint64 rows = height < 0 ? -height : height;
    if (width <= 0 || rows == 0)
        return Result::Broken;
    if (width > 32767 || rows > 32767 || width * rows > maxPixels)
        return Result::TooLarge;
    switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return Result::Broken;
    }
    const bool rle = compression == 1 || compression == 2;
    if (compression == 1 && bitCount != 8)
        return Result::Broken;
    if (compression == 2 && bitCount != 4)
        return Result::Broken;
    if (compression == 3 && bitCount != 16 && bitCount != 32)
        return Result::Broken;
    if (compression > 3)
        return Result::Unsupported;
    if (rle && height < 0)
        return Result::Broken;

    qint64 paletteEntries = coloursUsed;
    if (bitCount <= 8) {
        // Zero or an excessive count means the full table: 4 bits a pixel give 16 entries.
        if (paletteEntries == 0 || paletteEntries > (1 << bitCount))
            paletteEntries = 1 << bitCount;
    } else if (paletteEntries > 256) {
        return Result::Broken;
    }
    if (paletteIndices && bitCount <= 8)
        return Result::Unsupported;
    // Bit-field masks follow a 40-byte header as three 32-bit words; longer headers hold them
    // inside.
    const qint64 masks = (compression == 3 && headerSize == 40) ? 12 : 0;
    const qint64 tableBytes = masks + paletteEntries * (paletteIndices ? 2 : entrySize);
    const qint64 bitsAt = headerSize + tableBytes;
    if (bitsAt > size)
        return Result::Broken;
    const qint64 available = size - bitsAt;
    qint64 bitsBytes = 0;
    if (rle) {
        bitsBytes = sizeImage ? qint64(sizeImage) : available;
        if (bitsBytes == 0 || bitsBytes > available)
            return Result::Broken;
    } else {
        // Rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, so 16 bytes.
        const qint64 stride = ((width * bitCount + 31) / 32) * 4;
        bitsBytes = stride * rows;
        if (bitsBytes > available)
            return Result::Broken;
    }

    // Qt reads bitmap files well; give it one, with the file header the
    // record leaves out.
    const qint64 fileSize = 14 + bitsAt + bitsBytes;
    QByteArray file;
    file.reserve(fileSize);
    file.append("BM", 2);
    char word[4];
    qToLittleEndian<quint32>(quint32(fileSize), word);
    file.append(word, 4);
    qToLittleEndian<quint32>(0, word);
    file.append(word, 4);
    // The pixels' offset counts the 14-byte file header too: 40 + 1024 bytes of table give 1078.
    qToLittleEndian<quint32>(quint32(14 + bitsAt), word);
    file.append(word, 4);
    file.append(packed, bitsAt + bitsBytes);

    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    // In megabytes: 64 Mi pixels at 4 bytes are 256, and one more for slack.
    reader.setAllocationLimit(int(kMaxPixels * 4 / (1024 * 1024)) + 1);
    QImage image;
    if (!reader.read(&image) || image.isNull())
        return Result::Broken;
    out = image;
    return Result::Ok;
}

} // namespace picture::dib
