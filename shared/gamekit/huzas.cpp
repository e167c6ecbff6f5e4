/*
 * Picks pictures and categories at random by first listing the candidates that fit, then drawing
 * one index from that list. Since nothing is redrawn, a call ends even when nothing fits: the
 * empty list makes `egyenletes` return no value, and each caller turns that into its own empty
 * answer.
 */
#include "shared/gamekit/huzas.h"

#include "platform/rnd.h"
#include "shared/gamekit/gyujtemeny.h"
#include "shared/pictureset/kepadatbazis.h"

#include <QSet>

namespace játékkészlet {

using Module_hasznos::képadatbázis;
using Module_hasznos::utolsó_képindex;

std::optional<int> egyenletes(int darab)
{
    if (darab <= 0)
        return std::nullopt;
    return rnd::below(darab);
}

std::vector<int> képjelöltek(const Képfeltétel& feltétel)
{
    std::vector<int> jelöltek;
    // The lower limit wins: a table of 10 records stops at index 9 even if `utolsó_képindex` is
    // higher, and an empty table gives -1, so the loop never runs.
    const int utolsó = std::min<int>(utolsó_képindex, int(képadatbázis.size()) - 1);
    for (int i = 0; i <= utolsó; ++i)
        if (!feltétel || feltétel(i))
            jelöltek.push_back(i);
    return jelöltek;
}

std::optional<int> véletlen_kép(const Képfeltétel& feltétel) { return választás(képjelöltek(feltétel)); }

std::optional<int> véletlen_kép_nem_az_előző(int előző, const Képfeltétel& feltétel)
{
    std::vector<int> jelöltek = képjelöltek(feltétel);
    // Candidates 3 and 7 with 7 as the previous leave only 3; a lone 7 stays and is drawn again.
    // An `előző` of -1 equals no index and removes nothing.
    if (jelöltek.size() > 1)
        std::erase(jelöltek, előző);
    return választás(jelöltek);
}

int kivétel(std::vector<int>& mik)
{
    const std::optional<int> i = egyenletes(int(mik.size()));
    if (!i)
        return -1;
    const int elem = mik[std::size_t(*i)];
    mik.erase(mik.begin() + *i);
    return elem;
}

Képszöveg mezőszöveg(int mező)
{
    return [mező](int i) { return képadatbázis[std::size_t(i)][std::size_t(mező)]; };
}

std::vector<int> különböző_nevű_képek(int darab, const Képfeltétel& feltétel, const Képszöveg& szöveg)
{
    const Képszöveg mi = szöveg ? szöveg : mezőszöveg(Module_hasznos::mező_név);
    std::vector<int> jelöltek = képjelöltek(feltétel);
    std::vector<int> húzott;
    QSet<QString> szövegek;
    while (int(húzott.size()) < darab) {
        // This drops the picture just drawn too, its own text being in the set by now, so the list
        // shrinks at each pass. With texts A, A, B, drawing an A leaves only B; asking for three
        // then finds no candidate, and the result is empty rather than two long.
        std::erase_if(jelöltek, [&](int i) { return szövegek.contains(mi(i)); });
        const std::optional<int> i = választás(jelöltek);
        if (!i)
            return {};
        húzott.push_back(*i);
        szövegek.insert(mi(*i));
    }
    return húzott;
}

QStringList kategóriajelöltek(const std::function<bool(const QString&)>& feltétel)
{
    QStringList jelöltek;
    for (const QString& k : Module_hasznos::kategóriák)
        if (!k.isEmpty() && k != Module_hasznos::egyéb && !jelöltek.contains(k)
            && (!feltétel || feltétel(k)))
            jelöltek.push_back(k);
    return jelöltek;
}

std::optional<QString> véletlen_kategória(const std::function<bool(const QString&)>& feltétel)
{
    const QStringList jelöltek = kategóriajelöltek(feltétel);
    const std::optional<int> i = egyenletes(int(jelöltek.size()));
    if (!i)
        return std::nullopt;
    return jelöltek[*i];
}

// 40 tenths keep the message up for four seconds.
void nincs_feladat(const QString& szöveg) { üzenet(szöveg, 40); }

} // namespace játékkészlet
