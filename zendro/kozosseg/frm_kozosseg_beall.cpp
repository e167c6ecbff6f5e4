/*
 * Lets the player edit the game's settings and hands them to a running game. The values in force
 * live in beállítások, which the game reads directly; the controls hold only a draft of them.
 * vezérlőkbe copies the values into the controls, vezérlőkből copies them back, and alkalmazás
 * restarts the game with them, while the base class ties these steps to the store. The close box
 * takes none of these steps: it hides the dialog and leaves a mark for whoever opened it.
 */
#include "zendro/kozosseg/frm_kozosseg_beall.h"

#include "shared/gamekit/beallitogombok.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kozosseg/frm_kozosseg.h"

#include <QCloseEvent>

namespace zendro {

frm_közösség_beáll::frm_közösség_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::tárban(QStringLiteral("kozosseg")), QStringLiteral("kozosseg.mht")),
      Frame1(this), Label1(&Frame1), label_valaszszáma(&Frame1), UpDown_válaszszáma(&Frame1),
      Frame_képmegjelenés(this), Check_pontos_betűháttér(&Frame_képmegjelenés),
      Check_szótagolva(&Frame_képmegjelenés), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Közösség Beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 3120 - keret.height());
    bezárógomb(true);

    windows::place(&Frame1, 120, 120, 4455, 1575);
    Frame1.setTitle(QStringLiteral("A játék működése"));
    windows::place(&Label1, 120, 300, 3135, 375);
    Label1.setText(QStringLiteral("Válaszlehetőségek száma:"));
    windows::place(&label_valaszszáma, 3360, 300, 495, 375);
    windows::setBackColor(&label_valaszszáma, Qt::white);
    windows::place(&UpDown_válaszszáma, 3855, 300, 255, 375);
    // The stored number is read with the same limits, so the count stays between 2 and 6 from
    // either source and there is at least one wrong box beside the right one.
    UpDown_válaszszáma.setMin(KözösségBeállítások::kLegkevesebb);
    UpDown_válaszszáma.setMax(KözösségBeállítások::kLegtöbb);
    UpDown_válaszszáma.Change = [this] {
        Module_hasznos::szöveg_illesztés(label_valaszszáma, QString::number(UpDown_válaszszáma.Value()));
    };
    const QString típusok[2] = {QStringLiteral("Játék főfogalom alapján"),
                                QStringLiteral("Játék kapcsolódó szavak alapján")};
    // The array's buttons are built without a parent. Under the common parent Frame1 Qt treats
    // them as one exclusive group, so checking one clears the other.
    for (std::size_t i = 0; i < 2; ++i) {
        Opt_játéktípus[i].setParent(&Frame1);
        windows::place(&Opt_játéktípus[i], 120, 720 + 390 * double(i), 4095, 375);
        Opt_játéktípus[i].setText(típusok[i]);
        Opt_játéktípus[i].setBackgroundRole(QPalette::Window);
    }

    windows::place(&Frame_képmegjelenés, 120, 1800, 4455, 1215);
    Frame_képmegjelenés.setTitle(QStringLiteral("A képek megjelenése"));
    windows::place(&Check_pontos_betűháttér, 120, 300, 4095, 375);
    Check_pontos_betűháttér.setText(QStringLiteral("Pontos betűháttér"));
    windows::place(&Check_szótagolva, 120, 720, 4095, 375);
    Check_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));

    játékkészlet::beállítógombok(*this, OKButton, CancelButton, cmd_súgó,
                                 {.ok = {4680, 240}, .mégsem = {4680, 720}, .súgó = {4680, 1200},
                                  .súgófelirat = QStringLiteral("Súgó (F1)")});

    Module_hasznos::ablak_formázás(*this);
    Module_hasznos::gombfeliratok_illesztés(*this);
    for (QWidget* w : std::initializer_list<QWidget*>{&Check_pontos_betűháttér, &Check_szótagolva,
                                                      &Opt_játéktípus[0], &Opt_játéktípus[1], &Label1})
        Module_hasznos::szöveg_illesztés(*w, QString());
    // Stays last: the values flow into the controls, which need their limits and the Change
    // handler by then. Called from this constructor, the virtual functions already resolve to this
    // class.
    beállítások_betöltése();
}

void frm_közösség_beáll::vezérlőkbe()
{
    // Filling the controls starts a new round, so an earlier exit by the close box no longer
    // counts.
    bezárva_ = false;
    UpDown_válaszszáma.setValue(beállítások.válaszok_száma);
    // Called by hand, so the label is drawn even if the new value equals the old one.
    UpDown_válaszszáma.Change();
    Check_pontos_betűháttér.setChecked(beállítások.pontos_betűháttér);
    Check_szótagolva.setChecked(beállítások.szótagolva);
    // Qt ignores unchecking the checked button of an exclusive group, so it is the call with true
    // that switches the pair; for the related-words type that is the second one.
    Opt_játéktípus[0].setChecked(beállítások.kategória_alapján);
    Opt_játéktípus[1].setChecked(!beállítások.kategória_alapján);
}

void frm_közösség_beáll::vezérlőkből()
{
    beállítások.válaszok_száma = UpDown_válaszszáma.Value();
    beállítások.pontos_betűháttér = Check_pontos_betűháttér.isChecked();
    beállítások.szótagolva = Check_szótagolva.isChecked();
    // One button is enough, since the other is its opposite.
    beállítások.kategória_alapján = Opt_játéktípus[0].isChecked();
}

void frm_közösség_beáll::alkalmazás()
{
    // Asking first matters, because windows::window would otherwise load the game just to apply
    // settings to it. A running game loses its solved column and its current task.
    if (windows::isLoaded<frm_közösség>()) {
        frm_közösség& játék = windows::window<frm_közösség>();
        játék.nagytakarítás();
        játék.beáll();
    }
}

void frm_közösség_beáll::closeEvent(QCloseEvent* event)
{
    // Left without a word: nothing is written, and the game loads the
    // dialog afresh from the store at its next need.
    event->ignore();
    // The object is only marked and hidden, because destroying it inside its own event would pull
    // it from under the running call. The game's menu action reads the mark afterwards and unloads
    // it.
    bezárva_ = true;
    hide();
}

} // namespace zendro
