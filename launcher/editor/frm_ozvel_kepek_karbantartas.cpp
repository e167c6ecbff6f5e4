// Where set maintenance and the definition viewer plug into the editor:
// each hands over the editor's picture list, boxes and labels.
#include "launcher/editor/frm_ozvel_kepek.h"

#include "launcher/maintenance/karbantartas.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"


void frm_ozvel_képek::statisztika_frissítés()
{
    karbantartás::statisztika_frissítés({&Label_kép, &label_angol, &label_szótag, &label_meghat, &label_igaz,
                                         &label_hamis, &label_főfogalom, &label_kapcsolódó,
                                         &label_nemkapcsolódó});
}

void frm_ozvel_képek::kategórialista_újraépítés()
{
    const QStringList lista = karbantartás::kategórialista_újraépítés();
    list_kateg.ürít();
    for (const QString& k : lista)
        list_kateg.hozzáad(k);
    list_kateg.setText(QString());
}

void frm_ozvel_képek::cmd_biztonsági_mentés_Click() { karbantartás::cmd_biztonsági_mentés_Click(this); }

void frm_ozvel_képek::Command1_Click() { karbantartás::ellenőr_Click(this); }

void frm_ozvel_képek::cmd_HiányzóAdatKeresése_Click()
{
    karbantartás::cmd_HiányzóAdatKeresése_Click(
        karbantartás::kombó_képlistája(Cmb_képkészlet),
        [this](karbantartás::hiányzó_mező mező) -> QWidget* {
            switch (mező) {
            case karbantartás::hiányzó_mező::tárgyeset: return &txt_tárgyeset;
            case karbantartás::hiányzó_mező::bólből: return &txt_bólből;
            case karbantartás::hiányzó_mező::szótagolva: return &Txt_szótagolva;
            case karbantartás::hiányzó_mező::meghatározás: return &Txt_meghatározás;
            case karbantartás::hiányzó_mező::igaz: return &txt_igaz;
            case karbantartás::hiányzó_mező::hamis: return &txt_hamis;
            case karbantartás::hiányzó_mező::angolul: return &txt_angolul;
            }
            return nullptr;
        },
        kényszerített_kiválasztás,
        // Shown as stored: loaded, and not kept with changes by the user.
        [this](int index) { return index == betöltött_index && !változott && !kép_változott_; });
}

void frm_ozvel_képek::Command2_Click()
{
    karbantartás::meghatározásnézegető_megnyitás(karbantartás::kombó_képlistája(Cmb_képkészlet), [this](const std::vector<int>& mentett) {
        // The viewer saved the loaded picture's texts: show them, so that a
        // later modify does not write the old ones back.
        if (std::find(mentett.begin(), mentett.end(), betöltött_index) != mentett.end()) {
            const auto& r = képkészlet::szerkesztő_képtábla[static_cast<std::size_t>(betöltött_index)];
            const bool volt = változott;
            Txt_meghatározás.setText(r.meghatározás);
            txt_igaz.setText(r.igaz);
            txt_hamis.setText(r.hamis);
            változott = volt;
        }
        // The list stands on the picture last viewed; the boxes follow it,
        // as after a click on the entry, or a modify would save the boxes'
        // picture while the list names another.
        const int sor = Cmb_képkészlet.listIndex();
        if (sor >= 0 && Cmb_képkészlet.adat(sor).toInt() != betöltött_index) {
            kényszerített_kiválasztás = true;
            Cmb_képkészlet_Click();
            kényszerített_kiválasztás = false;
        }
    });
}
