/*
 * Holds the settings dialog of the syllabify game, with a syllable limit and a check box. The
 * constructor lays out the controls, gives the spinner its range and its Change handler, and loads
 * the settings after that. vezérlőkbe and vezérlőkből carry the values between the controls and
 * the settings struct in the two directions, and alkalmazás passes a change on to the game by
 * asking it for a new word.
 */
#include "forgolin/szotagolo/frm_szotagolo_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/szotagolo/frm_szotagolo.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

frm_szótagoló_beáll::frm_szótagoló_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("szótagoló.ini"))),
                    beállítás_súgó::szótagoló),
      Frame1(this), Label1(&Frame1), txt_szótagszám(&Frame1), udszótagszám(&Frame1), chk_egyszótagúak_kizárva(&Frame1),
      OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Szótagoló beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 1560 - keret.height());
    játékkészlet::kiürítő_bezárógomb(*this);

    windows::place(&Frame1, 120, 60, 4335, 1140);
    Frame1.setTitle(QStringLiteral("Szótagok"));
    windows::place(&Label1, 120, 300, 2400, 375);
    Label1.setText(QStringLiteral("Maximális szótagszám"));
    windows::place(&txt_szótagszám, 2640, 300, 600, 375);
    txt_szótagszám.setAlignment(Qt::AlignRight);
    // Typing is shut off, so the number changes only through the spinner and no entered text has
    // to be parsed or checked.
    txt_szótagszám.setReadOnly(true);
    windows::place(&udszótagszám, 3241, 300, 255, 375);
    // The same 2 to 7 as in SzótagolóBeállítások::mezők; the two ranges have to change together,
    // or a stored value could lie outside what the spinner offers.
    udszótagszám.setMin(2);
    udszótagszám.setMax(7);
    udszótagszám.Change = [this] { txt_szótagszám.setText(QString::number(udszótagszám.Value())); };
    udszótagszám.setValue(2);
    // Brings the controls in line with the settings struct ahead of the load further down.
    vezérlőkbe();
    windows::place(&chk_egyszótagúak_kizárva, 120, 720, 4095, 375);
    chk_egyszótagúak_kizárva.setText(QStringLiteral("Egy szótagú szavak kizárása"));

    gombsor(*this, OKButton, CancelButton, cmd_súgó, {.ok = {4620, 60}, .mégsem = {4620, 480}, .súgó = {4620, 900}});

    beállítások_betöltése();
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
}

void frm_szótagoló_beáll::vezérlőkbe()
{
    udszótagszám.setValue(beállítások.szótagszám);
    chk_egyszótagúak_kizárva.setChecked(beállítások.egyszótagúak_kizárva);
    // A value the spinner already held changes nothing, so its box is
    // written here too.
    txt_szótagszám.setText(QString::number(udszótagszám.Value()));
}

void frm_szótagoló_beáll::vezérlőkből()
{
    beállítások.szótagszám = udszótagszám.Value();
    beállítások.egyszótagúak_kizárva = chk_egyszótagúak_kizárva.isChecked();
}

void frm_szótagoló_beáll::alkalmazás()
{
    // With no game loaded there is nothing to refresh, as beáll takes the settings of the moment
    // whenever it runs.
    if (windows::isLoaded<frm_szótagoló>())
        windows::window<frm_szótagoló>().beáll();
}

} // namespace forgolin
