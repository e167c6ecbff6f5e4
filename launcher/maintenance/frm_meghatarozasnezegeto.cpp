/*
 * Draws a record of the editor's table as a captioned picture, hands its definition and its true
 * and false statements to the base viewer, and stores edited ones in the table and the description
 * file. The overrides share no state but the table itself, and they reach it through one
 * bounds-checked lookup, so an index outside it yields nothing to draw, read or save. Opening goes
 * through the single registered window, and removal unloads that same window.
 */
#include "launcher/maintenance/frm_meghatarozasnezegeto.h"

#include "shared/editor_support/module1.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

using képkészlet::szerkesztő_képtábla;

namespace {

// The pointer leads into the table itself, so whatever is written through it changes the stored
// record at once.
képkészlet::szerkesztő_képadat* rekord(int index)
{
    if (index < 0 || std::size_t(index) >= szerkesztő_képtábla.size())
        return nullptr;
    return &szerkesztő_képtábla[std::size_t(index)];
}

} // namespace

void frm_meghatározásnézegető::névbeírás(windows::PictureBox& box, int index, bool glória, bool szótagolva)
{
    const képkészlet::szerkesztő_képadat* adat = rekord(index);
    if (!adat)
        return;
    // Forty-one copies round a circle of a hundredth of the box's width,
    // whatever the box's height.
    windows::Profile profil = windows::Profile::launcher();
    profil.haloRadiusDivisor = 100;
    profil.haloStepHalfTurn = 3.141594;
    profil.haloStepHeight = windows::placeOf(&box).height / 20;
    profil.haloTurn = 6.283188;
    windows::drawCaptionedPicture(box, adat->képútvonal, szótagolva ? adat->szótagolva : adat->név, glória,
                                  profil);
    // Reached only when the record exists, so a bad index leaves both the old drawing and the old
    // Tag in place.
    box.Tag = index;
}

std::optional<karbantartás::meghatározás_szövegek> frm_meghatározásnézegető::szövegek(int index) const
{
    const képkészlet::szerkesztő_képadat* adat = rekord(index);
    if (!adat)
        return std::nullopt;
    // The order is a contract with mentés, which unpacks positions 0, 1 and 2 as definition, true
    // and false statement.
    return karbantartás::meghatározás_szövegek{adat->meghatározás, adat->igaz, adat->hamis};
}

void frm_meghatározásnézegető::kép_rajzolás(int index) { névbeírás(kép, index, true, false); }

bool frm_meghatározásnézegető::mentés(int index, const karbantartás::meghatározás_szövegek& szövegek)
{
    képkészlet::szerkesztő_képadat* r = rekord(index);
    if (!r)
        return false;
    képkészlet::szerkesztő_képadat& adat = *r;
    // A full copy, taken before the first assignment, because képleírás_írás is given the record
    // itself and the new texts must already be in it by then.
    const képkészlet::szerkesztő_képadat régi = adat;
    adat.meghatározás = szövegek[0];
    adat.igaz = szövegek[1];
    adat.hamis = szövegek[2];
    if (!képkészlet::képleírás_írás(adat)) {
        // The table stays as the file is, so nothing claims a save that did
        // not happen; the typed texts stay in the boxes for another try.
        adat = régi;
        Module1::üzenet_kiírás(QStringLiteral("Képkészlet"),
                               QStringLiteral("A leírást nem sikerült menteni: ") + adat.leírásútvonal, 0);
        return false;
    }
    return true;
}

// Pictures without a true statement are passed over going forward.
bool frm_meghatározásnézegető::átlépendő(int index) const
{
    const képkészlet::szerkesztő_képadat* adat = rekord(index);
    // An index without a record answers false, the same as a picture that has a true statement.
    return adat && adat->igaz.isEmpty();
}

void frm_meghatározásnézegető::eltávolítás()
{
    // isLoaded is asked first, so window is called only for a loaded viewer; an instance other
    // than the registered one is merely hidden.
    if (windows::isLoaded<frm_meghatározásnézegető>() && &windows::window<frm_meghatározásnézegető>() == this)
        windows::unload<frm_meghatározásnézegető>();
    else
        hide();
}

namespace karbantartás {

void meghatározásnézegető_megnyitás(const képlista& lista, const nézegető_bezárva& bezárva)
{
    // An unset elemszám must not be called, and an empty list returns here without opening a
    // window or calling bezárva.
    if (!lista.elemszám || lista.elemszám() <= 0)
        return;
    nézegető_megnyitás(windows::window<frm_meghatározásnézegető>(), lista, bezárva);
}

} // namespace karbantartás
