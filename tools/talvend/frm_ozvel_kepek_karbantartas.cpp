// The set's maintenance tools and the definition viewer: each hands over
// the editor's picture list, boxes and table.
#include "tools/talvend/frm_ozvel_kepek.h"

#include "shared/windows/single_window.h"
#include "tools/talvend/karbantartas.h"

#include <algorithm>

namespace talvend {

void frm_ozvel_képek::cmd_biztonsági_mentés_Click()
{
    QStringList leírások;
    for (const képrekord& r : képtábla)
        leírások.append(r.leírásútvonal);
    karbantartás::mentés_Click(this, leírások);
}

void frm_ozvel_képek::Command1_Click()
{
    karbantartás::ellenőrfájl_Click(this,
                                    [](const képkészlet::Haladásjelző& haladás) { return ellenőrfájl_írás(haladás); });
}

void frm_ozvel_képek::cmd_HiányzóAdatKeresése_Click()
{
    using karbantartás::hiányzó_mező;
    const auto találat =
        karbantartás::hiányzó_keresés(karbantartás::kombó_képlistája(Cmb_képkészlet),
                                      [](int index) -> std::optional<hiányzó_mező> {
                                          if (index < 0 || std::size_t(index) >= képtábla.size())
                                              return std::nullopt;
                                          return első_hiányzó(képtábla[std::size_t(index)]);
                                      });
    if (!találat) {
        // Nothing to show: a later selection by the program must not load.
        f2_keresés = false;
        return;
    }
    // Found by the button or by F2: the entry is shown, not only highlighted.
    if (!f2_keresés)
        cmd_HiányzóAdatKeresése.setFocus();
    QLineEdit* doboz = nullptr;
    switch (találat->mező) {
    case hiányzó_mező::tárgyeset: doboz = &txt_tárgyeset; break;
    case hiányzó_mező::bólből: doboz = &txt_bólből; break;
    case hiányzó_mező::szótagolva: doboz = &Txt_szótagolva; break;
    case hiányzó_mező::meghatározás: doboz = &Txt_meghatározás; break;
    case hiányzó_mező::igaz: doboz = &txt_igaz; break;
    case hiányzó_mező::hamis: doboz = &txt_hamis; break;
    case hiányzó_mező::angolul: doboz = &txt_angolul; break;
    }
    karbantartás::hiányzó_megjelenítése(
        karbantartás::kombó_képlistája(Cmb_képkészlet), *találat, doboz,
        // Shown as stored: loaded, and not kept with changes by the user.
        [this](int index) { return index == megjelenített_index && !változott && !kép_változott_; });
    f2_keresés = false;
}

void frm_ozvel_képek::Command2_Click()
{
    if (Cmb_képkészlet.count() == 0)
        return;
    karbantartás::nézegető_megnyitás(
        windows::window<frm_meghatározásnézegető>(), karbantartás::kombó_képlistája(Cmb_képkészlet),
        [this](const std::vector<int>& mentett) {
            // The boxes show what the viewer saved, so a later change does
            // not write the old texts back.
            const int n = megjelenített_index;
            if (n >= 0 && std::size_t(n) < képtábla.size() &&
                std::find(mentett.begin(), mentett.end(), n) != mentett.end()) {
                const képrekord& r = képtábla[std::size_t(n)];
                Txt_meghatározás.setText(r.meghatározás);
                txt_igaz.setText(r.igaz);
                txt_hamis.setText(r.hamis);
            }
            // The list stands on the picture last viewed; the boxes follow
            // it, as after a click on the entry, or a modify would save the
            // boxes' picture while the list names another.
            const int sor = Cmb_képkészlet.listIndex();
            if (sor >= 0 && Cmb_képkészlet.adat(sor).toInt() != n) {
                f2_keresés = true;
                Cmb_képkészlet_Click();
                f2_keresés = false;
            }
        });
}

} // namespace talvend
