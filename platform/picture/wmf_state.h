#pragma once

#include "platform/picture/wmf_document.h"

#include <QBrush>
#include <QColor>
#include <QPen>
#include <QPointF>
#include <QRectF>
#include <QTransform>

namespace picture::wmf {

// The drawing state a metafile changes record by record, as a device
// context holds it; SaveDC and RestoreDC copy it whole.
struct State {
    int mapMode = 8;
    QPointF windowOrg, windowExt{1, 1}, viewportOrg, viewportExt{1, 1};
    int pen = -1, brush = -1, font = -1;   // -1: the stock object
    QColor background = Qt::white, textColour = Qt::black;
    bool opaque = true;
    int textAlign = 0;
    Qt::FillRule fillRule = Qt::OddEvenFill;
    int rop2 = 13;
    QPointF position;
};

// The state a drawing begins in: the frame maps onto the natural size, so
// that viewport records in the file speak in the picture's own pixels.
State initialState(const Document& doc);

// What a drawing is put on, as the caller's painter held it when the
// drawing began: it does not change record by record, but for the smoothing
// of edges, which a drawing may give up on its way.
struct Canvas {
    QTransform base;            // the caller's transform
    QRectF device;              // the device's pixels
    QPointF targetOrigin;       // where the frame goes, in the caller's units
    double kx = 1, ky = 1;      // natural pixels to the caller's units
    bool smooths = false;       // edges smoothed
    bool smoothPixmaps = false; // bitmaps scaled smoothly
};

// Logical units to the caller's, before its own transform.
QTransform mappingOf(const State& state, const Canvas& canvas);
// The pen and the brush the painter draws with, under `mapping`.
QPen penOf(const Document& doc, const State& state, const QTransform& mapping);
QBrush brushOf(const BrushSpec& desc, const State& state, const QTransform& mapping);
QBrush brushOf(const Document& doc, const State& state, const QTransform& mapping);

} // namespace picture::wmf
