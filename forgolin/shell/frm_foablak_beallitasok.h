#pragma once

#include "shared/gamekit/beallitasfajl.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>

namespace forgolin {

// The three switches of the main windows, in the order of `főablak.ini`:
// which main window, then the text main window's letter swap, then its
// drawing (the dialog shows the drawing above the letter swap).
struct Főablak_beállítások {
    bool grafikus_főablak = true;
    bool forgolinázás = false;
    bool rajz = false;

    void mezők(játékkészlet::Beállításmezők& m) { m.jelölő(grafikus_főablak).jelölő(forgolinázás).jelölő(rajz); }
};

// "A főablak beállításai": loaded hidden by the first look at a switch,
// which reads the file; shown modally from the main windows' "Fájl" menu.
// OK writes the file and hides the dialog, which stays loaded with the new
// values; the close box unloads it without writing, so the next look reads
// the file again. There is no cancel button, and Esc does nothing.
class frm_főablak_beállítások : public QDialog {
public:
    frm_főablak_beállítások();

    QGroupBox frm_jellemzők;
    QCheckBox chk_grafikus_főablak;
    QCheckBox rajz;
    QCheckBox Chkforgolinázás;
    QPushButton OKButton;

    void Form_Load();
    // The file's values into the check boxes. A missing file leaves the
    // layout's; a file that ends early or holds a value that is no number
    // leaves the layout's from that value on.
    void beállítások_betöltése();
    void OKButton_Click();

    // c:\ozvel\forgol\főablak.ini
    static QString fájl();
    // The switches as the file gives them to a dialog loaded now, without
    // loading it.
    static Főablak_beállítások tárolt();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}
};

} // namespace forgolin
