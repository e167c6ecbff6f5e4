// Loading by content, drawing at any size and saving in each kind.
#include "platform/picture/picture.h"
#include "platform/paths.h"
#include "testsupport/temp_drive.h"
#include "wmf_builder.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <gtest/gtest.h>

using picture::Kind;
using picture::testing::Wmf;

namespace {

// A 4 x 2 picture: left half red, right half blue.
QImage sample()
{
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            image.setPixel(x, y, 0xFFFF0000);
    return image;
}

// Qt reads GIF but does not write it: a GIF of up to four colours whose
// codes never outgrow three bits, with a clear code after every two pixels.
QByteArray gif(const QImage& image)
{
    QList<QRgb> colours;
    QByteArray out("GIF89a");
    Wmf::put16(out, image.width());
    Wmf::put16(out, image.height());
    out += QByteArray::fromHex("910000");
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!colours.contains(image.pixel(x, y)))
                colours << image.pixel(x, y);
    for (int i = 0; i < 4; ++i) {
        const QRgb c = colours.value(i);
        out += char(qRed(c));
        out += char(qGreen(c));
        out += char(qBlue(c));
    }
    out += char(0x2C);
    Wmf::put16(out, 0);
    Wmf::put16(out, 0);
    Wmf::put16(out, image.width());
    Wmf::put16(out, image.height());
    out += char(0);
    out += char(2);   // minimum code size: clear is 4, end is 5
    QList<int> codes;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            if (n++ % 2 == 0)
                codes << 4;
            codes << int(colours.indexOf(image.pixel(x, y)));
        }
    codes << 5;
    QByteArray data;
    quint32 bits = 0;
    int held = 0;
    for (int code : codes) {
        bits |= quint32(code) << held;
        held += 3;
        while (held >= 8) {
            data += char(bits & 0xFF);
            bits >>= 8;
            held -= 8;
        }
    }
    if (held > 0)
        data += char(bits & 0xFF);
    out += char(data.size());   // one sub-block is enough for small pictures
    out += data;
    out += char(0);
    out += char(0x3B);
    return out;
}

QByteArray encode(const QImage& image, const char* format)
{
    if (QByteArray(format) == "gif")
        return gif(image);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (QByteArray(format) == "jpeg")
        writer.setQuality(100);
    EXPECT_TRUE(writer.write(image)) << format;
    return bytes;
}

QByteArray redSquareMetafile()
{
    Wmf w(QRect(0, 0, 1440, 1440), 1440);   // one inch: 96 pixels
    w.nullPen().select(0).solid(0xFFFF0000).select(1).rectangle(0, 0, 720, 1440);
    return w.bytes();
}

bool reddish(QRgb c) { return qRed(c) > 200 && qGreen(c) < 60 && qBlue(c) < 60; }
bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 60 && qGreen(c) < 60; }

class PictureFiles : public testsupport::TempDriveTest {};

} // namespace

TEST_F(PictureFiles, EveryKindLoadsByContentWhateverItsName)
{
    struct Case {
        const char* format;
        Kind kind;
    };
    // All saved under the picture set's ".wmf" name, as pasted pictures are.
    for (Case c : {Case{"bmp", Kind::Bitmap}, Case{"png", Kind::Png}, Case{"jpeg", Kind::Jpeg},
                   Case{"gif", Kind::Gif}, Case{"ico", Kind::Icon}}) {
        SCOPED_TRACE(c.format);
        QImage image = sample();
        if (c.kind == Kind::Icon) {
            image = image.scaled(16, 8);   // icons come in a few sizes; keep the halves
        }
        const QByteArray bytes = encode(image, c.format);
        writeFile(driveC() + "/ozvel/kepek/1.wmf", bytes);
        const picture::Picture p = picture::load("c:\\ozvel\\kepek\\1.wmf");
        ASSERT_FALSE(p.isNull()) << p.error().toStdString();
        EXPECT_EQ(p.kind(), c.kind);
        EXPECT_FALSE(p.isMetafile());
        EXPECT_EQ(p.naturalSize(), image.size());
        EXPECT_EQ(p.bytes(), bytes);
        // Scaled into any rectangle, each half keeps its colour.
        const QImage drawn = p.toImage(QSize(40, 20), Qt::white);
        EXPECT_TRUE(reddish(drawn.pixel(8, 10)));
        EXPECT_TRUE(bluish(drawn.pixel(32, 10)));
    }

    writeFile(driveC() + "/ozvel/kepek/2.bmp", redSquareMetafile());   // a metafile named .bmp
    const picture::Picture m = picture::load("c:\\ozvel\\kepek\\2.bmp");
    EXPECT_TRUE(m.isMetafile());
    EXPECT_EQ(m.naturalSize(), QSize(96, 96));
}

