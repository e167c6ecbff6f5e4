#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <array>

namespace forgolin {

// The four lines of "betűhiány.ini": the shortest and the longest name, and
// the language as two options. The shortest stays within 4 and the longest
// but never above 12; the longest never below the shortest.
struct HiányBeállítások {
    int legrövidebb = 4;
    int leghosszabb = 10;
    bool magyar = true;
    bool angol = false;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(legrövidebb, 4, 12).szám(leghosszabb, 4, 16).igaz_hamis(magyar).igaz_hamis(angol);
    }
    void kapcsolatok()
    {
        // The options exclude each other: "Angol" wins when both are set,
        // "Magyar" when neither is.
        magyar = !angol;
        legrövidebb = std::clamp(legrövidebb, 4, std::max(4, std::min(leghosszabb, 12)));
        leghosszabb = std::max(leghosszabb, legrövidebb);
    }
};

// "Forgolin - Betűhiány beállítások": language and word limits. OK writes
// the file and brings a new word at once.
class frm_betűhiány_beáll : public játékkészlet::Beállítóablak<HiányBeállítások> {
public:
    frm_betűhiány_beáll();

    QGroupBox frame_nyelv;
    std::array<QRadioButton, 2> opt_nyelv;
    QGroupBox Frame1;
    QLabel Label1_min;
    QLineEdit txt_minbetűszám;
    játékkészlet::UpDown ud_minbetűszám;
    QLabel Label1_max;
    QLineEdit txt_maxbetűszám;
    játékkészlet::UpDown ud_maxbetűszám;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
