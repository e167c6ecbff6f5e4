/*
 * Moves three switches between check boxes and an ini file. The constructor lays out the controls
 * and ends in Form_Load, which reads the file into the boxes and then fits the captions.
 * OKButton_Click takes the reverse path, from boxes to file. A static reader gets the same values
 * without building the window. Both readers and the writer go through one field list, which fixes
 * the order of values in the file.
 */
#include "forgolin/shell/frm_foablak_beallitasok.h"

#include "forgolin/shell/global.h"
#include "shared/windows/fitted_sizes.h"
#include "shared/windows/geometry.h"
#include "shared/windows/mentesi_hiba.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QCloseEvent>

namespace forgolin {

frm_főablak_beállítások::frm_főablak_beállítások()
    : frm_jellemzők(this), chk_grafikus_főablak(&frm_jellemzők), rajz(&frm_jellemzők),
      Chkforgolinázás(&frm_jellemzők), OKButton(this)
{
    setWindowTitle(QStringLiteral("A főablak beállításai"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(*this);
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5250 - keret.width(), 1410 - keret.height(), windows::BorderStyle::fixedDialog);

    frm_jellemzők.setTitle(QStringLiteral("A főablak beállításai"));
    windows::place(&frm_jellemzők, 120, 60, 3855, 1215);
    chk_grafikus_főablak.setText(QStringLiteral("&Grafikus főablak"));
    windows::place(&chk_grafikus_főablak, 240, 270, 3495, 255);
    // Loading falls back on the ticks set here, while tárolt falls back on the struct's initial
    // values, so the two sets must agree: true, false, false.
    chk_grafikus_főablak.setChecked(true);
    rajz.setText(QStringLiteral("&Rajz"));
    windows::place(&rajz, 240, 570, 3495, 255);
    Chkforgolinázás.setText(QStringLiteral("For&golinázás"));
    windows::place(&Chkforgolinázás, 240, 870, 3495, 255);

    OKButton.setText(QStringLiteral("OK"));
    OKButton.setDefault(true);
    windows::place(&OKButton, 4110, 120, 930, 375);
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });

    // Must come last: it reads the boxes' starting ticks and fits captions already set and placed.
    Form_Load();
}

QString frm_főablak_beállítások::fájl() { return gyűjtemény().beállításmappa + QStringLiteral("főablak.ini"); }

Főablak_beállítások frm_főablak_beállítások::tárolt()
{
    Főablak_beállítások b;
    játékkészlet::Beállításmezők m;
    // The field list refers to b's own members, so the read below fills b directly.
    b.mezők(m);
    m.olvasás_első_hibáig(fájl());
    return b;
}

void frm_főablak_beállítások::Form_Load()
{
    beállítások_betöltése();
    Module_hasznos::ablak_formázás(*this, profil());
    // Its buttons' sizes are kept with the map's names.
    const windows::KeptFittedSizes megőrzött(QStringLiteral("forgolin"));
    Module_hasznos::gombfeliratok_illesztés(*this, profil());
}

void frm_főablak_beállítások::beállítások_betöltése()
{
    // The values follow the struct's order, not the screen's; all three are bool, so a swap would
    // compile unnoticed.
    Főablak_beállítások b{chk_grafikus_főablak.isChecked(), Chkforgolinázás.isChecked(), rajz.isChecked()};
    játékkészlet::Beállításmezők m;
    b.mezők(m);
    m.olvasás_első_hibáig(fájl());
    chk_grafikus_főablak.setChecked(b.grafikus_főablak);
    Chkforgolinázás.setChecked(b.forgolinázás);
    rajz.setChecked(b.rajz);
}

void frm_főablak_beállítások::OKButton_Click()
{
    Főablak_beállítások b{chk_grafikus_főablak.isChecked(), Chkforgolinázás.isChecked(), rajz.isChecked()};
    // A file that cannot be written leaves the new values in force for the
    // run, and the user is told that the next start will not have them.
    if (!játékkészlet::írás(b, fájl()))
        windows::beállítás_nem_menthető(this, fájl());
    // Hiding also ends a running exec(), and the caller can then read the boxes.
    hide();
}

void frm_főablak_beállítások::closeEvent(QCloseEvent* event)
{
    event->accept();
    windows::unload<frm_főablak_beállítások>();
}

} // namespace forgolin
