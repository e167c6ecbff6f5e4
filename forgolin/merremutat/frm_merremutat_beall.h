#pragma once

#include "forgolin/merremutat/iranykepek.h"
#include "shared/gamekit/beallitoablak.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// "Forgolin - Merre mutat? - Beállítások": which directions are asked, the
// three lines of `merremutat.ini`. Neither button answers Enter or Esc. OK
// writes and brings a new task, the result row staying; the game unloads
// the dialog when it closes, so every opening reads the file.
class frm_merremutat_beáll : public játékkészlet::Beállítóablak<MerremutatBeállítások> {
public:
    frm_merremutat_beáll();

    QGroupBox frame_irányok;
    std::array<QRadioButton, 3> opt_irány;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
