/*
 * Shows three pairs of option buttons and carries their choice to and from the settings record.
 * vezérlőkbe() sets the buttons from the record and vezérlőkből() reads them back, with 0 or 1 for
 * the chosen button and -1 for neither. The sample picture follows the buttons rather than the
 * record, so it can show a choice not yet accepted. Applying the settings starts a new task in the
 * game window if that is loaded.
 */
#include "zendro/csoportosito/frm_csoportosito_beall.h"

#include "shared/gamekit/beallitogombok.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/csoportosito/frm_csoportosito.h"

#include <algorithm>

namespace zendro {

namespace {

// Sets a pair of option buttons to `választott`, neither for -1.
void pár_beállítása(std::array<QRadioButton, 2>& pár, int választott)
{
    for (int i = 0; i < 2; ++i) {
        QRadioButton& b = pár[std::size_t(i)];
        // Qt does not let the checked button of an auto-exclusive set be unchecked by code, so the
        // rule is lifted for the change; otherwise -1 could not clear a pair.
        b.setAutoExclusive(false);
        b.setChecked(i == választott);
        b.setAutoExclusive(true);
    }
}

int pár_értéke(const std::array<QRadioButton, 2>& pár)
{
    for (int i = 0; i < 2; ++i)
        if (pár[std::size_t(i)].isChecked())
            return i;
    return -1;
}

void pár_elhelyezése(std::array<QRadioButton, 2>& pár, QWidget* szülő, const QString& első, const QString& második)
{
    const QString feliratok[] = {első, második};
    for (int i = 0; i < 2; ++i) {
        // Auto-exclusive buttons shut out only siblings with the same parent, so each pair needs a
        // frame of its own to be chosen independently.
        pár[std::size_t(i)].setParent(szülő);
        windows::place(&pár[std::size_t(i)], 120, 300 + 300 * i, 4800, 255);
        pár[std::size_t(i)].setText(feliratok[i]);
    }
}

} // namespace

frm_csoportosító_beáll::frm_csoportosító_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("csoport.ini"))),
                    QStringLiteral("csoportosito.mht")),
      frm_ellenőrzés(this), frame_képekmegjelenése(this), Frame2(&frame_képekmegjelenése),
      Frame1(&frame_képekmegjelenése), Pic_minta(this), cmd_ok(this), cmd_mégsem(this), Command1(this)
{
    setWindowTitle(QStringLiteral("Csoportosító - Beáll"));
    windows::setupWindow(this, 7575, 4095);

    windows::place(&frm_ellenőrzés, 120, 120, 5220, 975);
    frm_ellenőrzés.setTitle(QStringLiteral("Ellenőrzés"));
    pár_elhelyezése(Option_ellenőrzés, &frm_ellenőrzés, QStringLiteral("Ellenőrzés csak a Kész gomb megnyomásakor"),
                    QStringLiteral("Ellenőrzés minden kép elhelyezésekor"));
    windows::place(&frame_képekmegjelenése, 120, 1200, 5220, 2175);
    frame_képekmegjelenése.setTitle(QStringLiteral("A képek megjelenése"));
    windows::place(&Frame2, 120, 240, 4980, 915);
    Frame2.setTitle(QStringLiteral("Háttér"));
    pár_elhelyezése(Option_háttér, &Frame2, QStringLiteral("A betűk formáját pontosan követő háttér"),
                    QStringLiteral("Teli betűháttér"));
    windows::place(&Frame1, 120, 1200, 4980, 855);
    Frame1.setTitle(QStringLiteral("Szótagolás"));
    pár_elhelyezése(Option_szótagolva, &Frame1, QStringLiteral("Szótagolva"), QStringLiteral("Szótagolás nélkül"));
    windows::place(&Pic_minta, 5520, 1440, 1935, 1935);

    játékkészlet::beállítógombok(*this, cmd_ok, cmd_mégsem, Command1,
                                 {.ok = {5520, 120, 1935}, .mégsem = {5520, 600, 1935}, .súgó = {120, 3600, 2535},
                                  .okfelirat = QStringLiteral("Ok"), .súgófelirat = QStringLiteral("&Súgó    (F1)")});
    // Only the background redraws the sample; the syllables show at the
    // next redraw.
    for (QRadioButton& b : Option_háttér)
        connect(&b, &QRadioButton::clicked, this, [this] { minta_rajzolás(); });

    Module_hasznos::ablak_formázás(*this);
    // setChecked() emits no clicked signal, so filling the buttons does not draw the sample; it is
    // drawn by hand after the settings are loaded.
    beállítások_betöltése();
    minta_rajzolás();
}

// In a table of eight records the last index is 7, and that one is shown.
int frm_csoportosító_beáll::mintakép() { return std::min<int>(20, Module_hasznos::utolsó_képindex); }

void frm_csoportosító_beáll::minta_rajzolás()
{
    const int kép = mintakép();
    if (kép < 0) {
        Pic_minta.clearPicture();
        Pic_minta.Cls();
        return;
    }
    Module_hasznos::kép_felirattal(Pic_minta, std::int16_t(kép), Option_háttér[0].isChecked(),
                                   Option_szótagolva[0].isChecked());
}

void frm_csoportosító_beáll::vezérlőkbe()
{
    pár_beállítása(Option_ellenőrzés, beállítások.ellenőrzés);
    pár_beállítása(Option_háttér, beállítások.háttér);
    pár_beállítása(Option_szótagolva, beállítások.szótagolva);
}

// With neither button chosen, the -1 counts as the second button for the background and the
// syllables and as the first for the check, since the record's queries test for one value each.
void frm_csoportosító_beáll::vezérlőkből()
{
    beállítások.ellenőrzés = pár_értéke(Option_ellenőrzés);
    beállítások.háttér = pár_értéke(Option_háttér);
    beállítások.szótagolva = pár_értéke(Option_szótagolva);
}

void frm_csoportosító_beáll::alkalmazás()
{
    // The new task discards the pictures already placed.
    if (windows::isLoaded<frm_csoportosító>())
        windows::window<frm_csoportosító>().beáll();
}

} // namespace zendro
