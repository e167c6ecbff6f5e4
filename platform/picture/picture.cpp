#include "platform/picture/picture.h"

#include "platform/paths.h"
#include "platform/picture/dib.h"
#include "platform/picture/wmf_document.h"
#include "platform/picture/wmf_player.h"
#include "platform/regular_file.h"
#include "platform/textfile.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLocale>
#include <QtEndian>
#include <climits>
#include <cmath>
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

constexpr qint64 kMegabyte = 1024 * 1024;

// A parent who brings a picture we refuse for its size needs to know how far
// over it is, and which limit, to make a smaller one.
QString tooManyPixels(QSize size)
{
    const QString dimensions = QStringLiteral("%1 × %2 képpont").arg(size.width()).arg(size.height());
    if (size.width() > wmf::kMaxSide || size.height() > wmf::kMaxSide)
        return QStringLiteral("A kép túl nagy: %1, egy oldala legfeljebb %2 képpont lehet.")
            .arg(dimensions)
            .arg(wmf::kMaxSide);
    return QStringLiteral("A kép túl nagy: %1, legfeljebb %2 megapixel lehet.")
        .arg(dimensions)
        .arg(dib::kMaxPixels / kMegabyte);
}

// In whole megabytes, but never as the limit itself: a file just over it
// shows the tenth that it is over by.
QString tooManyBytes(qint64 bytes, qint64 limit)
{
    QString size = QString::number(qRound64(double(bytes) / kMegabyte));
    if (qRound64(double(bytes) / kMegabyte) <= limit / kMegabyte)
        size = QLocale(QLocale::Hungarian).toString(std::ceil(double(bytes) * 10 / kMegabyte) / 10, 'f', 1);
    return QStringLiteral("A képfájl túl nagy: %1 MB, legfeljebb %2 MB lehet.").arg(size).arg(limit / kMegabyte);
}

// The size a placeable metafile's header declares at 96 pixels an inch, as
// the player takes it; empty for a plain metafile or a broken header, which
// the player judges.
QSize declaredMetafileSize(const QByteArray& bytes)
{
    if (!wmf::isPlaceable(bytes) || bytes.size() < 16)
        return {};
    const char* p = bytes.constData();
    const int width = std::abs(qFromLittleEndian<qint16>(p + 10) - qFromLittleEndian<qint16>(p + 6));
    const int height = std::abs(qFromLittleEndian<qint16>(p + 12) - qFromLittleEndian<qint16>(p + 8));
    const quint16 inch = qFromLittleEndian<quint16>(p + 14);
    if (inch == 0)
        return {};
    return QSize(int(std::round(width * 96.0 / inch)), int(std::round(height * 96.0 / inch)));
}

// Why a picture is refused for the size its header declares, read from its
// first bytes; empty when it is not. A metafile is drawn as vectors at any
// size, so only its sides are bounded.
QString declaredSizeRefusal(const QByteArray& bytes, Kind kind)
{
    if (kind == Kind::Bitmap) {
        if (const QSize size = declaredBitmapSize(bytes); tooLarge(size))
            return tooManyPixels(size);
    } else if (kind == Kind::Metafile) {
        const QSize size = declaredMetafileSize(bytes);
        if (size.width() > wmf::kMaxSide || size.height() > wmf::kMaxSide)
            return tooManyPixels(size);
    }
    return {};
}

qint64 byteLimit(Kind kind) { return kind == Kind::Metafile ? qint64(wmf::kMaxBytes) : kMaxFileBytes; }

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

// Qt's GIF reader sets aside and clears the whole screen the header declares
// as soon as it meets the first image, before it reads a byte of that
// image's data: 33 damaged bytes declaring 7495 x 6214 pixels cost 190 MB
// and a tenth of a second or more at every showing. So the blocks are walked
// without decoding first: there must be an image, and every image must be
// there whole and hold no more pixels than its data can make. A screen
// larger than its images is no damage (the rest is background, as in many
// a web page's picture): once an image is really there, the screen is
// judged by the family's pixel limit as any picture is.
//
// What LZW can make of a byte: a code of w bits names an entry of the table
// below 2^w, and each entry is an earlier one and one pixel more, so a code
// of w bits stands for at most 2^w pixels. 2^w / w grows with w, so the
// widest codes pack most: 4096 pixels for 12 bits, 2731 a byte of data (the
// sub-blocks' length bytes not counted). A picture of one colour comes near
// that; a real image never exceeds it.
constexpr qint64 kGifPixelsPer3Bytes = 4096 * 8 * 3 / 12;

