/*
 * Lists the game's settings field by field, brings values out of range back to known ones, and
 * turns the settings into five letters to play with or, when that cannot be done, into the reason.
 */
#include "zendro/betuzuhatag/zuhatag_beallitasok.h"

#include "platform/rnd.h"

#include <vector>

namespace zendro {

void ZuhatagBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    for (int i : {kBetűkészletből, kVéletlenszerűen, kSajátBetűk})
        m.opció(betűforrás, i);
    for (bool& b : csoportok)
        m.igaz_hamis(b);
    for (QString& s : saját)
        m.szöveg(s);
    m.opció(játékcél, kLegtöbbPont).opció(játékcél, kLegtöbbBetű);
}

void ZuhatagBeállítások::kapcsolatok()
{
    if (betűforrás < kBetűkészletből || betűforrás > kSajátBetűk)
        betűforrás = kVéletlenszerűen;
    if (játékcél != kLegtöbbPont)
        játékcél = kLegtöbbBetű;
}

Betűválasztás betűválasztás(const ZuhatagBeállítások& b)
{
    switch (b.betűforrás) {
    case kBetűkészletből: {
        std::vector<int> jelöltek;
        // The flag and the letter group share the index i, so both lists must keep the same order.
        for (int i = 0; i < kCsoportszám; ++i)
            if (b.csoportok[std::size_t(i)])
                jelöltek.push_back(i);
        // Tested before the draw, which needs at least one candidate.
        if (jelöltek.empty())
            return {std::nullopt, kNincsCsoport};
        const int i = jelöltek[std::size_t(rnd::below(int(jelöltek.size())))];
        return {csoport_betűi(betűcsoportok()[i]), {}};
    }
    case kSajátBetűk:
        if (!saját_betűk_jók(b.saját))
            return {std::nullopt, kRosszSajátBetűk};
        return {b.saját, {}};
    default:
        return {véletlen_betűk(), {}};
    }
}

} // namespace zendro