TEST(PictureSniff, KindsFromTheFirstBytes)
{
    struct Case {
        QByteArray bytes;
        Kind kind;
    };
    Wmf plain(QRect(), 96, false);
    const Case cases[] = {
        {QByteArray::fromHex("d7cdc69a0000"), Kind::Metafile},
        {plain.bytes(), Kind::Metafile},
        {"BM\x10\x00", Kind::Bitmap},
        {QByteArray::fromHex("ffd8ffe0"), Kind::Jpeg},
        {"GIF89a....", Kind::Gif},
        {"GIF87a....", Kind::Gif},
        {QByteArray::fromHex("89504e470d0a1a0a"), Kind::Png},
        {QByteArray::fromHex("000001000100"), Kind::Icon},
        {QByteArray::fromHex("000001000000"), Kind::None},       // an icon file with no icons
        {"GIF90a", Kind::None},
        {"", Kind::None},
        {"hello, world", Kind::None},
        {QByteArray::fromHex("0100090000"), Kind::None},          // too short for a header
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture::sniff(c.bytes), c.kind) << c.bytes.toHex().toStdString();
}

TEST_F(PictureFiles, MetafilesDrawAsVectorsAtAnySize)
{
    const picture::Picture p = picture::fromBytes(redSquareMetafile());
    ASSERT_TRUE(p.isMetafile());
    // At 10 times the natural size the edge between the halves is still one
    // sharp step, not a blur of a small bitmap blown up.
    const QImage big = p.toImage(QSize(960, 960), Qt::white);
    EXPECT_TRUE(reddish(big.pixel(479, 500)));
    EXPECT_EQ(QColor(big.pixel(481, 500)), QColor(Qt::white));

    // Drawing into a rectangle of a larger canvas keeps to that rectangle
    // and leaves the painter as it was.
    QImage canvas(200, 100, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setPen(Qt::green);
    const QTransform before = painter.worldTransform();
    p.draw(painter, QRectF(100, 0, 100, 100));
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.worldTransform(), before);
    painter.end();
    EXPECT_EQ(QColor(canvas.pixel(50, 50)), QColor(Qt::white));
    EXPECT_TRUE(reddish(canvas.pixel(125, 50)));
    EXPECT_EQ(QColor(canvas.pixel(175, 50)), QColor(Qt::white));
}

TEST_F(PictureFiles, SavingKeepsMetafileAndIconBytesAndWritesOthersAsBitmaps)
{
    const QString folder = driveC() + "/ozvel/forgol/kifest/";
    ASSERT_TRUE(paths::makeFolder(folder));
    const QByteArray metafile = redSquareMetafile();
    const QByteArray icon = encode(sample().scaled(16, 8), "ico");
    const QByteArray jpeg = encode(sample(), "jpeg");

    struct Case {
        QByteArray source;
        bool keepsBytes;
    };
    for (Case c : {Case{metafile, true}, Case{icon, true}, Case{jpeg, false}}) {
        const picture::Picture p = picture::fromBytes(c.source);
        ASSERT_FALSE(p.isNull());
        ASSERT_TRUE(p.save(folder + "0.kif"));
        const QByteArray written = readFile(folder + "0.kif");
        if (c.keepsBytes) {
            EXPECT_EQ(written, c.source);
        } else {
            EXPECT_EQ(picture::sniff(written), Kind::Bitmap);
        }
        // The original bytes can always be written back unchanged.
        ASSERT_TRUE(p.saveOriginal(folder + "1.kif"));
        EXPECT_EQ(readFile(folder + "1.kif"), c.source);
    }
}

