#pragma once

#include "platform/picture/picture.h"
#include "shared/windows/picture_box.h"

#include <QImage>
#include <memory>

namespace mobrit {

// An image stretched over the box's whole inner area, as the frames of a
// card movement draw the face they saved: drawn once through the door, and
// a bitmap stretched at each frame after that. Nothing while it is null.
windows::PictureBox::Picture kitöltve(std::shared_ptr<const QImage> arc);

// Shows `kép` at its own size from the top-left corner of the box's inner
// area and cut off at its edges, as the cards and the help window show their
// pictures. One larger than the area is scaled down to it, proportions kept:
// the set's JPEG files are made for larger screens than a card, and a card
// that showed a corner of its picture would ask the child to guess. A null
// picture clears the box.
void mutat_saját_méretben(windows::PictureBox& doboz, const picture::Picture& kép);

} // namespace mobrit
