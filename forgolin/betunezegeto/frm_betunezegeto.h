#pragma once

#include "forgolin/betunezegeto/betunezegetes.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <array>
#include <memory>
#include <vector>

namespace forgolin {

using játékkészlet::Kattintható;

// A choice picture: a left click chooses it, any other button asks for its
// name in the picture message.
class Választókép : public windows::PictureBox {
public:
    using PictureBox::PictureBox;
    std::function<void(Qt::MouseButton)> lenyomáskor;

protected:
    void mousePressEvent(QMouseEvent* e) override;
};

// "Forgolin - Betűnézegető": a typed or clicked letter shown large in its
// small and capital forms, with a picture whose name holds it and the name
// spelled below, the letter's places in red. With the choice on, the child
// first finds the picture among up to eight by reading its name. No score,
// no solved column, no end.
class frm_betűnézegető : public játékkészlet::Játékablak {
public:
    frm_betűnézegető();
    ~frm_betűnézegető() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    Kattintható<windows::PictureBox> kép;
    std::array<Választókép, kVálasztékméret> választáskép;
    // One label per letter of the name row; element 0 is always there.
    std::vector<std::unique_ptr<Kattintható<QLabel>>> Label_betű;
    Kattintható<QLabel> Label_kisbetű;
    Kattintható<QLabel> Label_nagybetű;
    QTimer timer_megold;
    QTimer Timer1;

    // A new random letter in the language of the settings.
    void véletlenkép();
    // A character as if typed: the heart of the game.
    void Form_KeyPress(QChar karakter);

    void kép_Click() { véletlenkép(); }
    void Label_betű_Click(int index);
    void Label_kisbetű_Click();
    void Label_nagybetű_Click() { Label_kisbetű_Click(); }
    void választáskép_MouseDown(int index, Qt::MouseButton gomb);
    void timer_megold_Timer();
    void Timer1_Timer() { Label_kisbetű_Click(); }

    const Betűnézegetés& nézegetés() const { return nézegetés_; }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void karakter_feldolgozás(QChar karakter);
    void kép_megjelenítés();
    void képválasztás_megjelenítés();
    void betűsor_törlés();
    void betűsor_kiírás(const QString& szöveg);
    void nagybetűk_illesztése();
    Kattintható<QLabel>* új_címke(int i);

    Betűnézegetés nézegetés_;
    // A character typed over the choice first reveals the right picture for
    // a second and is taken at its end; one typed meanwhile is taken at
    // once, and may bring a reveal of its own, whose character is then
    // taken first.
    std::vector<QChar> függő_;
};

} // namespace forgolin
