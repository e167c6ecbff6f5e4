/*
 * Turns the bytes of a Windows metafile into a Document: a flat list of records, with side lists
 * of pens, brushes, fonts, regions, texts, images, points and paths that the records point into by
 * index. parse() looks at the leading bytes and the size, then a Parser reads the header, which
 * sizes the object table, and passes the records one by one to record() and its helpers.
 * Selections are resolved from slots to indices as they are read, so the finished Document knows
 * nothing of slots. Palettes are followed only during reading, because their colours go straight
 * into the decoded images. The extent of what is drawn is gathered on the way, and finishFrame()
 * needs it at the end when the file declares no frame. An error ends the reading with a null
 * document and a text, while unsupported content is passed over.
 */
#include "platform/picture/wmf_document.h"

#include "platform/picture/dib.h"
#include "platform/textfile.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <limits>

namespace picture::wmf {

namespace {

// Compared with the first four bytes read little-endian, so such a file begins with the bytes D7
// CD C6 9A.
constexpr quint32 kPlaceableKey = 0x9AC6CDD7;
// This header stands before the plain one, so in a placeable file the plain header starts at byte
// 22 and the first record at 22 + 18 = 40.
constexpr int kPlaceableSize = 22;
// Nine 16-bit words, the same nine that header() demands of the header's own size field.
constexpr int kHeaderSize = 18;

// Largest natural side we give a metafile that declares no size of its own.
constexpr int kPlainFit = 1024;

// The text is built on first use and lives on, so the reference stays valid and can serve as the
// default argument of fail().
const QString& brokenText()
{
    static const QString text = QStringLiteral("A metafájl hibás vagy sérült.");
    return text;
}

const QString& tooLargeText()
{
    static const QString text = QStringLiteral("A kép túl nagy.");
    return text;
}

// Records are counted in 16-bit words, so a string of odd length is followed by a filler byte: 5
// gives 6, and 6 stays 6.
qsizetype padded(qsizetype length) { return length + (length & 1); }

// A record's parameter bytes; every read is checked against `need` first.
struct Params {
    const char* p;
    qsizetype size;
    bool has(qsizetype bytes) const { return bytes <= size; }
    // s and w take an offset in 16-bit words, d takes one in bytes: s(3) and d(6) both start
    // reading at byte 6.
    qint16 s(int word) const { return qFromLittleEndian<qint16>(p + 2 * word); }
    quint16 w(int word) const { return qFromLittleEndian<quint16>(p + 2 * word); }
    quint32 d(int byte) const { return qFromLittleEndian<quint32>(p + byte); }
};

// Serves one file only, since run() moves the Document out at its end. A method that returns false
// stops the reading and has set error_; the exception is bitmap(), where false without an error
// means a picture to leave out.
class Parser {
public:
    Parser(const QByteArray& bytes, qint64 pixelBudget) : budget_(pixelBudget), bytes_(bytes) {}
    ParseResult run();

private:
    // Other is an object that cannot be drawn but must still occupy its slot, or the objects
    // created after it would land in the wrong ones.
    enum class Slot : std::uint8_t { Empty, Pen, Brush, Font, Region, Palette, Other };
    struct Entry {
        Slot kind = Slot::Empty;
        // Position in the Document's list for this kind of object, or in palettes_ for a palette;
        // it means nothing for Empty and Other.
        std::uint32_t index = 0;
    };

    bool header(qsizetype& at);
    bool record(quint16 function, const Params& p);
    bool create(Slot kind, std::uint32_t index);
    bool select(quint16 slot);
    bool remove(quint16 slot);
    bool text(const Params& p, bool extended);
    bool blit(const Params& p, quint16 function);
    bool region(const Params& p);
    bool regionOp(const Params& p, quint16 function);
    bool palette(const Params& p, quint16 function);
    bool restorePalette(int wanted);
    bool bitmap(const char* bits, qsizetype size, bool paletteIndices, bool device, QImage& image,
                bool& monochrome);
    QByteArray withPaletteColours(const char* packed, qsizetype size) const;
    // Only an index past the table is an error; an empty slot is returned as it is, so callers
    // must look at its kind. The pointer stays good while records are read, because table_ gets
    // its size once, in header().
    const Entry* slot(quint16 index)
    {
        if (index < table_.size())
            return &table_[index];
        fail();
        return nullptr;
    }
    void grow(int x, int y);
    Record& add(Op op);
    // Returns false so that a check can be written as one expression, such as `p.has(4) ||
    // fail()`.
    bool fail(const QString& why = brokenText())
    {
        error_ = why;
        return false;
    }
    bool finishFrame();
    // All bitmaps of a file share one budget of pixels: a run-length coded
    // bitmap can claim millions of pixels in a few bytes, and a file may
    // hold many.
    bool account(const QImage& image)
    {
        // The product is taken in 64 bits. An image that uses up exactly what is left still
        // passes, with a budget of 0 afterwards; one pixel more fails the whole file.
        budget_ -= qint64(image.width()) * image.height();
        return budget_ >= 0 || fail(tooLargeText());
    }
    qint64 budget_ = 0;

    // Only a reference: the caller's array must outlive the Parser.
    const QByteArray& bytes_;
    Document doc_;
    QString error_;
    // The file's object table. Records name objects by their position in it, and positions are
    // used again after a removal.
    std::vector<Entry> table_;

    // Palettes live only while reading: a bitmap whose colours are palette
    // indices takes its colours from the palette selected at its record.
    std::vector<std::vector<QRgb>> palettes_;
    int palette_ = -1;                 // -1: the default palette
    // The value of palette_ at each SaveDC not yet restored, the latest last. Only the index is
    // saved, so a change to a palette's colours survives a restore.
    std::vector<int> savedPalettes_;

