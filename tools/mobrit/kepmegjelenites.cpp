#include "tools/mobrit/kepmegjelenites.h"

#include "platform/form.h"
#include "platform/picture/deadline.h"

#include <QPainter>

namespace mobrit {

namespace {

// The box clips its painter to its inner area before it draws the picture,
// and the target it hands over is fitted to the picture's proportions, which
// is not the way shown here.
QRectF belső(const QPainter& p) { return p.clipBoundingRect(); }

} // namespace

windows::PictureBox::Picture kitöltve(picture::Picture kép)
{
    return [kép](QPainter& p, const QRectF&) { kép.draw(p, belső(p), picture::within(picture::kPaintBound)); };
}

// Drawn ahead, off the window's thread: however costly the file, the window
// never waits for it.
void mutat_saját_méretben(windows::PictureBox& doboz, const picture::Picture& kép)
{
    doboz.showPictureAtOwnSize(kép);
}

} // namespace mobrit
