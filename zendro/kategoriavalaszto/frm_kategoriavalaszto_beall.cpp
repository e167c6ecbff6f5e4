/*
 * Builds the settings dialog and moves values between its controls and `beállítások`. The
 * constructor places the controls, sets the fixed spinner limits, attaches the Change handlers and
 * only then loads the settings. vezérlőkbe shows the stored values, vezérlőkből collects them
 * again, and alkalmazás has a loaded game start a new task. The two length spinners steer each
 * other: a change in one moves a bound of the other, so the shortest length cannot be stepped
 * above the longest.
 */
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto_beall.h"

#include "shared/gamekit/beallitogombok.h"
#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kategoriavalaszto/frm_kategoriavalaszto.h"

namespace zendro {

using kategóriaválasztó::Beállítások;

// The controls inside a frame take that frame as parent, so their coordinates below count from its
// corner, while the frames and buttons count from the dialog's. A frame has to be declared before
// its controls in the class, because members are built in declaration order. As members the
// controls are destroyed before the dialog's base, and so leave their parents before Qt could
// delete them as children.
frm_kategóriaválasztó_beáll::frm_kategóriaválasztó_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("katval.ini"))),
                    QStringLiteral("katva.mht")),
      frame_szavak(this), Label1(&frame_szavak), Label_betmax(&frame_szavak), UpDown_betmax(&frame_szavak),
      Label2(&frame_szavak), Label_betmin(&frame_szavak), UpDown_betmin(&frame_szavak),
      Check_szavakszótagolva(&frame_szavak), Frame_ablakbeálllítások(this), Label4(&Frame_ablakbeálllítások),
      Label_feladványképek_száma(&Frame_ablakbeálllítások), UpDown_feladványképek_száma(&Frame_ablakbeálllítások),
      Check_kategória_jelzése(&Frame_ablakbeálllítások), cmd_ok(this), cmd_mégsem(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Kategóriaválasztás - Beállítások"));
    // 6030 by 2730 is the size with the border; taking the border off leaves the inner area.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 2730 - keret.height());

    windows::place(&frame_szavak, 120, 0, 4455, 1575);
    frame_szavak.setTitle(QStringLiteral("A szavak"));
    windows::place(&Label1, 120, 240, 2775, 375);
    Label1.setText(QStringLiteral("A szavak hossza legfeljebb:"));
    windows::place(&Label_betmax, 3000, 240, 735, 375);
    windows::place(&UpDown_betmax, 3720, 240, 255, 375);
    windows::place(&Label2, 120, 720, 2775, 375);
    Label2.setText(QStringLiteral("A szavak hossza legalább:"));
    windows::place(&Label_betmin, 3000, 720, 735, 375);
    windows::place(&UpDown_betmin, 3720, 720, 255, 375);
    windows::place(&Check_szavakszótagolva, 120, 1200, 4095, 255);
    Check_szavakszótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));

    windows::place(&Frame_ablakbeálllítások, 120, 1560, 4455, 1095);
    Frame_ablakbeálllítások.setTitle(QStringLiteral("Az ablak"));
    windows::place(&Label4, 120, 240, 3015, 375);
    Label4.setText(QStringLiteral("Feladványképek száma:"));
    windows::place(&Label_feladványképek_száma, 3240, 240, 735, 375);
    windows::place(&UpDown_feladványképek_száma, 3960, 240, 255, 375);
    windows::place(&Check_kategória_jelzése, 120, 720, 4095, 255);
    Check_kategória_jelzése.setText(QStringLiteral("Kategória nevének kiírása az üres keret alatt"));
    for (QLabel* l : {&Label_betmax, &Label_betmin, &Label_feladványképek_száma}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    }

    játékkészlet::beállítógombok(*this, cmd_ok, cmd_mégsem, cmd_súgó,
                                 {.ok = {4680, 120}, .mégsem = {4680, 600}, .súgó = {4680, 1320},
                                  .súgófelirat = QStringLiteral("Súgó    F1")});

    // The limits go in before the handlers are attached, so setting them cannot run a handler on a
    // half-prepared pair of spinners.
    UpDown_betmax.setMax(Beállítások::kLeghosszabbTeteje);
    UpDown_betmax.setMin(Beállítások::kLeghosszabbAlja);
    UpDown_betmin.setMax(Beállítások::kLegrövidebbTeteje);
    UpDown_betmin.setMin(Beállítások::kLegrövidebbAlja);
    UpDown_feladványképek_száma.setMax(Beállítások::kKépekTeteje);
    UpDown_feladványképek_száma.setMin(Beállítások::kKépekAlja);
    UpDown_betmax.Change = [this] { UpDown_betmax_Change(); };
    UpDown_betmin.Change = [this] { UpDown_betmin_Change(); };
    UpDown_feladványképek_száma.Change = [this] { UpDown_feladványképek_száma_Change(); };

    Module_hasznos::ablak_formázás(*this);
    // Loading needs the limits and handlers above, since the number labels and the coupled bounds
    // are filled from the loaded values.
    beállítások_betöltése();
    Module_hasznos::gombfeliratok_illesztés(*this);
    // The numbers stand in white boxes on the grey frames.
    for (QLabel* l : {&Label_betmax, &Label_betmin, &Label_feladványképek_száma})
        windows::setBackColor(l, Qt::white);
}

