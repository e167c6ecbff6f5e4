/*
 * Lets the user choose the puzzle's direction with three option buttons, whose indexes are the
 * values of Nyelvirány. The constructor and "Mégsem" load the stored setting into the buttons,
 * while "Ok" saves their state and calls the game back. Both buttons only hide the dialog, so the
 * options keep the state that irány() reads later.
 */
#include "dictionary/frm_kirako_beall.h"

#include "dictionary/global.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"

namespace szótár {

frm_kirakó_beáll::frm_kirakó_beáll() : Frame1(this), cmd_ok(this), cmd_mégsem(this)
{
    setObjectName(kNév);
    setWindowTitle(QStringLiteral("Kirakó - Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 4560, 2880);
    windows::setBackColor(this, kHáttérszín);
    windows::place(&Frame1, 120, 120, 4215, 1695);
    Frame1.setTitle(QStringLiteral("A kikérdezés nyelve"));
    for (int i = 0; i < 3; ++i) {
        QRadioButton& gomb = nyelvoptb[std::size_t(i)];
        gomb.setParent(&Frame1);
        gomb.setText(kIránygombok[std::size_t(i)]);
        windows::place(&gomb, 240, 360 + i * 420, 3735, 375);
    }
    windows::place(&cmd_ok, 360, 2040, 1575, 495);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    windows::place(&cmd_mégsem, 2520, 2040, 1575, 495);
    cmd_mégsem.setText(QStringLiteral("Mégsem"));
    cmd_mégsem.setAutoDefault(false);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_kirakó_beáll::cmd_ok_Click);
    connect(&cmd_mégsem, &QPushButton::clicked, this, &frm_kirakó_beáll::cmd_mégsem_Click);

    ablak_formázás(*this);
    kirakó_beállítások_betöltés();
}

void frm_kirakó_beáll::kirakó_beállítások_betöltés()
{
    // Nothing stored, or nothing usable, asks the Hungarian side.
    const Nyelvirány tárolt = nyelvirány(beállítás_olvasás(*this, QStringLiteral("nyelv"), 1));
    // Option buttons with one parent exclude each other, so checking this one clears the other
    // two.
    nyelvoptb[std::size_t(tárolt)].setChecked(true);
}

Nyelvirány frm_kirakó_beáll::irány() const
{
    // The loop index becomes the enum's value, so the buttons must stay in the enum's order.
    for (std::size_t i = 0; i < nyelvoptb.size(); ++i)
        if (nyelvoptb[i].isChecked())
            return Nyelvirány(i);
    return Nyelvirány::angolról;
}

void frm_kirakó_beáll::cmd_ok_Click()
{
    beállítás_mentés(*this, QStringLiteral("nyelv"), int(irány()));
    if (újrakezdés)
        újrakezdés();
    hide();
}

void frm_kirakó_beáll::cmd_mégsem_Click()
{
    // irány() reads the buttons and not the store, so clicks that were not confirmed have to be
    // undone here.
    kirakó_beállítások_betöltés();
    hide();
}

} // namespace szótár
