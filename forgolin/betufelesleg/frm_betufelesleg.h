#pragma once

#include "forgolin/betufelesleg/felesleg.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace forgolin {

// A letter of the shown word: it turns red while pressed and answers when
// the button comes up on it.
class Betűcímke : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void()> lenyomáskor;
    std::function<void()> felengedéskor;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// "Forgolin - Betűfelesleg": a picture and its name with one letter too
// many. The child clicks the extra letter; a second later it is gone and
// the word closes up, another second later the picture goes into the next
// of six slots and a new word comes.
class frm_betűfelesleg : public játékkészlet::Játékablak {
public:
    frm_betűfelesleg();
    ~frm_betűfelesleg() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QLabel lbl_feladat;
    játékkészlet::Kattintható<windows::PictureBox> pic_kép;
    std::vector<std::unique_ptr<Betűcímke>> lbl_betű;
    játékkészlet::Eredménysor eredmény;
    QTimer Timer1;

    // A new word; the slots stay.
    void beáll();
    void lbl_betű_MouseDown(int index);
    void lbl_betű_MouseUp(int index);
    void pic_kép_Click();
    void Timer1_Timer();
    // Sets the letter labels side by side under the picture, as they read.
    void betűk_elrendezése();

    const std::optional<Felesleg>& feladat() const { return feladat_; }
    int kép() const { return kép_; }
    // 0 while the word waits for an answer, then 1 and 2 after the ticks.
    int lépés() const { return lépés_; }

    static inline const QString kFeladatszöveg = QStringLiteral("Keresd meg a szóban a felesleges betűt és kattints rá!");

protected:
    bool bezárás() override;

private:
    void ablak_elrendezés();
    Betűcímke* új_címke(int i);
    void szín(int i, const QColor& c);

    std::optional<Felesleg> feladat_;
    int kép_ = -1;
    int lépés_ = 0;
    int betűméret_ = 12;
};

} // namespace forgolin
