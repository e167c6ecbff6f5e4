#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"
#include "zendro/szokereso/szokereses.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace zendro {

// "Szókereső": a picture, its true statement as a row of words, and one of
// those words written above the picture. The child clicks the word in the
// sentence (or walks to it with the arrows), sees it turn red and presses
// "Kész"; six found words fill the column and bring the congratulation
// panel.
class frm_szókereső : public játékkészlet::Játékablak {
public:
    frm_szókereső();
    ~frm_szókereső() override;

    static constexpr int kHelyek = 6;
    static inline const QColor kPiros{255, 0, 0};
    static inline const QColor kFekete{0, 0, 0};

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    windows::PictureBox pic_szó;
    windows::PictureBox pic_kép;
    windows::PictureBox pic_mondat;
    // One label per token of the sentence; label 0 is always there.
    std::vector<std::unique_ptr<játékkészlet::Kattintható<QLabel>>> Label_szó;
    QPushButton cmd_kész;
    QGroupBox Frame1;
    std::array<windows::PictureBox, kHelyek> Pic_megoldva;
    std::array<QLabel, kHelyek> Label_megoldva;

    // A new task; the solved column stays.
    void beáll();

    void label_szó_Click(int index);
    void cmd_kész_Click();

    // The task on the screen, none while there is none.
    const std::optional<szókereső::Feladat>& feladat() const { return feladat_; }
    // The red word label, -1 for none.
    int piros() const;
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void feladat_törlése();
    void szavak_kirakása();
    void szín(int index, const QColor& szín);
    void megoldás_elfogadása();
    void megoldások_törlése();

    std::optional<szókereső::Feladat> feladat_;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
};

} // namespace zendro
