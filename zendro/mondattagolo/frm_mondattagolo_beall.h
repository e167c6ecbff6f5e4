#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/mondattagolo/tagolas.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// "Mondat-tagoló - Beállítások": the longest sentence, the one line of
// `tagol.ini`. OK (Enter) writes it and starts a new task; "Mégsem" (Esc)
// reads it back.
class frm_mondattagoló_beáll : public játékkészlet::Beállítóablak<mondattagoló::Beállítások> {
public:
    frm_mondattagoló_beáll();

    QGroupBox Frame1;
    QLabel Label1;
    QLabel Label_szavakszáma;
    játékkészlet::UpDown UpDown_szavakszáma;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void OKButton_Click() { cmd_ok_Click(); }
    void CancelButton_Click() { cmd_mégsem_Click(); }
    void cmd_súgó_Click();
    void UpDown_szavakszáma_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
