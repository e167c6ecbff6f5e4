/*
 * Fills the settings dialog and carries its two numbers between the `beállítások` record, the
 * up-down controls and the labels that show them. The constructor places the controls, wires their
 * handlers and loads the record once they stand; vezérlőkbe() takes the record to the controls and
 * vezérlőkből() brings it back. On OK the record must be filled before it is saved, and saved
 * before alkalmazás() has the game draw a new task, since the game reads the numbers from this
 * record.
 */
#include "zendro/mondatkieg/frm_mondatkieg_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/mondatkieg/frm_mondatkiegeszites.h"
#include "zendro/mondatkieg/mondatkiegeszites.h"

namespace zendro {

// The controls are members as well as Qt children. They are destroyed before the base window, and
// a QWidget takes itself off its parent as it goes, so the parent does not delete them a second
// time. The labels are declared after the frames that hold them for the same reason.
frm_mondatkieg_beáll::frm_mondatkieg_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("mondatkieg.ini"))),
                    QStringLiteral("mondatkieg.mht")),
      Frame_lehetőségszám(this), Labelmegoldásszöveg(&Frame_lehetőségszám), Label_megoldásszám(&Frame_lehetőségszám),
      UpDownmegoldásszám(&Frame_lehetőségszám), Frame1(this), Label_szószámfelirat(&Frame1), Label_szószám(&Frame1),
      UpDown_szószám(&Frame1), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Mondatkiegészítő - Beállítások"));
    // The designed size taken as the inner area: less its border the
    // lowest frame or the buttons' right edge would fall outside.
    windows::setupWindow(this, 6030, 2460);

    windows::place(&Frame_lehetőségszám, 120, 120, 4455, 1095);
    Frame_lehetőségszám.setTitle(QStringLiteral("Megoldási lehetőségek száma"));
    windows::place(&Labelmegoldásszöveg, 120, 360, 3135, 495);
    Labelmegoldásszöveg.setText(QStringLiteral("A megoldási lehetőségek száma"));
    Labelmegoldásszöveg.setAlignment(Qt::AlignCenter);
    windows::place(&Label_megoldásszám, 3480, 360, 600, 495);
    windows::place(&UpDownmegoldásszám, 4080, 360, 255, 495);

    windows::place(&Frame1, 120, 1320, 4455, 1095);
    Frame1.setTitle(QStringLiteral("A mondat hossza"));
    windows::place(&Label_szószámfelirat, 120, 240, 2175, 735);
    Label_szószámfelirat.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    windows::place(&Label_szószám, 2520, 360, 1560, 495);
    windows::place(&UpDown_szószám, 4080, 360, 255, 495);
    for (QLabel* l : {&Label_megoldásszám, &Label_szószám}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    }

    windows::place(&OKButton, 4680, 120, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    windows::place(&CancelButton, 4680, 600, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4680, 1680, 1215, 375);
    cmd_súgó.setText(QStringLiteral("Súgó (F1)"));
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    // These limits repeat the ranges in MondatkiegBeállítások::mezők(), 2 to 6 and 5 to 12
    // (kKorlátlan), so a change to one belongs in the other too.
    UpDownmegoldásszám.setMax(6);
    UpDownmegoldásszám.setMin(2);
    UpDown_szószám.setMax(mondatkieg::kKorlátlan);
    UpDown_szószám.setMin(5);
    UpDownmegoldásszám.Change = [this] { UpDownmegoldásszám_Change(); };
    UpDown_szószám.Change = [this] { UpDown_szószám_Change(); };

    Module_hasznos::ablak_formázás(*this);
    Module_hasznos::szöveg_illesztés(Labelmegoldásszöveg, QString());
    Module_hasznos::szöveg_illesztés(Label_szószámfelirat,
                                     QStringLiteral("A mondat szavainak\n száma legfeljebb"));
    beállítások_betöltése();
    // The two numbers stand in white boxes on the grey frames.
    for (QLabel* l : {&Label_megoldásszám, &Label_szószám})
        windows::setBackColor(l, Qt::white);
}

void frm_mondatkieg_beáll::UpDownmegoldásszám_Change()
{
    Module_hasznos::szöveg_illesztés(Label_megoldásszám, QString::number(UpDownmegoldásszám.Value()));
}

void frm_mondatkieg_beáll::UpDown_szószám_Change()
{
    // With kKorlátlan at 12, the value 11 is shown as "11" and 12 as "korlátlan". The record still
    // holds the number 12, for which feladatkép() skips its length check.
    const int n = UpDown_szószám.Value();
    Module_hasznos::szöveg_illesztés(Label_szószám,
                                     n >= mondatkieg::kKorlátlan ? QStringLiteral("korlátlan") : QString::number(n));
}

void frm_mondatkieg_beáll::vezérlőkbe()
{
    UpDownmegoldásszám.setValue(beállítások.dobozok);
    UpDown_szószám.setValue(beállítások.szóhatár);
    // The handlers are also called by hand, so the labels are written even when a control already
    // held the value and reports no change.
    UpDownmegoldásszám_Change();
    UpDown_szószám_Change();
}

void frm_mondatkieg_beáll::vezérlőkből()
{
    beállítások.dobozok = UpDownmegoldásszám.Value();
    beállítások.szóhatár = UpDown_szószám.Value();
}

void frm_mondatkieg_beáll::OKButton_Click()
{
    // The file is whole before the game builds on the new values.
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    hide();
}

void frm_mondatkieg_beáll::alkalmazás()
{
    // Settings saved with no game loaded start none. A loaded game drops the task on the screen
    // and draws another, while its solved column stays.
    if (windows::isLoaded<frm_mondatkiegészítés>())
        windows::window<frm_mondatkiegészítés>().beáll();
}

void frm_mondatkieg_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace zendro
