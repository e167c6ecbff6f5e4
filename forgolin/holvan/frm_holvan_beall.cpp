/*
 * Holds the game's settings dialog: two coupled spinners for the name length and three radio
 * buttons for the sides. Values travel between the controls and `beállítások` through vezérlőkbe()
 * and vezérlőkből(), while alkalmazás() gives a loaded game window a new task. A change of either
 * spinner moves a bound of the other and refreshes the read-only box beside it, so these handlers
 * must run whenever values are put in.
 */
#include "forgolin/holvan/frm_holvan_beall.h"

#include "forgolin/holvan/frm_holvan.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

#include <QKeyEvent>

namespace forgolin {

frm_holvan_beáll::frm_holvan_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("holvan.ini"))),
                    beállítás_súgó::hol_van),
      Frame1(this), txt_minbetűszám(&Frame1), ud_minbetűszám(&Frame1), txt_maxbetűszám(&Frame1),
      ud_maxbetűszám(&Frame1), Frame_irányok(this), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Hol van? - Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 5280, 3165);

    windows::place(&Frame1, 120, 120, 3765, 1335);
    Frame1.setTitle(QStringLiteral("Szavak"));
    const QString feliratok[2] = {QStringLiteral("Maximális betűszám"), QStringLiteral("Minimális betűszám")};
    for (std::size_t i = 0; i < 2; ++i) {
        Label1[i].setParent(&Frame1);
        windows::place(&Label1[i], 120, i == 0 ? 840 : 360, 1815, 255);
        Label1[i].setText(feliratok[i]);
    }
    windows::place(&txt_minbetűszám, 2880, 240, 495, 285);
    windows::place(&ud_minbetűszám, 3360, 240, 255, 285);
    windows::place(&txt_maxbetűszám, 2880, 720, 495, 285);
    windows::place(&ud_maxbetűszám, 3360, 720, 255, 285);
    // The boxes only show the spinners' values; Up and Down in a box step
    // its spinner.
    for (QLineEdit* t : {&txt_minbetűszám, &txt_maxbetűszám}) {
        t->setReadOnly(true);
        t->installEventFilter(this);
    }
    ud_maxbetűszám.setMax(HolvanBeállítások::kLeghosszabbTeteje);
    ud_maxbetűszám.setMin(HolvanBeállítások::kLegrövidebbAlja);
    // Starting values go in before the Change handlers are attached; the real ones, and the texts
    // of the boxes, come with the loading at the end.
    ud_maxbetűszám.setValue(10);
    ud_minbetűszám.setMax(10);
    ud_minbetűszám.setMin(HolvanBeállítások::kLegrövidebbAlja);
    ud_minbetűszám.setValue(4);
    ud_minbetűszám.Change = [this] { ud_minbetűszám_Change(); };
    ud_maxbetűszám.Change = [this] { ud_maxbetűszám_Change(); };

    windows::place(&Frame_irányok, 120, 1560, 3735, 1455);
    Frame_irányok.setTitle(QStringLiteral("Irányok"));
    const QString irányok[3] = {QStringLiteral("Jobbra - Balra - Fent - Lent"), QStringLiteral("Jobbra - Balra"),
                                QStringLiteral("Fent - Lent")};
    for (std::size_t i = 0; i < 3; ++i) {
        option_irányok[i].setParent(&Frame_irányok);
        windows::place(&option_irányok[i], 120, 360 + 360 * double(i), 3375, 255);
        option_irányok[i].setText(irányok[i]);
    }

    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {3960, 240}, .mégsem = {3960, 720}, .súgó = {3960, 1440},
         .súgófelirat = QStringLiteral("&Súgó")});
    OKButton.setDefault(true);
    bezárógomb(true);

    ablak_formázás(*this);
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

// The shortest becomes the floor of the longest: with 8 here, a longest set to 6 stops at 8.
void frm_holvan_beáll::ud_minbetűszám_Change()
{
    ud_maxbetűszám.setMin(ud_minbetűszám.Value());
    txt_minbetűszám.setText(QString::number(ud_minbetűszám.Value()));
}

// The longest caps the shortest, but not above 12: 6 gives a cap of 6, 14 a cap of 12.
void frm_holvan_beáll::ud_maxbetűszám_Change()
{
    ud_minbetűszám.setMax(HolvanBeállítások::legrövidebb_teteje(ud_maxbetűszám.Value()));
    txt_maxbetűszám.setText(QString::number(ud_maxbetűszám.Value()));
}

void frm_holvan_beáll::vezérlőkbe()
{
    // The values hold their coupling already: the bounds are opened first
    // so that neither spinner stops the other on its way.
    ud_maxbetűszám.setMin(HolvanBeállítások::kLegrövidebbAlja);
    ud_minbetűszám.setMax(HolvanBeállítások::kLegrövidebbTeteje);
    // Going from 4 and 6 to 8 and 12, the old cap of 6 would have stopped the 8 here.
    ud_minbetűszám.setValue(beállítások.ud_minbetűszám);
    ud_maxbetűszám.setValue(beállítások.ud_maxbetűszám);
    // Called by hand so that the narrow bounds and both texts are in force again even where
    // setValue changed nothing.
    ud_minbetűszám_Change();
    ud_maxbetűszám_Change();
    // The index must be 0 to 2, which kapcsolatok() ensures. Checking one radio button clears its
    // siblings in the same frame.
    option_irányok[std::size_t(beállítások.option_irányok)].setChecked(true);
}

void frm_holvan_beáll::vezérlőkből()
{
    beállítások.ud_minbetűszám = ud_minbetűszám.Value();
    beállítások.ud_maxbetűszám = ud_maxbetűszám.Value();
    // With no button checked the former choice stays.
    for (std::size_t i = 0; i < option_irányok.size(); ++i)
        if (option_irányok[i].isChecked())
            beállítások.option_irányok = int(i);
}

void frm_holvan_beáll::alkalmazás()
{
    // isLoaded is asked first because window<>() would itself load the game window. beáll() leaves
    // the result row alone.
    if (windows::isLoaded<frm_holvan>())
        windows::window<frm_holvan>().beáll();
}


bool frm_holvan_beáll::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && (watched == &txt_minbetűszám || watched == &txt_maxbetűszám)) {
        játékkészlet::UpDown& ud = watched == &txt_minbetűszám ? ud_minbetűszám : ud_maxbetűszám;
        const int k = static_cast<QKeyEvent*>(event)->key();
        if (k == Qt::Key_Up) {
            ud.stepUp();
            // True ends the key's way here, so the box itself does not see it.
            return true;
        }
        if (k == Qt::Key_Down) {
            ud.stepDown();
            return true;
        }
    }
    return Beállítóablak::eventFilter(watched, event);
}

} // namespace forgolin
