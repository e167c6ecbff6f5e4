#pragma once

#include "shared/editor_support/szerkeszto_segedek.h"
#include "shared/pictureset/leirasfajl.h"

#include <QLineEdit>

// The eight boxes both picture-set editor windows name alike (`txt_képnév`,
// `txt_tárgyeset`, ...) and the eight description fields they show.
namespace szerkesztő_segéd {

// The boxes' texts into the description's eight fields.
template <class Ablak>
void mezőkből(const Ablak& w, képkészlet::képleírás_alap& adat)
{
    adat.név = w.txt_képnév.text();
    adat.tárgyeset = w.txt_tárgyeset.text();
    adat.bólből = w.txt_bólből.text();
    adat.angolul = w.txt_angolul.text();
    adat.szótagolva = w.Txt_szótagolva.text();
    adat.meghatározás = w.Txt_meghatározás.text();
    adat.igaz = w.txt_igaz.text();
    adat.hamis = w.txt_hamis.text();
}

// The fields into their boxes, in the order the boxes' change handlers
// expect; the syllabified name is left to the window, which marks a
// computed one.
template <class Ablak>
void mezőkbe(const képkészlet::képleírás_alap& adat, Ablak& w)
{
    w.txt_képnév.setText(adat.név);
    w.txt_tárgyeset.setText(adat.tárgyeset);
    w.txt_bólből.setText(adat.bólből);
    w.txt_angolul.setText(adat.angolul);
    w.Txt_meghatározás.setText(adat.meghatározás);
    w.txt_igaz.setText(adat.igaz);
    w.txt_hamis.setText(adat.hamis);
}

// A file chosen in the new-picture browser starts a new picture: the word
// forms and syllables are emptied, and the name and the English name take
// the file's name without ".wmf" where their take-over box is ticked.
template <class Ablak>
void böngészett_kép_mezői(Ablak& w, const QString& fájlnév)
{
    w.txt_tárgyeset.clear();
    w.txt_bólből.clear();
    w.Txt_szótagolva.clear();
    const QString alap = fájlnév.left(fájlnév.size() - 4);
    w.txt_képnév.setText(w.chk_képnévátvétel.isChecked() ? alap : QString());
    w.txt_angolul.setText(w.chk_angolátvétel.isChecked() ? alap : QString());
}

// What was typed for a new picture, dropped as the user answered: the boxes
// no longer hold it, so the next browser file does not take it over. The
// category, a choice many pictures share, stays, as with "Új".
template <class Ablak>
void beírtak_elvetése(Ablak& w)
{
    for (QLineEdit* m : {&w.txt_képnév, &w.txt_tárgyeset, &w.txt_bólből, &w.txt_angolul, &w.Txt_szótagolva,
                         &w.Txt_meghatározás, &w.txt_igaz, &w.txt_hamis})
        m->clear();
    if constexpr (requires { w.txt_kapcsolódó_szavak; }) {
        w.txt_kapcsolódó_szavak.clear();
        w.txt_nem_kapcsolódó_szavak.clear();
    }
}

// Why the new picture in the editor's boxes cannot be added to the set;
// empty when it can.
template <class Ablak>
QString felvétel_akadálya(const Ablak& w)
{
    return felvétel_akadálya(!w.kép().isNull(), !w.txt_képnév.text().isEmpty(), !w.txt_tárgyeset.text().isEmpty(),
                             !w.txt_bólből.text().isEmpty());
}

// May the editor leave its new picture, one not in the set yet? Asked as
// `új_kép_elhagyható` asks; left with what was typed neither added nor
// kept, the typed texts go with the answer.
template <class Ablak>
bool új_kép_elhagyható(Ablak& w, const std::function<bool()>& felvétel)
{
    const bool elhagyható = új_kép_elhagyható(&w, w.változott, felvétel_akadálya(w), felvétel);
    if (elhagyható && w.változott) {
        beírtak_elvetése(w);
        w.változott = false;
    }
    return elhagyható;
}

} // namespace szerkesztő_segéd
