/*
 * Decides which pictures can be tasks, mixes the two statements and judges the chosen text, all
 * from the shared picture table. `jelölt` is the filter handed to the draw, and `feladat` expects
 * a picture that passed it, as it does no range check itself.
 */
#include "forgolin/igazhamis/igazhamis.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

namespace forgolin::igazhamis {

namespace {

const QString& mező(int kép, int m)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][std::size_t(m)];
}

bool van(int kép) { return kép >= 0 && std::size_t(kép) < Module_hasznos::képadatbázis.size(); }

} // namespace

bool jelölt(int kép)
{
    return van(kép) && !mező(kép, Module_hasznos::mező_igaz).isEmpty()
           && !mező(kép, Module_hasznos::mező_hamis).isEmpty();
}

std::optional<int> kép_sorsolás(int előző) { return játékkészlet::véletlen_kép_nem_az_előző(előző, jelölt); }

Feladat feladat(int kép)
{
    Feladat f;
    f.kép = kép;
    f.igaz_helye = játékkészlet::egyenletes(2).value_or(0);
    f.állítások[std::size_t(f.igaz_helye)] = mező(kép, Module_hasznos::mező_igaz);
    // With two places, 1 - `igaz_helye` is the other one: 0 gives 1, and 1 gives 0.
    f.állítások[std::size_t(1 - f.igaz_helye)] = mező(kép, Module_hasznos::mező_hamis);
    return f;
}

bool helyes(int kép, const QString& kattintott)
{
    return van(kép) && !kattintott.isEmpty() && kattintott == mező(kép, Module_hasznos::mező_igaz);
}

} // namespace forgolin::igazhamis
