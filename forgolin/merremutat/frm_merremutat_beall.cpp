/*
 * Lets the player choose which directions are asked and carries that choice between three radio
 * buttons and beállítások.opt_irány. The constructor builds the controls first and loads the
 * settings last; vezérlőkbe() and vezérlőkből() then copy the value each way, and alkalmazás()
 * makes a loaded game draw a new task from it.
 */
#include "forgolin/merremutat/frm_merremutat_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/merremutat/frm_merremutat.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

frm_merremutat_beáll::frm_merremutat_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("merremutat.ini"))),
                    QStringLiteral("Merre mutat - a feladat.mht")),
      frame_irányok(this), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Merre mutat? - Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 6030, 2160);

    windows::place(&frame_irányok, 120, 120, 4455, 1935);
    frame_irányok.setTitle(QStringLiteral("A használt irányok"));
    const QString feliratok[3] = {QStringLiteral("Jobbra - balra"), QStringLiteral("Fel - le"),
                                  QStringLiteral("Jobbra - balra, fel - le")};
    for (std::size_t i = 0; i < 3; ++i) {
        // Sharing the group box as parent makes the radio buttons exclude one another. Their index
        // is the value of opt_irány, so the captions must keep the same order.
        opt_irány[i].setParent(&frame_irányok);
        windows::place(&opt_irány[i], 240, 240 + 480 * double(i), 3855, 495);
        opt_irány[i].setText(feliratok[i]);
    }
    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {4680, 240}, .mégsem = {4680, 720}, .súgó = {4680, 1560}, .enter_és_esc = false, .autoDefault = false});
    bezárógomb(true);

    ablak_formázás(*this);
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

// The value must lie in 0 to 2 here; MerremutatBeállítások::kapcsolatok() turns other numbers into
// 2.
void frm_merremutat_beáll::vezérlőkbe() { opt_irány[std::size_t(beállítások.opt_irány)].setChecked(true); }

void frm_merremutat_beáll::vezérlőkből()
{
    // With no button checked the former value stays.
    for (std::size_t i = 0; i < opt_irány.size(); ++i)
        if (opt_irány[i].isChecked())
            beállítások.opt_irány = int(i);
}

void frm_merremutat_beáll::alkalmazás()
{
    // Without a loaded game there is no task to renew, and asking for its window here would bring
    // one into being.
    if (windows::isLoaded<frm_merremutat>())
        windows::window<frm_merremutat>().beáll();
}

} // namespace forgolin
