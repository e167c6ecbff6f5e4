// Broken and lying files: each gives a null picture with a reason, never a
// crash, a hang or a huge allocation.
#include "platform/picture/picture.h"
#include "platform/picture/wmf_document.h"
#include "picture_printers.h"
#include "wmf_builder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QtEndian>
#include <gtest/gtest.h>
#include <algorithm>

using picture::testing::Wmf;

namespace {

const QString kBroken = QStringLiteral("A metafájl hibás vagy sérült.");
const QString kTooLarge = QStringLiteral("A kép túl nagy.");

// Whatever came of the bytes, the picture is coherent: null with a reason,
// or drawable.
void expectCoherent(const picture::Picture& p, const std::string& what)
{
    if (p.isNull()) {
        EXPECT_FALSE(p.error().isEmpty()) << what;
        EXPECT_TRUE(p.toImage(QSize(8, 8)).isNull()) << what;
    } else {
        EXPECT_TRUE(p.error().isEmpty()) << what;
        EXPECT_FALSE(p.naturalSize().isEmpty()) << what;
        EXPECT_FALSE(p.toImage(QSize(24, 16)).isNull()) << what;
    }
}

// A file that uses most record families, for the truncation and
// corruption sweeps below.
QByteArray richFile()
{
    QImage tile(3, 2, QImage::Format_RGB32);
    tile.fill(Qt::green);
    Wmf w;
    w.mapMode(8).windowOrg(0, 0).windowExt(100, 100)
        .pen(0, 2, 0xFFFF0000).select(0).solid(0xFF0000FF).select(1)
        .polygon({{10, 10}, {90, 10}, {50, 90}})
        .polyPolygon({{{0, 0}, {50, 0}, {0, 50}}, {{60, 60}, {90, 60}, {60, 90}}})
        .rectangle(10, 10, 40, 40).ellipse(60, 60, 90, 90).roundRect(10, 60, 40, 90, 10, 10)
        .arcLike(0x081A, QRect(0, 0, 100, 100), {100, 50}, {50, 0})
        .saveDC().intersectClip(0, 0, 80, 80).excludeClip(20, 20, 30, 30).restoreDC(-1)
        .font(-12, "Liberation Serif").select(2).textOut(5, 5, "abc")
        .extTextOut(5, 50, "xyz", 6, QRect(0, 45, 50, 20), {5, 5, 5})
        .raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 2, 3, 0, 0, 20, 30, 70, 70}) + Wmf::dib(tile))
        .raw(0x0142, Wmf::words({5, 0}) + Wmf::dib(tile)).select(3)
        .remove(1).setPixel(1, 1, 0xFF000000);
    return w.bytes();
}

} // namespace

