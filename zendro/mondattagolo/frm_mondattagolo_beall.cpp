/*
 * Builds the settings dialog in code: the constructor places the controls at fixed positions, ties
 * the buttons to their handlers and then loads the stored number. That number stands both in
 * `beállítások` and in the spinner; vezérlőkbe and vezérlőkből copy it one way and the other, and
 * the label only mirrors the spinner. When the settings are applied, a loaded game window is told
 * to set a new task.
 */
#include "zendro/mondattagolo/frm_mondattagolo_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/mondattagolo/frm_mondattagolo.h"

namespace zendro {

using mondattagoló::Beállítások;

// Members are built in the order the class declares them, so Frame1 must stay declared before the
// controls that take it as parent. On destruction they go first and leave the frame, so Qt does
// not delete them a second time.
frm_mondattagoló_beáll::frm_mondattagoló_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("tagol.ini"))),
                    QStringLiteral("tagol.mht")),
      Frame1(this), Label1(&Frame1), Label_szavakszáma(&Frame1), UpDown_szavakszáma(&Frame1), OKButton(this),
      CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Mondat-tagoló - Beállítások"));
    // The outer size counts the border in, so the border's share is taken off both sides.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 1680 - keret.height());

    windows::place(&Frame1, 120, 120, 4455, 1455);
    Frame1.setTitle(QStringLiteral("A mondat hossza"));
    windows::place(&Label1, 240, 600, 2895, 375);
    Label1.setText(QStringLiteral("A mondat szavainak száma legfeljebb:"));
    windows::place(&Label_szavakszáma, 3360, 600, 375, 375);
    Label_szavakszáma.setAlignment(Qt::AlignCenter);
    Label_szavakszáma.setFrameStyle(QFrame::Box | QFrame::Plain);
    windows::place(&UpDown_szavakszáma, 3720, 600, 255, 375);
    // The same two constants bound the number read from the file, so the spinner can show whatever
    // the file may give, 5 to 15.
    UpDown_szavakszáma.setMax(Beállítások::kTeteje);
    UpDown_szavakszáma.setMin(Beállítások::kAlja);
    UpDown_szavakszáma.Change = [this] { UpDown_szavakszáma_Change(); };

    windows::place(&OKButton, 4680, 120, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    windows::place(&CancelButton, 4680, 600, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4680, 1200, 1215, 375);
    cmd_súgó.setText(QStringLiteral("Súgó    (F1)"));
    // The file first, then the game's new task, then the dialog hides.
    rejtés_az_alkalmazás_után(true);
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    Module_hasznos::ablak_formázás(*this);
    // This stands in the constructor's own body, after the limits and the Change handler are set:
    // a base constructor could not yet reach the overrides of this class.
    beállítások_betöltése();
    // The number stands in a white box on the grey frame.
    windows::setBackColor(&Label_szavakszáma, Qt::white);
}

void frm_mondattagoló_beáll::UpDown_szavakszáma_Change()
{
    Module_hasznos::szöveg_illesztés(Label_szavakszáma, QString::number(UpDown_szavakszáma.Value()));
}

void frm_mondattagoló_beáll::vezérlőkbe()
{
    UpDown_szavakszáma.setValue(beállítások.szavakszáma);
    // Written directly, so the label is right whether or not setValue reports a change.
    UpDown_szavakszáma_Change();
}

void frm_mondattagoló_beáll::vezérlőkből() { beállítások.szavakszáma = UpDown_szavakszáma.Value(); }

void frm_mondattagoló_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_mondattagoló>())
        windows::window<frm_mondattagoló>().beáll();
}

void frm_mondattagoló_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace zendro
