#pragma once

#include <QByteArray>
#include <QImage>

// Device-independent bitmaps as metafile records and bitmap files carry
// them. The header's promises are checked against the bytes actually there
// before anything is allocated.
namespace picture::dib {

enum class Result { Ok, Broken, TooLarge, Unsupported };

// `packed` starts with a BITMAPINFOHEADER or BITMAPCOREHEADER, followed by
// the colour table and the bits. `paletteIndices` is true for a colour table
// of 16-bit palette indices (DIB_PAL_COLORS), which we cannot resolve
// without the palette and so report as Unsupported.
// A bitmap of more than `maxPixels` pixels is TooLarge, found out from its
// header before anything is decoded.
inline constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;   // a few full-screen pictures
Result decode(const char* packed, qsizetype size, bool paletteIndices, QImage& out,
              qint64 maxPixels = kMaxPixels);

} // namespace picture::dib
