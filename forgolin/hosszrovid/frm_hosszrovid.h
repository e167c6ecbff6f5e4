#pragma once

#include "forgolin/hosszrovid/hosszrovid.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace forgolin {

// "Forgolin - Rövid-hosszú": a picture, and under it its name with one
// letter replaced by a gap. The two members of a letter pair stand above
// and below the gap; the child slides that column up or down, with the
// mouse or the arrow keys, until one member sits in the word, and presses
// "Kész". Six solved words fill the boxes on the right and bring the
// congratulation panel.
class frm_hosszrövid : public játékkészlet::Játékablak {
public:
    frm_hosszrövid();
    ~frm_hosszrövid() override;

    // One press of an arrow key moves the column this far.
    static constexpr int kBillentyűlépés = 20;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Lbl_feladat;
    windows::PictureBox kép;
    // One label per letter of the word shown; element 0 is always there.
    std::vector<std::unique_ptr<QLabel>> betű;
    QLabel lbl_felső;
    QLabel lbl_alsó;
    std::array<QFrame, 4> keret;
    QPushButton cmd_kész;
    // The six boxes of solved pictures with their names under them.
    játékkészlet::Eredménysor eredménysor;

    // A new word with the settings in force; the boxes stay.
    void beáll();
    void cmd_kész_Click();

    // The task on the screen; none while no picture serves.
    const std::optional<HosszrövidFeladat>& feladat() const { return feladat_; }
    const Csúszóoszlop& oszlop() const { return oszlop_; }
    int aktuális_kép() const { return aktuális_kép_; }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void feladat_törlése();
    void szó_kiírás();
    void betűk_elrendezése();
    void keret_rajzolás();
    // Puts the column where the rules say and answers its step: the click
    // of a member arriving in the row, "Kész" as far as the column has gone.
    void oszlop_követése(const Csúszóoszlop::Lépés& lépés);
    void eredmény_beírás();
    int mutató_twipben(QWidget* vezérlő, const QPoint& hely) const;

    std::optional<HosszrövidFeladat> feladat_;
    Csúszóoszlop oszlop_;
    int aktuális_kép_ = -1;
    double bal_ = 0;
    double szélesség_ = 0;
    bool háttér_lenyomva_ = false;
};

} // namespace forgolin
