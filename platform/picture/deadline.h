#pragma once

#include "platform/picture/watch.h"

#include <chrono>

namespace picture {

// How long a picture drawn in a window's own paint may hold the window:
// past it the drawing stops, shown in part. Pictures drawn ahead of the
// paint (a picture box's own) have bounds of their own.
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
