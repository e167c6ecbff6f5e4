#pragma once
// Writes a placeable Windows metafile made only of solid fills: one
// CreateBrushIndirect per colour change, a null pen, and Polygon or
// PolyPolygon records in 16-bit logical units.
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QPolygon>

class WmfWriter {
public:
    // width, height: the picture's logical size; inch: logical units per
    // inch, which decides how large a player shows it by default.
    WmfWriter(int width, int height, int inch);

    void fill(const QList<QPolygon>& polygons, QColor colour, Qt::FillRule rule);
    QByteArray finish();

private:
    void record(quint16 function, const QList<qint16>& params);
    void selectBrush(QColor colour);
    int createObject();
    void deleteObject(int index);

    int width_;
    int height_;
    int inch_;
    QByteArray body_;                 // records after the standard header
    quint32 maxRecordWords_ = 0;
    QList<bool> objectUsed_;          // the player's object table
    int maxObjects_ = 0;
    int brushIndex_ = -1;
    int penIndex_ = -1;
    QRgb brushColour_ = 0;
    int fillMode_ = 0;
};
