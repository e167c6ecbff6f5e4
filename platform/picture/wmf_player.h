#pragma once

#include "platform/picture/watch.h"
#include "platform/picture/wmf_document.h"

#include <QPainter>
#include <QRectF>
#include <QtGlobal>

namespace picture::wmf {

// What one drawing may cost, in units of about one edge the painter traces
// or a hundred pixels it fills: a second or two of work. A small file can ask for far more than
// its size: one region of thousands of rectangles filled thousands of
// times, or the whole picture filled again and again at a poster's size.
// A drawing that reaches the budget stops there, drawn in part.
inline constexpr qint64 kWorkBudget = 32LL * 1024 * 1024;

// What smoothed edges may cost one drawing, in cells the smoothing
// rasteriser walks (see smoothing_price.h): a second or two of its work. A
// painter that smooths, as a picture box's does, pays for each drawing out
// of it first; past it the rest of the picture is drawn with hard edges,
// which cost a small part of that. Clip art the size of a large screen
// stays within it.
inline constexpr qint64 kSmoothingBudget = 1024LL * 1024 * 1024;

// What a drawing spent, for the tests to see that the budgets hold.
struct PlayReport {
    qint64 work = 0;         // units spent, at most the budget
    bool cutShort = false;   // stopped at the budget, records left undrawn
    int regionShapes = 0;    // region outlines made, each once
    qint64 smoothed = 0;     // cells drawn with smoothed edges, at most their budget
    bool hardEdges = false;  // the rest drawn with hard edges past that budget, or when watched so
    bool stopped = false;    // stopped when its watch said so, records left undrawn
};

// Plays a checked metafile onto a painter so that its frame fills `target`,
// as vectors: the picture stays sharp at any size. The painter's own state
// (transform, clip, pen, render hints) is left as it was found. The budgets
// price the records before they are drawn; `watch`, when given, is asked
// before each record, and before each part of a costly one at what it
// should take (see watch.h): it bounds the drawing in time, whatever the
// prices missed.
PlayReport play(const Document& document, QPainter& painter, const QRectF& target,
                qint64 workBudget = kWorkBudget, qint64 smoothingBudget = kSmoothingBudget,
                const Watch& watch = {});

} // namespace picture::wmf
