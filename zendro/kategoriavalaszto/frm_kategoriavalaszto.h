#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

namespace zendro {

// "Kategóriaválasztó": two to six pictures of different categories on the
// left, an instruction naming one of the categories, and a large empty
// frame. The child drags the picture of that category into the frame (or
// walks to it with the arrows and drops it with Space) and presses "Kész";
// three right answers fill the column and bring the congratulation panel.
class frm_kategóriaválasztó : public játékkészlet::Játékablak {
public:
    frm_kategóriaválasztó();
    ~frm_kategóriaválasztó() override;

    static constexpr int kHelyek = 3;
    static inline const QColor kKiemelés{0, 0, 255};

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    // The highlights lie under the pictures; members 0 and 1 are always
    // there, the rest come with the picture count.
    std::vector<std::unique_ptr<QLabel>> Shape_háttér;
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_feladvány;
    játékkészlet::Kattintható<windows::PictureBox> Pic_megfejtés;
    QLabel label_kategórianév;
    QFrame Line_elválasztó;
    QGroupBox framme_megoldott;
    std::array<windows::PictureBox, kHelyek> Pic_megoldott;
    QPushButton cmd_kész;

    // A new task; the solved column stays.
    void beáll();

    // Task picture `index` dropped on the frame.
    void Pic_megfejtés_DragDrop(int index);
    // The picture in the frame goes back to its place.
    void kivétel();
    void cmd_kész_Click();

    // The record a box shows, -1 for none.
    static int képe(const windows::PictureBox& doboz);
    // The highlighted task picture, -1 for none.
    int kiemelt() const;
    // The task picture that lies in the frame, -1 for none.
    int rejtett() const;
    bool van_feladat() const { return van_feladat_; }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }
    int sablon() const { return előző_sablon_; }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void elrendezés();
    void feladat_törlése();
    void képhelyek_elrendezése(int n);
    bool feladványképek_feltöltése();
    void feladatszöveg_sorsolása();
    void kiemelés(int index);
    void megoldások_törlése();

    játékkészlet::Vonszoló vonszoló_;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
    bool van_feladat_ = false;
    int előző_sablon_ = -1;
};

} // namespace zendro
