#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <memory>
#include <vector>

namespace forgolin {

// "Forgolin Képhatározó": a picture beside a column of two to six
// definitions, its own among them; the child clicks its own. A right answer
// fills the next of six result slots with the picture and the definition,
// the sixth brings the congratulation panel; a wrong one beeps and the task
// stays. The number of definitions and the name on the picture are the
// settings dialog's.
class frm_képhatározó : public játékkészlet::Játékablak {
public:
    frm_képhatározó();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    // The task's picture; its Tag holds the picture's index.
    windows::PictureBox kép;
    // The definition boxes, each Tag holding the definition printed in it.
    // Box 0 stands for good; the others come and go with their number.
    std::vector<std::unique_ptr<játékkészlet::Kattintható<windows::PictureBox>>> lbl_meghatározás;
    QGroupBox Frame1;
    játékkészlet::Eredménysor eredménysor;

    // The picture of the last task, kept across openings for the whole run;
    // 0 before the first.
    static inline int képindex = 0;

    // A new task.
    void beáll();
    // Clears the result row and, when the number of definitions changed,
    // builds the boxes anew.
    void nagytakarítás();
    void lbl_meghatározás_Click(int Index);
    bool van_feladat() const { return van_feladat_; }

private:
    void feladat_törlés();
    void eredmény_beírás(int Index);

    bool van_feladat_ = false;
};

} // namespace forgolin