TEST_F(PictureFiles, BitmapSavesReadBackWithTheirPixels)
{
    const QString path = driveC() + "/temp.bmp";
    // A metafile is drawn at its natural size over white.
    const picture::Picture m = picture::fromBytes(redSquareMetafile());
    ASSERT_TRUE(m.saveAsBmp(path));
    const picture::Picture back = picture::load(path);
    ASSERT_EQ(back.kind(), Kind::Bitmap);
    EXPECT_EQ(back.naturalSize(), QSize(96, 96));
    const QImage image = back.toImage();
    EXPECT_TRUE(reddish(image.pixel(20, 50)));
    EXPECT_EQ(QColor(image.pixel(70, 50)), QColor(Qt::white));
    // Drawn within its watch: one that stops it at once leaves it white.
    int asked = 0;
    ASSERT_TRUE(m.saveAsBmp(path, [&](std::chrono::nanoseconds) {
        ++asked;
        return picture::Pace::Stop;
    }));
    EXPECT_EQ(asked, 1);
    const QImage stopped = picture::load(path).toImage();
    EXPECT_EQ(stopped.size(), QSize(96, 96));
    EXPECT_EQ(QColor(stopped.pixel(20, 50)), QColor(Qt::white));

    // A pasted image has no bytes of its own: it saves as a bitmap.
    const picture::Picture pasted = picture::Picture::fromImage(sample());
    EXPECT_TRUE(pasted.bytes().isEmpty());
    EXPECT_FALSE(pasted.saveOriginal(path));
    ASSERT_TRUE(pasted.save(path));
    const QImage again = picture::load(path).toImage();
    EXPECT_EQ(again.size(), QSize(4, 2));
    EXPECT_EQ(QColor(again.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(again.pixel(3, 1)), QColor(Qt::blue));
}

TEST_F(PictureFiles, SaveIntoAMissingFolderFailsAndKeepsTheOldFile)
{
    const picture::Picture p = picture::fromBytes(redSquareMetafile());
    EXPECT_FALSE(p.saveAsBmp(driveC() + "/nincs/ilyen/mappa/x.bmp"));
    EXPECT_FALSE(p.saveAsBmp("d:\\x.bmp"));   // no other drives exist
    EXPECT_FALSE(picture::Picture().saveAsBmp(driveC() + "/x.bmp"));
    EXPECT_FALSE(QFile::exists(driveC() + "/x.bmp"));
}

TEST_F(PictureFiles, UnreadableAndUnknownFilesGiveAHungarianError)
{
    struct Case {
        QString path;
        QByteArray content;   // written first unless empty
        QString error;
    };
    const Case cases[] = {
        {driveC() + "/nincs.wmf", {}, "A képfájl nem olvasható: " + driveC() + "/nincs.wmf"},
        {driveC() + "/szoveg.wmf", "csak egy szöveg", "Ismeretlen képformátum."},
        {driveC() + "/rossz.wmf", "BM rossz bitkép", "A kép hibás vagy sérült."},
        {driveC() + "/rossz.jpg", QByteArray::fromHex("ffd8ffe000104a464946"), "A kép hibás vagy sérült."},
    };
    for (const Case& c : cases) {
        if (!c.content.isEmpty())
            writeFile(c.path, c.content);
        const picture::Picture p = picture::load(c.path);
        EXPECT_TRUE(p.isNull());
        EXPECT_EQ(p.error(), c.error);
        EXPECT_EQ(p.naturalSize(), QSize());
        EXPECT_TRUE(p.toImage(QSize(10, 10)).isNull());
    }
}

TEST(PictureLimits, HugeDeclaredSizesAreRefusedWithoutAllocating)
{
    // A bitmap header claiming 60000 x 60000 pixels over a few bytes.
    QByteArray bmp("BM", 2);
    Wmf::put32(bmp, 70);
    Wmf::put32(bmp, 0);
    Wmf::put32(bmp, 54);
    Wmf::put32(bmp, 40);
    Wmf::put32(bmp, 60000);
    Wmf::put32(bmp, 60000);
    Wmf::put16(bmp, 1);
    Wmf::put16(bmp, 24);
    for (int i = 0; i < 6; ++i)
        Wmf::put32(bmp, 0);
    bmp += QByteArray(16, '\0');
    const picture::Picture b = picture::fromBytes(bmp);
    EXPECT_TRUE(b.isNull());
    EXPECT_EQ(b.error(), QStringLiteral("A kép túl nagy: 60000 × 60000 képpont, egy oldala legfeljebb 10000 képpont lehet."));

    // A placeable frame of 32767 units at one unit an inch.
    const picture::Picture m = picture::fromBytes(Wmf(QRect(0, 0, 32767, 100), 1).bytes());
    EXPECT_TRUE(m.isNull());
    EXPECT_EQ(m.error(), QStringLiteral("A kép túl nagy: 3145632 × 9600 képpont, egy oldala legfeljebb 10000 képpont lehet."));

    // A metafile far larger than any clip art is not read at all.
    QByteArray big = Wmf().bytes();
    big.insert(40, QByteArray(17 * 1024 * 1024, '\0'));
    EXPECT_EQ(picture::fromBytes(big).error(), QStringLiteral("A képfájl túl nagy: 17 MB, legfeljebb 16 MB lehet."));

    // A loaded picture asked for an absurd image size gives none.
    const picture::Picture ok = picture::fromBytes(redSquareMetafile());
    EXPECT_TRUE(ok.toImage(QSize(100000, 100000)).isNull());
    EXPECT_FALSE(ok.toImage(QSize(500, 500)).isNull());
}

namespace {

// A JPEG of four 32 x 16 quarters (red, blue / green, white) whose EXIF
// data gives `orientation`, as a phone writes it before the picture.
QByteArray photo(int orientation)
{
    QImage image(64, 32, QImage::Format_RGB32);
    const QRgb quarters[2][2] = {{0xFFFF0000, 0xFF0000FF}, {0xFF00FF00, 0xFFFFFFFF}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x)
            image.setPixel(x, y, quarters[y / 16][x / 32]);
    const QByteArray jpeg = encode(image, "jpeg");
    // TIFF header (Intel order), one entry: Orientation, SHORT, 1, value.
    QByteArray exif("Exif\0\0II*\0", 10);
    Wmf::put32(exif, 8);
    Wmf::put16(exif, 1);
    for (int v : {0x0112, 3})
        Wmf::put16(exif, v);
    Wmf::put32(exif, 1);
    Wmf::put16(exif, orientation);
    Wmf::put16(exif, 0);
    Wmf::put32(exif, 0);
    QByteArray app1 = QByteArray::fromHex("ffe1");
    app1 += char((exif.size() + 2) >> 8);
    app1 += char((exif.size() + 2) & 0xFF);
    return jpeg.left(2) + app1 + exif + jpeg.mid(2);
}

bool near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 60 && std::abs(qGreen(a) - qGreen(b)) < 60
           && std::abs(qBlue(a) - qBlue(b)) < 60;
}

// A bitmap file's headers declaring `size` at 24 bits, rows not included.
QByteArray bitmapHeaders(QSize size)
{
    QByteArray bmp("BM", 2);
    Wmf::put32(bmp, quint32(54 + qint64(size.width() * 3 + 3) / 4 * 4 * size.height()));
    Wmf::put32(bmp, 0);
    Wmf::put32(bmp, 54);
    for (int v : {40, size.width(), size.height()})
        Wmf::put32(bmp, quint32(v));
    Wmf::put16(bmp, 1);
    Wmf::put16(bmp, 24);
    for (int i = 0; i < 6; ++i)
        Wmf::put32(bmp, 0);
    return bmp;
}

} // namespace

