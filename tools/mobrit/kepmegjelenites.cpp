#include "tools/mobrit/kepmegjelenites.h"

#include "platform/form.h"
#include "platform/picture/deadline.h"

#include <QPainter>

namespace mobrit {

namespace {

// The box clips its painter to its inner area before it draws the picture,
// and the target it hands over is fitted to the picture's proportions, which
// is neither of the two ways shown here.
QRectF belső(const QPainter& p) { return p.clipBoundingRect(); }

} // namespace

windows::PictureBox::Picture saját_méretben(picture::Picture kép)
{
    return [kép](QPainter& p, const QRectF&) {
        const QRectF terület = belső(p);
        QSizeF méret = kép.naturalSize();
        if (méret.width() > terület.width() || méret.height() > terület.height())
            méret = méret.scaled(terület.size(), Qt::KeepAspectRatio);
        kép.draw(p, QRectF(terület.topLeft(), méret), picture::within(picture::kPaintBound));
    };
}

windows::PictureBox::Picture kitöltve(picture::Picture kép)
{
    return [kép](QPainter& p, const QRectF&) { kép.draw(p, belső(p), picture::within(picture::kPaintBound)); };
}

void mutat_saját_méretben(windows::PictureBox& doboz, const picture::Picture& kép)
{
    if (kép.isNull()) {
        doboz.clearPicture();
        return;
    }
    doboz.setPicture(saját_méretben(kép), kép.naturalSize());
}

} // namespace mobrit
