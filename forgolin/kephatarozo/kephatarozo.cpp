/*
 * Holds the game's rules as plain functions over the shared picture table, beside the repair of
 * its settings. A picture without a definition is no candidate, and both the drawing of a task and
 * the judging of a click rest on that test.
 */
#include "forgolin/kephatarozo/kephatarozo.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <limits>

namespace forgolin::kephatarozo {

void Beállítások::mezők(játékkészlet::Beállításmezők& m)
{
    // Read wide, so that a value out of range is seen as damage rather than
    // pulled to the nearest bound.
    constexpr int alja = std::numeric_limits<int>::min();
    constexpr int teteje = std::numeric_limits<int>::max();
    m.szám(Check_képnévis, alja, teteje).szám(Ud_meghatározásokszáma, alja, teteje);
}

void Beállítások::kapcsolatok()
{
    if (Check_képnévis != 0 && Check_képnévis != 1)
        Check_képnévis = 0;
    if (Ud_meghatározásokszáma < kLegkevesebb || Ud_meghatározásokszáma > kLegtöbb)
        Ud_meghatározásokszáma = kLegkevesebb;
}

QString meghatározása(int kép)
{
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (kép < 0 || std::size_t(kép) >= Module_hasznos::képadatbázis.size())
        return {};
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_meghatározás];
}

bool jelölt(int kép) { return !meghatározása(kép).isEmpty(); }

std::optional<Feladat> feladat(int előző, int n)
{
    const std::optional<int> kép = játékkészlet::véletlen_kép_nem_az_előző(előző, jelölt);
    if (!kép || n < 1)
        return std::nullopt;
    const QString saját = meghatározása(*kép);
    // Leaving out the picture itself is not enough, as another record may carry the same text and
    // would make a second right box.
    const std::vector<int> többiek = játékkészlet::különböző_nevű_képek(
        n - 1, [&](int i) { return i != *kép && jelölt(i) && meghatározása(i) != saját; },
        játékkészlet::mezőszöveg(Module_hasznos::mező_meghatározás));
    if (int(többiek.size()) != n - 1)
        return std::nullopt;

    Feladat f;
    f.kép = *kép;
    f.meghatározások.resize(std::size_t(n));
    std::vector<int> szabad(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        szabad[std::size_t(i)] = i;
    // The places run out exactly: one draw for the task's own text and n - 1 for the others.
    f.jó = játékkészlet::kivétel(szabad);
    f.meghatározások[std::size_t(f.jó)] = saját;
    for (const int más : többiek)
        f.meghatározások[std::size_t(játékkészlet::kivétel(szabad))] = meghatározása(más);
    return f;
}

// For a height of 3000, six boxes and gaps of 60: (3000 - 300) / 6 = 450.
double doboz_magasság(double magasság, int n, double rés) { return n < 1 ? magasság : (magasság - (n - 1) * rés) / n; }

// Without the first test an empty box would match a picture that has no definition.
bool helyes(const QString& doboz, int kép) { return jelölt(kép) && doboz == meghatározása(kép); }

} // namespace forgolin::kephatarozo
