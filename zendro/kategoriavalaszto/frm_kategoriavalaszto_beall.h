#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/kategoriavalaszto/kategoriavalasztas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// "Kategóriaválasztás - Beállítások": the picture count, the longest and
// shortest name with their coupled spinners, the category under the frame
// and syllabified captions, the seven lines of `katval.ini`. OK (Enter)
// writes, hides, then starts a new task; "Mégsem" (Esc) reads the file
// back and starts nothing.
class frm_kategóriaválasztó_beáll : public játékkészlet::Beállítóablak<kategóriaválasztó::Beállítások> {
public:
    frm_kategóriaválasztó_beáll();

    QGroupBox frame_szavak;
    QLabel Label1;
    QLabel Label_betmax;
    játékkészlet::UpDown UpDown_betmax;
    QLabel Label2;
    QLabel Label_betmin;
    játékkészlet::UpDown UpDown_betmin;
    QCheckBox Check_szavakszótagolva;
    QGroupBox Frame_ablakbeálllítások;
    QLabel Label4;
    QLabel Label_feladványképek_száma;
    játékkészlet::UpDown UpDown_feladványképek_száma;
    QCheckBox Check_kategória_jelzése;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;
    QPushButton cmd_súgó;

    void cmd_súgó_Click();
    void UpDown_betmax_Change();
    void UpDown_betmin_Change();
    void UpDown_feladványképek_száma_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
