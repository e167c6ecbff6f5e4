#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// The values of "Körülíró", kept in the settings store under "koruliro".
struct KörülíróBeállítások {
    static constexpr int kLegkevesebb = 2;
    static constexpr int kLegtöbb = 6;

    int képek_száma = 6;
    int szavak_száma = 6;
    bool pontos_betűháttér = true;
    bool szótagolva = true;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.tárolt_szám(képek_száma, kLegkevesebb, kLegtöbb, 6, QStringLiteral("kepszam"))
            .tárolt_szám(szavak_száma, kLegkevesebb, kLegtöbb, 6, QStringLiteral("szoszam"))
            .tárolt_jelölő(pontos_betűháttér, true, QStringLiteral("pontosbetuhatter"))
            .tárolt_jelölő(szótagolva, true, QStringLiteral("szotagolva"));
    }
};

// "Körülíró - Beállítások": the number of pictures and of words, and how the
// choice pictures' captions are drawn. Once loaded it stays for the run.
class frm_körülíró_beáll : public játékkészlet::Beállítóablak<KörülíróBeállítások> {
public:
    frm_körülíró_beáll();

    QGroupBox Frame_játékbeállítások;
    QLabel Label1;
    windows::PictureBox label_képekszáma;
    játékkészlet::UpDown UpDown_képekszáma;
    QLabel Label2;
    windows::PictureBox label_szavakszáma;
    játékkészlet::UpDown UpDown_szavakszáma;
    QGroupBox Frame_képmegjelenés;
    QCheckBox Check_pontos_betűháttér;
    QCheckBox Check_szótagolva;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton Command1;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
