#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <array>

namespace forgolin {

// "Forgolin Igaz-hamis": a picture and its true and false statements in
// random order, in one font size; the child clicks the true one. A right
// answer fills the next of six result slots with the picture and the
// statement; the sixth brings the congratulation panel. No settings.
class frm_igazhamis : public játékkészlet::Játékablak {
public:
    frm_igazhamis();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    QGroupBox Frame2;
    windows::PictureBox kép;
    std::array<játékkészlet::Kattintható<QLabel>, 2> lbl_állítás;
    QGroupBox Frame1;
    játékkészlet::Eredménysor eredménysor;

    // The picture of the last task this window showed, kept across its
    // openings for the whole run: 0 before the first, so the first task
    // never shows picture 0 while another will do.
    static inline int képindex = 0;

    void lbl_állítás_Click(int Index);
    void mnu_file_új_játék_Click();
    // Whether a task stands: none while no picture has both statements.
    bool van_feladat() const { return van_feladat_; }

private:
    void feladat_törlés();
    void új_feladat();

    bool van_feladat_ = false;
};

} // namespace forgolin
