#pragma once

namespace jutalom {

// Shows the drawing board modally with its time limit, as the panel's
// "Rajzoljunk!" does.
void rajztábla_megnyitása();

} // namespace jutalom
