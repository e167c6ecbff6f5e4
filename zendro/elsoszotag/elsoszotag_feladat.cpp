#include "zendro/elsoszotag/elsoszotag_feladat.h"

#include "shared/gamekit/huzas.h"
#include "shared/pictureset/kepadatbazis.h"

#include <algorithm>

namespace elsőszótag {

using Module_hasznos::képadatbázis;

namespace {

// A record outside the table (one read again meanwhile) has no name.
QString szótagolt_név(int r)
{
    if (r < 0 || std::size_t(r) >= képadatbázis.size())
        return {};
    return képadatbázis[std::size_t(r)][Module_hasznos::mező_szótagolva];
}

} // namespace

QString első_szótag(const QString& szótagolt)
{
    return szótagolt.section(QLatin1Char('-'), 0, 0).toLower();
}

std::vector<int> képválasztás(int legalább, int legfeljebb)
{
    return játékkészlet::különböző_nevű_képek(kDarab, [&](int r) {
        const int n = Module_hasznos::szótagszám(szótagolt_név(r));
        return n >= legalább && n <= legfeljebb;
    });
}

int célpont(const std::array<QRectF, kDarab>& dobozok, QPoint pont, const std::function<bool(int)>& szabad)
{
    for (int i = 0; i < kDarab; ++i) {
        const QRectF& d = dobozok[std::size_t(i)];
        const bool benne = d.left() < pont.x() && pont.x() < d.left() + d.width() && d.top() < pont.y()
                           && pont.y() < d.top() + d.height();
        if (benne && (!szabad || szabad(i)))
            return i;
    }
    return -1;
}

Feladat::Feladat(const std::array<int, kDarab>& képek, const std::array<QString, kDarab>& szótagok)
    : képek_(képek), szótagok_(szótagok)
{
    bontás();
}

std::optional<Feladat> Feladat::új(int legalább, int legfeljebb)
{
    const std::vector<int> választott = képválasztás(legalább, legfeljebb);
    if (int(választott.size()) < kDarab)
        return std::nullopt;
    std::array<int, kDarab> képek{};
    std::copy_n(választott.begin(), kDarab, képek.begin());
    return kiosztás(képek);
}

Feladat Feladat::kiosztás(const std::array<int, kDarab>& képek)
{
    // A box is free while it shows nothing. An empty first syllable leaves
    // its box free, so a later picture may take it; the box left over in the
    // end stays empty, and it is the right one for that picture.
    std::array<QString, kDarab> szótagok;
    for (int p = 0; p < kDarab; ++p) {
        std::vector<int> szabadok;
        for (int s = 0; s < kDarab; ++s)
            if (szótagok[std::size_t(s)].isEmpty())
                szabadok.push_back(s);
        // At most p boxes are taken before slot p, so one is always free.
        const int s = *játékkészlet::választás(szabadok);
        szótagok[std::size_t(s)] = első_szótag(szótagolt_név(képek[std::size_t(p)]));
    }
    return Feladat(képek, szótagok);
}

bool Feladat::szótag_kötött(int s) const
{
    return std::find(kapcsolatok_.begin(), kapcsolatok_.end(), s) != kapcsolatok_.end();
}

bool Feladat::kész() const
{
    return std::none_of(kapcsolatok_.begin(), kapcsolatok_.end(), [](std::int16_t k) { return k < 0; });
}

bool Feladat::helyes() const
{
    for (int p = 0; p < kDarab; ++p) {
        const int s = kapcsolatok_[std::size_t(p)];
        if (s < 0 || s >= kDarab)
            return false;
        if (első_szótag(szótagolt_név(képek_[std::size_t(p)])) != szótagok_[std::size_t(s)])
            return false;
    }
    return true;
}

} // namespace elsőszótag
