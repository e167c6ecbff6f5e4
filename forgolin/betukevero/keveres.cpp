#include "forgolin/betukevero/keveres.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/text/letters.h"

#include <QSet>
#include <deque>

namespace forgolin {

QStringList keverőbetűk(const QString& szó, bool magyar)
{
    return magyar ? letters::split(szó, letters::Rules{}) : letters::splitCharacters(szó);
}

bool keverhető(const QString& szó, bool magyar)
{
    const QStringList b = keverőbetűk(szó, magyar);
    QSet<QChar> elsők;
    for (qsizetype i = 1; i + 1 < b.size(); ++i)
        elsők.insert(b[i].front());
    return elsők.size() >= 3;
}

namespace {

// The word of letters `betűk` with its p-th and q-th letters (from 1)
// exchanged.
QString csere(QStringList betűk, int p, int q)
{
    betűk.swapItemsAt(p - 1, q - 1);
    return betűk.join(QString());
}

} // namespace

QString betűcsere(const QString& szó, int p, int q, bool magyar) { return csere(keverőbetűk(szó, magyar), p, q); }

QStringList elérhető_írásmódok(const QString& szó, bool magyar, int legtöbb)
{
    // A walk over the spellings by single exchanges, nearest first; it ends
    // when no exchange gives anything new, or at the bound, since a long
    // name has more orders than a child could ever be shown.
    QStringList talált;
    QSet<QString> látott{szó};
    std::deque<QString> sor{szó};
    while (!sor.empty() && talált.size() < legtöbb) {
        const QString s = sor.front();
        sor.pop_front();
        const QStringList b = keverőbetűk(s, magyar);
        for (int p = 2; p < b.size() && talált.size() < legtöbb; ++p)
            for (int q = p + 1; q < b.size() && talált.size() < legtöbb; ++q) {
                if (b[p - 1] == b[q - 1])
                    continue;
                // As betűcsere would give, from the letters split once.
                const QString új = csere(b, p, q);
                if (látott.contains(új))
                    continue;
                látott.insert(új);
                talált << új;
                sor.push_back(új);
            }
    }
    return talált;
}

QString szótagolás(const QString& szó)
{
    const QStringList b = letters::split(szó, letters::Rules{});
    const auto magánhangzó = [&](qsizetype k) { return letters::isSmallVowel(b[k]); };
    QString eredmény;
    bool volt = false;
    const qsizetype n = b.size();
    for (qsizetype k = 0; k < n; ++k) {
        eredmény += b[k];
        if (b[k] == QLatin1String(" "))
            continue;
        if (magánhangzó(k))
            volt = true;
        if (k + 1 < n && magánhangzó(k) && magánhangzó(k + 1))
            eredmény += QLatin1Char('-');
        if (k + 2 < n && !magánhangzó(k + 1) && magánhangzó(k + 2) && volt)
            eredmény += QLatin1Char('-');
    }
    return eredmény;
}

Választék választék(const QString& szó, bool magyar, int választás)
{
    QStringList hibás = elérhető_írásmódok(szó, magyar);
    Választék v;
    if (hibás.isEmpty() || választás < 2)
        return v;
    const int n = std::min<int>(választás, int(hibás.size()) + 1);
    v.helyes = 1 + rnd::below(n - 1);
    for (int i = 0; i < n; ++i) {
        if (i == v.helyes) {
            v.szavak << szó;
            continue;
        }
        const int k = *játékkészlet::egyenletes(int(hibás.size()));
        v.szavak << hibás.takeAt(k);
    }
    return v;
}

} // namespace forgolin
