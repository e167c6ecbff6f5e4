#pragma once

#include "forgolin/betunezegeto/betunezegetes.h"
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

// "Forgolin - Betűnézegető beállítások": the longest name, the language,
// the syllabified name, the letter's place, letters apart and the picture
// choice, the eight lines of `betűnézegető.ini`, or of the default the
// collection ships while the user has none. Enter is OK, Esc "Mégsem". OK
// writes the user's file and shows a new random letter; the game unloads
// the dialog when it closes, so every opening reads the file anew.
class frm_betűnézegető_beáll : public játékkészlet::Beállítóablak<Betűnézegető_beállítások> {
public:
    frm_betűnézegető_beáll();

    QLabel labszópárok; // the caption of the limit
    QLineEdit txtbetszám;
    játékkészlet::UpDown udbetszám;
    QGroupBox frame_nyelv;
    std::array<QRadioButton, 2> opt_nyelv;
    QCheckBox chk_szótagolva;
    QGroupBox Frame1;
    std::array<QRadioButton, 2> opt_betűhelyzet;
    QCheckBox chk_betűk_szétválasztása;
    QCheckBox chk_képválasztás;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;
    QPushButton cmd_súgó;

    void opt_nyelv_Click(int index);
    void udbetszám_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