struct GifWalk {
    bool holds = false;
    QSize screen;
    // What a file cut right after its last image's data lacks (the empty
    // block that ends the data, the trailer): viewers show such a file, and
    // Qt does once it has them.
    QByteArray missingEnd;
};

GifWalk walkGif(const QByteArray& bytes)
{
    GifWalk walk;
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 n = bytes.size();
    if (n < 13)
        return walk;
    const auto word = [b](qint64 at) { return qint64(qFromLittleEndian<quint16>(b + at)); };
    const auto colourTable = [](uchar flags) { return flags & 0x80 ? 3 * (qint64(2) << (flags & 7)) : 0; };
    enum class Blocks { Ended, FileEnded, Cut };
    // Sub-blocks up to their empty end; the file may end between two of
    // them, or inside one.
    const auto subBlocks = [b, n](qint64& at, qint64& payload) {
        while (at < n) {
            const qint64 size = b[at++];
            if (size == 0)
                return Blocks::Ended;
            at += size;
            payload += size;
        }
        return at == n ? Blocks::FileEnded : Blocks::Cut;
    };
    qint64 screenWidth = word(6), screenHeight = word(8);
    qint64 at = 13 + colourTable(b[10]);
    qint64 images = 0;
    while (at < n && b[at] != 0x3B) {
        if (b[at] == 0x21) {
            at += 2;
            qint64 ignored = 0;
            if (subBlocks(at, ignored) != Blocks::Ended)
                break;   // after the images the reader shows, no harm
        } else if (b[at] == 0x2C) {
            if (at + 11 > n)
                return walk;
            const qint64 left = word(at + 1), top = word(at + 3), width = word(at + 5), height = word(at + 7);
            at += 10 + colourTable(b[at + 9]);
            // Past 12 bits the reader gives up, but only after clearing the screen.
            if (at >= n || b[at] > 12)
                return walk;
            ++at;
            qint64 payload = 0;
            const Blocks end = subBlocks(at, payload);
            if (end == Blocks::Cut || width * height * 3 > payload * kGifPixelsPer3Bytes)
                return walk;
            // A screen of no width or height takes the first image's extent.
            if (images++ == 0) {
                if (screenWidth == 0)
                    screenWidth = left + width;
                if (screenHeight == 0)
                    screenHeight = top + height;
            }
            if (end == Blocks::FileEnded) {
                walk.missingEnd = QByteArray("\0;", 2);
                break;
            }
        } else {
            break;   // the reader stops at an unknown block too, keeping what it has
        }
    }
    walk.holds = images > 0;
    walk.screen = QSize(int(screenWidth), int(screenHeight));
    return walk;
}

// libjpeg takes a scan that ends early for a cut file and makes up the rest
// of the picture: a header of a few hundred bytes declaring 8000 x 8000
// pixels gave a grey picture of 64 million, each decoded. With Huffman
// coding every block of 8 x 8 pixels has at least one bit (the code of its
// DC difference) in each scan of its component, and the most densely
// sampled component has a block for every 64 pixels of the picture: at most
// 512 pixels a byte of what follows the first scan's header. Arithmetic
// coding could pack a plain area tighter, but hardly any program writes it,
// and such a picture is refused with the rest.
constexpr qint64 kJpegPixelsPerByte = 64 * 8;

bool jpegDataHoldsIt(const QByteArray& bytes)
{
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const qint64 n = bytes.size();
    qint64 pixels = -1;   // from the first frame header, as libjpeg takes it
    qint64 at = 2;
    for (;;) {
        // Like libjpeg, anything before a marker is skipped, and the fill
        // bytes in front of it.
        while (at < n && b[at] != 0xFF)
            ++at;
        while (at < n && b[at] == 0xFF)
            ++at;
        if (at >= n)
            break;
        const uchar marker = b[at++];
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue;   // no length follows these
        if (marker == 0xD9 || at + 2 > n)
            break;
        const qint64 length = qFromBigEndian<quint16>(b + at);
        if (length < 2 || at + length > n)
            break;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && pixels < 0 && length >= 7)
            pixels = qint64(qFromBigEndian<quint16>(b + at + 3)) * qFromBigEndian<quint16>(b + at + 5);
        at += length;
        if (marker == 0xDA)
            return pixels <= (n - at) * kJpegPixelsPerByte;
    }
    // No scan: with a frame header libjpeg would make up every pixel.
    return pixels < 0;
}

