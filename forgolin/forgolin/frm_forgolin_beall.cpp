/*
 * Builds the settings dialog of the word game in code and carries the values between its controls
 * and the `beállítások` record. The constructor places the controls, sets their ranges and only
 * then loads the stored settings. `vezérlőkbe` copies the record into the controls, `vezérlőkből`
 * copies the controls back, and `alkalmazás` makes an open game deal a word under the new rule.
 */
#include "forgolin/forgolin/frm_forgolin_beall.h"

#include "forgolin/forgolin/frm_forgolin.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

// The group boxes are declared before the controls they hold, so the members are destroyed with
// the children first. A child still attached when its box goes would be deleted by Qt, though it
// is a member and not a heap object.
frm_forgolin_beáll::frm_forgolin_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("kisforgol.ini"))),
                    beállítás_súgó::forgolin),
      frm_betűszám(this), labszópárok(&frm_betűszám), txtbetszám(&frm_betűszám), udbetszám(&frm_betűszám),
      frm_segítség(this), chk_ismételt_keverés_engedélyezése(&frm_segítség),
      chk_szórendezés_engedélyezés(&frm_segítség), Chk_betűfelfed(&frm_segítség), OKButton(this),
      CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Forgolin beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 3705 - keret.height());
    windows::keepOutOfTaskbar(*this);
    // The dialog's own small type, in which its long check boxes fit.
    QFont betű = font();
    betű.setPointSizeF(8.25);
    setFont(betű);

    windows::place(&frm_betűszám, 120, 60, 5775, 1215);
    frm_betűszám.setTitle(QStringLiteral("A szó betűinek száma"));
    windows::place(&labszópárok, 240, 300, 1935, 315);
    labszópárok.setText(QStringLiteral("Szó betűinek száma:"));
    windows::place(&txtbetszám, 2280, 270, 615, 345);
    txtbetszám.setReadOnly(true);
    txtbetszám.setAlignment(Qt::AlignRight);
    windows::place(&udbetszám, 2895, 270, 255, 345);
    udbetszám.setMin(4);
    udbetszám.setMax(12);
    udbetszám.setValue(12);
    // Connected after the value 12 is set, so the first text comes from `vezérlőkbe`. The box is
    // read-only, which leaves the spinner as the user's way to change the number.
    udbetszám.Change = [this] { txtbetszám.setText(QString::number(udbetszám.Value())); };
    const QString opciók[3] = {QStringLiteral("Pontosan"), QStringLiteral("Legfeljebb"), QStringLiteral("Legalább")};
    for (std::size_t i = 0; i < 3; ++i) {
        // The array's buttons are made without a parent. Sharing this one also makes them exclude
        // each other. They land at 240, 2100 and 3960.
        opt_betszám[i].setParent(&frm_betűszám);
        windows::place(&opt_betszám[i], 240 + 1860 * double(i), 780, 1695, 315);
        opt_betszám[i].setText(opciók[i]);
    }

    windows::place(&frm_segítség, 120, 1380, 5775, 1635);
    frm_segítség.setTitle(QStringLiteral("Segítségek"));
    windows::place(&chk_ismételt_keverés_engedélyezése, 120, 300, 5595, 315);
    chk_ismételt_keverés_engedélyezése.setText(
        QStringLiteral("A szó betűinek ismételt keverése a bal egérgomb lenyomására"));
    windows::place(&chk_szórendezés_engedélyezés, 120, 720, 5595, 315);
    chk_szórendezés_engedélyezés.setText(QStringLiteral("A szó betűinek rendezése a jobb egérgomb lenyomására"));
    windows::place(&Chk_betűfelfed, 120, 1140, 5595, 315);
    Chk_betűfelfed.setText(QStringLiteral("Betű felfedésének engedélyezése"));

    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {1200, 3150}, .mégsem = {2520, 3150}, .súgó = {3840, 3150}, .autoDefault = false});
    OKButton.setDefault(true);
    // Its close box unloads it, and the next reading loads it from the file.
    játékkészlet::kiürítő_bezárógomb(*this);

    // Neither scaled nor styled: the dialog keeps its own place and look.
    windows::moveWindow(this, 2760, 3750);
    // The spinner's bounds and the buttons' parent must be in place before loaded values reach
    // them.
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

void frm_forgolin_beáll::vezérlőkbe()
{
    udbetszám.setValue(beállítások.betűszám);
    // Written here too: the spinner says nothing when its value stays.
    txtbetszám.setText(QString::number(udbetszám.Value()));
    // The button's index is the stored rule: 0 exactly, 1 at most, 2 at least. Checking one clears
    // the others, so the order of the loop does not matter.
    for (std::size_t i = 0; i < 3; ++i)
        opt_betszám[i].setChecked(beállítások.betűszabály == int(i));
    chk_ismételt_keverés_engedélyezése.setChecked(beállítások.keverés);
    chk_szórendezés_engedélyezés.setChecked(beállítások.rendezés);
    Chk_betűfelfed.setChecked(beállítások.felfedés);
}

void frm_forgolin_beáll::vezérlőkből()
{
    beállítások.betűszám = udbetszám.Value();
    // With no button checked the record keeps the rule it had.
    for (std::size_t i = 0; i < 3; ++i)
        if (opt_betszám[i].isChecked())
            beállítások.betűszabály = int(i);
    beállítások.keverés = chk_ismételt_keverés_engedélyezése.isChecked();
    beállítások.rendezés = chk_szórendezés_engedélyezés.isChecked();
    beállítások.felfedés = Chk_betűfelfed.isChecked();
}

void frm_forgolin_beáll::alkalmazás()
{
    // With no game loaded there is no board to deal to, and the new settings need no further step
    // here.
    if (windows::isLoaded<frm_forgolin>())
        windows::window<frm_forgolin>().beáll();
}

} // namespace forgolin
