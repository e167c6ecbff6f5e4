/*
 * Builds the settings window and carries values between its controls and `beállítások`: vezérlőkbe
 * fills the controls, vezérlőkből reads them back, and alkalmazás passes the result to an open
 * game. The two word-length spinners narrow each other's range through their Change handlers,
 * which makes the order of assignments matter wherever both are set.
 */
#include "forgolin/betukevero/frm_betukevero_beall.h"

#include "forgolin/betukevero/frm_betukevero.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/nyelvopciok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

namespace forgolin {

namespace {

// Sets up a read-only box with its arrows beside it, so the number changes through `ud` alone and
// stays in range. No Change handler is attached yet when this runs, hence the text is written by
// hand.
void spinner(QLineEdit& doboz, játékkészlet::UpDown& ud, QWidget* szülő, double fent, int legkisebb, int legnagyobb,
             int érték)
{
    doboz.setParent(szülő);
    ud.setParent(szülő);
    windows::place(&doboz, 3000, fent, 600, 375);
    windows::place(&ud, 3601, fent, 255, 375);
    doboz.setReadOnly(true);
    doboz.setAlignment(Qt::AlignRight);
    ud.setMax(legnagyobb);
    ud.setMin(legkisebb);
    ud.setValue(érték);
    doboz.setText(QString::number(érték));
}

} // namespace

frm_betűkeverő_beáll::frm_betűkeverő_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("betűkeverő.ini"))),
                    beállítás_súgó::betűkeverő),
      Frame1(this), frm_nyelv(this), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűkeveredő beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5520 - keret.width(), 2745 - keret.height());
    bezárógomb(true);

    windows::place(&Frame1, 120, 0, 3975, 1095);
    Frame1.setTitle(QStringLiteral("Szavak"));
    const QString feliratok[3] = {QStringLiteral("Maximális betűszám"), QStringLiteral("Minimális betűszám"),
                                  QStringLiteral("Választási lehetőségek száma")};
    // Not in order from top to bottom: label 0, the maximum, stands at 660, below label 1 at 240.
    // Label 2 belongs to the window itself, so its 2280 is measured from there and not from the
    // frame.
    const double fent[3] = {660, 240, 2280};
    for (int i = 0; i < 3; ++i) {
        QLabel& l = Label1[std::size_t(i)];
        l.setParent(i == 2 ? static_cast<QWidget*>(this) : &Frame1);
        windows::place(&l, 120, fent[i], 2775, 375);
        l.setText(feliratok[i]);
    }
    spinner(txt_minbetűszám, ud_minbetűszám, &Frame1, 240, 5, 10, 5);
    spinner(txt_maxbetűszám, ud_maxbetűszám, &Frame1, 660, 4, 16, 10);
    spinner(txt_szavakszáma, ud_szavakszáma, this, 2280, 3, 6, 4);
    // The limits follow each other: the shortest never above the longest
    // (nor above 12), the longest never below the shortest.
    ud_minbetűszám.Change = [this] {
        txt_minbetűszám.setText(QString::number(ud_minbetűszám.Value()));
        ud_maxbetűszám.setMin(ud_minbetűszám.Value());
    };
    ud_maxbetűszám.Change = [this] {
        txt_maxbetűszám.setText(QString::number(ud_maxbetűszám.Value()));
        // With the longest at 8 the shortest may rise to 8; with it at 16 the shortest stops at
        // 12.
        ud_minbetűszám.setMax(std::min(ud_maxbetűszám.Value(), 12));
    };
    ud_szavakszáma.Change = [this] { txt_szavakszáma.setText(QString::number(ud_szavakszáma.Value())); };
    windows::place(&frm_nyelv, 120, 1140, 3975, 1095);
    nyelvopciók(frm_nyelv, opt_nyelv, {{{120, 240, 1815}, {2040, 240, 1815}}});
    // `clicked` comes from the user's click and not from setChecked, so code that sets a button
    // must call opt_nyelv_Click itself.
    for (QRadioButton& o : opt_nyelv)
        connect(&o, &QRadioButton::clicked, this, [this] { opt_nyelv_Click(); });
    opt_nyelv[0].setChecked(true);
    Chk_szótagolva.setParent(&frm_nyelv);
    windows::place(&Chk_szótagolva, 120, 660, 3735, 375);
    Chk_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));

    gombsor(*this, OKButton, CancelButton, cmd_súgó, {.ok = {4200, 120}, .mégsem = {4200, 600}, .súgó = {4200, 1320}});

    ablak_formázás(*this);
    // Has to follow the Change handlers, which bring the loaded values into the text boxes and
    // adjust the limits.
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

// Syllables are shown for Hungarian names alone. The box is greyed but keeps its tick for a return
// to Hungarian.
void frm_betűkeverő_beáll::opt_nyelv_Click() { Chk_szótagolva.setEnabled(opt_nyelv[0].isChecked()); }

void frm_betűkeverő_beáll::vezérlőkbe()
{
    // The longest is set twice because each limit depends on the other value. Going from 5 and 10
    // to 12 and 14, the 14 must come first to raise the shortest's limit to 12. Going from 8 and
    // 10 to 5 and 6, the 6 fits only after the 5 has lowered the longest's minimum from 8.
    ud_maxbetűszám.setValue(beállítások.leghosszabb);
    ud_minbetűszám.setValue(beállítások.legrövidebb);
    ud_maxbetűszám.setValue(beállítások.leghosszabb);
    Chk_szótagolva.setChecked(beállítások.szótagolva);
    ud_szavakszáma.setValue(beállítások.választás);
    opt_nyelv[beállítások.angol ? 1 : 0].setChecked(true);
    opt_nyelv_Click();
}

void frm_betűkeverő_beáll::vezérlőkből()
{
    beállítások.legrövidebb = ud_minbetűszám.Value();
    beállítások.leghosszabb = ud_maxbetűszám.Value();
    beállítások.szótagolva = Chk_szótagolva.isChecked();
    beállítások.választás = ud_szavakszáma.Value();
    beállítások.angol = opt_nyelv[1].isChecked();
}

void frm_betűkeverő_beáll::alkalmazás()
{
    // With no game open there is nothing to update; window() is asked for the game only when it is
    // already loaded.
    if (!windows::isLoaded<frm_betűkeverő>())
        return;
    frm_betűkeverő& j = windows::window<frm_betűkeverő>();
    // The column comes first, since beáll draws as many spellings as there are labels.
    j.ablakbeállítás();
    j.beáll();
}

} // namespace forgolin
