#pragma once

#include "forgolin/lougras/lougras.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// "Forgolin - Lóugrás - Beállítások": the board, the longest name, the
// pictures, the filler, help, the two reading switches, the rule and the
// language; the fourteen lines of `lóugrás.ini`, with a shipped default.
// OK (Enter) writes, loads the rule and builds a new task; "Mégsem" (Esc)
// reads the file again; the close box unloads the dialog. Help and the
// language act on the game at once.
class frm_lóugrás_beáll : public játékkészlet::Beállítóablak<LóugrásBeállítások> {
public:
    frm_lóugrás_beáll();

    QGroupBox Frame1;
    // Rows, columns, longest word, pictures.
    std::array<QLabel, 4> Label1;
    std::array<QLineEdit, 4> txt;
    std::array<játékkészlet::UpDown, 4> ud;
    QCheckBox chktöltelékbetűk;
    QLabel Label2;
    QLineEdit txt_töltelékkarakter;
    QCheckBox chk_segítség_engedélyezése;
    QGroupBox frm_szabály;
    std::array<QRadioButton, 2> optszabály;
    QGroupBox Frame3;
    QCheckBox chk_képekbemutatása;
    QCheckBox befejezés_után_olvasás;
    QGroupBox Frame2;
    // "&Magyar", "&Angol".
    std::array<QRadioButton, 2> optnyelv;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void txt_töltelékkarakter_Change();
    void chk_segítség_engedélyezése_Click();
    void optnyelv_Click(int index);
    // The game's opening always plays in Hungarian.
    void magyar_választása();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    bool olvasás() override;
    void alkalmazás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool betöltés_ = false;
};

} // namespace forgolin
