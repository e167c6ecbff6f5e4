#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/szokartya/kartyaasztal.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace zendro {

// "Kapcsolat": one picture, and its related and unrelated words as loose
// cards in a box below it. The child drags each card into the box of the
// related words (left) or of the unrelated ones (right) and presses
// "Kész"; a right sorting brings the congratulation panel and a new
// picture, a wrong one a message naming the first misplaced word.
class frm_kapcsolat : public játékkészlet::Játékablak {
public:
    frm_kapcsolat();
    ~frm_kapcsolat() override;

    // The boxes in the card table's numbering.
    enum Doboz { kapocs = 0, nemkapocs = 1, összes = 2 };

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label1;
    QLabel Label2;
    QLabel Label3;
    játékkészlet::Kattintható<windows::PictureBox> pic_kapocs_tároló;
    windows::PictureBox pic_kép;
    játékkészlet::Kattintható<windows::PictureBox> pic_nemkapocs_tároló;
    játékkészlet::Kattintható<windows::PictureBox> pic_összesszó;
    // Card 0; the others are the card table's.
    windows::PictureBox Pic_eredetiszavak;
    QPushButton cmd_kész;

    szókártya::Kártyaasztal& kártyák() { return *asztal_; }

    void új_feladat();
    void cmd_kész_Click();
    // The task's picture, -1 while there is none.
    int feladat() const { return pic_kép.Tag.toInt(); }

private:
    void feliratok_illesztése();
    void kártyák_törlése();
    void kész_gomb_frissítése();

    szókártya::Kártyaasztal* asztal_ = nullptr;
    // Card 0's place in its box, as scaled.
    double kártya_bal_ = 0;
    double kártya_tető_ = 0;
};

} // namespace zendro
