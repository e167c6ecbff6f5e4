/*
 * Lays out the settings window and carries two values between its controls and beállítások.
 * vezérlőkbe fills the controls, vezérlőkből reads them back, and alkalmazás has a loaded game
 * window draw a new word. That window reads beállítások itself in beáll, so nothing is handed
 * over.
 */
#include "forgolin/betufelesleg/frm_betufelesleg_beall.h"

#include "forgolin/betufelesleg/frm_betufelesleg.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

frm_betűfelesleg_beáll::frm_betűfelesleg_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("betfelesleg.ini"))),
                    beállítás_súgó::betűfelesleg),
      labszópárok(this), txtbetszám(this), udbetszám(this), Frame1(this), OKButton(this), CancelButton(this),
      cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűfelesleg beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 2340 - keret.height());
    bezárógomb(true);

    windows::place(&labszópárok, 120, 360, 2820, 375);
    labszópárok.setText(QStringLiteral("Szó betűinek maximális száma:"));
    windows::place(&txtbetszám, 3000, 360, 840, 375);
    txtbetszám.setAlignment(Qt::AlignRight);
    txtbetszám.setReadOnly(true);
    windows::place(&udbetszám, 3841, 360, 255, 375);
    // The same 4 to 13 stands in FeleslegBeállítások::mezők; the two must change together.
    udbetszám.setMin(4);
    udbetszám.setMax(13);
    // The text box is read-only and only mirrors the number; vezérlőkből takes the value from
    // udbetszám.
    udbetszám.Change = [this] { txtbetszám.setText(QString::number(udbetszám.Value())); };
    udbetszám.setValue(12);
    windows::place(&Frame1, 120, 960, 3975, 1215);
    Frame1.setTitle(QStringLiteral("A felesleges betű kiválasztása"));
    const QString források[2] = {QStringLiteral("A teljes magyar betűkészletből"), QStringLiteral("A szó betűi közül")};
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = opt_betűforrás[std::size_t(i)];
        // Sharing a parent makes the two buttons exclude each other in Qt, and their places count
        // from the frame: the second stands at top 720 inside it.
        o.setParent(&Frame1);
        windows::place(&o, 240, 360 + 360 * i, 3615, 375);
        o.setText(források[i]);
    }
    opt_betűforrás[0].setChecked(true);
    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {4680, 120}, .mégsem = {4680, 600}, .súgó = {4680, 1320},
         .súgófelirat = QStringLiteral("&Súgó")});

    beállítások_betöltése();
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
}

void frm_betűfelesleg_beáll::vezérlőkbe()
{
    udbetszám.setValue(beállítások.betűszám);
    // Any value but 1 selects the first button, so the index stays within the array.
    opt_betűforrás[std::size_t(beállítások.betűforrás == 1 ? 1 : 0)].setChecked(true);
}

void frm_betűfelesleg_beáll::vezérlőkből()
{
    beállítások.betűszám = udbetszám.Value();
    beállítások.betűforrás = opt_betűforrás[1].isChecked() ? 1 : 0;
}

void frm_betűfelesleg_beáll::alkalmazás()
{
    // The test keeps this from asking for a game window that is not loaded. In a loaded one beáll
    // drops the current word, even half solved, and leaves the filled slots.
    if (windows::isLoaded<frm_betűfelesleg>())
        windows::window<frm_betűfelesleg>().beáll();
}

} // namespace forgolin
