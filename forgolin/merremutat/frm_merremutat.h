#pragma once

#include "forgolin/merremutat/iranykepek.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <vector>

namespace forgolin {

// "Forgolin - Merre mutat?": a picture that points one way, its question
// above it and the four answer words on buttons that all change their
// words from one task to the next. The right word is praised and fills the
// next of six result slots, two columns of three, with a copy of the
// picture and the word; the sixth brings the congratulation panel.
class frm_merremutat : public játékkészlet::Játékablak {
public:
    frm_merremutat();
    ~frm_merremutat() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QGroupBox Frame1;
    játékkészlet::Eredménysor eredménysor;
    QLabel lbl_feladat;
    windows::PictureBox Picture2;
    std::array<QPushButton, kIrányszám> cmd_irány;
    windows::PictureBox kép;

    // A new task under the setting in force; the row stays.
    void beáll();
    void cmd_irány_Click(int index);

    // The direction of the task, -1 while there is none.
    int irányindex() const { return irányindex_; }
    const std::vector<Irányképkészlet>& képkészletek() const { return képkészletek_; }

protected:
    bool bezárás() override;

private:
    void feladat_törlés();

    std::vector<Irányképkészlet> képkészletek_;
    int irányindex_ = -1;
    QString képfájl_;
};

} // namespace forgolin
