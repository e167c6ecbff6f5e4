/*
 * Draws the tasks of the game and judges clicks, working with indexes into the picture table.
 * jelölt decides which pictures take part, and both feladat and helyes rely on it. The described
 * picture gets its place first, so it is present however few others there are.
 */
#include "forgolin/mondatkep/mondatkep.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <algorithm>
#include <vector>

namespace forgolin::mondatkep {

namespace {

bool van(int kép) { return kép >= 0 && std::size_t(kép) < Module_hasznos::képadatbázis.size(); }

const QString& meghatározása(int kép)
{
    return Module_hasznos::képadatbázis[std::size_t(kép)][Module_hasznos::mező_meghatározás];
}

} // namespace

bool jelölt(int kép) { return van(kép) && !meghatározása(kép).isEmpty(); }

std::optional<Feladat> feladat(int előző)
{
    const std::optional<int> kép = játékkészlet::véletlen_kép_nem_az_előző(előző, jelölt);
    if (!kép)
        return std::nullopt;
    Feladat f;
    f.kép = *kép;
    f.meghatározás = meghatározása(*kép);
    f.képek.fill(-1);
    std::vector<int> helyek(kJelöltek);
    for (int i = 0; i < kJelöltek; ++i)
        helyek[std::size_t(i)] = i;
    f.képek[std::size_t(játékkészlet::kivétel(helyek))] = *kép;
    std::vector<int> többiek = játékkészlet::képjelöltek(jelölt);
    // Without this the described picture could appear twice. With three candidates, two others are
    // placed and three places stay -1.
    std::erase(többiek, *kép);
    while (!helyek.empty() && !többiek.empty()) {
        const int hely = játékkészlet::kivétel(helyek);
        f.képek[std::size_t(hely)] = játékkészlet::kivétel(többiek);
    }
    return f;
}

bool helyes(int kattintott_kép, const QString& meghatározás)
{
    return jelölt(kattintott_kép) && meghatározása(kattintott_kép) == meghatározás;
}

} // namespace forgolin::mondatkep
