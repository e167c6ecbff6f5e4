#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace zendro {

// The settings of "Csoportosító": three choices of two option buttons, six
// lines of "True" or "False" in `csoport.ini`. Each value is the chosen
// button of its pair, -1 when a file chose neither; a line that is missing
// or holds another word leaves its pair as it was.
struct CsoportosítóBeállítások {
    int ellenőrzés = 0;  // 1: every placement is tested
    int háttér = 0;      // 0: the names on a halo that follows the letters
    int szótagolva = 1;  // 0: syllabified names
    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.opció(ellenőrzés, 0).opció(ellenőrzés, 1).opció(háttér, 0).opció(háttér, 1).opció(szótagolva, 0)
            .opció(szótagolva, 1);
    }
    bool minden_elhelyezéskor() const { return ellenőrzés == 1; }
    bool glória() const { return háttér == 0; }
    bool szótagolt() const { return szótagolva == 0; }
};

// "Csoportosító - Beáll". OK (Enter) writes the file and starts a new task;
// "Mégsem" (Esc) reads the file back. The sample shows how the pictures'
// names will look; it is drawn at load and when a background is chosen.
class frm_csoportosító_beáll : public játékkészlet::Beállítóablak<CsoportosítóBeállítások> {
public:
    frm_csoportosító_beáll();

    QGroupBox frm_ellenőrzés;
    std::array<QRadioButton, 2> Option_ellenőrzés;
    QGroupBox frame_képekmegjelenése;
    QGroupBox Frame2;
    std::array<QRadioButton, 2> Option_háttér;
    QGroupBox Frame1;
    std::array<QRadioButton, 2> Option_szótagolva;
    windows::PictureBox Pic_minta;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;
    QPushButton Command1;

    // The record the sample shows: the 21st, or the last of a smaller
    // table; -1 for an empty one.
    static int mintakép();
    void minta_rajzolás();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
