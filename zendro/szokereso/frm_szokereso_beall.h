#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/szokereso/szokereses.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zendro {

// "Szókereső - Beállítások": the longest sentence and the longest and
// shortest target word, the three lines of `szókereső.ini`. Neither OK nor
// "Mégsem" answers Enter or Esc of its own: Enter presses the button that
// has the focus, and Esc leaves the dialog open.
class frm_szókereső_beáll : public játékkészlet::Beállítóablak<szókereső::Beállítások> {
public:
    frm_szókereső_beáll();

    QGroupBox Frame1;
    QGroupBox Frame2;
    // Caption 0 lies in the first frame, 1 and 2 in the second.
    std::array<QLabel, 3> Label_felirat;
    QLabel label_szavakszáma;
    játékkészlet::UpDown UpDown_szavakszáma;
    QLabel Label_szóbetűmax;
    játékkészlet::UpDown UpDown_szóbetűmax;
    QLabel Label_szóbetűmin;
    játékkészlet::UpDown UpDown_szóbetűmin;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void OKButton_Click() { cmd_ok_Click(); }
    void CancelButton_Click() { cmd_mégsem_Click(); }
    void cmd_súgó_Click();
    void UpDown_szavakszáma_Change();
    void UpDown_szóbetűmax_Change();
    void UpDown_szóbetűmin_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace zendro