TEST(BadMetafiles, LyingRecordsGiveAnError)
{
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.fill(Qt::red);
    QByteArray shortDib = Wmf::dib(tile);
    shortDib.chop(4);                                   // bits shorter than the header says
    QByteArray hugeDib = Wmf::dib(tile);
    Wmf::put32(hugeDib, 0);
    hugeDib.replace(4, 8, QByteArray::fromHex("3075000030750000"));   // 30000 x 30000
    QByteArray oddDepth = Wmf::dib(tile);
    oddDepth[14] = 7;                                   // 7 bits a pixel

    struct Case {
        const char* what;
        QByteArray bytes;
        QString error;
    };
    std::vector<Case> cases;
    auto add = [&](const char* what, const Wmf& w, const QString& error = kBroken) {
        cases.push_back({what, w.bytes(), error});
    };
    add("polygon count past the record", Wmf().raw(0x0324, Wmf::words({50, 1, 2, 3, 4})));
    add("polypolygon counts past the record", Wmf().raw(0x0538, Wmf::words({2, 3, 900, 0, 0, 1, 1, 2, 2})));
    add("polypolygon table past the record", Wmf().raw(0x0538, Wmf::words({400, 3})));
    add("text longer than its record", Wmf().raw(0x0521, Wmf::words({200, 0x4141, 0, 0})));
    add("extended text longer than its record", Wmf().raw(0x0A32, Wmf::words({0, 0, 300, 0}) + "ab"));
    add("extended text rectangle missing", Wmf().raw(0x0A32, Wmf::words({0, 0, 0, 4})));
    add("select past the object table", Wmf().select(16));
    add("delete past the object table", Wmf().remove(40000));
    add("pen record too short", Wmf().record(0x02FA, {0, 1}));
    add("brush record too short", Wmf().record(0x02FC, {0}));
    add("font record too short", Wmf().record(0x02FB, {12, 0, 0}));
    add("rectangle too short", Wmf().record(0x041B, {1, 2, 3}));
    add("arc too short", Wmf().record(0x0817, {1, 2, 3, 4, 5, 6, 7}));
    add("window origin too short", Wmf().record(0x020B, {1}));
    add("bitmap shorter than it says",
        Wmf().raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 2, 2, 0, 0, 10, 10, 0, 0}) + shortDib));
    add("bitmap of an impossible depth",
        Wmf().raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 2, 2, 0, 0, 10, 10, 0, 0}) + oddDepth));
    add("bitmap header cut short",
        Wmf().raw(0x0940, Wmf::dword(0x00CC0020) + Wmf::words({0, 0, 2, 2, 0, 0}) + Wmf::dword(40)));
    add("bitmap claiming 30000 x 30000 pixels",
        Wmf().raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 2, 2, 0, 0, 10, 10, 0, 0}) + hugeDib),
        "A kép túl nagy: a benne levő bitképek együtt legfeljebb 64 megapixelesek lehetnek.");
    add("pattern brush of a broken bitmap", Wmf().raw(0x0142, Wmf::words({5, 0}) + shortDib));
    add("placeable frame of no width", Wmf(QRect(5, 5, 0, 10)));
    add("placeable with no units to the inch", Wmf(QRect(0, 0, 10, 10), 0));
    add("a canvas of 32000 inches", Wmf(QRect(-16000, 0, 32000, 10), 1),
        "A kép túl nagy: 3072000 × 960 képpont, egy oldala legfeljebb 10000 képpont lehet.");
    {
        Wmf full;
        full.objects = 1;
        full.solid(0xFF000000).solid(0xFFFFFFFF);       // the second has no free slot
        add("more objects than the table holds", full);
    }

    // Damage to the record stream itself.
    const QByteArray good = Wmf().solid(0xFF000000).bytes();
    QByteArray zeroSize = good;
    zeroSize.replace(40, 4, QByteArray(4, '\0'));       // first record: size 0 would never advance
    QByteArray twoWords = good;
    twoWords[40] = 2;
    QByteArray claimsMore = good;
    claimsMore.replace(40, 4, Wmf::dword(0x7FFFFFFF));
    QByteArray badHeader = good;
    badHeader[24] = 7;                                  // header of 7 words
    QByteArray noEnd = Wmf().solid(0xFF000000).bytes(false);
    for (auto [what, bytes] : {std::pair{"record of size 0", zeroSize}, {"record of 2 words", twoWords},
                               {"record longer than the file", claimsMore}, {"header size not 9", badHeader},
                               {"no end record", noEnd}, {"placeable key alone", good.left(4)},
                               {"placeable header cut", good.left(30)}})
        cases.push_back({what, bytes, kBroken});

    for (const Case& c : cases) {
        const picture::Picture p = picture::fromBytes(c.bytes);
        EXPECT_TRUE(p.isNull()) << c.what;
        EXPECT_EQ(p.error(), c.error) << c.what;
    }
}

TEST(BadMetafiles, RunLengthBitmapsShareOnePixelBudget)
{
    // A run-length coded 30 x 30 bitmap in 58 bytes: "end of bitmap" alone.
    QByteArray rle;
    for (quint32 v : {40u, 30u, 30u})
        Wmf::put32(rle, v);
    Wmf::put16(rle, 1);
    Wmf::put16(rle, 8);
    for (quint32 v : {1u, 2u, 0u, 0u, 2u, 0u, 0x000000FFu, 0x00FFFFFFu})
        Wmf::put32(rle, v);
    rle += QByteArray::fromHex("0001");
    Wmf w;
    for (int i = 0; i < 3; ++i)
        w.raw(0x0F43, Wmf::dword(0x00CC0020) + Wmf::words({0, 30, 30, 0, 0, 10, 10, 0, 0}) + rle);

    EXPECT_TRUE(picture::wmf::parse(w.bytes(), 2700).document);
    const auto over = picture::wmf::parse(w.bytes(), 2699);
    EXPECT_FALSE(over.document);
    EXPECT_EQ(over.error, kTooLarge);
}

TEST(BadMetafiles, EveryTruncationIsAnErrorAndTheWholeFileLoads)
{
    const QByteArray file = richFile();
    const picture::Picture whole = picture::fromBytes(file);
    ASSERT_FALSE(whole.isNull()) << whole.error().toStdString();
    for (qsizetype n = 0; n < file.size(); ++n) {
        const picture::Picture p = picture::fromBytes(file.left(n));
        EXPECT_TRUE(p.isNull()) << "cut at " << n;
        EXPECT_FALSE(p.error().isEmpty()) << "cut at " << n;
    }
}

