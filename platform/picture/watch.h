#pragma once

#include <functional>

namespace picture {

// How a drawing in progress goes on, asked between a metafile's records:
// whatever the records cost, a drawing told to stop ends within one record
// of it, drawn in part. Asked on the drawing's own thread.
enum class Pace { On, HardEdges, Stop };
using Watch = std::function<Pace()>;

} // namespace picture
