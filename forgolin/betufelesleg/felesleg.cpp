/*
 * Makes one puzzle out of a name and judges the clicks on it. húzás picks a letter and a place,
 * and the constructor splices the letter into the split name. kattintás may move the mark, and
 * összezárva drops the letter the mark is on.
 */
#include "forgolin/betufelesleg/felesleg.h"

#include "platform/rnd.h"
#include "shared/text/letters.h"

namespace forgolin {

QStringList szóbetűk(const QString& név) { return letters::split(név, letters::Rules{}); }

const QStringList& felesleges_betűk()
{
    static const QStringList betűk = szóbetűk(QStringLiteral("csgylynysztyzsertzuiopőúóüöűáélkjhgfdsacvbnmí"));
    return betűk;
}

std::optional<int> beszúrási_hely(int n, double r)
{
    if (n < 2)
        return std::nullopt;
    // For n = 8 the sum runs from 1 to just under 7, so Int gives 1 to 6; for n = 2 it is 1
    // whatever r is.
    return int(rnd::Int((n - 2) * r + 1));
}

bool felesleg_jelölt(const QString& név, int leghosszabb)
{
    const qsizetype n = szóbetűk(név).size();
    return n >= 2 && n <= leghosszabb;
}

Felesleg::Felesleg(const QString& név, const QString& betű, int hely) : név_(név), betűk_(szóbetűk(név)), jel_(hely)
{
    // The list counts from 0, so the new letter lands at index `hely`, the value jel_ already
    // holds.
    betűk_.insert(hely, betű);
}

std::optional<Felesleg> Felesleg::húzás(const QString& név, bool saját_betűiből)
{
    const QStringList szó = szóbetűk(név);
    const QStringList& forrás = saját_betűiből ? szó : felesleges_betűk();
    if (szó.size() < 2)
        return std::nullopt;
    const QString betű = forrás[rnd::below(int(forrás.size()))];
    return Felesleg(név, betű, *beszúrási_hely(int(szó.size()), rnd::next()));
}

bool Felesleg::kattintás(int i)
{
    if (i == jel_)
        return true;
    if (i >= 0 && i < betűk_.size() && (i == jel_ - 1 || i == jel_ + 1) && betűk_[i] == betűk_[jel_]) {
        jel_ = i;
        return true;
    }
    return false;
}

QStringList Felesleg::összezárva() const
{
    QStringList b = betűk_;
    b.removeAt(jel_);
    return b;
}

} // namespace forgolin