// The ceiling of the shortest is the longest or 8, whichever is smaller: a longest of 5 gives 5, a
// longest of 14 gives 8.
void frm_kategóriaválasztó_beáll::UpDown_betmax_Change()
{
    Module_hasznos::szöveg_illesztés(Label_betmax, QString::number(UpDown_betmax.Value()));
    UpDown_betmin.setMax(Beállítások::legrövidebb_teteje_ehhez(UpDown_betmax.Value()));
}

// The mirror of UpDown_betmax_Change: the floor of the longest is the shortest or 4, whichever is
// larger, so 3 gives 4 and 6 gives 6.
void frm_kategóriaválasztó_beáll::UpDown_betmin_Change()
{
    Module_hasznos::szöveg_illesztés(Label_betmin, QString::number(UpDown_betmin.Value()));
    UpDown_betmax.setMin(Beállítások::leghosszabb_alja_ehhez(UpDown_betmin.Value()));
}

// No other spinner depends on the picture count, so only its label follows.
void frm_kategóriaválasztó_beáll::UpDown_feladványképek_száma_Change()
{
    Module_hasznos::szöveg_illesztés(Label_feladványképek_száma,
                                     QString::number(UpDown_feladványképek_száma.Value()));
}

void frm_kategóriaválasztó_beáll::vezérlőkbe()
{
    // The values hold the couplings already; the bounds are opened first
    // so that neither spinner stops the other on its way.
    UpDown_betmax.setMin(Beállítások::kLeghosszabbAlja);
    UpDown_betmin.setMax(Beállítások::kLegrövidebbTeteje);
    // With 8 and 8 still showing, the floor of the longest would be 8 and a stored longest of 4
    // would be stopped by it, had the floor not been opened.
    UpDown_betmax.setValue(beállítások.leghosszabb);
    UpDown_betmin.setValue(beállítások.legrövidebb);
    UpDown_feladványképek_száma.setValue(beállítások.képszám);
    Check_kategória_jelzése.setChecked(beállítások.kategória_jelzése);
    Check_szavakszótagolva.setChecked(beállítások.szótagolva);
    // Calling the handlers directly refreshes the labels and narrows the opened bounds again, even
    // if setting a value reported no change. For 9 and 5 the ceiling of the shortest becomes 8 and
    // the floor of the longest 5.
    UpDown_betmax_Change();
    UpDown_betmin_Change();
    UpDown_feladványképek_száma_Change();
}

// The two moving bounds are taken from the spinners along with the values, because the file stores
// them too. The handlers have kept them coupled, so they need no new calculation here.
void frm_kategóriaválasztó_beáll::vezérlőkből()
{
    beállítások.leghosszabb_alja = UpDown_betmax.Min();
    beállítások.leghosszabb = UpDown_betmax.Value();
    beállítások.legrövidebb_teteje = UpDown_betmin.Max();
    beállítások.legrövidebb = UpDown_betmin.Value();
    beállítások.képszám = UpDown_feladványképek_száma.Value();
    beállítások.kategória_jelzése = Check_kategória_jelzése.isChecked();
    beállítások.szótagolva = Check_szavakszótagolva.isChecked();
}

// With no game window loaded there is no task to replace, and the call does nothing.
void frm_kategóriaválasztó_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_kategóriaválasztó>())
        windows::window<frm_kategóriaválasztó>().beáll();
}

void frm_kategóriaválasztó_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace zendro
