/*
 * Ties the settings to their value ranges, fills in options left unset, and counts the words that
 * cap the number of pairs. The reveal time is formatted here as text, because the wrong-pair wait
 * compares texts.
 */
#include "forgolin/zaduzevuzu/beallitasok.h"

#include "forgolin/zaduzevuzu/osztas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QSet>

namespace forgolin::zaduzevuzu {

void Beállítások::mezők(játékkészlet::Beállításmezők& m)
{
    m.szám_ha_tartományban(szópárszám, kLegkevesebbPár, kLegtöbbPár)
        .szám_ha_tartományban(betűméret, 4, 17)
        .szám_ha_tartományban(várid, 1, 10)
        .szám_ha_tartományban(betűszám, 2, kKorlátlan)
        .opció(nyelv, kMagyar)
        .opció(nyelv, kAngol)
        .opció(pár, 0)
        .opció(pár, 1)
        .jelölő(segítség)
        .jelölő(segít)
        .jelölő(animáció)
        .szám_ha_tartományban(finomság, 5, 100)
        .jelölő(bemutatás)
        .jelölő(szótagolva);
}

void Beállítások::kapcsolatok()
{
    if (nyelv < 0)
        nyelv = kMagyar;
    if (pár < 0)
        pár = 1;
}

int megfelelő_szavak(int betűszám, bool magyar)
{
    namespace mh = Module_hasznos;
    // At 13 the limit becomes -1, which lets every length through the test below.
    const int határ = betűszám >= kKorlátlan ? -1 : betűszám;
    QSet<QString> látott;
    int db = 0;
    for (int i = 0; i <= mh::utolsó_képindex && i < int(mh::képadatbázis.size()) && db < kLegtöbbPár; ++i) {
        const QString név = mh::képadatbázis[std::size_t(i)][magyar ? mh::mező_név : mh::mező_angol];
        if (név.isEmpty() || látott.contains(név))
            continue;
        // Noted before the length test, so a repeated name is measured only once.
        látott.insert(név);
        const int hossz = magyar ? betűszám_magyarul(név) : int(név.size());
        if (határ < 0 || hossz <= határ)
            ++db;
    }
    return db;
}

QString időszöveg(int másodperc)
{
    const QString számjegyek = QString::number(másodperc);
    // The digits replace the tail of the pattern: 2 gives "00:00:0" + "2", and 10 gives "00:00:" +
    // "10".
    return QStringLiteral("00:00:00").left(8 - számjegyek.size()) + számjegyek;
}

} // namespace forgolin::zaduzevuzu
