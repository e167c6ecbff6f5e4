#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"
#include "zendro/kozosseg/kozosseg.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

namespace zendro {

// "Közösség": two pictures that share a category or a related word, and a
// column of answer boxes between them. A click on a box fills the blank of
// the sentence below; "Kész" judges it. Four right answers fill the column
// and bring the congratulation panel.
class frm_közösség : public játékkészlet::Játékablak {
public:
    frm_közösség();
    ~frm_közösség() override;

    static constexpr int kMegoldottHelyek = 4;
    using Doboz = játékkészlet::Kattintható<windows::PictureBox>;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel label_feladat;
    std::array<windows::PictureBox, 2> pic_feladvány;
    // The answer boxes; element 0 is always there.
    std::vector<std::unique_ptr<Doboz>> pic_kategória;
    Doboz pic_mondat;
    QPushButton cmd_kész;
    windows::PictureBox Pic_megoldáshalmaz;
    std::array<windows::PictureBox, kMegoldottHelyek> pic_megoldáskeret;
    std::array<windows::PictureBox, 2 * kMegoldottHelyek> pic_megoldás;
    std::array<windows::PictureBox, kMegoldottHelyek> pic_megoldásszöveg;

    // Empties the column and brings the answer boxes to the set number.
    void nagytakarítás();
    // A new task of the type set.
    void beáll();

    void pic_kategória_Click(int Index);
    void pic_mondat_Click();
    void cmd_kész_Click();

    // The task shown, none while the set offers none; the answer under test.
    const std::optional<közösség::Feladat>& feladat() const { return feladat_; }
    const QString& válasz() const { return válasz_; }

protected:
    bool bezárás() override;

private:
    void mondat(const QString& t);

    std::optional<közösség::Feladat> feladat_;
    QString válasz_;
    játékkészlet::MegoldottOszlop oszlop_{kMegoldottHelyek};
};

} // namespace zendro
