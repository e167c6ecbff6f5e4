#include "forgolin/kozos/gyujtemeny.h"

#include "forgolin/kozos/hasznos.h"
#include "platform/paths.h"
#include "shared/audio/valtozat.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/rewards/jutalom.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/profile.h"

namespace forgolin {

const windows::Profile& profil()
{
    // One look for everything this collection styles, its own windows and
    // its builds of the shared ones alike.
    return windows::Profile::secondCollection();
}

const játékkészlet::Gyűjtemény& gyűjtemény()
{
    static const játékkészlet::Gyűjtemény g = [] {
        játékkészlet::Gyűjtemény m;
        m.beállításmappa = QStringLiteral("c:\\ozvel\\forgol\\");
        m.adatmappa = QStringLiteral("forgol/");
        m.tárolóalkalmazás = QStringLiteral("forgolin");
        // The games' effect sounds lie in "forgol/" itself, beside the start
        // click, not in a folder of their own as the first collection's do.
        m.hangmappa = QStringLiteral("forgol/");
        m.súgómappa = QStringLiteral("forgol/help/");
        m.profil = &profil();
        m.időzített_üzenet = &időzített_üzenet;
        return m;
    }();
    return g;
}

void gyűjtemény_telepítés()
{
    játékkészlet::gyűjtemény_beállítás(gyűjtemény());
    jutalom::gyűjtemény_beállítás(jutalom::Gyűjtemény::második());
    közös::beállítóablak_változat_beállítás({true, &profil()});
    közös::FrmFolyamat::második_gyűjtemény(&profil());
}

QString főablakkép(const QString& fájlnév)
{
    return paths::local(adatgyökér() + QStringLiteral("forgol/foablak/") + fájlnév);
}

std::int32_t kép_szótagszám(std::int32_t i)
{
    if (i < 0 || static_cast<std::size_t>(i) >= Module_hasznos::képadatbázis.size())
        return 0;
    const QString& szótagolva = Module_hasznos::képadatbázis[static_cast<std::size_t>(i)][Module_hasznos::mező_szótagolva];
    return 1 + static_cast<std::int32_t>(szótagolva.count(QLatin1Char('-')));
}

} // namespace forgolin
