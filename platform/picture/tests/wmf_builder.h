/*
 * Builds the bytes of a Windows metafile in memory. A drawing method turns its arguments into
 * 16-bit words and passes them, through record() or a byte array of its own, to raw(), which
 * frames them as a record and appends it to one growing body. bytes() puts the headers in front at
 * the end, when the sizes are known. Calls become records in the order made, so an object has to
 * be created before it is selected. regionRecord() yields parameters to hand to raw().
 */
#pragma once

// Writes small metafiles record by record, so that every test shows the
// records it is about. Words are given as the file holds them: 16-bit, in
// the order of the record's layout.
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtEndian>
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace picture::testing {

class Wmf {
public:
    // A placeable file whose frame is `frame` in logical units, `inch`
    // units to the inch; `placeable` false writes a plain file.
    explicit Wmf(QRect frame = QRect(0, 0, 100, 100), int inch = 96, bool placeable = true)
        : frame_(frame), inch_(inch), placeable_(placeable)
    {
    }

    // Goes into the header when bytes() runs, so it can be set before or after the records. It
    // isn't counted from the objects created: a file that holds more than 16 at once needs it
    // raised by hand.
    int objects = 16;

    Wmf& record(quint16 function, std::initializer_list<int> words)
    {
        QByteArray params;
        for (int w : words)
            put16(params, w);
        return raw(function, params);
    }
    Wmf& raw(quint16 function, const QByteArray& params)
    {
        QByteArray r;
        // The size is in words and counts itself (two) and the function (one), with an odd last
        // byte rounded up: 5 bytes of parameters give 3 + 3 = 6.
        put32(r, quint32(3 + (params.size() + 1) / 2));
        put16(r, function);
        r += params;
        if (params.size() & 1)
            r += '\0';
        body_ += r;
        return *this;
    }

    // A colour takes two words, red in the lowest byte, and alpha is dropped: 0xFF112233 gives lo
    // 0x2211 and hi 0x0033.
    static int lo(QRgb c) { return qRed(c) | (qGreen(c) << 8); }
    static int hi(QRgb c) { return qBlue(c); }

    // Callers give x first, the record holds y first: windowOrg(3, 7) writes 7, 3.
    Wmf& windowOrg(int x, int y) { return record(0x020B, {y, x}); }
    Wmf& windowExt(int x, int y) { return record(0x020C, {y, x}); }
    Wmf& viewportOrg(int x, int y) { return record(0x020D, {y, x}); }
    Wmf& viewportExt(int x, int y) { return record(0x020E, {y, x}); }
    Wmf& mapMode(int mode) { return record(0x0103, {mode}); }
    Wmf& pen(int style, int width, QRgb c) { return record(0x02FA, {style, width, 0, lo(c), hi(c)}); }
    Wmf& brush(int style, QRgb c, int hatch = 0) { return record(0x02FC, {style, lo(c), hi(c), hatch}); }
    Wmf& solid(QRgb c) { return brush(0, c); }
    // Slots number the objects by creation, the lowest free one being taken first: after a pen and
    // then a brush, select(0) takes the pen and select(1) the brush.
    Wmf& select(int slot) { return record(0x012D, {slot}); }
    Wmf& remove(int slot) { return record(0x01F0, {slot}); }
    Wmf& nullPen() { return pen(5, 0, 0); }
    Wmf& fillMode(int mode) { return record(0x0106, {mode}); }
    Wmf& rop2(int mode) { return record(0x0104, {mode}); }
    Wmf& bkMode(int mode) { return record(0x0102, {mode}); }
    Wmf& bkColor(QRgb c) { return record(0x0201, {lo(c), hi(c)}); }
    Wmf& textColor(QRgb c) { return record(0x0209, {lo(c), hi(c)}); }
    Wmf& textAlign(int a) { return record(0x012E, {a}); }
    Wmf& saveDC() { return record(0x001E, {}); }
    Wmf& restoreDC(int n) { return record(0x0127, {n}); }
    Wmf& moveTo(int x, int y) { return record(0x0214, {y, x}); }
    Wmf& lineTo(int x, int y) { return record(0x0213, {y, x}); }
    // The edges are written as given, without the 1 that methods taking a QRect add to right and
    // bottom.
    Wmf& rectangle(int l, int t, int r, int b) { return record(0x041B, {b, r, t, l}); }
    Wmf& ellipse(int l, int t, int r, int b) { return record(0x0418, {b, r, t, l}); }
    Wmf& roundRect(int l, int t, int r, int b, int w, int h) { return record(0x061C, {h, w, b, r, t, l}); }
    Wmf& intersectClip(int l, int t, int r, int b) { return record(0x0416, {b, r, t, l}); }
    Wmf& excludeClip(int l, int t, int r, int b) { return record(0x0415, {b, r, t, l}); }
    Wmf& setPixel(int x, int y, QRgb c) { return record(0x041F, {lo(c), hi(c), y, x}); }
    // Arc 0x0817, Pie 0x081A, Chord 0x0830.
    Wmf& arcLike(quint16 fn, QRect box, QPoint start, QPoint end)
    {
        // QRect's right() and bottom() are the last pixel inside, the record's edges one past it:
        // QRect(0, 0, 100, 50) gives right 100 and bottom 50.
        return record(fn, {end.y(), end.x(), start.y(), start.x(), box.bottom() + 1, box.right() + 1,
                           box.top(), box.left()});
    }
    Wmf& poly(quint16 fn, const std::vector<QPoint>& points)
    {
        QByteArray p;
        put16(p, int(points.size()));
        for (QPoint pt : points) {
            put16(p, pt.x());
            put16(p, pt.y());
        }
        return raw(fn, p);
    }
    Wmf& polygon(const std::vector<QPoint>& points) { return poly(0x0324, points); }
    Wmf& polyline(const std::vector<QPoint>& points) { return poly(0x0325, points); }
    Wmf& polyPolygon(const std::vector<std::vector<QPoint>>& polygons)
    {
        QByteArray p;
        put16(p, int(polygons.size()));
        // All the counts come before the first point, hence two passes over the polygons.
        for (const auto& poly : polygons)
            put16(p, int(poly.size()));
        for (const auto& poly : polygons)
            for (QPoint pt : poly) {
                put16(p, pt.x());
                put16(p, pt.y());
            }
        return raw(0x0538, p);
    }
    // Text is given in code page 1250 bytes.
    Wmf& textOut(int x, int y, const QByteArray& text)
    {
        QByteArray p;
        put16(p, int(text.size()));
        p += text;
        // Padded here because y and x follow and must start on a word; raw() pads only the end of
        // the record.
        if (text.size() & 1)
            p += '\0';
        put16(p, y);
        put16(p, x);
        return raw(0x0521, p);
    }
    Wmf& extTextOut(int x, int y, const QByteArray& text, int options = 0, QRect rect = {},
                    const std::vector<int>& dx = {})
    {
        QByteArray p;
        put16(p, y);
        put16(p, x);
        put16(p, int(text.size()));
        put16(p, options);
        // The rectangle is in the record only when option 2 or 4 is set; otherwise `rect` is
        // ignored and the text follows the options directly.
        if (options & 6) {
            put16(p, rect.left());
            put16(p, rect.top());
            put16(p, rect.right() + 1);
            put16(p, rect.bottom() + 1);
        }
        p += text;
        if (text.size() & 1)
            p += '\0';
        for (int d : dx)
            put16(p, d);
        return raw(0x0A32, p);
    }
    Wmf& font(int height, const QByteArray& face, int weight = 400, int escapement = 0)
    {
        QByteArray p;
        put16(p, height);
        put16(p, 0);
        put16(p, escapement);
        put16(p, escapement);
        put16(p, weight);
        // The length is given because the literal starts with a zero byte, where a plain C string
        // would end.
        p += QByteArray("\0\0\0\xEE\0\0\0\0", 8);
        // At most 31 bytes of name, so that with its closing zero it fits in 32.
        QByteArray name = face.left(31);
        name += '\0';
        p += name;
        return raw(0x02FB, p);
    }

    // A packed 24-bit bottom-up DIB of `image`.
    static QByteArray dib(const QImage& source)
    {
        const QImage image = source.convertToFormat(QImage::Format_RGB32);
        QByteArray d;
        put32(d, 40);
        put32(d, quint32(image.width()));
        put32(d, quint32(image.height()));
        put16(d, 1);
        put16(d, 24);
        // These 24 zero bytes complete the 40 that the header's first field announces.
        for (int i = 0; i < 6; ++i)
            put32(d, 0);
        // Rows are padded to a multiple of four bytes: 3 pixels are 9 bytes, stored as 12.
        const int stride = ((image.width() * 24 + 31) / 32) * 4;
        for (int y = image.height() - 1; y >= 0; --y) {
            QByteArray row;
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                row += char(qBlue(c));
                row += char(qGreen(c));
                row += char(qRed(c));
            }
            row.resize(stride, '\0');
            d += row;
        }
        return d;
    }
    static QByteArray dword(quint32 v)
    {
        QByteArray b;
        put32(b, v);
        return b;
    }
    static QByteArray words(std::initializer_list<int> ws)
    {
        QByteArray b;
        for (int w : ws)
            put16(b, w);
        return b;
    }

    // Works on a copy of the body, so it can be called again, or after more records are added.
    // Without `withEof` the closing record is left off and the header's size shrinks to match.
    QByteArray bytes(bool withEof = true) const
    {
        QByteArray body = body_;
        if (withEof)
            put32(body, 3), put16(body, 0);
        QByteArray out;
        if (placeable_) {
            put32(out, 0x9AC6CDD7);
            put16(out, 0);
            put16(out, frame_.left());
            put16(out, frame_.top());
            put16(out, frame_.right() + 1);
            put16(out, frame_.bottom() + 1);
            put16(out, inch_);
            put32(out, 0);
            quint16 sum = 0;
            // The checksum is the XOR of the ten words before it, so it has to follow every other
            // placeable field and precede the plain header.
            for (int i = 0; i < 10; ++i)
                sum ^= qFromLittleEndian<quint16>(out.constData() + 2 * i);
            put16(out, sum);
        }
        put16(out, 1);
        put16(out, 9);
        put16(out, 0x0300);
        // In words, from the plain header's 18 bytes on; the placeable header isn't counted. A
        // file with only the closing record gives (18 + 6) / 2 = 12.
        put32(out, quint32((18 + body.size()) / 2));
        put16(out, objects);
        put32(out, 0);
        put16(out, 0);
        return out + body;
    }

    // Keeps the low 16 bits, so -1 becomes 0xFFFF, while 40000 would read back as -25536 where the
    // field is signed. Nothing reports the overflow.
    static void put16(QByteArray& b, int v)
    {
        char c[2];
        qToLittleEndian<quint16>(quint16(v), c);
        b.append(c, 2);
    }
    static void put32(QByteArray& b, quint32 v)
    {
        char c[4];
        qToLittleEndian<quint32>(v, c);
        b.append(c, 4);
    }

private:
    QRect frame_;
    int inch_;
    bool placeable_;
    QByteArray body_;
};

