/*
 * Lays out the dialog that chooses when pairs are checked, and carries that choice between one
 * bool and two radio buttons. The base class holds the settings and ties them to their file; the
 * overrides here only translate, field to buttons and buttons to field. Applying the settings
 * gives a loaded game a new board.
 */
#include "forgolin/parosito/frm_parosito_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/parosito/frm_parosito.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

frm_párosító_beáll::frm_párosító_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("paros.ini"))),
                    beállítás_súgó::mondatpárosító),
      Frame1(QStringLiteral("Ellenőrzés"), this),
      Option_ellenőr{QRadioButton(QStringLiteral("Ellenőrzés minden párosításkor"), &Frame1),
                     QRadioButton(QStringLiteral("Ellenőrzés csak ha mindnek van párja"), &Frame1)},
      OKButton(QStringLiteral("OK"), this), CancelButton(QStringLiteral("Mégsem"), this),
      cmd_súgó(QStringLiteral("&Súgó"), this)
{
    setWindowTitle(QStringLiteral("Mondatpárosító - Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 6030, 1725);
    windows::place(&Frame1, 120, 120, 4455, 1455);
    windows::place(&Option_ellenőr[0], 120, 360, 4095, 255);
    windows::place(&Option_ellenőr[1], 120, 960, 4095, 255);
    Option_ellenőr[1].setChecked(true);
    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {4680, 120}, .mégsem = {4680, 600}, .súgó = {4680, 1200},
         .súgófelirat = QStringLiteral("&Súgó")});
    OKButton.setDefault(true);
    bezárógomb(false);
    // The new board stands before the dialog goes.
    rejtés_az_alkalmazás_után(true);

    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
    beállítások_betöltése();
}

void frm_párosító_beáll::vezérlőkbe()
{
    // Both buttons are set because Qt ignores unchecking the checked button of an exclusive group.
    // With the field false while the first is checked, this line changes nothing; the next one
    // checks the second and so clears the first.
    Option_ellenőr[0].setChecked(beállítások.Option_ellenőr0);
    Option_ellenőr[1].setChecked(!beállítások.Option_ellenőr0);
}

void frm_párosító_beáll::vezérlőkből() { beállítások.Option_ellenőr0 = Option_ellenőr[0].isChecked(); }

void frm_párosító_beáll::alkalmazás()
{
    // Tested first, so that settings applied with no game loaded leave the game window alone.
    if (windows::isLoaded<frm_párosító>())
        windows::window<frm_párosító>().beáll();
}

} // namespace forgolin
