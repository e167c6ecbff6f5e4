#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"
#include "zendro/ekezetpotlo/ekezetpotlas.h"
#include "zendro/ekezetpotlo/ekezetrajz.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

namespace ékezetpótló {

using játékkészlet::Kattintható;

// "Ékezetpótló": a picture and its name in a row of letter boxes, the
// practised letters shown without their marks. The child drags the four
// marks onto the letters and presses "Kész"; six solved words fill the row
// at the bottom and bring the congratulation panel.
class frm_ékezetpótló : public játékkészlet::Játékablak {
public:
    frm_ékezetpótló();
    ~frm_ékezetpótló() override;

    static constexpr int kHelyek = 6;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    Kattintható<windows::PictureBox> Pic_kép;
    std::array<windows::PictureBox, kJelek> Pic_ékezet;
    windows::PictureBox Pic_képnév;
    // One box per letter of the word; box 0 is always there.
    std::vector<std::unique_ptr<Kattintható<Betűdoboz>>> Pic_betű;
    QPushButton cmd_kész;
    QGroupBox Frame1;
    std::array<windows::PictureBox, kHelyek> Pic_megold;

    // A new task; the solved row stays.
    void beáll();

    void cmd_kész_Click();
    void Pic_betű_Click(int index);
    // Mark box `jel` dropped on letter box `index`.
    void Pic_betű_DragDrop(int index, int jel);
    void Pic_kép_Click();

    const Feladat& feladat() const { return feladat_; }
    // The picture of the task, -1 while there is none.
    int képindex() const { return képindex_; }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void ékezetek_rajzolása();
    void betűk_törlése();
    void szó_kirakása(const QString& szó);
    void betű_kezdete(int index);
    Kattintható<Betűdoboz>* új_betűdoboz(int index);
    void megoldás_beírása();
    void megoldássor_törlése();

    Feladat feladat_;
    int képindex_ = -1;
    QFont betűtípus_;
    std::array<QImage, kJelek> jelképek_;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
    játékkészlet::Vonszoló vonszoló_;
};

} // namespace ékezetpótló
