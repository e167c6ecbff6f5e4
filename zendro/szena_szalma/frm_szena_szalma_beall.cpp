/*
 * Edits the settings that the game reads at each deal. The base class is given the settings file
 * and the help page; vezérlőkbe() and vezérlőkből() carry the values between beállítások and the
 * controls, and alkalmazás() makes an open game deal again with them.
 */
#include "zendro/szena_szalma/frm_szena_szalma_beall.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/szena_szalma/frm_szena_szalma.h"

namespace zendro {

frm_széna_szalma_beáll::frm_széna_szalma_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("szenaszalma.ini"))),
                    QStringLiteral("szena-szalma.mht")),
      Label1(this), pic_megjelenő(this), UpDown_megjelenő_szavak_száma(this), Check_szótagolva(this), Check1(this),
      OKButton(this), CancelButton(this)
{
    setWindowTitle(QStringLiteral("Széna-szalma - Beállítások"));
    // The given measures include the window frame, so its width and height are taken off first.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 1935 - keret.height());

    windows::place(&Label1, 120, 120, 3855, 375);
    Label1.setText(QStringLiteral("Az egy képhez kapcsolódó szavak száma legfeljebb:"));
    windows::place(&pic_megjelenő, 4080, 120, 375, 375);
    windows::setBackColor(&pic_megjelenő, Qt::white);
    windows::place(&UpDown_megjelenő_szavak_száma, 4455, 120, 255, 375);
    UpDown_megjelenő_szavak_száma.setToolTip(QStringLiteral("5"));
    UpDown_megjelenő_szavak_száma.setMin(SzénaSzalmaBeállítások::kLegkevesebb);
    UpDown_megjelenő_szavak_száma.setMax(SzénaSzalmaBeállítások::kLegtöbb);
    UpDown_megjelenő_szavak_száma.Change = [this] { UpDown_megjelenő_szavak_száma_Change(); };
    windows::place(&Check_szótagolva, 120, 720, 3855, 375);
    Check_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));
    windows::place(&Check1, 120, 1200, 3855, 375);
    Check1.setText(QStringLiteral("Pontos betűháttér"));
    windows::place(&OKButton, 4680, 720, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    OKButton.setDefault(true);
    windows::place(&CancelButton, 4680, 1200, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    connect(&OKButton, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    Module_hasznos::ablak_formázás(*this);
    Module_hasznos::gombfeliratok_illesztés(*this);
    // Loading comes last, when the controls, the number's range and its Change handler are all in
    // place.
    beállítások_betöltése();
}

void frm_széna_szalma_beáll::UpDown_megjelenő_szavak_száma_Change()
{
    Module_hasznos::szöveg_illesztés(pic_megjelenő, QString::number(UpDown_megjelenő_szavak_száma.Value()));
}

void frm_széna_szalma_beáll::vezérlőkbe()
{
    UpDown_megjelenő_szavak_száma.setValue(beállítások.szavak_száma);
    // Called directly so that the number is drawn even if setValue() reports no change, as when
    // the stored value equals the current one.
    UpDown_megjelenő_szavak_száma_Change();
    Check_szótagolva.setChecked(beállítások.szótagolva);
    Check1.setChecked(beállítások.pontos_betűháttér);
}

// The reverse of vezérlőkbe(): a new setting needs a line in both, or its control and its stored
// value drift apart.
void frm_széna_szalma_beáll::vezérlőkből()
{
    beállítások.szavak_száma = UpDown_megjelenő_szavak_száma.Value();
    beállítások.szótagolva = Check_szótagolva.isChecked();
    beállítások.pontos_betűháttér = Check1.isChecked();
}

void frm_széna_szalma_beáll::alkalmazás()
{
    // Asking for the window would load it, so a game that is not open is left alone. An open one
    // gets a whole new task, and the sorting in progress is lost, whichever setting was changed.
    if (windows::isLoaded<frm_széna_szalma>())
        windows::window<frm_széna_szalma>().beáll();
}

} // namespace zendro
