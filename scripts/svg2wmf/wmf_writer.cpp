#include "wmf_writer.h"

#include <QtEndian>

namespace {
constexpr quint16 META_EOF = 0x0000;
constexpr quint16 META_SETPOLYFILLMODE = 0x0106;
constexpr quint16 META_SETWINDOWORG = 0x020B;
constexpr quint16 META_SETWINDOWEXT = 0x020C;
constexpr quint16 META_SELECTOBJECT = 0x012D;
constexpr quint16 META_DELETEOBJECT = 0x01F0;
constexpr quint16 META_CREATEPENINDIRECT = 0x02FA;
constexpr quint16 META_CREATEBRUSHINDIRECT = 0x02FC;
constexpr quint16 META_POLYGON = 0x0324;
constexpr quint16 META_POLYPOLYGON = 0x0538;

void putWord(QByteArray& out, quint16 w) {
    out.append(char(w & 0xff));
    out.append(char(w >> 8));
}
void putDword(QByteArray& out, quint32 d) {
    putWord(out, quint16(d & 0xffff));
    putWord(out, quint16(d >> 16));
}
// COLORREF: 0x00BBGGRR, written as two words, low word first.
QList<qint16> colorref(QRgb c) {
    const quint32 v = quint32(qRed(c)) | (quint32(qGreen(c)) << 8) | (quint32(qBlue(c)) << 16);
    return {qint16(v & 0xffff), qint16(v >> 16)};
}
}  // namespace

WmfWriter::WmfWriter(int width, int height, int inch) : width_(width), height_(height), inch_(inch) {
    // Record parameters of the window records come y first.
    record(META_SETWINDOWORG, {0, 0});
    record(META_SETWINDOWEXT, {qint16(height_), qint16(width_)});
    // Every outline is drawn by filling: the pen stays null throughout.
    penIndex_ = createObject();
    record(META_CREATEPENINDIRECT, {5 /*PS_NULL*/, 0, 0, 0, 0});
    record(META_SELECTOBJECT, {qint16(penIndex_)});
}

void WmfWriter::record(quint16 function, const QList<qint16>& params) {
    const quint32 words = 3 + quint32(params.size());
    putDword(body_, words);
    putWord(body_, function);
    for (qint16 p : params) putWord(body_, quint16(p));
    maxRecordWords_ = std::max(maxRecordWords_, words);
}

int WmfWriter::createObject() {
    // A player puts a new object into the lowest free slot of its table.
    int index = int(objectUsed_.indexOf(false));
    if (index < 0) {
        index = int(objectUsed_.size());
        objectUsed_.append(true);
    } else {
        objectUsed_[index] = true;
    }
    maxObjects_ = std::max(maxObjects_, int(objectUsed_.size()));
    return index;
}

void WmfWriter::deleteObject(int index) {
    record(META_DELETEOBJECT, {qint16(index)});
    objectUsed_[index] = false;
}

void WmfWriter::selectBrush(QColor colour) {
    const QRgb rgb = colour.rgb() & 0xffffff;
    if (brushIndex_ >= 0 && rgb == brushColour_) return;
    const int index = createObject();
    QList<qint16> params{0 /*BS_SOLID*/};
    params += colorref(rgb);
    params.append(0);
    record(META_CREATEBRUSHINDIRECT, params);
    record(META_SELECTOBJECT, {qint16(index)});
    // The old brush is no longer selected, so it can go.
    if (brushIndex_ >= 0) deleteObject(brushIndex_);
    brushIndex_ = index;
    brushColour_ = rgb;
}

void WmfWriter::fill(const QList<QPolygon>& polygons, QColor colour, Qt::FillRule rule) {
    QList<QPolygon> usable;
    for (const QPolygon& p : polygons)
        if (p.size() >= 3) usable.append(p);
    if (usable.isEmpty()) return;
    selectBrush(colour);
    const int mode = rule == Qt::WindingFill ? 2 /*WINDING*/ : 1 /*ALTERNATE*/;
    if (mode != fillMode_) {
        record(META_SETPOLYFILLMODE, {qint16(mode)});
        fillMode_ = mode;
    }
    auto clamp = [](int v) { return qint16(std::clamp(v, -32768, 32767)); };
    QList<qint16> params;
    if (usable.size() == 1) {
        params.append(qint16(usable[0].size()));
        for (const QPoint& pt : usable[0]) params << clamp(pt.x()) << clamp(pt.y());
        record(META_POLYGON, params);
        return;
    }
    params.append(qint16(usable.size()));
    for (const QPolygon& p : usable) params.append(qint16(p.size()));
    for (const QPolygon& p : usable)
        for (const QPoint& pt : p) params << clamp(pt.x()) << clamp(pt.y());
    record(META_POLYPOLYGON, params);
}

QByteArray WmfWriter::finish() {
    if (brushIndex_ >= 0) {
        // A metafile has no stock objects to select back, so the last brush
        // and the pen are released while selected; players free them anyway.
        deleteObject(brushIndex_);
        brushIndex_ = -1;
    }
    deleteObject(penIndex_);
    record(META_EOF, {});

    QByteArray out;
    // Placeable header: key, handle, bounding box, units per inch, reserved,
    // checksum (XOR of the ten words before it).
    QByteArray placeable;
    putDword(placeable, 0x9AC6CDD7u);
    putWord(placeable, 0);
    putWord(placeable, 0);
    putWord(placeable, 0);
    putWord(placeable, quint16(width_));
    putWord(placeable, quint16(height_));
    putWord(placeable, quint16(inch_));
    putDword(placeable, 0);
    quint16 sum = 0;
    for (int i = 0; i < 20; i += 2)
        sum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    putWord(placeable, sum);
    out += placeable;

    // Standard header: memory metafile, nine-word header, version 3.0.
    const quint32 totalWords = 9 + quint32(body_.size() / 2);
    putWord(out, 1);
    putWord(out, 9);
    putWord(out, 0x0300);
    putDword(out, totalWords);
    putWord(out, quint16(maxObjects_));
    putDword(out, maxRecordWords_);
    putWord(out, 0);
    out += body_;
    return out;
}