    // The first mapping mode, window origin and usable window extent are noted for finishFrame();
    // later ones go only into the records. The mode is 0 until a record sets it.
    int firstMapMode_ = 0;
    bool haveWindowOrg_ = false, haveWindowExt_ = false;
    QPoint windowOrg_;
    QSize windowExt_;
    // The limits start inside out, so the first grow() sets all four, and minX_ > maxX_ tells that
    // nothing has been drawn.
    int minX_ = std::numeric_limits<int>::max(), minY_ = std::numeric_limits<int>::max();
    int maxX_ = std::numeric_limits<int>::min(), maxY_ = std::numeric_limits<int>::min();
};

// The reference holds only until the next add(), which may move the whole list. Callers fill in
// ref, count and a as the operation needs.
Record& Parser::add(Op op)
{
    doc_.records.push_back(Record{op});
    return doc_.records.back();
}

// Takes coordinates just as the records give them: changes of window or viewport between records
// are not applied, and pen widths are not added.
void Parser::grow(int x, int y)
{
    minX_ = std::min(minX_, x);
    minY_ = std::min(minY_, y);
    maxX_ = std::max(maxX_, x);
    maxY_ = std::max(maxY_, y);
}

// Reads the optional placeable header and the plain one behind it, and leaves `at` on the first
// record. It expects `at` to come in as 0.
bool Parser::header(qsizetype& at)
{
    const char* p = bytes_.constData();
    const qsizetype n = bytes_.size();
    if (isPlaceable(bytes_)) {
        // isPlaceable() has made sure of four bytes only, and the reads below reach byte 15.
        if (n < kPlaceableSize)
            return fail();
        const qint16 left = qFromLittleEndian<qint16>(p + 6);
        const qint16 top = qFromLittleEndian<qint16>(p + 8);
        const qint16 right = qFromLittleEndian<qint16>(p + 10);
        const qint16 bottom = qFromLittleEndian<qint16>(p + 12);
        const quint16 inch = qFromLittleEndian<quint16>(p + 14);
        // The corners may come in either order. The subtraction is done in int, so even -32768 to
        // 32767 gives 65535 without overflow.
        const int width = std::abs(right - left), height = std::abs(bottom - top);
        if (inch == 0 || width == 0 || height == 0)
            return fail();
        // The natural size is in pixels at 96 to the inch: a width of 2880 units at 1440 to the
        // inch is 2 inches, so 192 pixels.
        const double w = std::round(width * 96.0 / inch), h = std::round(height * 96.0 / inch);
        if (w > kMaxSide || h > kMaxSide)
            return fail(tooLargeText());
        doc_.placeable = true;
        doc_.frameOrigin = QPoint(std::min(left, right), std::min(top, bottom));
        doc_.frameExtent = QSize(width, height);
        // A tiny box can round to 0 pixels, so each side is kept at 1 or more.
        doc_.naturalSize = QSize(std::max(1, int(w)), std::max(1, int(h)));
        at = kPlaceableSize;
    }
    // `at` is 0 or 22 here, so one check serves files with and without the placeable header.
    if (n - at < kHeaderSize)
        return fail();
    const quint16 type = qFromLittleEndian<quint16>(p + at);
    const quint16 headerWords = qFromLittleEndian<quint16>(p + at + 2);
    if ((type != 1 && type != 2) || headerWords != 9)
        return fail();
    const quint16 objects = qFromLittleEndian<quint16>(p + at + 10);
    // At most 65535 slots, each Empty at first. The table does not grow later: a file that holds
    // more objects at once than it stated fails in create().
    table_.resize(objects);
    at += kHeaderSize;
    return true;
}

// Puts an object that is already in its list into the table. With slots 0, 1 and 2 taken and 1
// then removed, the next object goes to slot 1. Having no free slot is an error.
bool Parser::create(Slot kind, std::uint32_t index)
{
    // Windows puts a new object into the lowest free slot; the records that
    // select it later count on exactly that.
    for (Entry& e : table_) {
        if (e.kind == Slot::Empty) {
            e = Entry{kind, index};
            return true;
        }
    }
    return fail();
}

// Resolves the slot to the index its object has at this moment, so records already added keep
// their object when the slot is reused.
bool Parser::select(quint16 slot)
{
    if (slot >= table_.size())
        return fail();
    const Entry& e = table_[slot];
    switch (e.kind) {
    case Slot::Pen: add(Op::SelectPen).ref = e.index; break;
    case Slot::Brush: add(Op::SelectBrush).ref = e.index; break;
    case Slot::Font: add(Op::SelectFont).ref = e.index; break;
    case Slot::Region: {
        Record& r = add(Op::SelectClipRegion);
        // Tells that ref does name a region; regionOp() adds the same operation with 0 here for a
        // slot that holds none.
        r.a[0] = 1;
        r.ref = e.index;
        break;
    }
    // Selecting one of these is no error, but it adds no record. Palettes have their own selecting
    // record, handled in palette().
    case Slot::Empty: case Slot::Palette: case Slot::Other: break;
    }
    return true;
}

// Frees the slot only. The object stays in its list, since records added earlier refer to it by
// index. Removing from an empty slot does nothing.
bool Parser::remove(quint16 slot)
{
    if (slot >= table_.size())
        return fail();
    // Removing the palette in use falls back to the default one. Its colours stay in palettes_, so
    // an index kept in savedPalettes_ remains valid.
    if (table_[slot].kind == Slot::Palette && int(table_[slot].index) == palette_)
        palette_ = -1;
    table_[slot] = Entry{};
    return true;
}

// Reads both text records. The plain one has length, string, then position; the extended one has
// position, length and options, then a rectangle if there is one, the string, and the advances if
// there are any.
bool Parser::text(const Params& p, bool extended)
{
    TextRun run;
    qsizetype at = 0;
    qsizetype length = 0;
    if (extended) {
        if (!p.has(8))
            return fail();
        run.at = QPoint(p.s(1), p.s(0));
        length = p.w(2);
        const quint16 options = p.w(3);
        at = 8;
        run.opaque = options & 0x0002;
        run.clipped = options & 0x0004;
        // The rectangle is in the record only when one of these two options is set; it then pushes
        // the string from byte 8 to byte 16.
        if (run.opaque || run.clipped) {
            if (!p.has(16))
                return fail();
            run.rect = QRect(p.s(4), p.s(5), p.s(6) - p.s(4), p.s(7) - p.s(5)).normalized();
            at = 16;
        }
        // The filler byte after an odd string is not demanded here, because in this form nothing
        // need follow the string.
        if (!p.has(at + length))
            return fail();
    } else {
        if (!p.has(2))
            return fail();
        length = p.w(0);
        at = 2;
        if (!p.has(at + padded(length) + 4))
            return fail();
        // The position follows the padded string, y before x. A string of 5 bytes fills bytes 2 to
        // 7 with its filler, so y is word 4 and x is word 5.
        const int yWord = int((at + padded(length)) / 2);
        run.at = QPoint(p.s(yWord + 1), p.s(yWord));
    }
    QByteArray raw(p.p + at, length);
    // The stated length may run past a terminator; text from the NUL on is dropped.
    const qsizetype nul = raw.indexOf('\0');
    if (nul >= 0)
        raw.truncate(nul);
    run.text = textfile::decode(raw);
    if (extended) {
        // There is one 16-bit advance for each byte of the string. They are found by the stated
        // length, not by the text cut at a NUL, and only those of the bytes kept are taken. A
        // record too short for the full set leaves dx empty.
        const qsizetype dxAt = at + padded(length);
        if (length > 0 && p.has(dxAt + 2 * length)) {
            run.dx.reserve(raw.size());
            for (qsizetype i = 0; i < raw.size(); ++i)
                run.dx.push_back(qFromLittleEndian<qint16>(p.p + dxAt + 2 * i));
        }
    }
    // Only the reference point counts towards the bounds, as the text is not measured here.
    grow(run.at.x(), run.at.y());
    add(Op::Text).ref = std::uint32_t(doc_.texts.size());
    doc_.texts.push_back(std::move(run));
    return true;
}

// Reads the blit records into one common form. The switch picks the fields out of each layout; the
// code after it decodes the bitmap and works out which part of it is used, the same way for all of
// them.
bool Parser::blit(const Params& p, quint16 function)
{
    Blit b;
    qsizetype bitmapAt = -1;                // -1: no bitmap, a pattern operation
    bool paletteIndices = false;
    const bool device = function == 0x0922 || function == 0x0B23;   // the old records' device bitmaps
    int srcX = 0, srcY = 0, srcW = 0, srcH = 0;
    bool bottomUpOrigin = false;
    switch (function) {
    case 0x061D:                            // PatBlt: rop, height, width, y, x
        if (!p.has(12))
            return fail();
        b.rop = p.d(0);
        b.target = QRect(p.s(5), p.s(4), p.s(3), p.s(2));
        break;
    case 0x0F43:                            // StretchDIB
        if (!p.has(22))
            return fail();
        b.rop = p.d(0);
        srcH = p.s(3); srcW = p.s(4); srcY = p.s(5); srcX = p.s(6);
        b.target = QRect(p.s(10), p.s(9), p.s(8), p.s(7));
        bitmapAt = 22;
        bottomUpOrigin = true;
        paletteIndices = p.w(2) == 1;       // colours as palette indices
        break;
    case 0x0D33:                            // SetDIBitsToDevice: the bitmap unscaled
        if (!p.has(18))
            return fail();
        // This record carries no raster operation of its own; the value is the plain copy of the
        // source.
        b.rop = 0x00CC0020;
        paletteIndices = p.w(0) == 1;
        // The bitmap holds only the scan lines from the first one given on.
        srcY = p.s(3) - p.w(2); srcX = p.s(4); srcH = p.s(5); srcW = p.s(6);
        b.target = QRect(p.s(8), p.s(7), srcW, srcH);
        bitmapAt = 18;
        bottomUpOrigin = true;
        break;
    case 0x0B41:                            // DIBStretchBlt
    case 0x0B23:                            // StretchBlt
        // Exactly 22 bytes is the form without a bitmap. It has one word more before the target,
        // so the target's fields are read one word further on than in the form below.
        if (p.size == 22) {
            b.rop = p.d(0);
            b.target = QRect(p.s(10), p.s(9), p.s(8), p.s(7));
        } else {
            if (!p.has(20))
                return fail();
            b.rop = p.d(0);
            srcH = p.s(2); srcW = p.s(3); srcY = p.s(4); srcX = p.s(5);
            b.target = QRect(p.s(9), p.s(8), p.s(7), p.s(6));
            bitmapAt = 20;
        }
        break;
    default:                                // DIBBitBlt, BitBlt
        // Again the form without a bitmap, told by its exact size, with the target one word
        // further on than in the form below.
        if (p.size == 18) {
            b.rop = p.d(0);
            b.target = QRect(p.s(8), p.s(7), p.s(6), p.s(5));
        } else {
            if (!p.has(16))
                return fail();
            b.rop = p.d(0);
            srcY = p.s(2); srcX = p.s(3); srcH = p.s(4); srcW = p.s(5);
            b.target = QRect(p.s(7), p.s(6), srcW, srcH);
            bitmapAt = 16;
        }
        break;
    }
    // Both corners are added, so a target with negative width or height counts as well. left() +
    // width() is the edge past the last pixel, where QRect's right() would be one short.
    grow(b.target.left(), b.target.top());
    grow(b.target.left() + b.target.width(), b.target.top() + b.target.height());
    // An operation that leaves the source out needs no bitmap, whatever the
    // record carries.
    const int code = int((b.rop >> 16) & 0xFF);
    // The operation's code is a truth table in which bits 2, 3, 6 and 7 hold the results for a set
    // source bit and bits 0, 1, 4 and 5 those for a clear one. If both halves agree, the source
    // does not matter. 0xCC gives 0x33 against 0x00 and needs it; 0xF0 gives 0x30 against 0x30 and
    // does not.
    if (bitmapAt != -1 && ((code >> 2) & 0x33) != (code & 0x33)) {
        QImage image;
        const char* bits = p.p + bitmapAt;
        const qsizetype size = p.size - bitmapAt;
        if (!bitmap(bits, size, paletteIndices, device, image, b.monochrome))
            return error_.isEmpty();        // an unsupported bitmap is drawn as nothing
        // A negative size counts back from the given edge. The same pixels are named from the
        // other side: x 50 with width -20 becomes x 30 with width 20.
        if (srcW < 0) { srcX += srcW; srcW = -srcW; }
        if (srcH < 0) { srcY += srcH; srcH = -srcH; }
        // A 12-byte header has no way to say top-down, so its rows run bottom-up. In the longer
        // headers a positive height at byte 8 means bottom-up. The read relies on bitmap() having
        // succeeded.
        const bool bottomUp = !device && (qFromLittleEndian<quint32>(bits) == 12
                                          || qFromLittleEndian<qint32>(bits + 8) > 0);
        // These records count y from the bottom of a bottom-up bitmap, while the image counts from
        // its top. In an image of height 100, y 10 with height 20 becomes row 70.
        if (bottomUpOrigin && bottomUp)
            srcY = image.height() - srcY - srcH;
        b.source = QRect(srcX, srcY, srcW, srcH).intersected(image.rect());
        // A part wholly outside the bitmap adds no record and the image is not kept, though its
        // pixels have been taken from the budget.
        if (b.source.isEmpty())
            return true;
        b.image = int(doc_.images.size());
        doc_.images.push_back(std::move(image));
    }
    add(Op::Blit).ref = std::uint32_t(doc_.blits.size());
    doc_.blits.push_back(b);
    return true;
}

namespace {

// The twenty colours every palette device keeps, as the default palette
// holds them.
constexpr QRgb kDefaultPalette[20] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080,
    0xFFC0C0C0, 0xFFC0DCC0, 0xFFA6CAF0, 0xFFFFFBF0, 0xFFA0A0A4, 0xFF808080, 0xFFFF0000,
    0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// The sixteen colours of a four-bit display.
constexpr QRgb kSixteenColours[16] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};

// A device bitmap as the old blit records carry it: type, width, height,
// bytes a row, planes, bits a pixel, then the rows top-down, each padded to
// a whole word.
dib::Result deviceBitmap(const char* p, qsizetype size, qint64 budget, QImage& out, bool& monochrome)
{
    // The ten bytes of the fixed header must be there before any field is read.
    if (size < 10)
        return dib::Result::Broken;
    const int width = qFromLittleEndian<qint16>(p + 2), height = qFromLittleEndian<qint16>(p + 4);
    const int rowBytes = qFromLittleEndian<qint16>(p + 6);
    const int planes = quint8(p[8]), depth = quint8(p[9]);
    if (width <= 0 || height <= 0 || planes != 1 || rowBytes <= 0)
        return dib::Result::Broken;
    // Checked before an image is allocated, so that a few bytes cannot ask for a huge one.
    if (qint64(width) * height > budget)
        return dib::Result::TooLarge;
    if (depth != 1 && depth != 4 && depth != 8 && depth != 24 && depth != 32)
        return dib::Result::Unsupported;
    // A row must have room for its pixels, because the loops below run by width: 10 pixels of 4
    // bits need 40 bits, so at least 5 bytes.
    if (qint64(rowBytes) * 8 < qint64(width) * depth)
        return dib::Result::Broken;
    const qint64 need = qint64(rowBytes) * height;
    qsizetype at = 10;
    if (size - at - need == 4)
        at = 14;                            // a writer that kept the bits' old pointer
    if (size - at < need)
        return dib::Result::Broken;
    const uchar* bits = reinterpret_cast<const uchar*>(p + at);
    monochrome = depth == 1;
    if (depth == 1) {
        QImage image(width, height, QImage::Format_Mono);
        if (image.isNull())
            return dib::Result::TooLarge;
        image.setColorTable({0xFF000000, 0xFFFFFFFF});
        // Only the bytes that carry pixels are copied, as the file's rows may be longer than the
        // image's. A width of 10 uses 2 bytes.
        const int used = (width + 7) / 8;
        for (int y = 0; y < height; ++y)
            std::copy_n(bits + qsizetype(y) * rowBytes, used, image.scanLine(y));
        out = image;
        return dib::Result::Ok;
    }
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return dib::Result::TooLarge;
    for (int y = 0; y < height; ++y) {
        const uchar* row = bits + qsizetype(y) * rowBytes;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            switch (depth) {
            // Two pixels share a byte, the left one in the upper half: 0x1F gives colour 1, then
            // colour 15.
            case 4: line[x] = kSixteenColours[(row[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F]; break;
            case 8: {
                // The system palette: its twenty fixed colours at both ends.
                const int i = row[x];
                // Index 246 maps to entry 10 and 255 to entry 19, the last. The indices between
                // the two fixed ends have no set colour and turn black.
                line[x] = i < 10 ? kDefaultPalette[i] : i >= 246 ? kDefaultPalette[i - 236] : 0xFF000000;
                break;
            }
            default: {
                // The bytes are blue, green, red; at 32 bits the fourth byte is stepped over.
                const uchar* c = row + qsizetype(x) * (depth / 8);
                line[x] = qRgb(c[2], c[1], c[0]);
                break;
            }
            }
        }
    }
    out = image;
    return dib::Result::Ok;
}

} // namespace

// Rewrites a packed bitmap whose colour table holds 16-bit palette indices into one with real
// colours, which dib::decode() can read. The header and the pixels are copied unchanged around the
// new table. An empty result means that the header or the table does not hold up.
QByteArray Parser::withPaletteColours(const char* packed, qsizetype size) const
{
    if (size < 12)
        return {};
    const quint32 headerSize = qFromLittleEndian<quint32>(packed);
    int depth = 0, entrySize = 4;
    quint32 compression = 0, used = 0;
    // The 12-byte header goes with table entries of three bytes, the longer ones with entries of
    // four.
    if (headerSize == 12) {
        depth = qFromLittleEndian<quint16>(packed + 10);
        entrySize = 3;
    } else if (headerSize >= 40 && headerSize <= 124 && qsizetype(headerSize) <= size) {
        depth = qFromLittleEndian<quint16>(packed + 14);
        compression = qFromLittleEndian<quint32>(packed + 16);
        used = qFromLittleEndian<quint32>(packed + 32);
    } else {
        return {};
    }
    if (depth <= 0 || depth > 32)
        return {};
    qint64 entries = used;
    // Up to 8 bits a pixel, a count of 0 or one beyond what the depth can address stands for the
    // full table: 16 entries at 4 bits, 256 at 8.
    if (depth <= 8 && (entries == 0 || entries > (1 << depth)))
        entries = 1 << depth;
    // Can only strike at depths above 8, where the count comes straight from the file.
    if (entries > 256)
        return {};
    // With bit-field compression and a 40-byte header, three masks of four bytes stand before the
    // table, which then starts at byte 52.
    const qint64 tableAt = headerSize + ((compression == 3 && headerSize == 40) ? 12 : 0);
    if (tableAt + 2 * entries > size)
        return {};
    const std::vector<QRgb> fallback(std::begin(kDefaultPalette), std::end(kDefaultPalette));
    // The palette selected at this moment counts; selecting or changing another one later does not
    // touch images already made.
    const std::vector<QRgb>& colours = palette_ >= 0 ? palettes_[size_t(palette_)] : fallback;
    QByteArray out(packed, tableAt);
    for (qint64 i = 0; i < entries; ++i) {
        const quint16 index = qFromLittleEndian<quint16>(packed + tableAt + 2 * i);
        // An index beyond the palette gives black instead of failing the file.
        const QRgb c = index < colours.size() ? colours[index] : 0xFF000000;
        const char entry[4] = {char(qBlue(c)), char(qGreen(c)), char(qRed(c)), 0};
        // For three-byte entries the closing zero is left off.
        out.append(entry, entrySize);
    }
    out.append(packed + tableAt + 2 * entries, size - tableAt - 2 * entries);
    return out;
}

// Decodes a record's bitmap. False with no error set: a kind of bitmap we
// cannot draw, passed over.
bool Parser::bitmap(const char* bits, qsizetype size, bool paletteIndices, bool device, QImage& image,
                    bool& monochrome)
{
    dib::Result result = dib::Result::Ok;
    if (device) {
        result = deviceBitmap(bits, size, budget_, image, monochrome);
    } else {
        // Declared at this level because `bits` points into it until the decoding is done.
        QByteArray coloured;
        if (paletteIndices) {
            coloured = withPaletteColours(bits, size);
            if (coloured.isEmpty())
                return fail();
            bits = coloured.constData();
            size = coloured.size();
        }
        result = dib::decode(bits, size, false, image, budget_);
    }
    switch (result) {
    case dib::Result::Ok: break;
    case dib::Result::Broken: return fail();
    case dib::Result::TooLarge: return fail(tooLargeText());
    case dib::Result::Unsupported: return false;
    }
    // The decoder was given what is left of the budget; what this image used now comes off it for
    // those that follow.
    if (!account(image))
        return false;
    // One-bit device bitmaps stay as they are, and the caller learns of them through `monochrome`.
    // Other images are brought to one of two 32-bit formats, depending on whether they have alpha.
    if (!monochrome)
        image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                              : QImage::Format_RGB32);
    return true;
}

bool Parser::region(const Params& p)
{
    // Next in chain, type, object count, size, scan count, largest scan,
    // bounds; then the scans: count of x values, top, bottom, the x pairs,
    // the count again.
    if (!p.has(22))
        return fail();
    const int scans = p.w(5);
    std::vector<QRect> rects;
    qsizetype at = 22;
    int lastBottom = std::numeric_limits<int>::min();
    // Once this turns false no more rectangles are gathered, but the walk goes on, so a record cut
    // short further down still fails the file.
    bool ordered = true;
    for (int i = 0; i < scans; ++i) {
        if (!p.has(at + 6))
            return fail();
        const int count = p.w(int(at / 2));
        const int top = p.s(int(at / 2) + 1), bottom = p.s(int(at / 2) + 2);
        // The x values come in pairs, so an odd count is broken. Four words surround them (count,
        // top, bottom, closing count): a band with 4 values takes 8 + 8 = 16 bytes.
        if (count % 2 != 0 || !p.has(at + 8 + 2 * qsizetype(count)))
            return fail();
        // A region is a pile of bands, each lower than the last, each a row
        // of spans from left to right. Bands out of that order are a broken
        // region, which clips and fills as an empty one.
        ordered = ordered && top < bottom && top >= lastBottom;
        lastBottom = bottom;
        int lastRight = std::numeric_limits<int>::min();
        for (int k = 0; k < count && ordered; k += 2) {
            const int left = p.s(int(at / 2) + 3 + k), right = p.s(int(at / 2) + 4 + k);
            ordered = left < right && left >= lastRight;
            if (!ordered)
                break;
            // lastRight starts each band below any 16-bit value, so back() is reached only when
            // this band has already added a rectangle. Spans 0 to 10 and 10 to 20 become one from
            // 0 to 20.
            if (left == lastRight)
                rects.back().setRight(right - 1);   // spans that touch are one
            else
                rects.emplace_back(QPoint(left, top), QPoint(right - 1, bottom - 1));
            lastRight = right;
        }
        at += 8 + 2 * qsizetype(count);
    }
    QRegion shape;
    // setRects() counts on rectangles that are sorted, do not overlap and do not touch sideways,
    // which is what the loop above has established.
    if (ordered && !rects.empty())
        shape.setRects(rects.data(), int(rects.size()));
    const QRect bounds = shape.boundingRect();
    if (!bounds.isEmpty()) {
        grow(bounds.left(), bounds.top());
        // QRect's right and bottom are the last pixels inside, while grow() is given the edges
        // past them.
        grow(bounds.right() + 1, bounds.bottom() + 1);
    }
    // An empty region is stored too, so that the slot is taken and later objects land where the
    // file expects them.
    doc_.regions.push_back(shape);
    return create(Slot::Region, std::uint32_t(doc_.regions.size() - 1));
}

// Word 0 names the region's slot. FillRegion and FrameRegion also name a brush in word 1, and
// FrameRegion has the two stroke sizes after it.
bool Parser::regionOp(const Params& p, quint16 function)
{
    const int words = function == 0x0429 ? 4 : function == 0x0228 ? 2 : 1;
    if (!p.has(2 * words))
        return fail();
    const Entry* shape = slot(p.w(0));
    if (!shape)
        return false;
    if (function == 0x012C) {               // SelectClipRegion
        Record& r = add(Op::SelectClipRegion);
        // A slot with something else in it still gives a record, with 0 here; ref then names no
        // region and must not be used as one.
        r.a[0] = shape->kind == Slot::Region;
        r.ref = shape->index;
        return true;
    }
    if (shape->kind != Slot::Region)
        return true;                        // nothing to paint
    const Entry* brush = nullptr;
    if (words > 1) {
        brush = slot(p.w(1));
        if (!brush)
            return false;
        if (brush->kind != Slot::Brush)
            return true;
    }
    Op op = Op::PaintRegion;
    switch (function) {
    case 0x012A: op = Op::InvertRegion; break;
    case 0x0228: op = Op::FillRegion; break;
    case 0x0429: op = Op::FrameRegion; break;
    default: break;
    }
    Record& r = add(op);
    r.ref = shape->index;
    // ref is taken by the region, so count carries the brush's index for the two operations that
    // bring their own brush.
    if (brush)
        r.count = brush->index;
    if (op == Op::FrameRegion) {
        r.a[0] = p.s(3);                    // width of the upright strokes
        r.a[1] = p.s(2);                    // height of the level ones
    }
    return true;
}

// Keeps the palettes in step with the file as it is read. No record is added, because bitmaps take
// their colours from here while they are decoded.
bool Parser::palette(const Params& p, quint16 function)
{
    if (function == 0x0035)                 // RealizePalette: colours are exact here
        return true;
    if (function == 0x0234) {               // SelectPalette
        if (!p.has(2))
            return fail();
        const Entry* e = slot(p.w(0));
        if (!e)
            return false;
        // A slot holding anything else leaves the current palette in place.
        if (e->kind == Slot::Palette)
            palette_ = int(e->index);
        return true;
    }
    if (function == 0x0139) {               // ResizePalette
        if (!p.has(2))
            return fail();
        // Far more entries than any bitmap's colour table names; the bound
        // keeps a run of resizes from costing more than its bytes.
        if (palette_ >= 0)
            palettes_[size_t(palette_)].resize(std::min<size_t>(p.w(0), 1024), 0xFF000000);
        return true;
    }
    // CreatePalette, SetPalEntries, AnimatePalette: first entry, count, then
    // red, green, blue and flags of each.
    if (!p.has(4))
        return fail();
    const int first = function == 0x00F7 ? 0 : p.w(0);
    const int count = p.w(1);
    // Checked before the vector is made, so its size is bounded by the bytes that are really
    // there.
    if (!p.has(4 + 4 * qsizetype(count)))
        return fail();
    std::vector<QRgb> entries(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const uchar* e = reinterpret_cast<const uchar*>(p.p + 4 + 4 * i);
        entries[size_t(i)] = qRgb(e[0], e[1], e[2]);
    }
    if (function == 0x00F7) {
        palettes_.push_back(std::move(entries));
        return create(Slot::Palette, std::uint32_t(palettes_.size() - 1));
    }
    // With the default palette selected nothing changes. Entries past the end are dropped: 10
    // entries from 250 on, in a palette of 256, set only the first 6.
    if (palette_ >= 0) {
        std::vector<QRgb>& target = palettes_[size_t(palette_)];
        for (int i = 0; i < count && size_t(first + i) < target.size(); ++i)
            target[size_t(first + i)] = entries[size_t(i)];
    }
    return true;
}

// A negative number counts back from the latest save, a positive one names a save from the first
// on. With three saved, -1 gives index 2 and 1 gives index 0. The save used and those after it are
// dropped; 0 or a number out of range changes nothing and is no error.
bool Parser::restorePalette(int wanted)
{
    const int depth = int(savedPalettes_.size());
    const int index = wanted < 0 ? depth + wanted : wanted - 1;
    if (wanted == 0 || index < 0 || index >= depth)
        return true;
    palette_ = savedPalettes_[size_t(index)];
    savedPalettes_.resize(size_t(index));
    return true;
}

// Handles one record by its function number. The lambdas cover records that share a layout; each
// checks the size first and adds nothing when the record is too short. Single points are stored y
// before x, so x is read from the later word.
bool Parser::record(quint16 function, const Params& p)
{
    auto need = [&](qsizetype bytes) { return p.has(bytes) || fail(); };
    auto pointOp = [&](Op op) {       // records holding one (y, x) pair
        if (!need(4))
            return false;
        Record& r = add(op);
        r.a[0] = p.s(1);
        r.a[1] = p.s(0);
        return true;
    };
    auto valueOp = [&](Op op) {
        if (!need(2))
            return false;
        add(op).a[0] = p.w(0);
        return true;
    };
    auto colourOp = [&](Op op) {
        if (!need(4))
            return false;
        add(op).ref = p.d(0);
        return true;
    };
    auto boxOp = [&](Op op, int extraWords) {  // ..., bottom, right, top, left
        if (!need(8 + 2 * extraWords))
            return false;
        Record& r = add(op);
        const int w = extraWords;
        r.a[0] = p.s(w + 3);
        r.a[1] = p.s(w + 2);
        r.a[2] = p.s(w + 1);
        r.a[3] = p.s(w);
        // With four extra words, as for an Arc, a[4] comes from word 3 and a[7] from word 0, which
        // puts x before y.
        for (int i = 0; i < extraWords; ++i)   // kept in reading order, last first
            r.a[4 + i] = p.s(extraWords - 1 - i);
        // The full box counts towards the bounds, also for an arc that covers only part of it and
        // for the clipping boxes.
        grow(r.a[0], r.a[1]);
        grow(r.a[2], r.a[3]);
        return true;
    };

    switch (function) {
    case 0x0201: return colourOp(Op::SetBkColor);
    case 0x0209: return colourOp(Op::SetTextColor);
    case 0x0102: return valueOp(Op::SetBkMode);
    case 0x0104: return valueOp(Op::SetRop2);
    case 0x0106: return valueOp(Op::SetPolyFillMode);
    case 0x012E: return valueOp(Op::SetTextAlign);
    case 0x0127:
        if (!need(2))
            return false;
        // The number is signed, as negative ones count back. The record goes into the Document,
        // while the palette, which the Document does not hold, is restored here.
        add(Op::RestoreDC).a[0] = p.s(0);
        return restorePalette(p.s(0));
    case 0x0103:
        if (!need(2))
            return false;
        if (firstMapMode_ == 0)
            firstMapMode_ = p.w(0);
        add(Op::SetMapMode).a[0] = p.w(0);
        return true;
    case 0x020B:
        if (!pointOp(Op::SetWindowOrg))
            return false;
        // A flag is needed because (0, 0) is a valid first origin.
        if (!haveWindowOrg_) {
            haveWindowOrg_ = true;
            windowOrg_ = QPoint(p.s(1), p.s(0));
        }
        return true;
    case 0x020C:
        if (!pointOp(Op::SetWindowExt))
            return false;
        // An extent with a zero side cannot serve as a frame, so the first one with both sides set
        // is taken. The record is added in either case.
        if (!haveWindowExt_ && p.s(0) != 0 && p.s(1) != 0) {
            haveWindowExt_ = true;
            windowExt_ = QSize(p.s(1), p.s(0));
        }
        return true;
    case 0x020D: return pointOp(Op::SetViewportOrg);
    case 0x020E: return pointOp(Op::SetViewportExt);
    case 0x020F: return pointOp(Op::OffsetWindowOrg);
    case 0x0211: return pointOp(Op::OffsetViewportOrg);
    case 0x0410:
    case 0x0412: {
        if (!need(8))
            return false;
        Record& r = add(function == 0x0410 ? Op::ScaleWindowExt : Op::ScaleViewportExt);
        r.a[0] = p.s(3);   // x numerator
        r.a[1] = p.s(2);   // x denominator
        r.a[2] = p.s(1);   // y numerator
        r.a[3] = p.s(0);   // y denominator
        return true;
    }
    case 0x001E:
        add(Op::SaveDC);
        if (savedPalettes_.size() < kMaxSavedStates)   // as deep as the player saves
            savedPalettes_.push_back(palette_);
        return true;
    case 0x0213:
    case 0x0214:
        if (!pointOp(function == 0x0213 ? Op::LineTo : Op::MoveTo))
            return false;
        grow(p.s(1), p.s(0));
        return true;
    case 0x012D:
    case 0x01F0:
        if (!need(2))
            return false;
        return function == 0x012D ? select(p.w(0)) : remove(p.w(0));
    case 0x02FA: {                                    // CreatePenIndirect
        if (!need(10))
            return false;
        const quint16 style = p.w(0);
        // Widened to int before abs(), since 32768 does not fit in 16 bits.
        const int width = std::abs(int(p.s(1)));
        static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                                  Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen,
                                                  Qt::SolidLine};
        // The low four bits choose the line style; values from 7 up are drawn solid.
        Qt::PenStyle line = (style & 0x0F) < 7 ? styles[style & 0x0F] : Qt::SolidLine;
        // Windows draws broken lines only with thin pens.
        if (width > 1 && line != Qt::NoPen)
            line = Qt::SolidLine;
        // Ends and joins sit in separate bits of the style, round being the default: 0x2200 gives
        // flat ends and mitred joins.
        const Qt::PenCapStyle cap = (style & 0x0F00) == 0x0100 ? Qt::SquareCap
                                    : (style & 0x0F00) == 0x0200 ? Qt::FlatCap : Qt::RoundCap;
        const Qt::PenJoinStyle join = (style & 0xF000) == 0x1000 ? Qt::BevelJoin
                                      : (style & 0xF000) == 0x2000 ? Qt::MiterJoin : Qt::RoundJoin;
        PenSpec pen{QPen(colourOf(p.d(6)), width, line, cap, join), width};
        doc_.pens.push_back(pen);
        return create(Slot::Pen, std::uint32_t(doc_.pens.size() - 1));
    }
    case 0x02FC: {                                    // CreateBrushIndirect
        if (!need(8))
            return false;
        const quint16 style = p.w(0);
        const QColor colour = colourOf(p.d(2));
        static constexpr Qt::BrushStyle hatches[] = {Qt::HorPattern, Qt::VerPattern,
                                                     Qt::FDiagPattern, Qt::BDiagPattern,
                                                     Qt::CrossPattern, Qt::DiagCrossPattern};
        BrushSpec brush;
        // Style 0 is solid and style 2 hatched, where a hatch number beyond the six known ones
        // falls back to solid.
        if (style == 0)
            brush.brush = QBrush(colour);
        else if (style == 2)
            brush.brush = QBrush(colour, p.w(3) < 6 ? hatches[p.w(3)] : Qt::SolidPattern);
        else
            brush.brush = QBrush(Qt::NoBrush);   // hollow, or a pattern it cannot carry
        doc_.brushes.push_back(brush);
        return create(Slot::Brush, std::uint32_t(doc_.brushes.size() - 1));
    }
    case 0x0142: {                                    // DIBCreatePatternBrush
        if (!need(4))
            return false;
        // Stays hollow if the bitmap cannot be drawn. The brush is created all the same, so the
        // slots of later objects do not shift.
        BrushSpec brush{QBrush(Qt::NoBrush), false};
        if (p.w(0) != 3) {                            // 3: an old device bitmap, no DIB
            QImage image;
            bool monochrome = false;
            if (bitmap(p.p + 4, p.size - 4, p.w(1) == 1, false, image, monochrome))
                brush = BrushSpec{QBrush(image.convertToFormat(QImage::Format_RGB32)), true};
            else if (!error_.isEmpty())
                return false;
        }
        doc_.brushes.push_back(brush);
        return create(Slot::Brush, std::uint32_t(doc_.brushes.size() - 1));
    }
    case 0x02FB: {                                    // CreateFontIndirect
        if (!need(18))
            return false;
        FontSpec font;
        font.height = p.s(0);
        font.width = p.s(1);
        font.escapement = p.s(2);
        font.weight = p.s(4);
        // The flags are single bytes, so they are read by byte, not through the word readers.
        font.italic = p.p[10] != 0;
        font.underline = p.p[11] != 0;
        font.strikeOut = p.p[12] != 0;
        // The name may fill its 32 bytes without a terminator, or the record may end sooner. The
        // check for 18 bytes above keeps the length from going negative.
        QByteArray face(p.p + 18, std::min<qsizetype>(32, p.size - 18));
        const qsizetype nul = face.indexOf('\0');
        if (nul >= 0)
            face.truncate(nul);
        font.face = textfile::decode(face);
        doc_.fonts.push_back(font);
        return create(Slot::Font, std::uint32_t(doc_.fonts.size() - 1));
    }
    // Takes up a slot without anything to draw; selecting it later adds no record.
    case 0x01F9:                                      // CreatePatternBrush (device bitmap)
        return create(Slot::Other, 0);
    case 0x06FF: return region(p);
    case 0x012A:                                      // InvertRegion
    case 0x012B:                                      // PaintRegion
    case 0x012C:                                      // SelectClipRegion
    case 0x0228:                                      // FillRegion
    case 0x0429: return regionOp(p, function);        // FrameRegion
    case 0x00F7:                                      // CreatePalette
    case 0x0035:                                      // RealizePalette
    case 0x0037:                                      // SetPalEntries
    case 0x0139:                                      // ResizePalette
    case 0x0234:                                      // SelectPalette
    case 0x0436: return palette(p, function);         // AnimatePalette
    case 0x0419:                                      // FloodFill: colour, y, x
    case 0x0548: {                                    // ExtFloodFill: mode, colour, y, x
        // The extended form has a mode word in front, which moves the other fields one word on.
        // Its colour is read at byte 2 instead of 0.
        const int at = function == 0x0548 ? 1 : 0;
        if (!need(8 + 2 * at))
            return false;
        Record& r = add(Op::FloodFill);
        doc_.floodFills = true;
        r.ref = p.d(2 * at);
        r.a[0] = p.s(at + 3);
        r.a[1] = p.s(at + 2);
        r.a[2] = at == 1 && p.w(0) == 1;
        return true;
    }
    case 0x0324:
    case 0x0325: {                                    // Polygon, Polyline
        if (!need(2))
            return false;
        const quint16 count = p.w(0);
        // Checked in two steps: the count must be readable before the size it calls for is known.
        if (!need(2 + 4 * qsizetype(count)))
            return false;
        Record& r = add(function == 0x0324 ? Op::Polygon : Op::Polyline);
        // The points of these records share one list; ref is where this record's begin. In
        // contrast to the single-point records, x comes first here.
        r.ref = std::uint32_t(doc_.points.size());
        r.count = count;
        for (int i = 0; i < count; ++i) {
            const QPoint pt(p.s(1 + 2 * i), p.s(2 + 2 * i));
            doc_.points.push_back(pt);
            grow(pt.x(), pt.y());
        }
        return true;
    }
    case 0x0538: {                                    // PolyPolygon
        if (!need(2))
            return false;
        const quint16 polygons = p.w(0);
        if (!need(2 + 2 * qsizetype(polygons)))
            return false;
        // The counts are added up and held against the record's size before a polygon is
        // allocated, so counts the record cannot back up fail first.
        qsizetype total = 0;
        for (int i = 0; i < polygons; ++i)
            total += p.w(1 + i);
        if (!need(2 + 2 * qsizetype(polygons) + 4 * total))
            return false;
        QPainterPath path;
        // The points start after the number of polygons and one count for each: with 2 polygons,
        // at word 3.
        int word = 1 + polygons;
        for (int i = 0; i < polygons; ++i) {
            const int count = p.w(1 + i);
            QPolygon polygon(count);
            for (int k = 0; k < count; ++k, word += 2) {
                polygon[k] = QPoint(p.s(word), p.s(word + 1));
                grow(polygon[k].x(), polygon[k].y());
            }
            if (count > 0) {
                path.addPolygon(polygon);
                path.closeSubpath();
            }
        }
        add(Op::PolyPolygon).ref = std::uint32_t(doc_.paths.size());
        doc_.paths.push_back(path);
        return true;
    }
    case 0x041B: return boxOp(Op::Rectangle, 0);
    case 0x0418: return boxOp(Op::Ellipse, 0);
    case 0x0415: return boxOp(Op::ExcludeClip, 0);
    case 0x0416: return boxOp(Op::IntersectClip, 0);
    case 0x061C: return boxOp(Op::RoundRect, 2);     // a[4] corner width, a[5] height
    case 0x0817: return boxOp(Op::Arc, 4);           // a[4..7]: x, y start, x, y end
    case 0x0830: return boxOp(Op::Chord, 4);
    case 0x081A: return boxOp(Op::Pie, 4);
    case 0x041F: {                                    // SetPixel
        if (!need(8))
            return false;
        Record& r = add(Op::SetPixel);
        r.ref = p.d(0);
        r.a[0] = p.s(3);
        r.a[1] = p.s(2);
        grow(r.a[0], r.a[1]);
        return true;
    }
    case 0x0521: return text(p, false);
    case 0x0A32: return text(p, true);
    case 0x0F43:
    case 0x0B41:
    case 0x0940:
    case 0x0D33:
    case 0x0922:
    case 0x0B23:
    case 0x061D: return blit(p, function);
    default:
        // Escapes and everything else we do not draw are passed over:
        // an escape is never executed.
        return true;
    }
}

