#pragma once

#include "forgolin/parosito/parositas.h"
#include "shared/gamekit/beallitoablak.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// "Mondatpárosító - Beállítások": when the pairs are checked, the one line
// of `paros.ini`. OK (Enter) brings a new board, also with nothing changed,
// writes and hides; "Mégsem" (Esc) reads the file again. No close box.
// Loaded at the first use, it stays for the run, so a later game goes on
// with what it holds.
class frm_párosító_beáll : public játékkészlet::Beállítóablak<parosito::Beállítások> {
public:
    frm_párosító_beáll();

    QGroupBox Frame1;
    // 0 "Ellenőrzés minden párosításkor", 1 "Ellenőrzés csak ha mindnek van párja".
    std::array<QRadioButton, 2> Option_ellenőr;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
