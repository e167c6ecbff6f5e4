#include "forgolin/szotagolo/szotagolas.h"

#include <functional>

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
        if (fél)
            bal = bal.left(1);
        return Hatás::törlés;
    }
    return Hatás::semmi;
}

bool szótagolható(const QString& név, const QString& szótagolva)
{
    const QList<Sorcímke> b = felbontott_betűk(név);
    // Each label but the last either stands as it is or takes a hyphen
    // (turning into the digraph in front of a second half); the last never
    // takes one. A walk over the labels with the place reached in the
    // syllabified name: the row is short, and each label has two ways.
    const std::function<bool(int, qsizetype)> illik = [&](int i, qsizetype hol) -> bool {
        if (i == b.size())
            return hol == szótagolva.size();
        const QString& s = b[i].szöveg;
        if (szótagolva.mid(hol, s.size()) == s && illik(i + 1, hol + s.size()))
            return true;
        if (i + 1 >= b.size())
            return false;
        const QString kötve = (b[i + 1].második_fél ? b[i + 1].szöveg : s) + QLatin1Char('-');
        return szótagolva.mid(hol, kötve.size()) == kötve && illik(i + 1, hol + kötve.size());
    };
    return illik(0, 0);
}

} // namespace forgolin
