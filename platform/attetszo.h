#pragma once

class QImage;

namespace form {

// Whether any pixel of a picture with an alpha channel lets what is under it
// show through, as QPixmap::fromImage asks before it keeps a picture opaque.
// The pixels are read as 32-bit ARGB (either form, premultiplied or not);
// a picture of another format is converted first. Safe on any thread.
bool hasTransparentPixel(const QImage& image);

} // namespace form
