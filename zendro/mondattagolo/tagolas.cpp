/*
 * Picks the sentence for a task, cuts it into letters and judges a drag on one of them.
 * kép_sorsolás draws with feladatkép as its test, while `mondat` does the tidying and the
 * splitting into tokens.
 */
#include "zendro/mondattagolo/tagolas.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/mondat.h"
#include "shared/text/trimla.h"

namespace zendro::mondattagoló {

QString rendezett(const QString& szöveg)
{
    mondat m;
    m.value(szöveg);
    return m.value();
}

bool feladatkép(int kép, const Beállítások& b)
{
    const QString& igaz = Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_igaz];
    if (igaz.isEmpty())
        return false;
    mondat m;
    m.value(igaz);
    // The blank is looked for in the tidied text, so blanks around a single word do not make it a
    // task.
    return m.szavak_száma_írásjelek_nélkül() <= b.szavakszáma && m.value().contains(u' ');
}

std::optional<int> kép_sorsolás(const Beállítások& b)
{
    return játékkészlet::véletlen_kép([&](int i) { return feladatkép(i, b); });
}

QStringList betűk(const QString& szöveg)
{
    mondat m;
    m.value(szöveg);
    QStringList l;
    // Tokens and letters are both counted from 1, so each loop includes its upper bound.
    for (int t = 1; t <= m.szavakszáma(); ++t) {
        trimla szó;
        szó.value(m.szó(t));
        const int n = int(szó.MAGYARBETŰKSZÁMA().toNumber());
        for (int j = 1; j <= n; ++j)
            l << szó.szóbetűje(j).toText();
    }
    return l;
}

Változás húzás(int betű, bool csak_bal_gomb, double x, double lenyomás_x, double első_szélesség, bool szóközzel)
{
    if (betű == 0 || !csak_bal_gomb)
        return Változás::semmi;
    // With a first letter 100 wide and the press at 50, x must pass 70 to insert and fall below 30
    // to delete.
    const double d = 0.2 * első_szélesség;
    if (x > lenyomás_x + d && !szóközzel)
        return Változás::beszúrás;
    if (x < lenyomás_x - d && szóközzel)
        return Változás::törlés;
    return Változás::semmi;
}

} // namespace zendro::mondattagoló
