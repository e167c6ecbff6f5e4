#include "dictionary/kirakas.h"

#include "platform/rnd.h"
#include "shared/gamekit/elrendezes.h"
#include "shared/text/trimla.h"

#include <cmath>

namespace szótár {

QStringList kirakó_betűk(const QString& cél, bool magyarul)
{
    // A fresh text object for every word: the language is set before the
    // text, since setting it does not split the letters again.
    trimla szöveg;
    szöveg.szövegnyelv(magyarul ? QStringLiteral("magyar") : QStringLiteral("angol"));
    szöveg.value(cél);
    szöveg.csere(QStringLiteral(" "), QStringLiteral("_"));
    const int n = int(szöveg.MAGYARBETŰKSZÁMA().toNumber());
    // The text class gives its letters in its own case, whatever the
    // target's; the row is judged against the target itself, so each tile
    // carries the very characters of the target it stands for.
    const QString várt = kirakó_várt(cél);
    QStringList betűk;
    qsizetype hol = 0;
    for (int k = 1; k <= n; ++k) {
        const QString betű = szöveg.szóbetűje(k).toText();
        const QString saját = várt.mid(hol, betű.size());
        betűk << (saját.compare(betű, Qt::CaseInsensitive) == 0 ? saját : betű);
        hol += betű.size();
    }
    return betűk;
}

QString kirakó_várt(const QString& cél)
{
    QString várt = cél;
    return várt.replace(QLatin1Char(' '), QLatin1Char('_'));
}

QString sorba_rak(std::vector<Lapka>& lapkák, int tálca_szél)
{
    if (lapkák.empty())
        return QString();
    std::vector<int> balszélek;
    double teljes = 0;
    for (const Lapka& l : lapkák) {
        balszélek.push_back(l.bal);
        teljes = std::round(teljes + l.szél);
    }
    const std::vector<int> sorrend = játékkészlet::bal_szerinti_sorrend(balszélek);
    Lapka& első = lapkák[std::size_t(sorrend.front())];
    // A row wider than the tray starts left of it: its end stays at the
    // right edge.
    const int legjobb = tálca_szél - int(teljes);
    if (első.bal > legjobb)
        első.bal = legjobb;
    QString sor = első.betű;
    double bal = első.bal;
    for (std::size_t i = 1; i < sorrend.size(); ++i) {
        const Lapka& előző = lapkák[std::size_t(sorrend[i - 1])];
        Lapka& l = lapkák[std::size_t(sorrend[i])];
        bal += előző.szél;
        l.bal = int(std::lround(bal));
        l.fent = első.fent;
        sor += l.betű;
    }
    return sor;
}

std::vector<QPoint> betűk_szórása(const std::vector<QSize>& méretek, const QSize& tálca)
{
    std::vector<QPoint> helyek;
    std::vector<QRect> lerakott;
    const QRect terület(QPoint(0, 0), tálca);
    for (const QSize& méret : méretek) {
        std::optional<QPoint> hely = játékkészlet::szabad_hely(méret, terület, lerakott);
        if (!hely)
            hely = QPoint(rnd::below(std::max(0, tálca.width() - méret.width()) + 1),
                          rnd::below(std::max(0, tálca.height() - méret.height()) + 1));
        helyek.push_back(*hely);
        lerakott.emplace_back(*hely, méret);
    }
    return helyek;
}

int húzott_él(int új, int tálca, int méret)
{
    if (új < 0)
        új = 0;
    if (új > tálca - méret)
        új = tálca - méret;
    return új;
}

Kirakás::Kirakás(const Szószedet& szószedet) : párok_(szószedet) {}

void Kirakás::újrakezd(Nyelvirány irány)
{
    irány_ = irány;
    párok_.újrakezd();
    pozíció_ = -1;
    aktuális_ = -1;
}

bool Kirakás::következő()
{
    const std::optional<int> i = párok_.következő();
    if (!i)
        return false;
    aktuális_ = *i;
    angolt_ = irány_ == Nyelvirány::angolról || (irány_ == Nyelvirány::változó && rnd::Int(2 * rnd::next()) == 0);
    ++pozíció_;
    return true;
}

QString Kirakás::mutatott() const
{
    if (aktuális_ < 0)
        return QString();
    const Játékpár& p = párok_.pár(aktuális_);
    return angolt_ ? p.angol : p.magyar;
}

QString Kirakás::cél() const
{
    if (aktuális_ < 0)
        return QString();
    const Játékpár& p = párok_.pár(aktuális_);
    return angolt_ ? p.magyar : p.angol;
}

QString Kirakás::megoldás() const
{
    if (aktuális_ < 0)
        return QString();
    const Játékpár& p = párok_.pár(aktuális_);
    return p.angol + QStringLiteral(" - ") + p.magyar;
}

} // namespace szótár
