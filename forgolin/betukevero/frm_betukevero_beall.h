#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

namespace forgolin {

// The five lines of "betűkeverő.ini". The shortest word is at most the
// longest and never above 12; the longest never below the shortest.
struct KeverőBeállítások {
    int legrövidebb = 5;
    int leghosszabb = 10;
    bool szótagolva = false;
    int választás = 4;
    bool angol = false;  // line 5: "True" English, "False" Hungarian

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(legrövidebb, 5, 12).szám(leghosszabb, 4, 16).jelölő(szótagolva).szám(választás, 3, 6).igaz_hamis(angol);
    }
    void kapcsolatok()
    {
        legrövidebb = std::clamp(legrövidebb, 5, std::max(5, std::min(leghosszabb, 12)));
        leghosszabb = std::max(leghosszabb, legrövidebb);
    }
};

// "Forgolin - Betűkeveredő beállítások": word limits, language, syllabified
// display and the number of choices. OK writes the file and brings the new
// number of choices and a new task at once.
class frm_betűkeverő_beáll : public játékkészlet::Beállítóablak<KeverőBeállítások> {
public:
    frm_betűkeverő_beáll();

    QGroupBox Frame1;
    std::array<QLabel, 3> Label1;
    QLineEdit txt_minbetűszám;
    játékkészlet::UpDown ud_minbetűszám;
    QLineEdit txt_maxbetűszám;
    játékkészlet::UpDown ud_maxbetűszám;
    QGroupBox frm_nyelv;
    std::array<QRadioButton, 2> opt_nyelv;
    QCheckBox Chk_szótagolva;
    QLineEdit txt_szavakszáma;
    játékkészlet::UpDown ud_szavakszáma;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void opt_nyelv_Click();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
