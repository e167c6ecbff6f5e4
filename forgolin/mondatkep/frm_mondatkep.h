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

// "Forgolin Mondat-Kép": a definition among six pictures, the one it
// describes and five others in random places; the child clicks the one it
// describes. A right answer fills the next of six result slots with the
// picture and the definition, the sixth brings the congratulation panel; a
// click on the background gives a new task silently. No settings.
class frm_mondatkép : public játékkészlet::Játékablak {
public:
    frm_mondatkép();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    // Each candidate's Tag holds its picture's index, "-1" while free.
    std::array<játékkészlet::Kattintható<windows::PictureBox>, 6> pic_feladványkép;
    // The definition, printed and kept in its Tag.
    windows::PictureBox lbl_meghatározás;
    QGroupBox Frame1;
    játékkészlet::Eredménysor eredménysor;

    // The described picture of the last task, kept across openings for the
    // whole run; 0 before the first.
    static inline int képindex = 0;

    void pic_feladványkép_Click(int Index);
    void Form_Click();
    void mnu_újjáték_Click();
    bool van_feladat() const { return van_feladat_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feladat_törlés();
    void új_feladat();

    bool van_feladat_ = false;
};

} // namespace forgolin