// A region record of bands, each a top, a bottom and its spans, for
// CreateRegion (0x06FF).
struct Band {
    // `bottom` and each span's right end are exclusive.
    int top, bottom;
    std::vector<std::pair<int, int>> spans;
};

// Returns the parameters alone, for raw() to frame. Bands are written in the order given, unsorted
// and unchecked; with none, the bounds come out as four zeros.
inline QByteArray regionRecord(const std::vector<Band>& bands)
{
    QByteArray scans;
    int largest = 0;
    QRect bounds;
    for (const Band& b : bands) {
        // Counts the span ends, two to a span, and is repeated after them.
        Wmf::put16(scans, int(b.spans.size() * 2));
        Wmf::put16(scans, b.top);
        Wmf::put16(scans, b.bottom);
        for (auto [left, right] : b.spans) {
            Wmf::put16(scans, left);
            Wmf::put16(scans, right);
            bounds |= QRect(QPoint(left, b.top), QPoint(right - 1, b.bottom - 1));
        }
        Wmf::put16(scans, int(b.spans.size() * 2));
        largest = std::max(largest, int(b.spans.size() * 2));
    }
    QByteArray p = Wmf::words({0, 6});
    Wmf::put32(p, 0);
    // 22 is the length of the fields before the scans. One band with one span has 12 bytes of
    // scans, so the size is 34.
    p += Wmf::words({int(22 + scans.size()), int(bands.size()), largest, bounds.left(), bounds.top(),
                     bounds.right() + 1, bounds.bottom() + 1});
    return p + scans;
}

} // namespace picture::testing
