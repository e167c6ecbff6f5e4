/*
 * Fills the settings dialog and carries its values both ways between the controls and the
 * `beállítások` record. The constructor gives the controls their places, bounds and handlers and
 * only then loads the settings, so the loaded values meet finished controls. When the settings are
 * applied, a loaded game is cleared first and given a new task second.
 */
#include "forgolin/kephatarozo/frm_kephatarozo_beall.h"

#include "forgolin/kephatarozo/frm_kephatarozo.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

frm_képhatározó_beáll::frm_képhatározó_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("kephat.ini"))),
                    beállítás_súgó::képhatározó),
      Check_képnévis(QStringLiteral("Mutassa a kép nevét is"), this),
      Label1(QStringLiteral("A meghatározások száma"), this), Label_meghatározásokszáma(this),
      Ud_meghatározásokszáma(this), OKButton(QStringLiteral("OK"), this), CancelButton(QStringLiteral("Mégsem"), this),
      cmd_súgó(QStringLiteral("Súgó"), this)
{
    setWindowTitle(QStringLiteral("Képhatározó Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 6030, 1560);

    windows::place(&Check_képnévis, 120, 240, 3975, 255);
    windows::place(&Label1, 120, 840, 3015, 255);
    // The spinner stands right beside the number, not a pixel over it.
    windows::place(&Label_meghatározásokszáma, 3360, 720, 720, 495);
    Label_meghatározásokszáma.setFrameStyle(QFrame::Box | QFrame::Plain);
    Label_meghatározásokszáma.setAlignment(Qt::AlignCenter);
    windows::place(&Ud_meghatározásokszáma, 4080, 720, 255, 495);
    // The bounds come from the same constants that judge the file, so the spinner offers just the
    // numbers 2 to 6 that `kapcsolatok` accepts.
    Ud_meghatározásokszáma.setMin(kephatarozo::kLegkevesebb);
    Ud_meghatározásokszáma.setMax(kephatarozo::kLegtöbb);
    Ud_meghatározásokszáma.setValue(kephatarozo::kLegkevesebb);
    Ud_meghatározásokszáma.Change = [this] { Ud_meghatározásokszáma_Change(); };

    gombsor(*this, OKButton, CancelButton, cmd_súgó, {.ok = {4680, 120}, .mégsem = {4680, 600}, .súgó = {4680, 1080}});
    OKButton.setDefault(true);
    // The game sees its new task while the dialog still stands.
    rejtés_az_alkalmazás_után(true);
    játékkészlet::kiürítő_bezárógomb(*this);

    ablak_formázás(*this);
    // Styling leaves labels transparent; the number stands on its own ground.
    Label_meghatározásokszáma.setAutoFillBackground(true);
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

void frm_képhatározó_beáll::Ud_meghatározásokszáma_Change()
{
    szöveg_illesztés(Label_meghatározásokszáma, QString::number(Ud_meghatározásokszáma.Value()));
}

// The label is written by an explicit call, so it shows the loaded number even when setting the
// spinner raises no change.
void frm_képhatározó_beáll::vezérlőkbe()
{
    Check_képnévis.setChecked(beállítások.képnévis());
    Ud_meghatározásokszáma.setValue(beállítások.Ud_meghatározásokszáma);
    Ud_meghatározásokszáma_Change();
}

void frm_képhatározó_beáll::vezérlőkből()
{
    // Stored as exactly 1 or 0, since `képnévis()` compares with 1.
    beállítások.Check_képnévis = Check_képnévis.isChecked() ? 1 : 0;
    beállítások.Ud_meghatározásokszáma = Ud_meghatározásokszáma.Value();
}

// Without a loaded game there is nothing to refresh. The order matters: `nagytakarítás` brings the
// boxes to the new number before `beáll` fills them with definitions.
void frm_képhatározó_beáll::alkalmazás()
{
    if (!windows::isLoaded<frm_képhatározó>())
        return;
    frm_képhatározó& játék = windows::window<frm_képhatározó>();
    játék.nagytakarítás();
    játék.beáll();
}

} // namespace forgolin
