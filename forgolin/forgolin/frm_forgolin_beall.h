#pragma once

#include "forgolin/forgolin/forgolinfeladat.h"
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

// "Forgolin - Forgolin beállítások": the word length and the three helps,
// kept in "kisforgol.ini". OK writes the file and deals a new word; the
// dialog opens at its own place, in its own look.
class frm_forgolin_beáll : public játékkészlet::Beállítóablak<KisforgolBeállítások> {
public:
    frm_forgolin_beáll();

    QGroupBox frm_betűszám;
    QLabel labszópárok;
    QLineEdit txtbetszám;
    játékkészlet::UpDown udbetszám;
    std::array<QRadioButton, 3> opt_betszám;
    QGroupBox frm_segítség;
    QCheckBox chk_ismételt_keverés_engedélyezése;
    QCheckBox chk_szórendezés_engedélyezés;
    QCheckBox Chk_betűfelfed;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
