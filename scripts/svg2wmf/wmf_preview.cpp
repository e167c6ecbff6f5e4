/*
 * Checks the placeable header, then walks the records and paints them on a white image until the
 * end record returns it. It mirrors WmfWriter's object table so that the indexes in select and
 * delete records mean the same brushes. Any failed check sets the error and gives a null image.
 */
#include "wmf_preview.h"

#include <QMap>
#include <QPainter>
#include <QPainterPath>
#include <QtEndian>
#include <algorithm>

namespace {
quint16 word(const QByteArray& b, qsizetype at) {
    return qFromLittleEndian<quint16>(b.constData() + at);
}
}  // namespace

QImage previewWmf(const QByteArray& b, int side, QString* error) {
    auto fail = [error](const QString& why) {
        if (error) *error = why;
        return QImage();
    };
    if (b.size() < 40 || qFromLittleEndian<quint32>(b.constData()) != 0x9AC6CDD7u)
        return fail("no placeable header");
    // The writer puts the box's left and top at zero, so its right and bottom edges are the width
    // and height.
    const int width = qint16(word(b, 10));
    const int height = qint16(word(b, 12));
    if (width <= 0 || height <= 0) return fail("bad bounding box");
    // A 1024 by 512 picture with side 256 gets scale 0.25 and an image of 256 by 128.
    const double scale = double(side) / std::max(width, height);
    QImage img(std::max(1, qRound(width * scale)), std::max(1, qRound(height * scale)), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    QMap<int, QColor> brushes;
    QList<bool> used;
    Qt::FillRule rule = Qt::OddEvenFill;
    // Records start after the 22-byte placeable header and the 18-byte standard one.
    qsizetype at = 22 + 18;
    while (true) {
        if (at + 6 > b.size()) return fail("records run past the end");
        const quint32 words = qFromLittleEndian<quint32>(b.constData() + at);
        const quint16 fn = word(b, at + 4);
        // Sizes count 16-bit words, the three of the record's own header included. A size of zero
        // would keep the loop on the same record for good.
        if (words < 3 || at + qsizetype(words) * 2 > b.size()) return fail("bad record size");
        const qsizetype prm = at + 6;
        auto param = [&](int i) { return qint16(word(b, prm + 2 * i)); };
        auto create = [&](QColor c) {
            // Takes the lowest free slot, as the writer does. With the pen in 0 and a brush in 1,
            // the next brush goes to 2; once 1 is deleted, the one after takes 1 again.
            int i = int(used.indexOf(false));
            if (i < 0) {
                i = int(used.size());
                used.append(true);
            }
            used[i] = true;
            brushes[i] = c;
        };
        switch (fn) {
        case 0x0000:
            return img;
        case 0x02FC: {
            const quint32 ref = quint32(word(b, prm + 2)) | (quint32(word(b, prm + 4)) << 16);
            create(QColor(int(ref & 0xff), int((ref >> 8) & 0xff), int((ref >> 16) & 0xff)));
            break;
        }
        case 0x02FA:
            // The pen needs a slot to keep later indexes right; its invalid colour tells the
            // select case to leave the brush alone.
            create(QColor());
            break;
        case 0x012D:
            if (brushes.value(param(0)).isValid()) p.setBrush(brushes.value(param(0)));
            break;
        case 0x01F0:
            if (param(0) < used.size()) used[param(0)] = false;
            break;
        case 0x0106:
            rule = param(0) == 2 ? Qt::WindingFill : Qt::OddEvenFill;
            break;
        case 0x0324:
        case 0x0538: {
            QList<int> counts;
            int i = 0;
            if (fn == 0x0324) {
                counts.append(param(i++));
            } else {
                const int n = param(i++);
                // A polypolygon lists the point counts of its polygons first and their coordinates
                // after them.
                for (int k = 0; k < n; ++k) counts.append(param(i++));
            }
            // One path holds the polygons of a record, so the fill rule works across them and
            // inner rings can become holes.
            QPainterPath path;
            path.setFillRule(rule);
            for (int n : counts) {
                QPolygonF poly;
                for (int k = 0; k < n; ++k, i += 2) poly << QPointF(param(i), param(i + 1));
                path.addPolygon(poly);
                path.closeSubpath();
            }
            if (qsizetype(i) + 3 > qsizetype(words)) return fail("polygon longer than its record");
            p.drawPath(path);
            break;
        }
        default:
            break;
        }
        at += qsizetype(words) * 2;
    }
}