// Settles the frame and natural size of a file without a placeable header; header() has done so
// for the others. It must run after the last record, since it uses the bounds and the first window
// settings gathered on the way.
bool Parser::finishFrame()
{
    if (doc_.placeable)
        return true;
    // The two mapping modes in which a file sets the extent of its own window.
    const bool scaled = firstMapMode_ == 7 || firstMapMode_ == 8;
    if (scaled && haveWindowExt_) {
        doc_.frameOrigin = haveWindowOrg_ ? windowOrg_ : QPoint();
        doc_.frameExtent = windowExt_;
    } else {
        doc_.followsWindow = false;
        // Without a window of its own the picture is as large as what it draws.
        if (minX_ > maxX_) {
            // Nothing was drawn, so the frame becomes 1 by 1. This also keeps the subtraction
            // below from overflowing on the starting limits.
            minX_ = minY_ = 0;
            maxX_ = maxY_ = 1;
        }
        const int width = std::max(1, maxX_ - minX_), height = std::max(1, maxY_ - minY_);
        // Indexed by mapping mode: tenths and hundredths of a millimetre (2, 3), hundredths and
        // thousandths of an inch (4, 5), twentieths of a point (6). The entries before them are
        // not reached, as `metric` starts at 2.
        static constexpr int unitsPerInch[] = {0, 96, 254, 2540, 100, 1000, 1440};
        const bool metric = firstMapMode_ >= 2 && firstMapMode_ <= 6;
        if (metric) {
            // y grows upwards: the frame starts at the top and runs down.
            doc_.frameOrigin = QPoint(minX_, maxY_);
            doc_.frameExtent = QSize(width, -height);
            // Pixels for one unit at 96 to the inch. In mode 3, a width of 5080 units is 2 inches
            // and becomes 192 pixels.
            const double k = 96.0 / unitsPerInch[firstMapMode_];
            doc_.naturalSize = QSize(std::max(1, int(std::round(width * k))),
                                     std::max(1, int(std::round(height * k))));
        } else {
            doc_.frameOrigin = QPoint(minX_, minY_);
            doc_.frameExtent = QSize(width, height);
        }
    }
    // No physical size is known here, so one unit counts as one pixel. A window's extent may be
    // negative, hence abs().
    if (doc_.naturalSize.isEmpty()) {
        const int w = std::abs(doc_.frameExtent.width()), h = std::abs(doc_.frameExtent.height());
        doc_.naturalSize = QSize(w, h);
    }
    // Shrunk in proportion: 4096 by 2048 becomes 1024 by 512.
    if (doc_.naturalSize.width() > kPlainFit || doc_.naturalSize.height() > kPlainFit)
        doc_.naturalSize = doc_.naturalSize.scaled(kPlainFit, kPlainFit, Qt::KeepAspectRatio);
    // Scaling a long, thin picture can bring its short side to 0.
    doc_.naturalSize = doc_.naturalSize.expandedTo(QSize(1, 1));
    return true;
}

