/*
 * Gathers the collection's help page names into one list, taking the games' pages from the table
 * at each call and the fifteen settings pages from the constants in beállítás_súgó.
 */
#include "forgolin/shell/sugooldalak.h"

#include "forgolin/shell/jatektabla.h"

namespace forgolin {

QStringList súgóoldalak()
{
    namespace b = beállítás_súgó;
    QStringList oldalak{kFősúgó};
    for (const Feladat& f : feladatok())
        oldalak << f.súgóoldal;
    oldalak << b::forgolin << b::rövid_hosszú << b::betűválogató << b::betűfelesleg << b::betűhiány
            << b::betűkeverő << b::szótagoló << b::képhatározó << b::mondatpárosító << b::szólánc
            << b::zaduzevuzu << b::szóvillám << b::hol_van << b::ravodoz << b::lóugrás;
    return oldalak;
}

} // namespace forgolin
