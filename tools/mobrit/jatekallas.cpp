/*
 * Holds the state of the cards on the board and applies the turns to it. A turn goes through
 * fordítás, which tells whether the card waits, matches or misses; the caller then ends it with
 * eltávolítás or visszafordítás. The waiting card is found by scanning the flags, so at most one
 * may be set at a time. The time helpers work in whole seconds on times the caller passes in.
 */
#include "tools/mobrit/jatekallas.h"

namespace mobrit {

void Játékállás::leosztás(const std::array<Lap, kártyaszám>& lapok)
{
    for (int i = 0; i < kártyaszám; ++i) {
        const Lap& lap = lapok[static_cast<std::size_t>(i)];
        at(i) = Kártya{lap.tag, lap.képoldal, !lap.tag.isEmpty(), false, Arc::hát};
    }
}

Arc Játékállás::új_arc(int i, bool kép_szó) const
{
    return kép_szó && !(*this)[i].képoldal ? Arc::szó : Arc::kép;
}

std::optional<int> Játékállás::felfordított() const
{
    for (int i = 0; i < kártyaszám; ++i)
        if ((*this)[i].felfordítva)
            return i;
    return std::nullopt;
}

bool Játékállás::fordítható(int i) const
{
    return érvényes(i) && (*this)[i].látható && !(*this)[i].felfordítva;
}

Kimenet Játékállás::fordítás(int i, Arc arc, int* társ)
{
    if (!fordítható(i))
        return Kimenet::semmi;
    const std::optional<int> j = felfordított();
    at(i).arc = arc;
    if (!j) {
        // Only the first card of a turn is marked; the second gets its face alone, so felfordított
        // still finds the first.
        at(i).felfordítva = true;
        return Kimenet::első;
    }
    if (társ)
        *társ = *j;
    return (*this)[i].tag == (*this)[*j].tag ? Kimenet::pár : Kimenet::nem_pár;
}

void Játékállás::visszafordítás(int i, int j)
{
    for (int k : {i, j})
        if (érvényes(k)) {
            at(k).arc = Arc::hát;
            at(k).felfordítva = false;
        }
}

bool Játékállás::eltávolítás(int i, int j)
{
    for (int k : {i, j})
        if (érvényes(k)) {
            at(k).arc = Arc::hát;
            at(k).felfordítva = false;
            at(k).látható = false;
        }
    return üres();
}

bool Játékállás::üres() const
{
    for (const Kártya& k : kártyák_)
        if (k.látható)
            return false;
    return true;
}

bool Játékállás::segíthet(int i, bool engedélyezve, bool csak_felfordítottnál) const
{
    if (!érvényes(i) || !(*this)[i].látható || !engedélyezve)
        return false;
    return !csak_felfordítottnál || (*this)[i].felfordítva;
}

namespace idő {

namespace {

constexpr qint64 másodperc = 1000;

// Rounds down below zero too: -1 ms gives -((1 + 999) / 1000) = -1, where plain division would
// give 0.
qint64 egész_másodperc(qint64 ms) { return ms >= 0 ? ms / másodperc : -((-ms + másodperc - 1) / másodperc); }

} // namespace

qint64 szünet_vége(qint64 t0, bool pár, int felfedési_idő)
{
    const qint64 kezdet = egész_másodperc(t0);
    // With a reveal time of 2 and t0 = 5400, a wrong pair ends at (5 + 3) × 1000 = 8000, a found
    // pair at 6000.
    return (kezdet + (pár ? 1 : felfedési_idő + 1)) * másodperc;
}

QString eltelt(qint64 kezdés, qint64 most)
{
    qint64 s = egész_másodperc(most) - egész_másodperc(kezdés);
    s %= 24 * 3600;
    // The remainder keeps the sign: one second backwards is -1, which becomes 86399 and shows as
    // 23:59:59.
    if (s < 0)
        s += 24 * 3600;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

} // namespace idő

QString gratuláció(const QString& eltelt_idő)
{
    return QStringLiteral("Gratulálok, nagyon ügyes voltál!\n\n") + eltelt_idő
           + QStringLiteral(" idő alatt teljesítetted a feladatot!");
}

} // namespace mobrit
