#pragma once

#include "forgolin/szovillam/szovillam.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// "Forgolin - Szóvillám Beállítások": the language of the names, the
// shortest and longest name and the flash time. OK writes `szóvillám.ini`,
// empties the game's row and brings a new task; it cannot be pressed while
// the time reads "0.00". Neither OK nor "Mégsem" answers Enter or Esc.
class frm_szóvillám_beáll : public játékkészlet::Beállítóablak<SzóvillámBeállítások> {
public:
    frm_szóvillám_beáll();

    QGroupBox frame_nyelv;
    std::array<QRadioButton, 2> opt_nyelv;
    QGroupBox Frame1;
    QLabel lbl_betszám_min;
    QLineEdit txt_betszámmin;
    játékkészlet::UpDown ud_betszámmin;
    QLabel lbl_betszámmax;
    QLineEdit txt_betszámmax;
    játékkészlet::UpDown ud_betszámmax;
    QGroupBox Frame2;
    QLabel lbl_Másodperc;
    QLineEdit txt_mp;
    játékkészlet::UpDown ud_mp;
    QLabel Label1;
    QLineEdit txt_tizedmp;
    játékkészlet::UpDown ud_tizedmp;
    QLabel Label2;
    QLineEdit txt_századmp;
    játékkészlet::UpDown ud_századmp;
    QLabel Label3;
    QLabel lbl_idő;
    QLabel Label4;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void ud_betszámmin_Change();
    void ud_betszámmax_Change();
    void idő_kijelzés();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
