#pragma once

#include "forgolin/szotagkereso/szotagkereses.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace forgolin {

// "Forgolin - Szótagkereső beállítások": the smallest and the largest
// syllable count, which the spinners keep in order, and the hidden-picture
// mode, kept in "szótagkereső.ini". OK writes the file and starts a new task.
class frm_szótagkereső_beáll : public játékkészlet::Beállítóablak<SzótagkeresőBeállítások> {
public:
    frm_szótagkereső_beáll();

    QGroupBox Frame1;
    QLabel Label2;
    QLineEdit txt_minszótagszám;
    játékkészlet::UpDown ud_minszótagszám;
    QLabel Label1;
    QLineEdit txt_maxszótagszám;
    játékkészlet::UpDown ud_maxszótagszám;
    QCheckBox chk_képnélkül;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;

private:
    void számok_kiírása();
};

} // namespace forgolin
