#include "platform/picture/picture.h"

#include "platform/picture/dib.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "platform/textfile.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <climits>
#include <cstring>

namespace picture {

namespace {

// Larger files are not pictures a child's exercise shows.
constexpr qint64 kMaxFileBytes = 64LL * 1024 * 1024;

bool startsWith(const QByteArray& bytes, const char* prefix, int length)
{
    return bytes.size() >= length && std::memcmp(bytes.constData(), prefix, size_t(length)) == 0;
}

// The size a bitmap file's header declares, read before any decoder sees it.
QSize declaredBitmapSize(const QByteArray& bytes)
{
    if (bytes.size() < 26)
        return {};
    const char* p = bytes.constData();
    if (qFromLittleEndian<quint32>(p + 14) == 12)
        return QSize(qFromLittleEndian<quint16>(p + 18), qFromLittleEndian<quint16>(p + 20));
    const qint64 w = qFromLittleEndian<qint32>(p + 18), h = qFromLittleEndian<qint32>(p + 22);
    return QSize(int(std::min<qint64>(std::abs(w), INT_MAX)), int(std::min<qint64>(std::abs(h), INT_MAX)));
}

bool tooLarge(QSize size)
{
    return size.width() > wmf::kMaxSide || size.height() > wmf::kMaxSide
           || qint64(size.width()) * size.height() > dib::kMaxPixels;
}

// libpng sets aside what a chunk's length claims before it learns that the
// file is shorter: four damaged bytes asking for a gigabyte cost seconds and
// as much memory. So every chunk before the end marker must fit in the file;
// a cut file fails in libpng all the same.
bool pngChunksFit(const QByteArray& bytes)
{
    qint64 at = 8;
    while (at + 8 <= bytes.size()) {
        if (std::memcmp(bytes.constData() + at + 4, "IEND", 4) == 0)
            return true;
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (length + 12 > bytes.size() - at)
            return false;
        at += length + 12;
    }
    return true;
}

QImage readImage(const QByteArray& bytes, const char* format, QString& error)
{
    if (qstrcmp(format, "bmp") == 0 && tooLarge(declaredBitmapSize(bytes))) {
        error = QStringLiteral("A kép túl nagy.");
        return {};
    }
    if (qstrcmp(format, "png") == 0 && !pngChunksFit(bytes)) {
        error = QStringLiteral("A kép hibás vagy sérült.");
        return {};
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setAllocationLimit(int(dib::kMaxPixels * 4 / (1024 * 1024)) + 1);
    const QSize declared = reader.size();
    if (declared.isValid() && tooLarge(declared)) {
        error = QStringLiteral("A kép túl nagy.");
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        error = QStringLiteral("A kép hibás vagy sérült.");
        return {};
    }
    return image;
}

} // namespace

Kind sniff(const QByteArray& bytes)
{
    if (wmf::isPlaceable(bytes) || wmf::hasPlainHeader(bytes))
        return Kind::Metafile;
    if (startsWith(bytes, "BM", 2))
        return Kind::Bitmap;
    if (startsWith(bytes, "\xFF\xD8\xFF", 3))
        return Kind::Jpeg;
    if (startsWith(bytes, "GIF87a", 6) || startsWith(bytes, "GIF89a", 6))
        return Kind::Gif;
    if (startsWith(bytes, "\x89PNG\r\n\x1A\n", 8))
        return Kind::Png;
    // Icons and cursors: reserved 0, type 1 or 2, at least one image.
    if (bytes.size() >= 6 && bytes[0] == 0 && bytes[1] == 0 && (bytes[2] == 1 || bytes[2] == 2)
        && bytes[3] == 0 && (bytes[4] != 0 || bytes[5] != 0))
        return Kind::Icon;
    return Kind::None;
}

Picture Picture::failed(const QString& why)
{
    Picture p;
    p.error_ = why;
    return p;
}

Picture fromBytes(const QByteArray& bytes)
{
    const Kind kind = sniff(bytes);
    if (kind == Kind::None)
        return Picture::failed(QStringLiteral("Ismeretlen képformátum."));
    Picture p;
    if (kind == Kind::Metafile) {
        wmf::ParseResult parsed = wmf::parse(bytes);
        if (!parsed.document)
            return Picture::failed(parsed.error);
        p.metafile_ = std::move(parsed.document);
        p.size_ = p.metafile_->naturalSize;
    } else {
        static constexpr const char* formats[] = {"", "", "bmp", "jpeg", "gif", "png", "ico"};
        QString error;
        p.image_ = readImage(bytes, formats[int(kind)], error);
        if (p.image_.isNull())
            return Picture::failed(error);
        p.size_ = p.image_.size();
    }
    p.kind_ = kind;
    p.bytes_ = bytes;
    return p;
}

Picture load(const QString& path)
{
    const auto bytes = textfile::readBytes(path, kMaxFileBytes);
    if (!bytes)
        return Picture::failed(QStringLiteral("A képfájl nem olvasható: %1").arg(path));
    return fromBytes(*bytes);
}

Picture Picture::fromImage(const QImage& image)
{
    Picture p;
    if (image.isNull())
        return p;
    p.kind_ = Kind::Bitmap;
    p.image_ = image;
    p.size_ = image.size();
    return p;
}

double Picture::aspect() const
{
    return size_.isEmpty() ? 1.0 : double(size_.width()) / size_.height();
}

void Picture::draw(QPainter& painter, const QRectF& target) const
{
    if (isNull() || target.isEmpty())
        return;
    if (metafile_)
        wmf::play(*metafile_, painter, target);
    else
        painter.drawImage(target, image_);
}

QImage Picture::toImage(QSize size, const QColor& background) const
{
    if (isNull())
        return {};
    if (size.isEmpty())
        size = size_;
    if (size.isEmpty() || tooLarge(size))
        return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    image.fill(background);
    QPainter painter(&image);
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return image;
}

bool Picture::saveAsBmp(const QString& path) const
{
    const QImage image = toImage({}, Qt::white).convertToFormat(QImage::Format_RGB888);
    if (image.isNull())
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image))
        return false;
    return textfile::writeBytes(path, bytes);
}

bool Picture::saveOriginal(const QString& path) const
{
    if (bytes_.isEmpty())
        return false;
    return textfile::writeBytes(path, bytes_);
}

bool Picture::save(const QString& path) const
{
    if (!bytes_.isEmpty() && (kind_ == Kind::Metafile || kind_ == Kind::Icon))
        return saveOriginal(path);
    return saveAsBmp(path);
}

} // namespace picture
