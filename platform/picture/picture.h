#pragma once

#include "platform/picture/deadline.h"
#include "platform/picture/watch.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>
#include <utility>

namespace picture::wmf {
struct Document;
}

// Pictures as the family stores them: Windows metafiles, bitmaps, JPEG, GIF,
// PNG and icons, told apart by their content and never by the file name
// (a picture-set ".wmf" file may well hold a bitmap).
namespace picture {

enum class Kind { None, Metafile, Bitmap, Jpeg, Gif, Png, Icon };

// How a picture box draws a picture: smoothed edges, smoothly scaled
// bitmaps. What a metafile may cost is priced for these (see wmf_player.h).
inline constexpr QPainter::RenderHints kShownHints = QPainter::Antialiasing | QPainter::SmoothPixmapTransform;

class Picture {
public:
    Picture() = default;   // null, with no error

    bool isNull() const { return kind_ == Kind::None; }
    // Why loading failed, in Hungarian; empty for a picture that loaded.
    const QString& error() const { return error_; }
    Kind kind() const { return kind_; }
    bool isMetafile() const { return kind_ == Kind::Metafile; }

    // Pixels at 96 per inch for a metafile, the bitmap's own size otherwise.
    QSize naturalSize() const { return size_; }
    double aspect() const;   // width / height; 1 for a null picture

    // Draws the whole picture scaled into `target`: a metafile as vectors,
    // so it stays sharp at any size. The painter's state is kept. A metafile
    // asks `watch`, when given, before each of its records.
    void draw(QPainter& painter, const QRectF& target, const Watch& watch = {}) const;
    // The same picture sharing nothing that drawing it changes (Qt fills in
    // a metafile's paths as they are drawn), so that another thread may draw
    // it while this one draws the original.
    Picture ownCopy() const;
    // The picture at `size` (its natural size when empty) over `background`,
    // a metafile asking `watch` as draw() does; a null image for a null
    // picture or a size past a sane limit.
    QImage toImage(QSize size = {}, const QColor& background = Qt::transparent, const Watch& watch = {}) const;
    // A bitmap's pixels as they were decoded, handed over without a copy;
    // null for a metafile. The picture keeps its size and bytes.
    QImage takeBitmap() { return std::move(image_); }

    // The bytes it was read from (empty for a picture made from an image).
    const QByteArray& bytes() const { return bytes_; }

    // Writes the picture as a 24-bit Windows bitmap, whole or not at all. A
    // metafile is drawn for it on the caller's thread, which waits for it:
    // within the bound of any drawing unless `watch` says otherwise, and
    // written as far as it was drawn.
    bool saveAsBmp(const QString& path, const Watch& watch = within(kPaintBound)) const;
    // Writes the bytes it was read from, unchanged; false when there are none.
    bool saveOriginal(const QString& path) const;
    // Writes it in its own kind: a metafile or an icon as the bytes it was
    // read from, anything else as a bitmap.
    bool save(const QString& path) const;

    // A picture of a bitmap held in memory, such as one from the clipboard.
    static Picture fromImage(const QImage& image);

private:
    friend Picture fromBytes(const QByteArray& bytes);
    friend Picture load(const QString& path);
    static Picture failed(const QString& why);

    Kind kind_ = Kind::None;
    QString error_;
    QSize size_;
    QByteArray bytes_;
    QImage image_;
    std::shared_ptr<const wmf::Document> metafile_;
};

// What the content is, from its first bytes.
Kind sniff(const QByteArray& bytes);

Picture fromBytes(const QByteArray& bytes);
// Reads a file (a path in either style); an unreadable file, an unknown
// kind or a broken picture gives a null picture whose error() says why.
Picture load(const QString& path);

} // namespace picture
