#pragma once

#include "forgolin/kephatarozo/kephatarozo.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

namespace forgolin {

// "Képhatározó Beállítások": the name on the picture and the number of
// definitions, the two lines of `kephat.ini`. OK (Enter) clears the game's
// row, rebuilds its boxes when the number changed and sets a new task before
// the dialog hides and writes; "Mégsem" (Esc) reads the file again. The game
// never unloads it, but its close box does, so the next read loads the file
// anew.
class frm_képhatározó_beáll : public játékkészlet::Beállítóablak<kephatarozo::Beállítások> {
public:
    frm_képhatározó_beáll();

    QCheckBox Check_képnévis;
    QLabel Label1;
    QLabel Label_meghatározásokszáma;
    játékkészlet::UpDown Ud_meghatározásokszáma;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void Ud_meghatározásokszáma_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace forgolin
