/*
 * Lets the user set the sequence game's options and keeps them consistent. Values go from
 * beállítások into the controls through vezérlőkbe() and back through vezérlőkből(), which "Ok"
 * calls before it saves and restarts the game. In between, the Change handlers refresh the
 * displays and move the bounds of coupled spinners, while kapcsolatok() applies the same limits to
 * the stored numbers. The game reads beállítások straight from this window, so edits in the
 * controls do not reach it before "Ok".
 */
#include "zendro/emlekezet/frm_emlekezet_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/emlekezet/frm_emlekezet.h"
#include "zendro/emlekezet/kirakas.h"

#include <QFrame>
#include <algorithm>

namespace zendro {

namespace {

const QString kBeállításSúgóoldal = QStringLiteral("emlekezet.mht");
// Twips between a value box's border and its text.
constexpr double kÉrtékmargó = 45;

// One row of a frame: its text on the left, the value display and the
// spinner on the right, display and spinner at `top`, the text 120 lower.
void sor(QLabel& szöveg, const QString& felirat, double szövegbal, QWidget& kijelző, játékkészlet::UpDown& ud,
         double top)
{
    // The text ends at 3300 wherever it starts, 60 before the display: from 120 it is 3180 wide,
    // from 240 it is 3060. The spinner starts at 4560, 15 inside the display's right edge at 4575.
    windows::place(&szöveg, szövegbal, top + 120, 3300 - szövegbal, 255);
    szöveg.setText(felirat);
    windows::place(&kijelző, 3360, top, 1215, 495);
    windows::place(&ud, 4560, top, 255, 495);
}

} // namespace

void EmlékBeállítások::kapcsolatok()
{
    // The order matters, since a value bounds the one after it. A row of 5 with a pool of 3 gives
    // a pool of 5.
    sorhossz = std::clamp(sorhossz, 2, 6);
    választék = std::clamp(választék, sorhossz, 12);
    // The upper letter limit is settled before the lower one, which may not pass it: at most 4 and
    // at least 7 become 4 and 4. As the upper limit is at least 3, the range for the lower one is
    // never empty, which std::clamp requires.
    legfeljebb = std::clamp(legfeljebb, 3, emlékező::kKorlátlan);
    legalább = std::clamp(legalább, 2, std::min(8, legfeljebb));
    képidő = std::clamp(képidő, 1, 50);
    szövegidő = std::clamp(szövegidő, 1, 6);
}

// Builds the window in a fixed order: places and captions, then the handlers, then the common
// styling, then the exceptions to it, and the stored settings at the end, when the displays and
// handlers they need are in place.
frm_emlekezet_beáll::frm_emlekezet_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("emlek.ini"))),
                    kBeállításSúgóoldal),
      Frame1(this), Label_megoldás(&Frame1), Label_megoldásszám(&Frame1), UpDown_megoldás(&Frame1),
      Label_feladvány(&Frame1), Label_feladványszám(&Frame1), UpDown_feladványszám(&Frame1), Frame_szavak(this),
      Chk_szavak_szótagolva(&Frame_szavak), Label_betszámmin(&Frame_szavak), label_betszámmin(&Frame_szavak),
      ud_betszámmin(&Frame_szavak), Label_betszámmax(&Frame_szavak), label_betszámmax(&Frame_szavak),
      ud_betszámmax(&Frame_szavak), Chk_betűháttér(&Frame_szavak), Frame_időzítések(this),
      Label_képváltás(&Frame_időzítések), Label_képváltássebesség(&Frame_időzítések),
      UpDown_képváltássebesség(&Frame_időzítések), Label_feladatszöveg(&Frame_időzítések),
      Label_feladatszövegsebesség(&Frame_időzítések), UpDown_felladatszövegsebesség(&Frame_időzítések), Cmd_ok(this),
      cmd_mégsem(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Emlékező - Beállítások"));
    // The designed size taken as the inner area: less its border it would
    // cut off the buttons' right edge and the lowest frame.
    windows::setupWindow(this, 6285, 5385);

    windows::place(&Frame1, 120, 240, 4935, 1455);
    Frame1.setTitle(QStringLiteral("Képek száma"));
    sor(Label_megoldás, QStringLiteral("A sorban szereplő képek  száma:"), 120, Label_megoldásszám, UpDown_megoldás,
        240);
    sor(Label_feladvány, QStringLiteral("A képválasztékban szereplő képek  száma:"), 120, Label_feladványszám,
        UpDown_feladványszám, 840);

    windows::place(&Frame_szavak, 120, 1680, 4935, 2175);
    Frame_szavak.setTitle(QStringLiteral("A szavak"));
    windows::place(&Chk_szavak_szótagolva, 240, 240, 4335, 255);
    Chk_szavak_szótagolva.setText(QStringLiteral("A szavak megjelenítése szótagolva"));
    sor(Label_betszámmin, QStringLiteral("A szavak betűinek száma legalább:"), 240, label_betszámmin, ud_betszámmin,
        480);
    sor(Label_betszámmax, QStringLiteral("A szavak betűinek száma legfeljebb:"), 240, label_betszámmax,
        ud_betszámmax, 1080);
    windows::place(&Chk_betűháttér, 120, 1680, 4335, 255);
    Chk_betűháttér.setText(QStringLiteral("Betűk vonalát követő betűháttér"));

    windows::place(&Frame_időzítések, 120, 3840, 4935, 1455);
    Frame_időzítések.setTitle(QStringLiteral("Sebesség"));
    sor(Label_képváltás, QStringLiteral("A képváltás sebessége"), 120, Label_képváltássebesség,
        UpDown_képváltássebesség, 240);
    sor(Label_feladatszöveg, QStringLiteral("A feladat szövegének felvillanási ideje"), 120,
        Label_feladatszövegsebesség, UpDown_felladatszövegsebesség, 840);

    windows::place(&Cmd_ok, 5160, 360, 1095, 375);
    Cmd_ok.setText(QStringLiteral("Ok"));
    windows::place(&cmd_mégsem, 5160, 840, 1095, 375);
    cmd_mégsem.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 5160, 1560, 1095, 375);
    cmd_súgó.setText(QStringLiteral("Súgó   (F1)"));
    connect(&Cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&cmd_mégsem, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { játékkészlet::súgó_megnyitás(súgóoldal()); });
    enter_gomb(&Cmd_ok);
    esc_gomb(&cmd_mégsem);

    // Set before the settings are loaded, so that a spinner changed by loading finds its handler.
    UpDown_megoldás.Change = [this] { UpDown_megoldás_Change(); };
    UpDown_feladványszám.Change = [this] { UpDown_feladványszám_Change(); };
    ud_betszámmin.Change = [this] { ud_betszámmin_Change(); };
    ud_betszámmax.Change = [this] { ud_betszámmax_Change(); };
    UpDown_képváltássebesség.Change = [this] { UpDown_képváltássebesség_Change(); };
    UpDown_felladatszövegsebesség.Change = [this] { UpDown_felladatszövegsebesség_Change(); };

    // Comes before the label and check box settings below, which override parts of it.
    Module_hasznos::ablak_formázás(*this);
    // The styling leaves labels transparent; the values stand in white
    // bordered boxes, the most letters in a white picture box. The spinner
    // covers a box's right border, so a value fitted edge to edge ("0.5 mp")
    // ran into the spinner: a narrow margin keeps it clear of both.
    for (QLabel* l : {&Label_megoldásszám, &Label_feladványszám, &label_betszámmin, &Label_képváltássebesség,
                      &Label_feladatszövegsebesség}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setMargin(windows::toPixels(kÉrtékmargó));
        windows::setBackColor(l, Qt::white);
    }
    windows::setBackColor(&label_betszámmax, Qt::white);
    // A check box fills its background in the button colour; it should
    // stand on the frame's.
    Chk_szavak_szótagolva.setBackgroundRole(QPalette::Window);
    Chk_betűháttér.setBackgroundRole(QPalette::Window);
    beállítások_betöltése();
    Module_hasznos::gombfeliratok_illesztés(*this);
}

