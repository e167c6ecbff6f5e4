/*
 * Holds the game's rules without any window: bounding the settings, cutting names, drawing a
 * picture and judging a row, the last two against the shared picture table.
 */
#include "forgolin/szotagkereso/szotagkereses.h"

#include "shared/gamekit/beallitasfajl.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <algorithm>

namespace forgolin {

namespace {

const QString& szótagolva(int i)
{
    return Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_szótagolva];
}

} // namespace

void SzótagkeresőBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // The order of the calls is the order of the lines in the file.
    m.szám(legkevesebb, 3, 7).szám(legtöbb, 3, 7).jelölő(képnélkül);
}

void SzótagkeresőBeállítások::kapcsolatok()
{
    legkevesebb = std::min(legkevesebb, legtöbb);
}

QStringList szótagok(const QString& szótagolva)
{
    // A name without a hyphen comes back whole as one syllable.
    return szótagolva.split(QLatin1Char('-'));
}

std::optional<int> szótagkereső_képválasztás(int előző, int legkevesebb, int legtöbb)
{
    return játékkészlet::véletlen_kép_nem_az_előző(előző, [&](int i) {
        const qsizetype n = szótagok(szótagolva(i)).size();
        return n >= legkevesebb && n <= legtöbb;
    });
}

std::optional<int> szótagsor_ellenőrzése(const QStringList& sor, int képindex, bool képnélkül)
{
    const QString kirakott = sor.join(QLatin1Char('-'));
    // The task's own picture is tried first, so it wins even when an earlier picture has the same
    // syllabified name.
    if (képindex >= 0 && képindex <= Module_hasznos::utolsó_képindex && szótagolva(képindex) == kirakott)
        return képindex;
    if (képnélkül)
        for (int i = 0; i <= Module_hasznos::utolsó_képindex; ++i)
            if (szótagolva(i) == kirakott)
                return i;
    return std::nullopt;
}

} // namespace forgolin
