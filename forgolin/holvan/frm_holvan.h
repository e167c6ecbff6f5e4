#pragma once

#include "forgolin/holvan/holvanjatek.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace forgolin {

using játékkészlet::Kattintható;

// "Forgolin - Hol van?": a picture with four names on its four sides, its
// own on one of them, and the direction words on buttons in shuffled
// places. The right button is praised and fills the next of six result
// slots; the sixth brings the congratulation panel.
class frm_holvan : public játékkészlet::Játékablak {
public:
    frm_holvan();
    ~frm_holvan() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label1;
    windows::PictureBox Picture1;
    std::array<QPushButton, kOldalak> cmd_irány;
    // One name label per side: 0 left, 1 top, 2 right, 3 bottom.
    std::array<Kattintható<QLabel>, kOldalak> lbl_szó;
    Kattintható<windows::PictureBox> kép;
    játékkészlet::Eredménysor eredménysor;

    // A new task under the settings in force; the row stays.
    void beáll();
    void ablak_állítás();

    void cmd_irány_Click(int index);
    void kép_Click();
    void lbl_szó_Click(int index);
    void mnu_újjáték_Click();
    void mnu_fájl_kilép_Click();

    // The picture of the task, -1 while there is none.
    int képindex() const { return képindex_; }

private:
    void iránygombok_keverés();
    void betűméret_egyeztetés();
    void eredmény_beírás(int hely);
    void feladat_törlés();

    int képindex_ = -1;
};

} // namespace forgolin