TEST(PicturePhotos, ExifOrientationShowsThePhotoAsTaken)
{
    // The colours at the top left and top right of the picture shown.
    struct Case {
        int orientation;
        QSize size;
        QRgb topLeft, topRight;
    };
    const QRgb red = 0xFFFF0000, blue = 0xFF0000FF, green = 0xFF00FF00, white = 0xFFFFFFFF;
    const Case cases[] = {
        {1, {64, 32}, red, blue},     {2, {64, 32}, blue, red},     // as stored; mirrored
        {3, {64, 32}, white, green},  {4, {64, 32}, green, white},  // turned half round; flipped
        {5, {32, 64}, red, green},    {6, {32, 64}, green, red},    // mirrored and turned; a quarter right
        {7, {32, 64}, white, blue},   {8, {32, 64}, blue, white},   // mirrored and turned; a quarter left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const picture::Picture p = picture::fromBytes(photo(c.orientation));
        ASSERT_FALSE(p.isNull()) << p.error().toStdString();
        EXPECT_EQ(p.naturalSize(), c.size);
        const QImage shown = p.toImage();
        EXPECT_TRUE(near(shown.pixel(4, 4), c.topLeft)) << std::hex << shown.pixel(4, 4);
        EXPECT_TRUE(near(shown.pixel(c.size.width() - 5, 4), c.topRight)) << std::hex << shown.pixel(c.size.width() - 5, 4);
    }
}

