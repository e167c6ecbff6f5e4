/*
 * Builds the settings dialog of the game and carries values between beállítások and the controls.
 * vezérlőkbe copies the settings into the controls, vezérlőkből copies them back, and alkalmazás
 * makes a loaded game start over with the new values. The constructor sets the limits and the
 * Change handlers first and loads the stored values last, since loading makes use of both.
 */
#include "zendro/koruliro/frm_koruliro_beall.h"

#include "shared/gamekit/beallitogombok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/koruliro/frm_koruliro.h"

namespace zendro {

frm_körülíró_beáll::frm_körülíró_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::tárban(QStringLiteral("koruliro")), QStringLiteral("koruliro.mht")),
      Frame_játékbeállítások(this), Label1(&Frame_játékbeállítások), label_képekszáma(&Frame_játékbeállítások),
      UpDown_képekszáma(&Frame_játékbeállítások), Label2(&Frame_játékbeállítások),
      label_szavakszáma(&Frame_játékbeállítások), UpDown_szavakszáma(&Frame_játékbeállítások),
      Frame_képmegjelenés(this), Check_pontos_betűháttér(&Frame_képmegjelenés),
      Check_szótagolva(&Frame_képmegjelenés), OKButton(this), CancelButton(this), Command1(this)
{
    setWindowTitle(QStringLiteral("Körülíró - Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 2970 - keret.height());

    windows::place(&Frame_játékbeállítások, 120, 120, 4455, 1335);
    Frame_játékbeállítások.setTitle(QStringLiteral("A játék működése"));
    windows::place(&Label1, 120, 300, 3135, 375);
    Label1.setText(QStringLiteral("Képek száma:"));
    windows::place(&label_képekszáma, 3360, 300, 495, 375);
    windows::place(&UpDown_képekszáma, 3855, 300, 255, 375);
    windows::place(&Label2, 120, 780, 3135, 375);
    Label2.setText(QStringLiteral("Megjelenő szavak száma legfeljebb:"));
    windows::place(&label_szavakszáma, 3360, 780, 495, 375);
    windows::place(&UpDown_szavakszáma, 3855, 780, 255, 375);
    for (windows::PictureBox* p : {&label_képekszáma, &label_szavakszáma})
        windows::setBackColor(p, Qt::white);
    // Both counts share the range 2 to 6, which is also the range körülíró::helyek has tables for.
    // Raising kLegtöbb to 7 without a new table there would leave the boxes unarranged.
    for (játékkészlet::UpDown* u : {&UpDown_képekszáma, &UpDown_szavakszáma}) {
        u->setMin(KörülíróBeállítások::kLegkevesebb);
        u->setMax(KörülíróBeállítások::kLegtöbb);
    }
    // vezérlőkbe calls Change directly, so both handlers must be set before the values are loaded.
    UpDown_képekszáma.Change = [this] {
        Module_hasznos::szöveg_illesztés(label_képekszáma, QString::number(UpDown_képekszáma.Value()));
    };
    UpDown_szavakszáma.Change = [this] {
        Module_hasznos::szöveg_illesztés(label_szavakszáma, QString::number(UpDown_szavakszáma.Value()));
    };

    windows::place(&Frame_képmegjelenés, 120, 1560, 4455, 1335);
    Frame_képmegjelenés.setTitle(QStringLiteral("A képek megjelenése"));
    windows::place(&Check_pontos_betűháttér, 120, 300, 4095, 375);
    Check_pontos_betűháttér.setText(QStringLiteral("Pontos betűháttér"));
    windows::place(&Check_szótagolva, 120, 780, 4095, 375);
    Check_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));

    játékkészlet::beállítógombok(*this, OKButton, CancelButton, Command1,
                                 {.ok = {4680, 240}, .mégsem = {4680, 720}, .súgó = {4680, 1200},
                                  .súgófelirat = QStringLiteral("Súgó (F1)")});

    Module_hasznos::ablak_formázás(*this);
    Module_hasznos::gombfeliratok_illesztés(*this);
    for (QWidget* w : std::initializer_list<QWidget*>{&Check_pontos_betűháttér, &Check_szótagolva, &Label1, &Label2})
        Module_hasznos::szöveg_illesztés(*w, QString());
    // Called from this constructor because virtual calls made while the base class is being
    // constructed could not reach the overrides below.
    beállítások_betöltése();
}

void frm_körülíró_beáll::vezérlőkbe()
{
    UpDown_képekszáma.setValue(beállítások.képek_száma);
    UpDown_szavakszáma.setValue(beállítások.szavak_száma);
    // The explicit calls draw both numbers whatever setValue does, for instance when the loaded
    // value equals the one the control already holds.
    UpDown_képekszáma.Change();
    UpDown_szavakszáma.Change();
    Check_pontos_betűháttér.setChecked(beállítások.pontos_betűháttér);
    Check_szótagolva.setChecked(beállítások.szótagolva);
}

void frm_körülíró_beáll::vezérlőkből()
{
    // The counts are taken as they are; their range rests on the limits the constructor gave the
    // two controls.
    beállítások.képek_száma = UpDown_képekszáma.Value();
    beállítások.szavak_száma = UpDown_szavakszáma.Value();
    beállítások.pontos_betűháttér = Check_pontos_betűháttér.isChecked();
    beállítások.szótagolva = Check_szótagolva.isChecked();
}

void frm_körülíró_beáll::alkalmazás()
{
    // Asked first because window() creates a window that is not loaded yet, and saving settings
    // should not start a game.
    if (windows::isLoaded<frm_körülíró>()) {
        frm_körülíró& játék = windows::window<frm_körülíró>();
        // The game starts over: the solved pictures go, and the task in progress is replaced by
        // one with the new counts.
        játék.nagytakarítás();
        játék.beáll();
    }
}

} // namespace zendro