TEST(BadMetafiles, CorruptedBytesNeverCrash)
{
    // Every byte in turn set to values that make sizes, counts and indices
    // lie; each result must be coherent.
    const QByteArray file = richFile();
    for (qsizetype i = 0; i < file.size(); ++i) {
        for (char value : {'\x00', '\x7F', '\xFF'}) {
            QByteArray damaged = file;
            damaged[i] = value;
            expectCoherent(picture::fromBytes(damaged), "byte " + std::to_string(i));
        }
    }
}

TEST(BadMetafiles, EscapesAndUnknownRecordsAreSkippedNotRefused)
{
    Wmf w;
    w.raw(0x0626, Wmf::words({0x1000, 2, 0xFFFF}))      // an escape whose own count lies
        .record(0x4242, {})
        .solid(0xFFFF0000).select(0).nullPen().select(1).rectangle(0, 0, 100, 100);
    const picture::Picture p = picture::fromBytes(w.bytes());
    ASSERT_FALSE(p.isNull()) << p.error().toStdString();
    EXPECT_EQ(QColor(p.toImage(QSize(10, 10)).pixel(5, 5)), QColor(Qt::red));
}

TEST(BadImages, PngChunkLongerThanTheFileIsRefusedAtOnce)
{
    QFile file(QStringLiteral(PICTURE_SEEDS "/s.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray good = file.readAll();
    const qsizetype end = good.indexOf("IEND") - 4;
    ASSERT_GT(end, 8);
    // A chunk after the image data claiming a gigabyte, as four damaged
    // bytes make one; libpng would set that much aside before reading.
    const QByteArray lying = good.left(end) + QByteArray::fromHex("45587464") + "ate:" + good.mid(end);
    const picture::Picture p = picture::fromBytes(lying);
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(p.error(), QStringLiteral("A kép hibás vagy sérült."));
    // The end marker's own checksum may be missing, as before.
    EXPECT_FALSE(picture::fromBytes(good.left(good.size() - 4)).isNull());
}

namespace {

// A GIF's screen of four colours, and images on it.
QByteArray gifScreen(int width, int height)
{
    QByteArray out("GIF89a");
    Wmf::put16(out, width);
    Wmf::put16(out, height);
    out += QByteArray::fromHex("810000" "000000" "ffffff" "ff0000" "0000ff");
    return out;
}

QByteArray gifImage(QRect frame, const QByteArray& codes, char codeSize = 2)
{
    QByteArray out(1, ',');
    for (int v : {frame.x(), frame.y(), frame.width(), frame.height()})
        Wmf::put16(out, v);
    out += '\0';
    out += codeSize;
    for (qsizetype at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        out += char(block.size());
        out += block;
    }
    return out + '\0';
}

// Clear, colour 0, end: one pixel in three-bit codes.
const QByteArray kOnePixel = QByteArray::fromHex("4401");

// One colour as a thrifty LZW encoder writes it: each code names the run
// before it and one pixel more, and once the table is full its longest
// entry over and over, so that the data comes near the most pixels a byte
// can make.
// On a screen of `screen`, the image's own size when empty.
QByteArray plainGif(int width, int height, QSize screen = {})
{
    QByteArray codes;
    quint32 bits = 0;
    int held = 0, codeWidth = 3;
    auto put = [&](int code) {
        bits |= quint32(code) << held;
        for (held += codeWidth; held >= 8; held -= 8, bits >>= 8)
            codes += char(bits & 0xFF);
    };
    put(4);   // clear
    qint64 left = qint64(width) * height;
    int next = 6;   // the entry the next code makes; entry e is e - 4 pixels long
    put(0);
    --left;
    while (left > 0) {
        const qint64 longest = next < 4096 ? next - 4 : 4091;
        const qint64 run = std::min(left, longest);
        put(run == 1 ? 0 : int(run + 4));
        left -= run;
        if (next < 4096 && ++next == (1 << codeWidth) && codeWidth < 12)
            ++codeWidth;
    }
    put(5);   // end
    if (held > 0)
        codes += char(bits & 0xFF);
    if (screen.isEmpty())
        screen = QSize(width, height);
    return gifScreen(screen.width(), screen.height()) + gifImage(QRect(0, 0, width, height), codes) + ';';
}

// A JPEG whose frame declares `declared` pixels, cut after the header of
// its scan (`withScan`) or before it.
QByteArray jpegHeaderOnly(QSize declared, bool withScan)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::gray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, "jpeg"));
    for (qsizetype at = 2; at + 4 <= bytes.size();) {
        const uchar marker = uchar(bytes[at + 1]);
        const qsizetype length = qFromBigEndian<quint16>(bytes.constData() + at + 2);
        if (marker == 0xC0) {
            qToBigEndian<quint16>(quint16(declared.height()), bytes.data() + at + 5);
            qToBigEndian<quint16>(quint16(declared.width()), bytes.data() + at + 7);
        }
        if (marker == 0xDA)
            return bytes.left(withScan ? at + 2 + length : at);
        at += 2 + length;
    }
    ADD_FAILURE() << "no scan in Qt's JPEG";
    return {};
}

