/*
 * Builds the settings dialog of the game and keeps its two length spinners and its check box in
 * step with beállítások. The constructor lays out the controls, connects the handlers and loads
 * the values last. vezérlőkbe carries the values to the controls, vezérlőkből brings them back on
 * OK, and each spinner's change handler moves a bound of the other, so that the shortest length
 * cannot pass the longest.
 */
#include "zendro/kisesnagy/frm_kisesnagy_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kisesnagy/frm_kisesnagy.h"

#include <algorithm>

namespace zendro {

// The longest is settled first because it limits the shortest: a longest of 5 with a shortest of 7
// becomes 5 and 5. As the longest is then at least 4, the second std::clamp gets an upper bound
// above its lower bound of 2, as it requires.
void KisésnagyBeállítások::kapcsolatok()
{
    betűhossz_max = std::clamp(betűhossz_max, kLeghosszabbAlja, kLeghosszabbTeteje);
    betűhossz_min = std::clamp(betűhossz_min, kLegrövidebbAlja, std::min(kLegrövidebbTeteje, betűhossz_max));
}

frm_kisésnagy_beáll::frm_kisésnagy_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("kisesnagy.ini"))),
                    QStringLiteral("kisesnagy.mht")),
      Frame1(this), Label_max(&Frame1), Pic_betűhossz_max1(&Frame1), UpDown_betűhossz_max(&Frame1),
      Label_min(&Frame1), Pic_betűhossz_min(&Frame1), UpDown_betűhossz_min(&Frame1),
      chk_megjelenítés_szótagolva(&Frame1), cmd_ok(this), cmd_mégsem(this), Command1(this)
{
    setWindowTitle(QStringLiteral("Kis és nagy - Beállítások"));
    windows::setupWindow(this, 6210, 2430, windows::BorderStyle::fixedDialog);

    windows::place(&Frame1, 120, 120, 4335, 2175);
    Frame1.setTitle(QStringLiteral("Szavak megjelenése"));
    windows::place(&Label_max, 120, 420, 2655, 375);
    Label_max.setText(QStringLiteral("A szavak hossza legfeljebb:"));
    windows::place(&Pic_betűhossz_max1, 2880, 360, 735, 495);
    windows::place(&UpDown_betűhossz_max, 3615, 360, 255, 495);
    windows::place(&Label_min, 120, 1020, 2655, 375);
    Label_min.setText(QStringLiteral("A szavak hossza legalább:"));
    windows::place(&Pic_betűhossz_min, 2880, 960, 735, 495);
    windows::place(&UpDown_betűhossz_min, 3615, 960, 255, 495);
    windows::place(&chk_megjelenítés_szótagolva, 120, 1620, 4095, 375);
    chk_megjelenítés_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));
    for (windows::PictureBox* doboz : {&Pic_betűhossz_max1, &Pic_betűhossz_min})
        windows::setBackColor(doboz, Qt::white);

    windows::place(&cmd_ok, 4680, 240, 1335, 495);
    cmd_ok.setText(QStringLiteral("OK"));
    windows::place(&cmd_mégsem, 4680, 840, 1335, 495);
    cmd_mégsem.setText(QStringLiteral("Mégsem"));
    windows::place(&Command1, 4680, 1440, 1335, 495);
    Command1.setText(QStringLiteral("Súgó    F1"));

    // As designed: the longest from 3 to 15, the shortest from 2 to 8; the
    // change rules narrow them once the values are in.
    UpDown_betűhossz_max.setMax(KisésnagyBeállítások::kLeghosszabbTeteje);
    UpDown_betűhossz_max.setMin(KisésnagyBeállítások::kLeghosszabbTervezettAlja);
    UpDown_betűhossz_min.setMax(KisésnagyBeállítások::kLegrövidebbTeteje);
    UpDown_betűhossz_min.setMin(KisésnagyBeállítások::kLegrövidebbAlja);
    UpDown_betűhossz_max.Change = [this] { UpDown_betűhossz_max_Change(); };
    UpDown_betűhossz_min.Change = [this] { UpDown_betűhossz_min_Change(); };

    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cmd_mégsem, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    connect(&Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    enter_gomb(&cmd_ok);
    // Esc presses the help button and not cmd_mégsem, so it leaves the dialog open.
    esc_gomb(&Command1);

    Module_hasznos::ablak_formázás(*this);
    // A check box fills its background in the button colour, not in the
    // back colour the styling gave it; it should stand on the frame's.
    chk_megjelenítés_szótagolva.setBackgroundRole(QPalette::Window);
    // Loading comes last because it fills the spinners, whose bounds and handlers must be in place
    // by then.
    beállítások_betöltése();
}

// The shortest may go up to the new longest but not past 8: a longest of 5 gives it a maximum of
// 5, a longest of 12 one of 8.
void frm_kisésnagy_beáll::UpDown_betűhossz_max_Change()
{
    Module_hasznos::szöveg_illesztés(Pic_betűhossz_max1, QString::number(UpDown_betűhossz_max.Value()));
    UpDown_betűhossz_min.setMax(std::min(UpDown_betűhossz_max.Value(), KisésnagyBeállítások::kLegrövidebbTeteje));
}

// The mirror rule: a shortest of 6 gives the longest a minimum of 6, a shortest of 2 gives it 4.
void frm_kisésnagy_beáll::UpDown_betűhossz_min_Change()
{
    Module_hasznos::szöveg_illesztés(Pic_betűhossz_min, QString::number(UpDown_betűhossz_min.Value()));
    UpDown_betűhossz_max.setMin(std::max(UpDown_betűhossz_min.Value(), KisésnagyBeállítások::kLeghosszabbAlja));
}

void frm_kisésnagy_beáll::vezérlőkbe()
{
    // Wide bounds first, so that neither value is cut by the other's old one.
    UpDown_betűhossz_max.setMin(KisésnagyBeállítások::kLeghosszabbTervezettAlja);
    UpDown_betűhossz_min.setMax(KisésnagyBeállítások::kLegrövidebbTeteje);
    UpDown_betűhossz_max.setValue(beállítások.betűhossz_max);
    UpDown_betűhossz_min.setValue(beállítások.betűhossz_min);
    chk_megjelenítés_szótagolva.setChecked(beállítások.szótagolva);
    // With both values in, the handlers replace the wide bounds by those of the pair: 10 and 7
    // leave the longest a minimum of 7 and the shortest a maximum of 8.
    UpDown_betűhossz_max_Change();
    UpDown_betűhossz_min_Change();
}

void frm_kisésnagy_beáll::vezérlőkből()
{
    beállítások.betűhossz_max = UpDown_betűhossz_max.Value();
    beállítások.betűhossz_min = UpDown_betűhossz_min.Value();
    beállítások.szótagolva = chk_megjelenítés_szótagolva.isChecked();
    beállítások.kapcsolatok();
}

// The controls are read first, since the new task and the file both take their values from
// beállítások.
void frm_kisésnagy_beáll::cmd_ok_Click()
{
    vezérlőkből();
    alkalmazás();
    beállítások_mentése();
    hide();
}

void frm_kisésnagy_beáll::alkalmazás()
{
    // The dialog outlives the game window, and asking for a window that is not loaded would load
    // it.
    if (windows::isLoaded<Frm_kisésnagy>())
        windows::window<Frm_kisésnagy>().beáll();
}

void frm_kisésnagy_beáll::Command1_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace zendro
