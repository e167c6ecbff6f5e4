#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"
#include "zendro/betuvadasz/betuvadaszat.h"
#include "shared/gamekit/kattinthato.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

namespace zendro {

using játékkészlet::Kattintható;

// "Betűvadász": a letter in large type, a picture and its true statement
// cut into Hungarian letter units. The child marks every unit that is the
// letter, by a click or with the arrows and Space, and presses "Kész"; six
// solved tasks fill the column under the sentence and bring the
// congratulation panel.
class frm_betűvadász : public játékkészlet::Játékablak {
public:
    frm_betűvadász();
    ~frm_betűvadász() override;

    static constexpr int kHelyek = 6;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    Kattintható<windows::PictureBox> Pic_kép;
    windows::PictureBox Pic_keresettbetű;
    QPushButton cmd_kész;
    windows::PictureBox Pic_feladványmondat;
    // One label per letter unit; element 0 is always there.
    std::vector<std::unique_ptr<Kattintható<QLabel>>> Label_feladvány;
    windows::PictureBox Pic_megoldáskeret;
    std::array<windows::PictureBox, kHelyek> Pic_megoldás;
    std::array<QLabel, kHelyek> Label_megoldás;

    // A new task; the solved column stays.
    void beáll();
    // Fits the captions and empties the solved column.
    void ablakbeállítás();

    void cmd_kész_Click();
    void Label_feladvány_Click(int index);
    void pic_kép_Click();
    // Sets out `mondat` letter by letter as the task, `betű` the letter to
    // hunt in it; the picture stays.
    void mondat_kirakása(const QString& betű, const QString& mondat);

    const Betűvadászat& vadászat() const { return vadászat_; }
    // The highlighted label, -1 for none.
    int kurzor() const { return vadászat_.kurzor(); }
    // The picture of the task, -1 while there is none.
    int kép() const { return kép_; }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

    // The back colour of the highlighted label: the title bar of an
    // inactive window.
    static inline const QColor kKiemelés{191, 205, 219};

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void feladvány_törlése();
    void feladat_kirakása(const Vadászfeladat& feladat);
    void megoldás_beírása();
    void megoldássor_törlése();
    // A label shows its unit's mark (red, underlined) and the highlight.
    void címke_kinézet(int i);
    void címkék_kinézete();
    Kattintható<QLabel>* új_címke(int i);

    Betűvadászat vadászat_;
    int kép_ = -1;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
};

} // namespace zendro
