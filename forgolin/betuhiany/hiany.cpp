/*
 * Holds the rules of the missing-letter game. A name is cut into labels and one is removed; pulls
 * then append the missing text to the label in front or chop it off again, so the row's text is
 * always the labels joined.
 */
#include "forgolin/betuhiany/hiany.h"

#include "platform/rnd.h"

namespace forgolin {

int elvétel_helye(int U, int g, double r)
{
    int hely = int(rnd::Int((U - 2) * r + 1));
    // The bound of 2 keeps the step back from reaching the first label.
    if (g >= 2 && hely == g)
        hely = g - 1;
    return hely;
}

bool hiány_jelölt(const QString& név, bool angol, int legrövidebb, int leghosszabb)
{
    if (név.contains(QLatin1Char('-')) || (angol && név.contains(QLatin1Char(' '))))
        return false;
    const qsizetype n = angol ? név.size() : sorbetűk(név).size();
    return n >= legrövidebb && n <= leghosszabb && felbontott_betűk(név).size() >= 3;
}

Hiány::Hiány(const QString& név, double r) : betűk_(felbontott_betűk(név))
{
    const int U = int(betűk_.size()) - 1;
    const int g = hosszú_mássalhangzó_helye(sorbetűk(név));
    const int hely = elvétel_helye(U, g, r);
    // Must be read before the removal. "asszony" is a, s, sz, o, ny: the s goes, but the missing
    // letter is "sz", since the second half follows.
    hiányzó_ = betűk_[hely + 1].második_fél ? betűk_[hely + 1].szöveg : betűk_[hely].szöveg;
    betűk_.removeAt(hely);
}

Hatás Hiány::húzás(int k, bool jobbra)
{
    if (k <= 0 || k >= betűk_.size())
        return Hatás::semmi;
    // The label after a second half that is itself the missing text: the
    // pull acts on that second half, as if the child had caught it.
    if (k >= 2 && betűk_[k - 1].második_fél && betűk_[k - 1].szöveg == hiányzó_)
        --k;
    QString& előtte = betűk_[k - 1].szöveg;
    const bool fél = betűk_[k].második_fél;
    const qsizetype n = sorbetűk(előtte).size();
    if (jobbra && n == 1) {
        // In front of a second half one character is enough: "a" + "s" before "sz" reads "assz".
        előtte += fél ? hiányzó_.left(1) : hiányzó_;
        return Hatás::beszúrás;
    }
    if (!jobbra && n > 1 && (előtte.endsWith(hiányzó_) || (fél && előtte.endsWith(hiányzó_.left(1))))) {
        előtte.chop(fél ? 1 : hiányzó_.size());
        return Hatás::törlés;
    }
    return Hatás::semmi;
}

} // namespace forgolin
