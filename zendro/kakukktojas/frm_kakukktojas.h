#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <array>
#include <memory>
#include <vector>

namespace zendro {

struct KakukkBeállítások;

// "Kakukktojás": a circle of pictures of one category around an empty
// centre, and one picture of another category among them. The child drags
// the odd one into the centre and presses "Kész"; in the longer course a
// sentence follows, whose two blanks take the names of the two categories.
// Three solved tasks fill the column and bring the congratulation panel.
class frm_kakukktojás : public játékkészlet::Játékablak {
public:
    frm_kakukktojás();
    ~frm_kakukktojás() override;

    static constexpr int kMegoldottHelyek = 3;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    windows::PictureBox pic_kakukktojásválasztó;
    // The circle; slot 0 is always there, the rest come with the circle.
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_feladvány;
    windows::PictureBox Pic_kakukktojás;
    QPushButton cmd_kész;
    QLabel színminta_fehér;
    QLabel színminta_kijelölt;

    windows::PictureBox Pic_mondatösszerakás;
    windows::PictureBox Pic_megoldott_kakukktojás;
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_kategórianév;
    std::vector<std::unique_ptr<windows::PictureBox>> Pic_nemkakukktojás;
    std::array<QLabel, 4> Label_mondatrész;
    std::array<játékkészlet::Kattintható<windows::PictureBox>, 2> Pic_hiányzószó;
    QPushButton Cmd_kész_a_mondatösszerakás;

    QGroupBox Frame_megoldott;
    std::array<windows::PictureBox, kMegoldottHelyek> pic_lezárt_feladatok;

    // A new task; the solved column stays.
    void beáll();

    void Pic_kakukktojás_DragDrop(QWidget* forrás);
    void pic_kakukktojásválasztó_DragDrop(QWidget* forrás);
    void cmd_kész_Click();
    void Pic_hiányzószó_DragDrop(int Index, QWidget* forrás);
    void Pic_hiányzószó_Click(int Index);
    void Cmd_kész_a_mondatösszerakás_Click();

    const QString& kakukktojás_kategória() const { return kakukktojás_kategória_; }
    const QString& közös_kategória() const { return közös_kategória_; }
    int kijelölt_index() const { return kijelölt_index_; }
    // Whether the circle holds a task (none when the pictures allow none).
    bool van_feladat() const { return van_feladat_; }
    bool mondatfázis() const { return !Pic_mondatösszerakás.isHidden(); }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

    // The two colours of a selectable box: as it stands, and selected (the
    // title bar of an inactive window).
    static inline const QColor kKijelölt{191, 205, 219};

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void kezdeti_elrendezés();
    void alaphelyzet();
    void kör_elrendezése();
    void feladat_megoldva();
    void megoldottak_törlése();
    void kijelölés_rajzolása();
    void kijelölés_törlése();
    void mondatkiegészítés_indítása();
    bool kör_billentyű(int billentyű);
    bool mondat_billentyű(int billentyű);

    // The picture that follows a dragged category name: a small card.
    static QPixmap húzóikon();
    // A picture as the dialog says at this moment: halo or box, syllables
    // or not.
    void kép(windows::PictureBox& doboz, int index);
    // The selected item and the panel it lies on.
    windows::PictureBox* kijelölt_elem();
    // Draws a selectable item's content again: a slot's picture or a box's
    // name.
    void újrarajzolás(windows::PictureBox& elem);
    windows::PictureBox* új_doboz(QWidget* szülő, const windows::PictureBox& minta);
    int slot_indexe(const QWidget* w) const;
    int kategória_indexe(const QWidget* w) const;
    std::vector<bool> láthatók(const std::vector<std::unique_ptr<windows::PictureBox>>& dobozok) const;
    void visszatétel(const QString& szó);
    void hiányzó_ürítése(int i);

    játékkészlet::Vonszoló vonszoló_;
    játékkészlet::MegoldottOszlop oszlop_{kMegoldottHelyek};
    QString kakukktojás_kategória_;
    QString közös_kategória_;
    int kijelölt_index_ = -1;
    bool van_feladat_ = false;
    // The back colour a picture box has unless selected.
    QColor normál_;
};

} // namespace zendro
