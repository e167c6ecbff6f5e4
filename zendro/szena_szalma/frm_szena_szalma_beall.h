#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// The values of "Széna-szalma", the three lines of `szenaszalma.ini`.
struct SzénaSzalmaBeállítások {
    static constexpr int kLegkevesebb = 2;
    static constexpr int kLegtöbb = 6;

    int szavak_száma = 5;
    bool szótagolva = false;
    bool pontos_betűháttér = true;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(szavak_száma, kLegkevesebb, kLegtöbb).jelölő(szótagolva).jelölő(pontos_betűháttér);
    }
};

// "Széna-szalma - Beállítások": how many words of each picture are shown,
// and how the picture captions are drawn.
class frm_széna_szalma_beáll : public játékkészlet::Beállítóablak<SzénaSzalmaBeállítások> {
public:
    frm_széna_szalma_beáll();

    QLabel Label1;
    windows::PictureBox pic_megjelenő;
    játékkészlet::UpDown UpDown_megjelenő_szavak_száma;
    QCheckBox Check_szótagolva;
    QCheckBox Check1;
    QPushButton OKButton;
    QPushButton CancelButton;

    void UpDown_megjelenő_szavak_száma_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
