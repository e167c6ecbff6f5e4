#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// The values of "Emlékező", the eight lines of `emlek.ini`: the sequence
// length, the pool size, the syllabified names, the most and the fewest
// letters of a name (the most first; 12 for no limit), the halo, the time
// each picture shows (tenths of a second) and the time of the instruction
// (half seconds).
struct EmlékBeállítások {
    int sorhossz = 4;
    int választék = 5;
    bool szótagolva = false;
    int legfeljebb = 6;
    int legalább = 2;
    bool glória = true;
    int képidő = 5;
    int szövegidő = 5;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(sorhossz, 2, 6).szám(választék, 2, 12).jelölő(szótagolva).szám(legfeljebb, 3, 12)
            .szám(legalább, 2, 8).jelölő(glória).szám(képidő, 1, 50).szám(szövegidő, 1, 6);
    }
    // As the coupled spinners keep them: the pool never smaller than the
    // sequence, the fewest letters never above the most.
    void kapcsolatok();
};

// "Emlékező - Beállítások". Loaded hidden by the game's first reading of a
// setting; "Ok" writes the file, starts a new task and hides the dialog,
// which keeps its values; "Mégsem" lets a stopped showing go on and unloads
// the dialog, so that its changes are lost and the next reading loads the
// file again.
class frm_emlekezet_beáll : public játékkészlet::Beállítóablak<EmlékBeállítások> {
public:
    frm_emlekezet_beáll();

    QGroupBox Frame1;
    QLabel Label_megoldás;
    QLabel Label_megoldásszám;
    játékkészlet::UpDown UpDown_megoldás;
    QLabel Label_feladvány;
    QLabel Label_feladványszám;
    játékkészlet::UpDown UpDown_feladványszám;
    QGroupBox Frame_szavak;
    QCheckBox Chk_szavak_szótagolva;
    QLabel Label_betszámmin;
    QLabel label_betszámmin;
    játékkészlet::UpDown ud_betszámmin;
    QLabel Label_betszámmax;
    windows::PictureBox label_betszámmax;
    játékkészlet::UpDown ud_betszámmax;
    QCheckBox Chk_betűháttér;
    QGroupBox Frame_időzítések;
    QLabel Label_képváltás;
    QLabel Label_képváltássebesség;
    játékkészlet::UpDown UpDown_képváltássebesség;
    QLabel Label_feladatszöveg;
    QLabel Label_feladatszövegsebesség;
    játékkészlet::UpDown UpDown_felladatszövegsebesség;
    QPushButton Cmd_ok;
    QPushButton cmd_mégsem;
    QPushButton cmd_súgó;

    // Seconds as the displays show them: "0.5 mp", "1 mp", "1.1 mp".
    static QString másodperc(double mp);

    // The file, then the game's new task, then the dialog hides.
    void cmd_ok_Click();
    // The game's showing goes on if it was stopped for the dialog; the
    // dialog unloads.
    void cmd_mégsem_Click();

    void UpDown_megoldás_Change();
    void UpDown_feladványszám_Change();
    void ud_betszámmin_Change();
    void ud_betszámmax_Change();
    void UpDown_képváltássebesség_Change();
    void UpDown_felladatszövegsebesség_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;

private:
    void kijelzők_frissítése();
};

} // namespace zendro
