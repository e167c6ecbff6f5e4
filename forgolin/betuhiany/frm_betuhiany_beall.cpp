/*
 * Builds the settings dialog of the missing-letter game and carries values between its controls
 * and beállítások. The two spinners limit each other through their Change handlers, which also
 * write the text boxes. vezérlőkbe() therefore has to set them in a fixed order, while
 * vezérlőkből() can simply read them back. alkalmazás() then makes an open game window draw a word
 * by the new limits.
 */
#include "forgolin/betuhiany/frm_betuhiany_beall.h"

#include "forgolin/betuhiany/frm_betuhiany.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/nyelvopciok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

// Lays out one limit inside the group box: caption, number and spinner. The parent is set before
// placing, so the coordinates count from the group box. The number box is read-only, so the
// spinner's range cannot be passed by typing. The box ends at 2700 + 600 = 3300 and the spinner
// starts right after it.
void számsor(QWidget* szülő, QLabel& felirat, const QString& szöveg, QLineEdit& mező, játékkészlet::UpDown& ud, double fent)
{
    felirat.setParent(szülő);
    mező.setParent(szülő);
    ud.setParent(szülő);
    windows::place(&felirat, 240, fent, 2400, 375);
    felirat.setText(szöveg);
    windows::place(&mező, 2700, fent, 600, 375);
    mező.setAlignment(Qt::AlignRight);
    mező.setReadOnly(true);
    windows::place(&ud, 3301, fent, 255, 375);
}

} // namespace

frm_betűhiány_beáll::frm_betűhiány_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("betűhiány.ini"))),
                    beállítás_súgó::betűhiány),
      frame_nyelv(this), Frame1(this), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűhiány beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5280 - keret.width(), 2400 - keret.height());
    játékkészlet::kiürítő_bezárógomb(*this);

    windows::place(&frame_nyelv, 120, 60, 3720, 795);
    nyelvopciók(frame_nyelv, opt_nyelv, {{{240, 300, 1500}, {2040, 300, 1500}}});
    opt_nyelv[0].setChecked(true);
    windows::place(&Frame1, 120, 900, 3720, 1260);
    Frame1.setTitle(QStringLiteral("Szavak"));
    számsor(&Frame1, Label1_min, QStringLiteral("Minimális betűszám"), txt_minbetűszám, ud_minbetűszám, 300);
    számsor(&Frame1, Label1_max, QStringLiteral("Maximális betűszám"), txt_maxbetűszám, ud_maxbetűszám, 780);
    ud_minbetűszám.setMin(4);
    ud_minbetűszám.setMax(10);
    ud_maxbetűszám.setMin(4);
    ud_maxbetűszám.setMax(16);
    // Each limit bounds the other, and the shortest never goes above 12.
    ud_minbetűszám.Change = [this] {
        txt_minbetűszám.setText(QString::number(ud_minbetűszám.Value()));
        // With the shortest at 7, the longest can no longer be turned below 7.
        ud_maxbetűszám.setMin(ud_minbetűszám.Value());
    };
    ud_maxbetűszám.Change = [this] {
        txt_maxbetűszám.setText(QString::number(ud_maxbetűszám.Value()));
        // A longest of 6 caps the shortest at 6; a longest of 16 caps it at 12.
        ud_minbetűszám.setMax(std::min(ud_maxbetűszám.Value(), 12));
    };
    ud_minbetűszám.setValue(4);
    ud_maxbetűszám.setValue(10);
    vezérlőkbe();

    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {3960, 120}, .mégsem = {3960, 600}, .súgó = {3960, 1560},
         .súgófelirat = QStringLiteral("&Súgó")});

    ablak_formázás(*this);
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

void frm_betűhiány_beáll::vezérlőkbe()
{
    // The longest first: it sets the room the shortest may take.
    ud_maxbetűszám.setMin(4);
    // The floor is reset above because an earlier shortest may have raised it: with 8 left there,
    // a longest of 6 would not fit. Setting 16 here lifts the other spinner's cap to 12, so a
    // shortest of 12 fits next; under a cap still at 10 it would not.
    ud_maxbetűszám.setValue(beállítások.leghosszabb);
    ud_minbetűszám.setValue(beállítások.legrövidebb);
    opt_nyelv[std::size_t(beállítások.angol ? 1 : 0)].setChecked(true);
    // A value the spinner already held changes nothing, so its box is
    // written here too.
    txt_minbetűszám.setText(QString::number(ud_minbetűszám.Value()));
    txt_maxbetűszám.setText(QString::number(ud_maxbetűszám.Value()));
}

void frm_betűhiány_beáll::vezérlőkből()
{
    beállítások.legrövidebb = ud_minbetűszám.Value();
    beállítások.leghosszabb = ud_maxbetűszám.Value();
    beállítások.angol = opt_nyelv[1].isChecked();
    // The file holds both options, so the pair is kept opposite here.
    beállítások.magyar = !beállítások.angol;
}

void frm_betűhiány_beáll::alkalmazás()
{
    // Only a loaded game gets a new word; otherwise the settings wait until its own beáll() reads
    // them.
    if (windows::isLoaded<frm_betűhiány>())
        windows::window<frm_betűhiány>().beáll();
}

} // namespace forgolin
