#pragma once

#include "platform/picture/watch.h"

#include <chrono>

namespace picture {

// How long one drawing of a picture may take: past it the drawing stops,
// and what it drew so far is shown or saved. Every drawing through the
// windows' door has it unless its window sets another, and so has one that
// its caller waits for on its own thread (a metafile saved as a bitmap).
// No window draws a picture in its own paint.
inline constexpr std::chrono::milliseconds kPaintBound{1000};

// Stops a drawing before a step that would end past `limit` from now: for a
// drawing that the window's thread itself must wait for, drawn whole or in
// part within it.
inline Watch within(std::chrono::steady_clock::duration limit)
{
    const std::chrono::steady_clock::time_point end = std::chrono::steady_clock::now() + limit;
    return [end](std::chrono::nanoseconds next) {
        return std::chrono::steady_clock::now() + next < end ? Pace::On : Pace::Stop;
    };
}

} // namespace picture
