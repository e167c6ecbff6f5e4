#pragma once

#include <QImage>
#include <QSize>
#include <QString>
#include <cstddef>

// Pictures of a window's size, made on the way to a program's first paint.
// Fresh memory is handed out a page at a time, and on a virtual machine
// each page's first touch costs some twenty microseconds: a picture of a
// few megabytes cost more in that than in its decoding. These pictures'
// memory is asked for in huge pages, a fault for each two megabytes, where
// the system gives them on request; elsewhere it is ordinary memory.
namespace large_image {

// Memory for `bytes` bytes, asked for in huge pages where the system gives
// them on request; let go with std::free. Null when it cannot be had.
void* allocate(std::size_t bytes);

// An image of `size` and `format`, its pixels not yet set; null when the
// memory cannot be had.
QImage blank(QSize size, QImage::Format format);

// The picture file read as QImage reads it, links followed; a file that is
// not a regular one (a pipe, a device) is refused at once. Null when it
// cannot be read.
QImage read(const QString& localPath);

// As read(), but the picture's pixels are kept in `keptFile` (made with
// its folder when missing) and read from there at the next call while the
// picture file keeps its size and time: a compressed picture of a window's
// size costs several times more to decode than its pixels to read. A kept
// file that does not match, or is not a regular file, is made anew; one
// that cannot be written leaves only the reading.
QImage readKept(const QString& localPath, const QString& keptFile);

} // namespace large_image
