/*
 * Chooses two pictures whose related words can be told apart, gives their first words as cards and
 * judges a finished sorting. Pictures are indexes into the shared picture table, which is read
 * afresh on each call, so nothing is kept here between calls.
 */
#include "zendro/szena_szalma/szena_szalma.h"

#include "platform/rnd.h"
#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/szokartya/szokartya.h"
#include "shared/text/kapcsolodo_szavak.h"

#include <algorithm>

namespace zendro::széna_szalma {

namespace {

const QString& mező(int kép, Module_hasznos::képmező m) { return Module_hasznos::képadatbázis[std::size_t(kép)][m]; }

bool van_szava(int kép) { return !szavak(kép).isEmpty(); }

kapcsolódó_szavak lista(int kép)
{
    kapcsolódó_szavak l;
    l.value(mező(kép, Module_hasznos::mező_kapcsolódó));
    return l;
}

} // namespace

QStringList szavak(int kép) { return szókártya::kártyaszavak(mező(kép, Module_hasznos::mező_kapcsolódó)); }

bool párja_lehet(int bal, int jobb)
{
    // The words of `bal` are not tested here; pár_sorsolás only passes left pictures that have
    // some.
    if (jobb == bal || !van_szava(jobb))
        return false;
    if (mező(jobb, Module_hasznos::mező_kategória) == mező(bal, Module_hasznos::mező_kategória))
        return false;
    // The search runs one way: "pór" on the right is found inside "póráz" on the left, but a right
    // "póráz" passes a left "pór".
    const QString bal_szöveg = szavak(bal).join(QStringLiteral(", "));
    for (const QString& szó : szavak(jobb))
        if (bal_szöveg.contains(szó))
            return false;
    return true;
}

std::optional<Pár> pár_sorsolás()
{
    // The left pictures in random order; the first that has a partner
    // makes the task, so each such picture is equally likely and no
    // picture is looked at twice.
    std::vector<int> balok = játékkészlet::képjelöltek(van_szava);
    for (std::size_t n = balok.size(); n > 0; --n) {
        const std::size_t i = std::size_t(rnd::below(int(n)));
        const int bal = balok[i];
        // Tried pictures collect behind the first n - 1 places, out of the next draw's reach.
        std::swap(balok[i], balok[n - 1]);
        if (const std::optional<int> jobb = játékkészlet::véletlen_kép([bal](int k) { return párja_lehet(bal, k); }))
            return Pár{bal, *jobb};
    }
    return std::nullopt;
}

// A negative length would make mid return the whole list.
QStringList kártyaszavak(int kép, int n) { return szavak(kép).mid(0, std::max(0, n)); }

bool helyes(const Pár& pár, const std::vector<Kártya>& kártyák)
{
    const kapcsolódó_szavak első = lista(pár.bal);
    const kapcsolódó_szavak második = lista(pár.jobb);
    for (const Kártya& k : kártyák) {
        if (k.doboz == 0 ? !első.kapcsolódik_e(k.szó) : k.doboz == 1 ? !második.kapcsolódik_e(k.szó) : true)
            return false;
    }
    return true;
}

} // namespace zendro::széna_szalma
