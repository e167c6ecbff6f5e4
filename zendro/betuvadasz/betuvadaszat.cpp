/*
 * Keeps the state and rules of a letter hunt and draws its tasks. vadászfeladat_választás() picks
 * a checked letter and a picture whose sentence holds it; kirakás() then takes the letter and the
 * sentence, split by the same betűegységek() that the draw used, so a drawn target is found among
 * the units. Marks and units run in parallel by index. Clicks and keys change marks and highlight,
 * and helyes() compares every mark with the target.
 */
#include "zendro/betuvadasz/betuvadaszat.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/abc.h"
#include "shared/text/blanks.h"
#include "shared/text/trimla.h"

#include <QHash>
#include <QSet>

namespace zendro {

const QStringList& vadászbetűk()
{
    // Built on the first call and then kept. The position in this list is also the index into
    // Betűjelölések, so its length must match kVadászbetűszám and a change of order changes what
    // the flags mean.
    static const QStringList betűk = [] {
        abc ábécé;
        ábécé.nagybetűk_is(false);
        ábécé.qwxy_is(false);
        QStringList l;
        for (int i = 0; i <= ábécé.uboundbetű(); ++i) {
            const QString b = ábécé.érték(i).toText();
            if (b != QLatin1String("dzs"))
                l << b;
        }
        return l;
    }();
    return betűk;
}

QStringList betűegységek(const QString& mondat)
{
    trimla t;
    t.value(blanks::trim(mondat));
    const int n = int(t.MAGYARBETŰKSZÁMA().toNumber());
    QStringList egységek;
    // szóbetűje() counts from 1, the list returned here from 0.
    for (int i = 1; i <= n; ++i)
        egységek << t.szóbetűje(i).toText();
    return egységek;
}

namespace {

// A statement's letter units, split once a run: every task is drawn among
// all the pictures, and splitting all their statements again made each
// opening slow.
const QSet<QString>& egységhalmaz(const QString& mondat)
{
    static QHash<QString, QSet<QString>> halmazok;
    auto it = halmazok.find(mondat);
    if (it == halmazok.end()) {
        // A full cache is emptied before the insertion, so it holds at most 16384 sentences. The
        // reference returned is good only until the next call, which may clear or regrow the
        // table.
        if (halmazok.size() >= 16384)
            halmazok.clear();
        const QStringList egységek = betűegységek(mondat);
        it = halmazok.insert(mondat, QSet<QString>(egységek.begin(), egységek.end()));
    }
    return *it;
}

} // namespace

std::optional<Vadászfeladat> vadászfeladat_választás(const Betűjelölések& bejelölve)
{
    const QStringList& betűk = vadászbetűk();
    QSet<QString> keresett;
    for (int k = 0; k < kVadászbetűszám; ++k)
        if (bejelölve[std::size_t(k)])
            keresett.insert(betűk[k]);
    if (keresett.isEmpty())
        return std::nullopt;

    // Each statement is split once a run; a letter's pictures are those
    // whose statement holds it as written, small, as a whole unit.
    std::array<std::vector<int>, kVadászbetűszám> képei;
    for (int r : játékkészlet::képjelöltek({})) {
        const QSet<QString>& benne =
            egységhalmaz(Module_hasznos::képadatbázis[std::size_t(r)][Module_hasznos::mező_igaz]);
        for (int k = 0; k < kVadászbetűszám; ++k)
            if (bejelölve[std::size_t(k)] && benne.contains(betűk[k]))
                képei[std::size_t(k)].push_back(r);
    }
    std::vector<int> vadászható;
    for (int k = 0; k < kVadászbetűszám; ++k)
        if (!képei[std::size_t(k)].empty())
            vadászható.push_back(k);
    // The letter is drawn before the picture, so a letter does not gain by standing in many
    // sentences.
    const std::optional<int> k = játékkészlet::választás(vadászható);
    if (!k)
        return std::nullopt;
    // Only letters with a non-empty picture list got into vadászható, so this result is used
    // without a test.
    const std::optional<int> r = játékkészlet::választás(képei[std::size_t(*k)]);
    return Vadászfeladat{betűk[*k], *r};
}

void Betűvadászat::kirakás(const QString& célbetű, const QString& mondat)
{
    célbetű_ = célbetű;
    egységek_ = betűegységek(mondat);
    jelölt_.assign(egységek_.size(), false);
    kurzor_ = -1;
}

void Betűvadászat::törlés()
{
    célbetű_.clear();
    egységek_.clear();
    jelölt_.clear();
    kurzor_ = -1;
}

// Indexes out of range are simply unmarked, so this may be asked when there is no task.
bool Betűvadászat::jelölt(int i) const { return i >= 0 && i < darab() && jelölt_[std::size_t(i)]; }

bool Betűvadászat::kattintás(int i)
{
    if (i < 0 || i >= darab() || szóköz(egységek_[i]))
        return false;
    jelölt_[std::size_t(i)] = !jelölt_[std::size_t(i)];
    // With the highlight on unit 3, a click on 3 keeps it and a click on 5 removes it.
    if (kurzor_ != i)
        kurzor_ = -1;
    return true;
}

bool Betűvadászat::szóköz_billentyű() { return kurzor_ >= 0 && kattintás(kurzor_); }

bool Betűvadászat::lépés(int irány)
{
    const int n = darab();
    int k = kurzor_;
    // At most one round: a sentence of blanks alone would step for ever.
    for (int lépések = 0; lépések < n; ++lépések) {
        // With five units and no highlight, Left goes from -1 to -2 and wraps to 4; Right goes to
        // 0. The last step of a full round comes back to the starting unit, so a lone letter keeps
        // the highlight.
        k += irány;
        if (k < 0)
            k = n - 1;
        else if (k >= n)
            k = 0;
        if (!szóköz(egységek_[k])) {
            kurzor_ = k;
            return true;
        }
    }
    return false;
}

bool Betűvadászat::jó_jelölés(int i) const
{
    // For the target "s" a unit "S" must be marked and "sz" must not. The index is not tested
    // here.
    const bool ez_az = egységek_[i].toLower() == célbetű_;
    return jelölt_[std::size_t(i)] == ez_az;
}

int Betűvadászat::első_hiba() const
{
    for (int i = 0; i < darab(); ++i)
        if (!jó_jelölés(i))
            return i;
    return -1;
}

// An empty task has no wrong unit, so without the first test it would count as solved.
bool Betűvadászat::helyes() const { return van_feladat() && első_hiba() < 0; }

} // namespace zendro
