#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace zendro {

// The values of "Közösség", kept in the settings store under "kozosseg".
struct KözösségBeállítások {
    static constexpr int kLegkevesebb = 2;
    static constexpr int kLegtöbb = 6;

    int válaszok_száma = 6;
    bool pontos_betűháttér = true;
    bool szótagolva = true;
    // The category type; otherwise the related-words type.
    bool kategória_alapján = true;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.tárolt_szám(válaszok_száma, kLegkevesebb, kLegtöbb, 6, QStringLiteral("valaszszam"))
            .tárolt_jelölő(pontos_betűháttér, true, QStringLiteral("pontoshatter"))
            .tárolt_jelölő(szótagolva, true, QStringLiteral("szotag"))
            .tárolt_igaz_hamis(kategória_alapján, true, QStringLiteral("jatektipus"));
    }
};

// "Közösség Beállítások": the number of answer boxes, the type of the game
// and how the pictures' captions are drawn. Its close box unloads it
// without writing.
class frm_közösség_beáll : public játékkészlet::Beállítóablak<KözösségBeállítások> {
public:
    frm_közösség_beáll();

    QGroupBox Frame1;
    QLabel Label1;
    windows::PictureBox label_valaszszáma;
    játékkészlet::UpDown UpDown_válaszszáma;
    std::array<QRadioButton, 2> Opt_játéktípus;
    QGroupBox Frame_képmegjelenés;
    QCheckBox Check_pontos_betűháttér;
    QCheckBox Check_szótagolva;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    // Whether the dialog was last left by its close box: the game then
    // unloads it.
    bool bezárva() const { return bezárva_; }

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    void closeEvent(QCloseEvent* event) override;

private:
    bool bezárva_ = false;
};

} // namespace zendro
