#include "tools/mobrit/kepmegjelenites.h"

#include <QPainter>

namespace mobrit {

windows::PictureBox::Picture kitöltve(std::shared_ptr<const QImage> arc)
{
    // Handed the whole inner area: the box knows no natural size for it.
    return [arc = std::move(arc)](QPainter& p, const QRectF& r) {
        if (!arc->isNull())
            p.drawImage(r, *arc);
    };
}

// Drawn ahead, off the window's thread: however costly the file, the window
// never waits for it.
void mutat_saját_méretben(windows::PictureBox& doboz, const picture::Picture& kép)
{
    doboz.showPictureAtOwnSize(kép);
}

} // namespace mobrit
