/*
 * Edits the game's settings: vezérlőkbe fills the two spinners and the check box, vezérlőkből
 * reads them back, and alkalmazás passes the result to a running game. A change of either spinner
 * narrows the other's range and rewrites both number boxes.
 */
#include "forgolin/szotagkereso/frm_szotagkereso_beall.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/szotagkereso/frm_szotagkereso.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

frm_szótagkereső_beáll::frm_szótagkereső_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("szótagkereső.ini"))),
                    kSzótagkeresőSúgó),
      Frame1(this), Label2(&Frame1), txt_minszótagszám(&Frame1), ud_minszótagszám(&Frame1), Label1(&Frame1),
      txt_maxszótagszám(&Frame1), ud_maxszótagszám(&Frame1), chk_képnélkül(this), OKButton(this), CancelButton(this),
      cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Szótagkereső beállítások"));
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 2055 - keret.height());
    windows::keepOutOfTaskbar(*this);

    windows::place(&Frame1, 120, 60, 4335, 1335);
    Frame1.setTitle(QStringLiteral("Szótagok"));
    // Builds one row: a caption, a read-only number box and its spinner, which starts at 3000 +
    // 615 = 3615 and so touches the box. The bounds 3 and 7 are those the settings file is read
    // with.
    const auto szám = [](QLabel& címke, QLineEdit& szöveg, játékkészlet::UpDown& fel, double y, const QString& f) {
        windows::place(&címke, 240, y + 30, 2655, 315);
        címke.setText(f);
        windows::place(&szöveg, 3000, y, 615, 345);
        szöveg.setReadOnly(true);
        szöveg.setAlignment(Qt::AlignRight);
        windows::place(&fel, 3615, y, 255, 345);
        fel.setMin(3);
        fel.setMax(7);
    };
    szám(Label2, txt_minszótagszám, ud_minszótagszám, 330, QStringLiteral("Minimális szótagszám"));
    szám(Label1, txt_maxszótagszám, ud_maxszótagszám, 810, QStringLiteral("Maximális szótagszám"));
    // Each spinner bounds the other, so the smallest count never passes
    // the largest.
    ud_minszótagszám.Change = [this] {
        // A smallest count of 5, say, leaves the largest only 5 to 7.
        ud_maxszótagszám.setMin(ud_minszótagszám.Value());
        számok_kiírása();
    };
    ud_maxszótagszám.Change = [this] {
        ud_minszótagszám.setMax(ud_maxszótagszám.Value());
        számok_kiírása();
    };
    // Set after the handlers, so that a change made here already passes through them.
    ud_maxszótagszám.setValue(7);
    ud_minszótagszám.setValue(3);
    windows::place(&chk_képnélkül, 120, 1560, 4335, 315);
    chk_képnélkül.setText(QStringLiteral("Játék a kép felfedése nélkül"));

    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {4680, 120}, .mégsem = {4680, 600}, .súgó = {4680, 1440},
         .súgófelirat = QStringLiteral("Súgó (F1)"), .autoDefault = false});
    OKButton.setDefault(true);
    bezárógomb(true);

    beállítások_betöltése();
    ablak_formázás(*this);
    gombfeliratok_illesztése(*this);
}

void frm_szótagkereső_beáll::vezérlőkbe()
{
    // Wide bounds first, so that neither value is cut by the other's old one.
    ud_minszótagszám.setMax(7);
    // With 5 to 6 in the controls and 3 to 4 to show, the old lower bound of 5 would turn the 4
    // into a 5.
    ud_maxszótagszám.setMin(3);
    ud_maxszótagszám.setValue(beállítások.legtöbb);
    ud_minszótagszám.setValue(beállítások.legkevesebb);
    chk_képnélkül.setChecked(beállítások.képnélkül);
    számok_kiírása();
}

void frm_szótagkereső_beáll::számok_kiírása()
{
    // A spinner says nothing when a value it is given is the one it had, or
    // when a bound moves it along, so the boxes are written every time.
    txt_minszótagszám.setText(QString::number(ud_minszótagszám.Value()));
    txt_maxszótagszám.setText(QString::number(ud_maxszótagszám.Value()));
}

// Takes the numbers from the spinners; the text boxes only display them and are not parsed.
void frm_szótagkereső_beáll::vezérlőkből()
{
    beállítások.legkevesebb = ud_minszótagszám.Value();
    beállítások.legtöbb = ud_maxszótagszám.Value();
    beállítások.képnélkül = chk_képnélkül.isChecked();
}

// Nothing is passed on when the game is not loaded. Otherwise beáll abandons the running task, so
// that the hidden-picture flag used for dealing is also the one in force when the row is judged.
void frm_szótagkereső_beáll::alkalmazás()
{
    if (windows::isLoaded<frm_szótagkereső>())
        windows::window<frm_szótagkereső>().beáll();
}

} // namespace forgolin
