#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

namespace zendro {

// "Körülíró": two to six pictures round an empty centre and, below them, a
// few related words of one of them. The child drags the picture the words
// describe into the centre and presses "Kész"; three right answers fill the
// column and bring the congratulation panel.
class frm_körülíró : public játékkészlet::Játékablak {
public:
    frm_körülíró();
    ~frm_körülíró() override;

    static constexpr int kMegoldottHelyek = 3;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel label_feladat;
    játékkészlet::Kattintható<windows::PictureBox> Picture_megoldás;
    // The choice boxes; element 0 is always there.
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_feladvány;
    windows::PictureBox Pic_szavak;
    QPushButton cmd_kész;
    QGroupBox Frame1;
    std::array<windows::PictureBox, kMegoldottHelyek> pic_megoldott;

    // Empties the column of solved tasks.
    void nagytakarítás();
    // A new task with the settings in force.
    void beáll();

    void Picture_megoldás_DragDrop(QWidget* forrás);
    void Picture_megoldás_Click();
    void cmd_kész_Click();

    // The described picture, -1 while there is no task.
    int válasz() const { return válasz_; }

private:
    void dobozok_elrendezése();
    void középső_ürítése();

    játékkészlet::Vonszoló vonszoló_;
    játékkészlet::MegoldottOszlop oszlop_{kMegoldottHelyek};
    int válasz_ = -1;
};

} // namespace zendro
