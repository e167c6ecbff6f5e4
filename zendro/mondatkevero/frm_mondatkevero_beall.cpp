/*
 * Lets the user set the longest task sentence, from 5 to 14 words, and keeps the number in
 * mondatkever.ini. The value travels from beállítások through vezérlőkbe() to the spinner and its
 * number box, and back through vezérlőkből() when OK is pressed. The game reads beállítások
 * straight from this window whenever it draws a task.
 */
#include "zendro/mondatkevero/frm_mondatkevero_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/mondatkevero/frm_mondatkevero.h"

namespace zendro {

frm_mondatkeverő_beáll::frm_mondatkeverő_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("mondatkever.ini"))),
                    QStringLiteral("mondatkever.mht")),
      Frame_mondathossz(this), Label1(&Frame_mondathossz), Label_szószám(&Frame_mondathossz),
      UpDown_szószám(&Frame_mondathossz), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Mondatkeverő - Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 1770 - keret.height());

    windows::place(&Frame_mondathossz, 120, 120, 4455, 1575);
    Frame_mondathossz.setTitle(QStringLiteral("A mondat hossza"));
    windows::place(&Label1, 120, 480, 2535, 375);
    Label1.setText(QStringLiteral("Szavak száma legfeljebb:"));
    windows::place(&Label_szószám, 3120, 480, 855, 375);
    Label_szószám.setAlignment(Qt::AlignCenter);
    Label_szószám.setFrameStyle(QFrame::Box | QFrame::Plain);
    windows::place(&UpDown_szószám, 3960, 480, 255, 375);

    windows::place(&OKButton, 4680, 240, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    windows::place(&CancelButton, 4680, 720, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4680, 1320, 1215, 375);
    cmd_súgó.setText(QStringLiteral("Súgó    (F1)"));
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });

    // These limits must match the range in MondatkeverőBeállítások::mezők(), so that each number
    // accepted from the file can also be shown by the spinner.
    UpDown_szószám.setMax(14);
    UpDown_szószám.setMin(5);
    // The handler is attached after the limits, so setting them cannot call it.
    UpDown_szószám.Change = [this] { UpDown_szószám_Change(); };

    Module_hasznos::ablak_formázás(*this);
    // Styling made the number's box transparent; it stands white on the frame.
    windows::setBackColor(&Label_szószám, Qt::white);
    // Loading comes last, when the spinner's range, its handler and the styling are in place.
    beállítások_betöltése();
}

void frm_mondatkeverő_beáll::UpDown_szószám_Change()
{
    Module_hasznos::szöveg_illesztés(Label_szószám, QString::number(UpDown_szószám.Value()));
}

void frm_mondatkeverő_beáll::vezérlőkbe()
{
    UpDown_szószám.setValue(beállítások.szószám);
    // The direct call draws the number whether or not setValue() reports a change, for instance
    // when the spinner already stands at the loaded value.
    UpDown_szószám_Change();
}

void frm_mondatkeverő_beáll::vezérlőkből() { beállítások.szószám = UpDown_szószám.Value(); }

void frm_mondatkeverő_beáll::OKButton_Click()
{
    // The file is whole before the game draws with the new limit.
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    hide();
}

void frm_mondatkeverő_beáll::alkalmazás()
{
    // Without a running game there is nothing to restart. A running one gives up its current
    // sentence for a new draw but keeps its solved column.
    if (windows::isLoaded<frm_mondatkeverő>())
        windows::window<frm_mondatkeverő>().beáll();
}

void frm_mondatkeverő_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace zendro
