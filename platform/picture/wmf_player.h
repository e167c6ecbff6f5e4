#pragma once

#include "platform/picture/wmf_document.h"

#include <QPainter>
#include <QRectF>

namespace picture::wmf {

// Plays a checked metafile onto a painter so that its frame fills `target`,
// as vectors: the picture stays sharp at any size. The painter's own state
// (transform, clip, pen, render hints) is left as it was found.
void play(const Document& document, QPainter& painter, const QRectF& target);

} // namespace picture::wmf
