/*
 * Turns drags into hyphens: a drag at label k edits the text of label k - 1, so the labels keep
 * their number and order.
 */
#include "forgolin/szotagolo/szotagolas.h"

namespace forgolin {

Szótagolás::Szótagolás(const QString& név) : betűk_(felbontott_betűk(név)) {}

Hatás Szótagolás::húzás(int k, bool jobbra)
{
    if (k <= 0 || k >= betűk_.size())
        return Hatás::semmi;
    QString& bal = betűk_[k - 1].szöveg;
    const bool fél = betűk_[k].második_fél;
    const bool kötőjel = bal.endsWith(QLatin1Char('-'));
    if (jobbra && !kötőjel) {
        if (fél)
            bal = betűk_[k].szöveg;
        bal += QLatin1Char('-');
        return Hatás::beszúrás;
    }
    if (!jobbra && kötőjel) {
        bal.chop(1);
        // For asszony at k = 2 the left label goes from "sz-" to "sz" by the chop and to "s" here.
        if (fél)
            bal = bal.left(1);
        return Hatás::törlés;
    }
    return Hatás::semmi;
}

} // namespace forgolin
