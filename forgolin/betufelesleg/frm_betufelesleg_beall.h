#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// The three lines of "betfelesleg.ini": the longest name, and where the
// extra letter comes from.
struct FeleslegBeállítások {
    int betűszám = 12;
    int betűforrás = 0;  // 0 the 38 letters, 1 the name's own letters
    void mezők(játékkészlet::Beállításmezők& m) { m.szám(betűszám, 4, 13).opció(betűforrás, 0).opció(betűforrás, 1); }
    void kapcsolatok()
    {
        if (betűforrás < 0)
            betűforrás = 0;
    }
};

// "Forgolin - Betűfelesleg beállítások": the letter limit and the source of
// the extra letter. OK writes the file and brings a new word.
class frm_betűfelesleg_beáll : public játékkészlet::Beállítóablak<FeleslegBeállítások> {
public:
    frm_betűfelesleg_beáll();

    QLabel labszópárok;
    QLineEdit txtbetszám;
    játékkészlet::UpDown udbetszám;
    QGroupBox Frame1;
    std::array<QRadioButton, 2> opt_betűforrás;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
