/*
 * Passes each call on to a shared procedure, adding what belongs to this collection: the look from
 * `profil()`, the maximised help window or the alarm sound's path. Nothing is kept between calls,
 * so a change to `profil()` reaches the sizing, styling, fitting and message calls alike.
 */
#include "forgolin/kozos/hasznos.h"

#include "forgolin/kozos/gyujtemeny.h"
#include "shared/audio/frm_hangbeall.h"
#include "shared/audio/hang.h"
#include "shared/core/adatgyoker.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/frm_szoveguzenet.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

namespace forgolin {

void ablak_méretezés(QWidget& ablak, double arány)
{
    Module_hasznos::ablak_méretezés(ablak, arány, profil());
}

void ablak_formázás(QWidget& ablak) { Module_hasznos::ablak_formázás(ablak, profil()); }

void szöveg_illesztés(QWidget& vezérlő, QString& szöveg)
{
    Module_hasznos::szöveg_illesztés(vezérlő, szöveg, profil());
}

void szöveg_illesztés(QWidget& vezérlő, const QString& szöveg)
{
    Module_hasznos::szöveg_illesztés(vezérlő, szöveg, profil());
}

void gombfeliratok_illesztése(QWidget& ablak)
{
    Module_hasznos::gombfeliratok_illesztés(ablak, profil());
}

void kép_felirattal(windows::PictureBox& doboz, std::int16_t i, bool glória, bool szótagolva,
                    bool angol)
{
    Module_hasznos::kép_felirattal(doboz, i, glória, szótagolva, angol, profil());
}

void súgó_megnyitása(const QString& oldal)
{
    // The games open help over themselves, maximised; the main windows ask
    // for their own window state.
    játékkészlet::súgó_megnyitás(oldal, {process::Show::Maximized, true});
}

void segítséghang_lejátszás()
{
    // Asking for the dialog loads it when it is not loaded yet, so the check box can be read
    // before anyone has opened the sound settings.
    if (windows::window<közös::frm_hangbeáll>().chk_hangjelzés_segítségkérés.isChecked())
        Module_hasznos::hang_lejátszás(adatgyökér() + QStringLiteral("forgol/alarm.wav"));
}

// `gyűjtemény()` also gives this function to the game kit, so messages sent through the kit's
// parameters get the same look.
void időzített_üzenet(const QString& szöveg, std::int16_t tized)
{
    Module_hasznos::időzített_üzenet(szöveg, tized, profil());
}

} // namespace forgolin