// Qt reads the rows of a bitmap of 16 bits and more as far as the file goes
// and keeps the picture, the rows it did not find left as memory held them:
// a header alone declaring 7000 x 7000 pixels came out as such a picture.
// Plain and bit-field bitmaps must hold their rows, as a metafile's do. A
// run-length bitmap may end its lines and itself early, so it may be far
// smaller than its picture.
bool bitmapRowsFit(const QByteArray& bytes)
{
    if (bytes.size() < 30)
        return true;   // too short for Qt to read at all
    const char* p = bytes.constData();
    const qint64 headerSize = qFromLittleEndian<quint32>(p + 14);
    qint64 bitCount = 0;
    quint32 compression = 0;
    if (headerSize == 12) {
        bitCount = qFromLittleEndian<quint16>(p + 24);
    } else if (bytes.size() >= 34) {
        bitCount = qFromLittleEndian<quint16>(p + 28);
        compression = qFromLittleEndian<quint32>(p + 30);
    }
    if (compression != 0 && compression != 3)
        return true;
    const QSize size = declaredBitmapSize(bytes);   // within the limits by now
    const qint64 stride = (size.width() * bitCount + 31) / 32 * 4;
    return stride * size.height() <= bytes.size() - 14 - headerSize;
}

// The size a PNG's header chunk declares; empty without one.
QSize declaredPngSize(const QByteArray& bytes)
{
    if (bytes.size() < 24 || std::memcmp(bytes.constData() + 12, "IHDR", 4) != 0)
        return {};
    const auto side = [&bytes](int at) {
        return int(std::min<quint32>(qFromBigEndian<quint32>(bytes.constData() + at), INT_MAX));
    };
    return QSize(side(16), side(20));
}

bool isPng(const QByteArray& bytes) { return startsWith(bytes, "\x89PNG\r\n\x1A\n", 8); }

const QString& damagedText()
{
    static const QString text = QStringLiteral("A kép hibás vagy sérült.");
    return text;
}

// Qt's icon reader hands an image stored as a PNG straight to libpng, past
// every check a PNG file gets here: 115 bytes whose text chunk claimed
// 256 MB cost that much and seconds. So each image an icon holds as a PNG
// is held to the same checks as a PNG alone, whether the reader takes the
// entry's declared length or the rest of the file.
QString iconImagesFit(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    const qint64 n = bytes.size();
    const int count = qFromLittleEndian<quint16>(p + 4);
    for (int i = 0; i < count && 6 + 16 * (i + 1) <= n; ++i) {
        const char* entry = p + 6 + 16 * i;
        const qint64 length = qFromLittleEndian<quint32>(entry + 8);
        const qint64 offset = qFromLittleEndian<quint32>(entry + 12);
        if (offset >= n)
            continue;
        const QByteArray rest = bytes.mid(offset);
        if (!isPng(rest))
            continue;
        if (!pngChunksFit(rest) || !pngChunksFit(rest.left(length)))
            return damagedText();
        if (const QSize size = declaredPngSize(rest); tooLarge(size))
            return tooManyPixels(size);
    }
    return {};
}

// Why the bytes cannot be the picture their header declares, asked before
// a decoder sets memory aside for it; empty when they can. A cut GIF gets
// back the end it lacks. Qt's icon reader gives up on a bitmap entry that
// declares more than it holds before it clears anything.
QString guard(QByteArray& bytes, const char* format)
{
    if (qstrcmp(format, "bmp") == 0)
        return bitmapRowsFit(bytes) ? QString() : damagedText();   // its declared size is checked by now
    if (qstrcmp(format, "png") == 0)
        return pngChunksFit(bytes) ? QString() : damagedText();
    if (qstrcmp(format, "gif") == 0) {
        const GifWalk walk = walkGif(bytes);
        if (!walk.holds)
            return damagedText();
        if (tooLarge(walk.screen))
            return tooManyPixels(walk.screen);
        bytes += walk.missingEnd;
        return {};
    }
    if (qstrcmp(format, "jpeg") == 0)
        return jpegDataHoldsIt(bytes) ? QString() : damagedText();
    if (qstrcmp(format, "ico") == 0)
        return iconImagesFit(bytes);
    return {};
}

