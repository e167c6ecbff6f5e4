/*
 * Draws the tasks and keeps the settings within their rules, without touching a window.
 * holvan_feladat picks an answer side from kínált_oldalak and fills the four sides from the
 * pictures that hosszú_jó lets through; iránygombok scatters the same offered sides over the
 * button places. The random picks come from választás, whose result is empty when there is nothing
 * to choose from.
 */
#include "forgolin/holvan/holvanjatek.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/text/trimla.h"

#include <algorithm>

namespace forgolin {

const std::array<QString, kOldalak>& irányszavak()
{
    static const std::array<QString, kOldalak> szavak = {QStringLiteral("balra"), QStringLiteral("fent"),
                                                         QStringLiteral("jobbra"), QStringLiteral("lent")};
    return szavak;
}

void HolvanBeállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // The first number is held against the longest as it stands before the file's own is read:
    // with the default 10 the cap is 10, even if the next line says 14.
    m.szám(ud_minbetűszám, kLegrövidebbAlja, legrövidebb_teteje(ud_maxbetűszám))
        .szám(ud_maxbetűszám, kLegrövidebbAlja, kLeghosszabbTeteje)
        .opció(option_irányok, 0)
        .opció(option_irányok, 1)
        .opció(option_irányok, 2);
}

void HolvanBeállítások::kapcsolatok()
{
    if (option_irányok < 0 || option_irányok > 2)
        option_irányok = 0;
    // A shortest of 11 with a longest of 7 becomes 11 and 11.
    ud_maxbetűszám = std::max(ud_maxbetűszám, ud_minbetűszám);
}

std::vector<int> kínált_oldalak(int option_irányok)
{
    switch (option_irányok) {
    case 1:
        return {0, 2};
    case 2:
        return {1, 3};
    default:
        return {0, 1, 2, 3};
    }
}

int magyar_betűszám(const QString& név)
{
    trimla t;
    t.value(név);
    return int(t.MAGYARBETŰKSZÁMA().toNumber());
}

bool hosszú_jó(int index, const HolvanBeállítások& b)
{
    const int n = magyar_betűszám(Module_hasznos::képadatbázis[std::size_t(index)][Module_hasznos::mező_név]);
    return n >= b.ud_minbetűszám && n <= b.ud_maxbetűszám;
}

std::optional<Holvanfeladat> holvan_feladat(const std::array<QString, kOldalak>& feliratok,
                                            const HolvanBeállítások& b)
{
    Holvanfeladat f;
    // kínált_oldalak has no empty result, so there is a value to take.
    f.oldal = *játékkészlet::választás(kínált_oldalak(b.option_irányok));
    // Counting letters is the dear part of the test: once per picture.
    const std::vector<int> jók = játékkészlet::képjelöltek([&](int i) { return hosszú_jó(i, b); });
    // Old captions give way side by side: the former left name may return on top, the former
    // bottom one on no side of this task. Four captions are held at a time, so five different
    // eligible names are enough.
    std::array<QString, kOldalak> látható = feliratok;
    for (int oldal = 0; oldal < kOldalak; ++oldal) {
        std::vector<int> jelöltek;
        for (int i : jók) {
            const QString& név = Module_hasznos::képadatbázis[std::size_t(i)][Module_hasznos::mező_név];
            if (std::find(látható.begin(), látható.end(), név) == látható.end())
                jelöltek.push_back(i);
        }
        const std::optional<int> k = játékkészlet::választás(jelöltek);
        if (!k)
            return std::nullopt;
        f.képek[std::size_t(oldal)] = *k;
        látható[std::size_t(oldal)] = Module_hasznos::képadatbázis[std::size_t(*k)][Module_hasznos::mező_név];
    }
    return f;
}

std::array<int, kOldalak> iránygombok(int option_irányok)
{
    std::array<int, kOldalak> helyek;
    helyek.fill(-1);
    for (int oldal : kínált_oldalak(option_irányok)) {
        std::vector<int> szabad;
        for (int h = 0; h < kOldalak; ++h)
            if (helyek[std::size_t(h)] < 0)
                szabad.push_back(h);
        // At most four sides share four places, so a free one is left. Option 2 might give {3, -1,
        // -1, 1}.
        helyek[std::size_t(*játékkészlet::választás(szabad))] = oldal;
    }
    return helyek;
}

} // namespace forgolin
