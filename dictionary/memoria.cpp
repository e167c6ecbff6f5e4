/*
 * Holds the state of the memory game apart from its window. oszt deals the cards, kattint turns
 * them and judges the second one, and the caller then answers with eltüntet for a pair or lefed
 * for a miss. Text, face-up flag and vanished flag sit in parallel vectors under the same card
 * index.
 */
#include "dictionary/memoria.h"

#include "platform/rnd.h"
#include "platform/textfile.h"

#include <algorithm>

namespace szótár {

int tárolt_méret(const QString& tárolt)
{
    const std::optional<qint64> n = textfile::parseNumber(tárolt);
    // The range is checked on the 64-bit number, so a huge value cannot wrap into a valid index
    // when narrowed.
    return n && *n >= 0 && *n < qint64(kTáblaméretek.size()) ? int(*n) : 0;
}

int tárolt_felfedési_idő(const QString& tárolt)
{
    const std::optional<qint64> n = textfile::parseNumber(tárolt);
    return n && *n >= 10 && *n <= 40 ? int(*n) : 20;
}

int betölthető_méret(int méret, int párszám)
{
    // Index 5 with 11 pairs steps past the boards of 18, 15 and 12 pairs and stops at index 2,
    // which needs 10.
    int g = std::clamp(méret, 0, int(kTáblaméretek.size()) - 1);
    while (g > 0 && párszám < kTáblaméretek[std::size_t(g)].párok)
        --g;
    return g;
}

QString felfedési_idő_felirat(int tized)
{
    return számszöveg(tized / 10) + (tized % 10 ? QStringLiteral(".%1").arg(tized % 10) : QString())
           + QStringLiteral(" mp");
}

Memóriajáték::Memóriajáték(const Szószedet& szószedet) : szavak_(szószedet, true) {}

void Memóriajáték::oszt(int párszám, const Mérés& mérés)
{
    szavak_.újrakezd();
    osztott_.clear();
    for (int p = 0; p < párszám; ++p) {
        const std::optional<int> w = szavak_.következő();
        if (!w)
            break;
        osztott_.push_back(szavak_.pár(*w));
    }
    const std::size_t kártyák = std::size_t(2 * std::max(0, párszám));
    kártyák_.assign(kártyák, QString());
    fent_.assign(kártyák, false);
    // Cards no pair went to stay off the board.
    eltűnt_.assign(kártyák, true);
    betűméret_ = 999;
    std::vector<int> szabad(kártyák);
    for (std::size_t i = 0; i < kártyák; ++i)
        szabad[i] = int(i);
    const auto lerak = [&](const QString& szöveg) {
        // Each place drawn is removed from the free list, so no card is written twice.
        const int hely = rnd::below(int(szabad.size()));
        const std::size_t c = std::size_t(szabad[std::size_t(hely)]);
        szabad.erase(szabad.begin() + hely);
        kártyák_[c] = szöveg;
        eltűnt_[c] = false;
        if (mérés)
            betűméret_ = std::min(betűméret_, mérés(szöveg));
    };
    for (const Játékpár& p : osztott_) {
        lerak(p.angol);
        lerak(p.magyar);
    }
    talált_ = 0;
    fordított_ = 0;
}

Memóriajáték::Eredmény Memóriajáték::kattint(int k)
{
    if (k < 0 || k >= kártyaszám() || eltűnt(k))
        return Eredmény::semmi;
    // Read before lefed clears the flags: a click on one of two shown cards turns both back and
    // opens nothing.
    const bool volt_fent = fent(k);
    if (fordított_ == 2)
        lefed();
    if (volt_fent)
        return Eredmény::semmi;
    ++fordított_;
    fent_[std::size_t(k)] = true;
    if (fordított_ < 2)
        return Eredmény::egy_fent;
    return pár_e() ? Eredmény::pár : Eredmény::nem_pár;
}

void Memóriajáték::lefed()
{
    std::fill(fent_.begin(), fent_.end(), false);
    fordított_ = 0;
}

std::vector<int> Memóriajáték::fent_lévők() const
{
    std::vector<int> fent;
    for (int k = 0; k < kártyaszám(); ++k)
        if (fent_[std::size_t(k)])
            fent.push_back(k);
    return fent;
}

bool Memóriajáték::pár_e() const
{
    const std::vector<int> fent = fent_lévők();
    if (fent.size() < 2)
        return false;
    const QString& t0 = kártya(fent[0]);
    const QString& t1 = kártya(fent[1]);
    // Texts are compared, not card origins: if two dealt pairs share a Hungarian word, either of
    // its cards completes either English one.
    return std::any_of(osztott_.begin(), osztott_.end(), [&](const Játékpár& p) {
        return (p.magyar == t1 && p.angol == t0) || (p.angol == t1 && p.magyar == t0);
    });
}

void Memóriajáték::eltüntet()
{
    for (int k : fent_lévők()) {
        fent_[std::size_t(k)] = false;
        eltűnt_[std::size_t(k)] = true;
    }
    // fordított_ stays at 2 here; the next valid click resets it through lefed.
    ++talált_;
}

} // namespace szótár
