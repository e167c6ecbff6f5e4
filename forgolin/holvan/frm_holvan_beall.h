#pragma once

#include "forgolin/holvan/holvanjatek.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// "Forgolin - Hol van? - Beállítások": the shortest and the longest name in
// Hungarian letters, each spinner keeping the other in bounds, and the sides
// used; the five lines of `holvan.ini`. OK (Enter) writes and brings a new
// task, the result row staying; "Mégsem" (Esc) reads the file again.
class frm_holvan_beáll : public játékkészlet::Beállítóablak<HolvanBeállítások> {
public:
    frm_holvan_beáll();

    QGroupBox Frame1;
    // 0 "Maximális betűszám", 1 "Minimális betűszám".
    std::array<QLabel, 2> Label1;
    QLineEdit txt_minbetűszám;
    játékkészlet::UpDown ud_minbetűszám;
    QLineEdit txt_maxbetűszám;
    játékkészlet::UpDown ud_maxbetűszám;
    QGroupBox Frame_irányok;
    std::array<QRadioButton, 3> option_irányok;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void ud_minbetűszám_Change();
    void ud_maxbetűszám_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace forgolin
