/*
 * Splits a name into its Hungarian letters, parts the first doubled long consonant into two
 * labels, and tests whether a syllabified spelling can be made from that row. The test walks the
 * same row the split returns, so both keep one rule for which consonant is parted.
 */
#include "shared/text/szotagsor.h"

#include "shared/text/letters.h"

#include <functional>

namespace szótagsor {

int hosszú_mássalhangzó_helye(const QStringList& betűk)
{
    static const QStringList hosszúak = {QStringLiteral("ccs"), QStringLiteral("ggy"), QStringLiteral("lly"),
                                         QStringLiteral("nny"), QStringLiteral("ssz"), QStringLiteral("tty"),
                                         QStringLiteral("zzs")};
    for (int i = 0; i < betűk.size(); ++i)
        if (hosszúak.contains(betűk[i]))
            return i + 1;
    return 0;
}

QList<Sorcímke> felbontott_betűk(const QString& név)
{
    const QStringList b = letters::split(név, letters::Rules{});
    QList<Sorcímke> sor;
    for (const QString& s : b)
        sor.append({s, false});
    const int g = hosszú_mássalhangzó_helye(b);
    // A g of 1 means the consonant opens the name and stays whole. For "hosszú" g is 3: "ssz"
    // becomes "s", and a new label "sz" goes in at index 3.
    if (g >= 2) {
        const QString hosszú = b[g - 1];
        sor[g - 1].szöveg = hosszú.left(1);
        sor.insert(g, {hosszú.right(2), true});
    }
    return sor;
}

QString összefűzve(const QList<Sorcímke>& betűk)
{
    QString s;
    for (const Sorcímke& b : betűk)
        s += b.szöveg;
    return s;
}

bool szótagolható(const QString& név, const QString& szótagolva)
{
    const QList<Sorcímke> b = felbontott_betűk(név);
    // A walk over the labels with the place reached in the syllabified
    // name: the row is short, and each label has two ways.
    const std::function<bool(int, qsizetype)> illik = [&](int i, qsizetype hol) -> bool {
        if (i == b.size())
            return hol == szótagolva.size();
        const QString& s = b[i].szöveg;
        if (szótagolva.mid(hol, s.size()) == s && illik(i + 1, hol + s.size()))
            return true;
        if (i + 1 >= b.size())
            return false;
        // For "hosszú" against "hosz-szú", the label "s" fits as "sz-" because the next label is
        // the second half.
        const QString kötve = (b[i + 1].második_fél ? b[i + 1].szöveg : s) + QLatin1Char('-');
        return szótagolva.mid(hol, kötve.size()) == kötve && illik(i + 1, hol + kötve.size());
    };
    return illik(0, 0);
}

} // namespace szótagsor
