#pragma once

#include "forgolin/lapkatabla/lapkatabla_ablak.h"
#include "forgolin/szotagkereso/szotagkereses.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>

namespace forgolin {

// "Szótagkereső": a picture, and the syllables of its name scattered in a
// box under it; the child lays them out from left to right and presses
// "Kész". Three solved words fill the column beside the picture and bring
// the congratulation panel.
class frm_szótagkereső : public játékkészlet::Játékablak {
public:
    frm_szótagkereső();
    ~frm_szótagkereső() override;

    static constexpr int kHelyek = 3;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    windows::PictureBox kép;
    windows::PictureBox szövegtároló;
    // The tile box's inner area; the syllables lie on it.
    Lapkatábla lbl_szótag;
    // The template a syllable is fitted into: a third of the box high and
    // half of it wide.
    QLabel szótag_minta;
    QPushButton cmd_kész;
    std::array<windows::PictureBox, kHelyek> pic_eredmény;
    std::array<QLabel, kHelyek> lbl_eredmény;
    QTimer Timer1;

    // Abandons the task and starts a new one.
    void beáll();
    void cmd_kész_Click();
    void Timer1_Timer();
    void szövegtároló_MouseDown(QMouseEvent& e);

    // The picture of the last task, kept for the whole run, so that no two
    // tasks in a row show one picture, reopening the game included.
    static inline int utolsó_kép = -1;

    // The task's picture, -1 while there is none.
    int képindex() const { return képindex_; }
    bool megoldva() const { return megoldva_; }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void feladat_alaphelyzet();
    void szótagok_létrehozása();
    void szótagok_sorba_rendezése();
    void szótagszín(const QColor& szín);
    void eredmény_rögzítése();
    void eredmények_törlése();

    int képindex_ = -1;
    bool megoldva_ = false;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
};

} // namespace forgolin