// Walks from the header to the end record. Each record starts with its size in 16-bit words, four
// bytes long, and its function number; the size includes these three words. Bytes after the end
// record are not looked at.
ParseResult Parser::run()
{
    qsizetype at = 0;
    if (!header(at))
        return {nullptr, error_};
    const char* data = bytes_.constData();
    const qsizetype n = bytes_.size();
    bool ended = false;
    while (at < n) {
        if (n - at < 6)
            return {nullptr, brokenText()};
        const quint32 words = qFromLittleEndian<quint32>(data + at);
        const quint16 function = qFromLittleEndian<quint16>(data + at + 4);
        // At least three words, so `at` moves on with each turn of the loop. The size is doubled
        // in 64 bits, since a large 32-bit count would wrap and slip through.
        if (words < 3 || qint64(words) * 2 > n - at)
            return {nullptr, brokenText()};
        if (function == 0x0000) {
            ended = true;
            break;
        }
        // The parameters are what follows the three leading words: a record of 7 words has 14 - 6
        // = 8 bytes of them.
        if (!record(function, Params{data + at + 6, qsizetype(words) * 2 - 6}))
            return {nullptr, error_};
        at += qsizetype(words) * 2;
    }
    // Running out of bytes right after a whole record is an error too; only the end record closes
    // a file properly.
    if (!ended)
        return {nullptr, brokenText()};
    finishFrame();
    return {std::make_shared<const Document>(std::move(doc_)), QString()};
}

} // namespace