// Qt decodes a PNG of 16 bits a channel at 8 bytes a pixel: the limit is
// the family's pixels at that depth, and such a picture is kept at 4.
constexpr int kDecodeLimitMegabytes = int(dib::kMaxPixels * 8 / kMegabyte) + 1;

QImage readImage(QByteArray bytes, const char* format, QString& error)
{
    error = guard(bytes, format);
    if (!error.isEmpty())
        return {};
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    // A phone stores a portrait photo as a landscape one and says in its
    // EXIF data how to turn it, as every photo viewer does.
    reader.setAutoTransform(true);
    QImageReader::setAllocationLimit(kDecodeLimitMegabytes);
    QSize declared = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90)
        declared.transpose();
    if (declared.isValid() && tooLarge(declared)) {
        error = tooManyPixels(declared);
        return {};
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        error = damagedText();
        return {};
    }
    if (image.depth() > 32)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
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
    if (const QString why = declaredSizeRefusal(bytes, kind); !why.isEmpty())
        return Picture::failed(why);
    if (bytes.size() > byteLimit(kind))
        return Picture::failed(tooManyBytes(bytes.size(), byteLimit(kind)));
    Picture p;
    if (kind == Kind::Metafile) {
        wmf::ParseResult parsed = wmf::parse(bytes);
        // With the frame within bounds, a metafile too large is one whose
        // bitmaps together hold too many pixels.
        if (parsed.error == QStringLiteral("A kép túl nagy."))
            return Picture::failed(QStringLiteral("A kép túl nagy: a benne levő bitképek együtt legfeljebb %1 "
                                                  "megapixelesek lehetnek.")
                                       .arg(dib::kMaxPixels / kMegabyte));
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

// Enough of the start of a file for its kind and the size a bitmap declares.
constexpr qint64 kHeadBytes = 64;

Picture load(const QString& path)
{
    const auto unreadable = [&path] { return Picture::failed(QStringLiteral("A képfájl nem olvasható: %1").arg(path)); };
    // Only a regular file opens: a pipe would hold the program until some
    // writer came, a device might never end.
    QFile file;
    if (!regular_file::open(file, paths::local(path)))
        return unreadable();
    // What the file is and how large it says it is decide before the rest
    // is read: a picture too large is refused at once, by its real reason.
    QByteArray bytes = file.read(kHeadBytes);
    const Kind kind = sniff(bytes);
    if (kind == Kind::None)
        return fromBytes(bytes);
    if (const QString why = declaredSizeRefusal(bytes, kind); !why.isEmpty())
        return Picture::failed(why);
    const qint64 limit = byteLimit(kind);
    if (file.size() > limit)
        return Picture::failed(tooManyBytes(file.size(), limit));
    bytes.reserve(file.size());
    // The file may grow while it is read: read on to one byte past the limit.
    while (bytes.size() <= limit) {
        const QByteArray more = file.read(std::min<qint64>(1024 * 1024, limit + 1 - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    if (file.error() != QFileDevice::NoError)
        return unreadable();
    return fromBytes(bytes);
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

Picture Picture::ownCopy() const
{
    // A metafile read again from its bytes has paths of its own; a bitmap's
    // pixels are only read.
    return metafile_ ? fromBytes(bytes_) : *this;
}

double Picture::aspect() const
{
    return size_.isEmpty() ? 1.0 : double(size_.width()) / size_.height();
}

void Picture::draw(QPainter& painter, const QRectF& target, const Watch& watch) const
{
    if (isNull() || target.isEmpty())
        return;
    if (metafile_)
        wmf::play(*metafile_, painter, target, wmf::kWorkBudget, wmf::kSmoothingBudget, watch);
    else
        painter.drawImage(target, image_);
}

QImage Picture::toImage(QSize size, const QColor& background, const Watch& watch) const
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
    draw(painter, QRectF(QPointF(0, 0), QSizeF(size)), watch);
    painter.end();
    return image;
}

bool Picture::saveAsBmp(const QString& path, const Watch& watch) const
{
    const QImage image = toImage({}, Qt::white, watch).convertToFormat(QImage::Format_RGB888);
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