TEST_F(PictureFiles, PicturesTooLargeAreRefusedByTheirRealReasonBeforeBeingRead)
{
    // Sparse files: only the headers are written, the size is the file's.
    struct Case {
        const char* what;
        QByteArray start;
        qint64 fileSize;
        QString error;
    };
    const QByteArray metafile = Wmf().bytes();
    const Case cases[] = {
        {"a metafile of 79 MB", metafile, 79LL << 20, "A képfájl túl nagy: 79 MB, legfeljebb 16 MB lehet."},
        {"a metafile of 63 MB", metafile, 63LL << 20, "A képfájl túl nagy: 63 MB, legfeljebb 16 MB lehet."},
        {"a metafile a byte over", metafile, (16LL << 20) + 1, "A képfájl túl nagy: 16,1 MB, legfeljebb 16 MB lehet."},
        {"a bitmap of 8000 x 8000 at 24 bits", bitmapHeaders({8000, 8000}), 54 + 192000000LL,
         "A képfájl túl nagy: 183 MB, legfeljebb 64 MB lehet."},
        {"a bitmap of 9000 x 9000", bitmapHeaders({9000, 9000}), 1000,
         "A kép túl nagy: 9000 × 9000 képpont, legfeljebb 64 megapixel lehet."},
        {"a bitmap of 12000 x 10", bitmapHeaders({12000, 10}), 1000,
         "A kép túl nagy: 12000 × 10 képpont, egy oldala legfeljebb 10000 képpont lehet."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = driveC() + "/nagy.wmf";
        writeFile(path, c.start);
        QFile file(path);
        ASSERT_TRUE(file.resize(c.fileSize));
        const picture::Picture p = picture::load(path);
        EXPECT_TRUE(p.isNull());
        EXPECT_EQ(p.error(), c.error);
    }
}

namespace {

// A zlib stream written with deflate's fixed codes: bytes as literals, and
// runs of zeros as the byte before repeated, 258 at a time.
class PlainDeflate {
public:
    void literal(uchar v)
    {
        if (v < 144)
            code(0x30 + v, 8);
        else
            code(0x190 + v - 144, 9);
        a_ = (a_ + v) % 65521;
        b_ = (b_ + a_) % 65521;
    }
    void zeros(qint64 n)
    {
        literal(0);
        for (--n; n >= 258; n -= 258) {
            code(0xC5, 8);   // length 258
            code(0, 5);      // distance 1
            b_ = (b_ + a_ * 258) % 65521;
        }
        while (n-- > 0)
            literal(0);
    }
    QByteArray finish()
    {
        code(0, 7);   // end of block
        if (held_ > 0)
            out_ += char(bits_ & 0xFF);
        QByteArray trailer(4, '\0');
        qToBigEndian<quint32>((b_ << 16) | a_, trailer.data());
        return QByteArray("\x78\x01", 2) + out_ + trailer;
    }

private:
    // Deflate packs from the low bit, Huffman codes from their high bit.
    void code(quint32 c, int length)
    {
        quint32 reversed = 0;
        for (int i = 0; i < length; ++i)
            reversed = (reversed << 1) | ((c >> i) & 1);
        bits_ |= reversed << held_;
        for (held_ += length; held_ >= 8; held_ -= 8, bits_ >>= 8)
            out_ += char(bits_ & 0xFF);
    }
    QByteArray out_;
    quint32 bits_ = 3;   // the only block: final, fixed codes
    int held_ = 3;
    quint32 a_ = 1, b_ = 0;
};

// A PNG of one colour (10, 200, 30) at 16 bits a channel, made by hand: Qt
// takes seconds to write one that large.
QByteArray plainDeepPng(int width, int height)
{
    const auto chunk = [](const char* type, const QByteArray& data) {
        QByteArray body = QByteArray(type, 4) + data;
        quint32 crc = 0xFFFFFFFF;
        for (char c : body) {
            crc ^= uchar(c);
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
        }
        QByteArray out(4, '\0');
        qToBigEndian<quint32>(quint32(data.size()), out.data());
        out += body + QByteArray(4, '\0');
        qToBigEndian<quint32>(~crc, out.data() + out.size() - 4);
        return out;
    };
    QByteArray header(13, '\0');
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    header[8] = 16;
    header[9] = 2;   // RGB
    // The first row's first pixel, then each pixel as the one before it
    // (filter Sub) and each row as the one above it (filter Up).
    PlainDeflate rows;
    for (uchar v : {1, 10, 10, 200, 200, 30, 30})
        rows.literal(v);
    rows.zeros(qint64(width) * 6 - 6);
    for (int y = 1; y < height; ++y) {
        rows.literal(2);
        rows.zeros(qint64(width) * 6);
    }
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) + chunk("IDAT", rows.finish())
           + chunk("IEND", {});
}

} // namespace

TEST(PictureLimits, SixteenBitPngsWithinThePixelLimitLoad)
{
    // Qt decodes 16 bits a channel at 8 bytes a pixel: 6000 x 6000 is
    // within the family's 64 megapixels, but past a limit reckoned at 4.
    const QByteArray png = plainDeepPng(6000, 6000);
    const picture::Picture p = picture::fromBytes(png);
    ASSERT_FALSE(p.isNull()) << p.error().toStdString();
    EXPECT_EQ(p.naturalSize(), QSize(6000, 6000));
    EXPECT_TRUE(near(p.toImage(QSize(4, 4)).pixel(2, 2), 0xFF0AC81E));
}
