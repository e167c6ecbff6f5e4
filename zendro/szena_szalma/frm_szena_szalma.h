#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/szokartya/kartyaasztal.h"
#include "shared/windows/picture_box.h"
#include "zendro/szena_szalma/szena_szalma.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace zendro {

// "Széna-szalma": two pictures of different categories side by side, and
// the related words of both as cards in a box between them. The child
// drags every card into the box under its picture and presses "Kész"; a
// right sorting brings the congratulation panel and a new pair, a wrong one
// the error sound.
class frm_széna_szalma : public játékkészlet::Játékablak {
public:
    frm_széna_szalma();
    ~frm_széna_szalma() override;

    QMenu mnu_file;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    std::array<windows::PictureBox, 2> Pic_feladvány;
    // 0 under the left picture, 1 under the right, 2 the middle.
    std::array<windows::PictureBox, 3> pic_kapcsolódószavak;
    // Card 0; the others are the card table's.
    windows::PictureBox label_szó;
    QPushButton cmd_kész;

    szókártya::Kártyaasztal& kártyák() { return *asztal_; }

    // A new task with the settings in force.
    void beáll();
    void cmd_kész_Click();

    // The task's two pictures; none while the set gives no task.
    const std::optional<széna_szalma::Pár>& pár() const { return pár_; }

protected:
    bool bezárás() override;

private:
    szókártya::Kártyaasztal* asztal_ = nullptr;
    std::optional<széna_szalma::Pár> pár_;
};

} // namespace zendro