// QString::number() drops needless decimals: 1.5 gives "1.5 mp" and 2.0 gives "2 mp".
QString frm_emlekezet_beáll::másodperc(double mp) { return QString::number(mp) + QStringLiteral(" mp"); }

void frm_emlekezet_beáll::UpDown_megoldás_Change()
{
    const int v = UpDown_megoldás.Value();
    Module_hasznos::szöveg_illesztés(Label_megoldásszám, QString::number(v));
    // The pool never holds fewer pictures than the sequence: its value
    // follows the raised bound, and its display with it.
    UpDown_feladványszám.setMin(v);
    // Called directly, so the pool's number is right whether or not the new bound made that
    // spinner report a change.
    UpDown_feladványszám_Change();
}

void frm_emlekezet_beáll::UpDown_feladványszám_Change()
{
    Module_hasznos::szöveg_illesztés(Label_feladványszám, QString::number(UpDown_feladványszám.Value()));
}

void frm_emlekezet_beáll::ud_betszámmin_Change()
{
    const int v = ud_betszámmin.Value();
    Module_hasznos::szöveg_illesztés(label_betszámmin, QString::number(v));
    // Keeps the upper limit from falling below the lower one, and never under 3: a lower limit of
    // 2 gives the bound 3, a lower limit of 6 gives 6.
    ud_betszámmax.setMin(std::max(v, 3));
}

void frm_emlekezet_beáll::ud_betszámmax_Change()
{
    const int v = ud_betszámmax.Value();
    // From kKorlátlan on the display shows a word instead of a number, as the value then stands
    // for no upper limit.
    Module_hasznos::szöveg_illesztés(label_betszámmax,
                                     v >= emlékező::kKorlátlan ? QStringLiteral("korlátlan") : QString::number(v));
    // The counterpart of the bound set in ud_betszámmin_Change(): an upper limit of 5 holds the
    // lower one to 5, while 12 leaves it the designed 8.
    ud_betszámmin.setMax(std::min(v, 8));
}