// A bitmap file of `bitCount` bits a pixel (bit fields for 16) with only
// `rows` of its rows.
QByteArray bitmapWithRows(int width, int height, int bitCount, int rows)
{
    const int stride = (width * bitCount + 31) / 32 * 4;
    const QByteArray masks = bitCount == 16 ? QByteArray::fromHex("00f80000e00700001f000000") : QByteArray();
    QByteArray out("BM");
    Wmf::put32(out, quint32(54 + masks.size() + stride * rows));
    Wmf::put32(out, 0);
    Wmf::put32(out, quint32(54 + masks.size()));
    for (quint32 v : {40u, quint32(width), quint32(height)})
        Wmf::put32(out, v);
    Wmf::put16(out, 1);
    Wmf::put16(out, bitCount);
    Wmf::put32(out, bitCount == 16 ? 3 : 0);
    for (int i = 0; i < 5; ++i)
        Wmf::put32(out, 0);
    return out + masks + QByteArray(stride * rows, '\x7F');
}

} // namespace

TEST(BadImages, SizesTheirDataCannotHoldAreRefusedBeforeDecoding)
{
    // Each once cost a decoder a screen or a picture's worth of memory and
    // time for a few bytes, and some came out as pictures of nothing.
    const QByteArray header = gifScreen(7000, 7000);
    const QByteArray image = gifImage(QRect(0, 0, 1, 1), kOnePixel);
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"a GIF screen of 7495 x 6214 and an image cut short",
         QByteArray::fromBase64("R0lGODdhRx1GGC5zdyxjbjAuMTY9NClzdyxjbjAuMTY9")},
        {"a GIF screen and no image", header + ';'},
        {"a GIF screen and an extension running past the end", header + QByteArray::fromHex("21f904000000")},
        {"a GIF image whose data stops in a block", header + image.left(image.size() - 2)},
        {"a GIF image of codes wider than 12 bits", header + gifImage(QRect(0, 0, 1, 1), kOnePixel, 13) + ';'},
        {"a GIF image larger than its data can make",
         gifScreen(1000, 1000) + gifImage(QRect(0, 0, 1000, 1000), kOnePixel) + ';'},
        {"a JPEG frame of 8000 x 8000 and its scan's header", jpegHeaderOnly(QSize(8000, 8000), true)},
        {"a JPEG frame of 8000 x 8000 and no scan", jpegHeaderOnly(QSize(8000, 8000), false)},
        {"a bitmap of bit fields without its rows", bitmapWithRows(7000, 7000, 16, 0)},
        {"a bitmap of 24 bits with half its rows", bitmapWithRows(100, 100, 24, 50)},
    };
    for (const Case& c : cases) {
        const picture::Picture p = picture::fromBytes(c.bytes);
        EXPECT_TRUE(p.isNull()) << c.what;
        EXPECT_EQ(p.error(), QStringLiteral("A kép hibás vagy sérült.")) << c.what;
    }
}

TEST(BadImages, ThePlainestWholePicturesStillLoad)
{
    // A picture of one colour packs the most pixels into a byte that its
    // format can; the bounds must leave it alone.
    const picture::Picture gif = picture::fromBytes(plainGif(4096, 4096));
    ASSERT_FALSE(gif.isNull()) << gif.error().toStdString();
    EXPECT_EQ(gif.naturalSize(), QSize(4096, 4096));
    EXPECT_EQ(QColor(gif.toImage(QSize(8, 8)).pixel(7, 7)), QColor(Qt::black));

    QImage white(2000, 2000, QImage::Format_RGB32);
    white.fill(Qt::white);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(white.save(&buffer, "jpeg", 0));
    EXPECT_EQ(picture::fromBytes(jpeg).naturalSize(), QSize(2000, 2000));

    EXPECT_EQ(picture::fromBytes(bitmapWithRows(30, 20, 16, 20)).naturalSize(), QSize(30, 20));

    // A small image on a larger screen: the rest is background.
    const picture::Picture sprite =
        picture::fromBytes(gifScreen(640, 480) + gifImage(QRect(10, 10, 1, 1), kOnePixel) + ';');
    EXPECT_EQ(sprite.naturalSize(), QSize(640, 480)) << sprite.error().toStdString();
    // And an animation's frames each as long as their data.
    const QByteArray frames = gifScreen(2, 1) + gifImage(QRect(0, 0, 1, 1), kOnePixel)
                              + gifImage(QRect(1, 0, 1, 1), kOnePixel) + ';';
    EXPECT_EQ(picture::fromBytes(frames).naturalSize(), QSize(2, 1));
}

