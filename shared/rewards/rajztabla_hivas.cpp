/*
 * Forwards to the drawing board's opener, leaving its other arguments at their defaults.
 */
#include "shared/rewards/rajztabla_hivas.h"

#include "shared/drawing/frm_rajz.h"

namespace jutalom {

void rajztábla_megnyitása()
{
    frm_rajz::megnyitás(true);
}

} // namespace jutalom
