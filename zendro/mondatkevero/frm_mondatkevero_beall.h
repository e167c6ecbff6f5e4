#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// The one setting of "Mondatkeverő", the only line of `mondatkever.ini`: the
// longest task sentence in words. A file may hold any number; it is taken
// to the nearest end of the spinner's range, since a sentence of two
// hundred words would not fit the mixing area and none would leave no task.
struct MondatkeverőBeállítások {
    int szószám = 5;
    void mezők(játékkészlet::Beállításmezők& m) { m.szám(szószám, 5, 14); }
};

// "Mondatkeverő - Beállítások". No button answers Enter or Esc; OK writes
// the file, starts a new task in the game and then hides; "Mégsem" reads
// the file back.
class frm_mondatkeverő_beáll : public játékkészlet::Beállítóablak<MondatkeverőBeállítások> {
public:
    frm_mondatkeverő_beáll();

    QGroupBox Frame_mondathossz;
    QLabel Label1;
    QLabel Label_szószám;
    játékkészlet::UpDown UpDown_szószám;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void UpDown_szószám_Change();
    void OKButton_Click();
    void CancelButton_Click() { cmd_mégsem_Click(); }
    void cmd_súgó_Click();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
