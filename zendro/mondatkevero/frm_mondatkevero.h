#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/text/mondat.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zendro {

// A word of the sentence: a label the mouse moves itself.
class Mondatszó : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(QMouseEvent&)> lenyomáskor;
    std::function<void(QMouseEvent&)> mozgáskor;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
};

// "Mondatkeverő": the words of the picture's true statement lie scattered
// over the mixing area; the child moves them with the mouse, or selects one
// with Space and moves it with the arrows, until they read the sentence
// from left to right, and presses "Kész". Three right sentences fill the
// column and bring the congratulation panel.
class frm_mondatkeverő : public játékkészlet::Játékablak {
public:
    frm_mondatkeverő();
    ~frm_mondatkeverő() override;

    static constexpr int kHelyek = 3;
    // The selected word's background: the title bar of an inactive window.
    static inline const QColor kKijelölés{191, 205, 219};
    static inline const QString kMinta =
        QStringLiteral("El sem tudok képzelni szebbet, mint nyári éjszakán felragyogó hullócsillagot.");

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    windows::PictureBox pic_kép;
    QGroupBox Frame_megoldva;
    std::array<windows::PictureBox, kHelyek> Pic_megoldvakép;
    std::array<windows::PictureBox, kHelyek> Pic_megoldvamondat;
    windows::PictureBox pic_keverőterület;
    // The area's inner part, inside its edge: the words lie on it.
    QWidget keverőbelső;
    std::vector<std::unique_ptr<Mondatszó>> Label_mondatszava;
    QPushButton cmd_rendez;
    QPushButton cmd_kész;

    // The adult's verdict on another order, set by the question window.
    bool igaz_hamis = false;

    // A new task; the solved column stays.
    void beáll();
    void cmd_rendez_Click();
    void cmd_kész_Click();

    // The task sentence; none while the window has no task.
    const std::optional<mondat>& feladat() const { return feladat_; }
    int előző_kép() const { return előző_kép_; }
    int kijelölt() const { return kijelölt_; }
    int betűméret_korlát() const { return betűméret_korlát_; }
    int vízszintes_lépés() const { return vízszintes_lépés_; }
    int függőleges_lépés() const { return függőleges_lépés_; }
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }
    // The arrangement as it reads now.
    QString kirakott_mondat() const;

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void alaphelyzet();
    void szavak_szórása();
    void kijelölés(int szó, bool be);
    void szóköz_lenyomás();
    void Label_mondatszava_MouseDown(int szó, QMouseEvent& e);
    void Label_mondatszava_MouseMove(int szó, QMouseEvent& e);
    bool egyezés_kérdés(const QString& kirakott);
    void megoldás_rögzítés();
    void megoldottak_törlése();
    std::vector<int> balszélek() const;

    std::optional<mondat> feladat_;
    int előző_kép_ = -1;
    int betűméret_korlát_ = 0;
    QPoint fogás_;
    int kijelölt_ = -1;
    int vízszintes_lépés_ = 1;
    int függőleges_lépés_ = 1;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
};

} // namespace zendro