// Red is in the lowest byte, so 0x000000FF is pure red. The top byte is ignored.
QColor colourOf(quint32 ref)
{
    return QColor(int(ref & 0xFF), int((ref >> 8) & 0xFF), int((ref >> 16) & 0xFF));
}

// Looks at the first four bytes only; Parser::header() checks the rest of that header.
bool isPlaceable(const QByteArray& bytes)
{
    return bytes.size() >= 4 && qFromLittleEndian<quint32>(bytes.constData()) == kPlaceableKey;
}

// Also asks for one of two version numbers, which Parser::header() does not look at; a file with
// the placeable key therefore gets by without that check.
bool hasPlainHeader(const QByteArray& bytes)
{
    if (bytes.size() < kHeaderSize)
        return false;
    const char* p = bytes.constData();
    const quint16 type = qFromLittleEndian<quint16>(p);
    const quint16 words = qFromLittleEndian<quint16>(p + 2);
    const quint16 version = qFromLittleEndian<quint16>(p + 4);
    return (type == 1 || type == 2) && words == 9 && (version == 0x0100 || version == 0x0300);
}

// On success the result holds a document and an empty error, otherwise a null document and a text.
// The pixel budget is for the bitmaps of the whole file together.
ParseResult parse(const QByteArray& bytes, qint64 pixelBudget)
{
    if (!isPlaceable(bytes) && !hasPlainHeader(bytes))
        return {nullptr, brokenText()};
    // Comes after the test of the leading bytes, so a large file of another kind is reported as
    // broken, not as too large.
    if (bytes.size() > kMaxBytes)
        return {nullptr, tooLargeText()};
    return Parser(bytes, pixelBudget).run();
}

} // namespace picture::wmf
