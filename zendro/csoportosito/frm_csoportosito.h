#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"
#include "zendro/csoportosito/csoportositas.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace zendro {

// "Csoportosító": twelve pictures of two categories lie shuffled between
// the two group boxes; the child puts each into the group of its category,
// by dragging it or by selecting it with Space and sending it left or right
// with the arrows, and presses "Kész". Every solved task brings the
// congratulation panel and a new task.
class frm_csoportosító : public játékkészlet::Játékablak {
public:
    frm_csoportosító();
    ~frm_csoportosító() override;

    static constexpr int kKépek = csoportosító::kKépek;
    // The back colours of `label_színminta_fehér` and
    // `label_színminta_kiválasztott` (the title bar of an inactive window).
    static inline const QColor kFehér{255, 255, 255};
    static inline const QColor kKiválasztott{191, 205, 219};
    static inline const QString kHibaüzenet =
        QStringLiteral("Sajnos ez nem jó!") + QChar(13) + QStringLiteral("Kérlek, rendezd át a képeket!");

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel Label_feladat;
    std::array<windows::PictureBox, 2> Pic_csoport;
    std::array<windows::PictureBox, kKépek> Pic_kép;
    std::array<windows::PictureBox, 2> Pic_csoportnév;
    std::array<windows::PictureBox, kKépek> Pic_soron_következő;
    // The frame around the selected next-up box, on the window's surface.
    QWidget kijelölőkeret;
    QPushButton cmd_kész;

    // A new task.
    void beáll();
    void cmd_kész_Click();

    const csoportosító::Csoportosítás& állás() const { return állás_; }
    bool van_feladat() const { return van_feladat_; }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void kezdeti_elrendezés();
    void alaphelyzet();
    void ejtés(QWidget* cél, QWidget* forrás);
    // Where a dragged control's picture lies.
    std::optional<csoportosító::Forrás> forrása(QWidget* w) const;
    void csoportba_helyezés(csoportosító::Forrás forrás, int csoport);
    void Form_DragDrop(std::optional<csoportosító::Forrás> forrás);
    void középre(int hely);
    void szóköz();
    void kijelölés_törlése();
    void kijelölés_rajza();
    void doboz_rajza(windows::PictureBox& doboz, int kép);

    csoportosító::Csoportosítás állás_;
    bool van_feladat_ = false;
    játékkészlet::Vonszoló vonszoló_;
};

} // namespace zendro
