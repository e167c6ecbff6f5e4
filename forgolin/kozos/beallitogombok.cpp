/*
 * Hands a settings dialog's buttons to the shared arrangement, first supplying, where none was
 * given, a help action that opens the dialog's own page.
 */
#include "forgolin/kozos/beallitogombok.h"

#include "forgolin/kozos/hasznos.h"
#include "shared/gamekit/beallitoablak.h"

namespace forgolin {

void gombsor(játékkészlet::BeállítóablakAlap& ablak, QPushButton& ok, QPushButton& mégsem,
             QPushButton& súgó, Beállítógombok gombok)
{
    if (!gombok.súgó_megnyitás)
        gombok.súgó_megnyitás = [&ablak] { súgó_megnyitása(ablak.súgóoldal()); };
    játékkészlet::beállítógombok(ablak, ok, mégsem, súgó, gombok);
}

} // namespace forgolin