void frm_emlekezet_beáll::UpDown_képváltássebesség_Change()
{
    // The spinner counts tenths of a second, matching the 100 ms steps in the game's
    // Timer_Timer(): 15 reads "1.5 mp".
    Module_hasznos::szöveg_illesztés(Label_képváltássebesség, másodperc(UpDown_képváltássebesség.Value() / 10.0));
}

void frm_emlekezet_beáll::UpDown_felladatszövegsebesség_Change()
{
    // Here a step is half a second, as in the game's bemutatás_indítás(): 3 reads "1.5 mp".
    // Changing a unit means changing it in both places.
    Module_hasznos::szöveg_illesztés(Label_feladatszövegsebesség,
                                     másodperc(UpDown_felladatszövegsebesség.Value() / 2.0));
}

void frm_emlekezet_beáll::kijelzők_frissítése()
{
    // The handlers are called outright, so the displays and the coupled bounds are right even for
    // a spinner whose value did not change. The row's handler refreshes the pool's display once
    // more after moving its lower bound.
    UpDown_felladatszövegsebesség_Change();
    UpDown_képváltássebesség_Change();
    ud_betszámmin_Change();
    ud_betszámmax_Change();
    UpDown_feladványszám_Change();
    UpDown_megoldás_Change();
}

void frm_emlekezet_beáll::vezérlőkbe()
{
    Chk_szavak_szótagolva.setChecked(beállítások.szótagolva);
    Chk_betűháttér.setChecked(beállítások.glória);
    // The designed bounds first, so that no value is cut by another's old
    // one; the couplings narrow them again once the values are in.
    const std::pair<játékkészlet::UpDown*, std::pair<int, int>> határok[] = {
        {&UpDown_megoldás, {2, 6}},        {&UpDown_feladványszám, {2, 12}}, {&ud_betszámmin, {2, 8}},
        {&ud_betszámmax, {3, 12}},         {&UpDown_képváltássebesség, {1, 50}},
        {&UpDown_felladatszövegsebesség, {1, 6}}};
    // After a row of 6 the pool's lower bound is still 6, and a stored pool of 4 would not fit
    // until the bound is back at 2.
    for (const auto& [ud, h] : határok) {
        ud->setMax(h.second);
        ud->setMin(h.first);
    }
    // The row goes in before the pool. Its handler may raise the pool's lower bound, but
    // kapcsolatok() keeps the pool at least as large as the row, so the value that follows still
    // fits.
    UpDown_megoldás.setValue(beállítások.sorhossz);
    UpDown_feladványszám.setValue(beállítások.választék);
    ud_betszámmin.setValue(beállítások.legalább);
    ud_betszámmax.setValue(beállítások.legfeljebb);
    UpDown_képváltássebesség.setValue(beállítások.képidő);
    UpDown_felladatszövegsebesség.setValue(beállítások.szövegidő);
    kijelzők_frissítése();
}

void frm_emlekezet_beáll::vezérlőkből()
{
    beállítások.sorhossz = UpDown_megoldás.Value();
    beállítások.választék = UpDown_feladványszám.Value();
    beállítások.szótagolva = Chk_szavak_szótagolva.isChecked();
    beállítások.legfeljebb = ud_betszámmax.Value();
    beállítások.legalább = ud_betszámmin.Value();
    beállítások.glória = Chk_betűháttér.isChecked();
    beállítások.képidő = UpDown_képváltássebesség.Value();
    beállítások.szövegidő = UpDown_felladatszövegsebesség.Value();
    // The spinners' bounds already couple the values; this repeats the rules on the numbers
    // themselves, so what is saved keeps them however it was entered.
    beállítások.kapcsolatok();
}

void frm_emlekezet_beáll::cmd_ok_Click()
{
    // The controls are read first, because both saving and the restarted game work from
    // beállítások. The window is hidden and not unloaded, so the settings the game reads from it
    // stay in place.
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    hide();
}

void frm_emlekezet_beáll::alkalmazás()
{
    // Only a loaded game window is restarted. Its beáll() stops the running task, lays the window
    // out again if a count changed, and draws new pictures.
    if (windows::isLoaded<frm_emlekezet>())
        windows::window<frm_emlekezet>().beáll();
}

void frm_emlekezet_beáll::cmd_mégsem_Click()
{
    if (windows::isLoaded<frm_emlekezet>()) {
        frm_emlekezet& játék = windows::window<frm_emlekezet>();
        // Only an interrupted instruction or showing goes on; in the ordering phase or without a
        // task the timer stays stopped. start() begins the current interval anew, so the
        // instruction or picture on screen gets its full time again.
        if (játék.bemutatás_folyik())
            játék.Timer.start();
    }
    // Nothing has to be undone, since the controls are copied into beállítások only by "Ok".
    // Unloading comes last, because this window must not be used after it.
    windows::unload<frm_emlekezet_beáll>();
}

} // namespace zendro
