/*
 * Turns a drawing's state and canvas into the transform, pen and brushes the painter works with.
 * mappingOf comes first: its result goes to penOf, which measures line width by it, and to
 * brushOf, which undoes its scale for patterns. No function here changes the state it is given.
 */
#include "platform/picture/wmf_state.h"

#include <algorithm>
#include <cmath>

namespace picture::wmf {

State initialState(const Document& doc)
{
    State s;
    s.windowOrg = doc.frameOrigin;
    s.windowExt = QPointF(doc.frameExtent.width(), doc.frameExtent.height());
    s.viewportExt = QPointF(doc.naturalSize.width(), doc.naturalSize.height());
    return s;
}

QTransform mappingOf(const State& s, const Canvas& canvas)
{
    double rx = s.viewportExt.x() / s.windowExt.x();
    double ry = s.viewportExt.y() / s.windowExt.y();
    // Mode 7 keeps one scale on both axes: the smaller size wins and each axis keeps its sign, so
    // 2 and -3 become 2 and -2.
    if (s.mapMode == 7 && std::abs(rx) != std::abs(ry)) {
        const double m = std::min(std::abs(rx), std::abs(ry));
        rx = std::copysign(m, rx);
        ry = std::copysign(m, ry);
    }
    // The shift puts the window origin on the viewport origin: with rx 0.5, kx 2, window 100,
    // viewport 10 and target 0, dx is -80 and logical 100 lands on 20.
    const double dx = canvas.targetOrigin.x() + (s.viewportOrg.x() - s.windowOrg.x() * rx) * canvas.kx;
    const double dy = canvas.targetOrigin.y() + (s.viewportOrg.y() - s.windowOrg.y() * ry) * canvas.ky;
    return QTransform(rx * canvas.kx, 0, 0, ry * canvas.ky, dx, dy);
}

QPen penOf(const Document& doc, const State& s, const QTransform& mapping)
{
    QPen pen = s.pen >= 0 ? doc.pens[s.pen].pen : QPen(Qt::black, 0);
    const int width = s.pen >= 0 ? doc.pens[s.pen].width : 0;
    // Windows never draws a line thinner than one pixel.
    if (width > 0 && width * std::min(std::abs(mapping.m11()), std::abs(mapping.m22())) < 1.0)
        pen.setWidth(0);
    if (s.rop2 == 1)
        pen.setColor(Qt::black);
    else if (s.rop2 == 16)
        pen.setColor(Qt::white);
    return pen;
}

QBrush brushOf(const BrushSpec& desc, const State& s, const QTransform& mapping)
{
    QBrush brush = desc.brush;
    const double sx = mapping.m11(), sy = mapping.m22();
    // An empty brush stays empty even under these two modes, so unfilled shapes are not painted
    // in.
    if (brush.style() != Qt::NoBrush && (s.rop2 == 1 || s.rop2 == 16))
        brush = QBrush(s.rop2 == 1 ? Qt::black : Qt::white);
    else if (desc.isPattern && sx != 0 && sy != 0)
        brush.setTransform(QTransform::fromScale(1 / sx, 1 / sy));   // patterns stay in device pixels
    return brush;
}

QBrush brushOf(const Document& doc, const State& s, const QTransform& mapping)
{
    if (s.brush < 0)
        return s.rop2 == 1 ? Qt::black : Qt::white;
    return brushOf(doc.brushes[s.brush], s, mapping);
}

} // namespace picture::wmf
