#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forgolin {

// The two lines of "szótagoló.ini": the largest syllable count (2 to 7) and
// whether one-syllable words are left out.
struct SzótagolóBeállítások {
    int szótagszám = 2;
    bool egyszótagúak_kizárva = false;

    void mezők(játékkészlet::Beállításmezők& m) { m.szám(szótagszám, 2, 7).jelölő(egyszótagúak_kizárva); }
};

// "Forgolin - Szótagoló beállítások". OK writes the file and brings a new
// word at once.
class frm_szótagoló_beáll : public játékkészlet::Beállítóablak<SzótagolóBeállítások> {
public:
    frm_szótagoló_beáll();

    QGroupBox Frame1;
    QLabel Label1;
    QLineEdit txt_szótagszám;
    játékkészlet::UpDown udszótagszám;
    QCheckBox chk_egyszótagúak_kizárva;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
