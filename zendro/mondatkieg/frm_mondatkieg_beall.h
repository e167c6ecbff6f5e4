#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// The two settings of "Mondatkiegészítő", one a line of `mondatkieg.ini`:
// how many words are offered for the blank, and the longest task sentence
// (12 = any length). A file may hold any number; out of range it is taken
// to the nearest end, since no box at all would leave nothing to choose
// and two hundred would not fit beside the picture.
struct MondatkiegBeállítások {
    int dobozok = 2;
    int szóhatár = 5;
    void mezők(játékkészlet::Beállításmezők& m) { m.szám(dobozok, 2, 6).szám(szóhatár, 5, 12); }
};

// "Mondatkiegészítő - Beállítások". OK writes the file, starts a new task
// in the game and then hides; "Mégsem" (Esc) reads the file back.
class frm_mondatkieg_beáll : public játékkészlet::Beállítóablak<MondatkiegBeállítások> {
public:
    frm_mondatkieg_beáll();

    QGroupBox Frame_lehetőségszám;
    QLabel Labelmegoldásszöveg;
    QLabel Label_megoldásszám;
    játékkészlet::UpDown UpDownmegoldásszám;
    QGroupBox Frame1;
    QLabel Label_szószámfelirat;
    QLabel Label_szószám;
    játékkészlet::UpDown UpDown_szószám;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void UpDownmegoldásszám_Change();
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
