#pragma once

#include "shared/gamekit/beallitogombok.h"

namespace forgolin {

using játékkészlet::Beállítógombok;
using játékkészlet::Gombhely;

// A settings dialog's OK, "Mégsem" and help buttons; without an opener of its own,
// the help button opens the page over the game, as the collection opens
// help.
void gombsor(játékkészlet::BeállítóablakAlap& ablak, QPushButton& ok, QPushButton& mégsem,
             QPushButton& súgó, Beállítógombok gombok);

} // namespace forgolin
