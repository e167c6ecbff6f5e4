/*
 * Hands the settings to the field list in a fixed order with their limits, raises the difficulty
 * one notch per call, and packs four values into a score-name code.
 */
#include "zendro/terkepesz/terkep_beallitasok.h"

namespace térképész {

void TérképBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.szám(térképméret, 1, kLegnagyobbMéret)
        .jelölő(üldözés)
        .szám(üldözők_száma, 1, kLegtöbbÜldöző)
        .szám(sebesség, 1, kLeggyorsabb)
        .jelölő(kocsihang)
        .jelölő(üldözőhang)
        .jelölő(ismétlés)
        .szám(ismétlés_sebessége, 1, kLeggyorsabb);
}

// From the defaults, four calls reach six trucks, five more reach speed 9, and the tenth changes
// nothing.
bool TérképBeállítások::emelés()
{
    if (!üldözés) {
        üldözés = true;
        üldözők_száma = 1;
        return true;
    }
    if (üldözők_száma < kLegtöbbÜldöző) {
        ++üldözők_száma;
        return true;
    }
    if (sebesség < kLeggyorsabb) {
        ++sebesség;
        return true;
    }
    return false;
}

QString rekordnév_kód(const TérképBeállítások& b)
{
    return QStringLiteral("%1 %2%3%4")
        .arg(b.billentyűzetvezérlés ? 1 : 0)
        .arg(b.térképméret)
        .arg(b.üldözők_száma)
        .arg(b.sebesség);
}

} // namespace térképész
