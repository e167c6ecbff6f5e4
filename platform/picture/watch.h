#pragma once

#include <chrono>
#include <functional>

namespace picture {

// How a drawing in progress goes on. A metafile's player asks between its
// records, and before a step that costs more than a sliver of a frame (a
// costly record, or the next part of one it draws in parts), telling what
// it expects the step to take: a watch with a deadline says Stop when the
// step would end past it. So a drawing told to stop ends within a frame of
// its bound, drawn in part, whatever its records cost. Asked on the
// drawing's own thread.
enum class Pace { On, HardEdges, Stop };
using Watch = std::function<Pace(std::chrono::nanoseconds next)>;

// The most a player draws between two questions to its watch, at the
// prices it sets on its steps: well within a frame of a screen.
inline constexpr std::chrono::milliseconds kPart{4};

} // namespace picture