TEST(BadImages, GifsThatViewersShowLoadWithinThePixelLimit)
{
    // The screen beyond the image is background, however much larger.
    const picture::Picture onBigScreen = picture::fromBytes(plainGif(100, 100, QSize(3000, 3000)));
    ASSERT_FALSE(onBigScreen.isNull()) << onBigScreen.error().toStdString();
    EXPECT_EQ(onBigScreen.naturalSize(), QSize(3000, 3000));
    EXPECT_EQ(QColor(onBigScreen.toImage(QSize(300, 300)).pixel(5, 5)), QColor(Qt::black));

    // Every pixel is there, but not the empty block that ends the data nor
    // the trailer; or only the trailer is missing.
    for (int missing : {2, 1}) {
        const picture::Picture cut = picture::fromBytes(plainGif(50, 40).chopped(missing));
        ASSERT_FALSE(cut.isNull()) << missing << ": " << cut.error().toStdString();
        EXPECT_EQ(cut.naturalSize(), QSize(50, 40));
        EXPECT_EQ(QColor(cut.toImage().pixel(49, 39)), QColor(Qt::black));
    }

    // Past the family's limit the screen is refused for its size, at once.
    const picture::Picture huge =
        picture::fromBytes(gifScreen(9000, 9000) + gifImage(QRect(0, 0, 1, 1), kOnePixel) + ';');
    EXPECT_EQ(huge.error(), QStringLiteral("A kép túl nagy: 9000 × 9000 képpont, legfeljebb 64 megapixel lehet."));
}

TEST(BadImages, AnIconsPngsPassThePngChecks)
{
    // The same 1 x 1 PNG whose text chunk claims 256 MB, inside an icon.
    QFile finding(QStringLiteral(PICTURE_REGRESSIONS "/icon-png-text-chunk-256mb.ico"));
    ASSERT_TRUE(finding.open(QIODevice::ReadOnly));
    const QByteArray lying = finding.readAll();
    EXPECT_EQ(picture::fromBytes(lying).error(), QStringLiteral("A kép hibás vagy sérült."));

    QFile seed(QStringLiteral(PICTURE_SEEDS "/png-in-icon.ico"));
    ASSERT_TRUE(seed.open(QIODevice::ReadOnly));
    QByteArray icon = seed.readAll();
    const picture::Picture good = picture::fromBytes(icon);
    ASSERT_FALSE(good.isNull()) << good.error().toStdString();
    EXPECT_EQ(good.naturalSize(), QSize(16, 16));
    // A header chunk declaring 20000 x 20000 pixels: refused before libpng.
    const qsizetype header = icon.indexOf("IHDR");
    ASSERT_GT(header, 0);
    qToBigEndian<quint32>(20000, icon.data() + header + 4);
    qToBigEndian<quint32>(20000, icon.data() + header + 8);
    EXPECT_EQ(picture::fromBytes(icon).error(),
              QStringLiteral("A kép túl nagy: 20000 × 20000 képpont, egy oldala legfeljebb 10000 képpont lehet."));
}

TEST(BadMetafiles, RegressionFilesLoadCoherently)
{
    // Files that once broke the loader (most found by the fuzz target).
    const QDir folder(QStringLiteral(PICTURE_REGRESSIONS));
    const QStringList names = folder.entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        expectCoherent(picture::fromBytes(file.readAll()), name.toStdString());
    }
}

TEST(BadMetafiles, FuzzSeedsAreValidPictures)
{
    // The fuzz target starts from these; a seed that no longer loads would
    // quietly narrow what the fuzzer explores.
    const QDir folder(QStringLiteral(PICTURE_SEEDS));
    const QStringList names = folder.entryList(QDir::Files | QDir::NoDotAndDotDot);
    EXPECT_GE(names.size(), 5);
    for (const QString& name : names) {
        QFile file(folder.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const picture::Picture p = picture::fromBytes(file.readAll());
        EXPECT_FALSE(p.isNull()) << name.toStdString() << ": " << p.error().toStdString();
    }
}
