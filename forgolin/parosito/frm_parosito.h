#pragma once

#include "forgolin/parosito/parositas.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"

#include <QMenu>
#include <QPoint>
#include <array>
#include <functional>
#include <vector>

namespace forgolin {

// A box of either column: its presses, moves and releases go to the game.
// Qt keeps the mouse with the pressed box until the release, so a line
// drawn over the other boxes stays the pressed box's.
class Párosdoboz : public windows::PictureBox {
public:
    using PictureBox::PictureBox;
    std::function<void(QMouseEvent*)> lenyomás, mozgás, felengedés;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// The surface under the boxes that shows the lines, in the order they were
// drawn: a kept line in the foreground colour, an erased one painted over
// in the back colour, leaving gaps where it crossed lines drawn before it.
class Vonallap : public QWidget {
public:
    explicit Vonallap(QWidget* szülő);
    struct Vonal {
        std::vector<QPoint> pontok;
        bool törlő = false;
    };
    std::vector<Vonal> vonalak;
    void törlés();

protected:
    void paintEvent(QPaintEvent* e) override;
};

// "Mondatpárosító": five pictures on the left, their five definitions on
// the right in another order; the child joins each picture to its
// definition with a line drawn by the mouse. A right pair stays and closes
// its boxes; a wrong one is scolded and, as the settings say, erased at
// once or kept until a column is used up, when the board starts again.
// The fifth right pair brings the congratulation panel and a new board.
class frm_párosító : public játékkészlet::Játékablak {
public:
    frm_párosító();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    Vonallap rajzlap;
    windows::PictureBox label_feladat;
    // Each Tag holds the record the box shows, "-1" while empty.
    std::array<Párosdoboz, parosito::kPárok> pic_feladvány;
    std::array<Párosdoboz, parosito::kPárok> lbl_feladvány;

    // A new board.
    void beáll();
    // The same board again, without lines.
    void újrakezdés();
    bool van_feladat() const { return van_feladat_; }
    const parosito::Játszma& játszma() const { return játszma_; }

private:
    void tábla_törlés();
    void meghatározások_kiírása();
    void lenyomás(parosito::Oszlop o, int i, QMouseEvent* e);
    void mozgás(parosito::Oszlop o, int i, QMouseEvent* e);
    void felengedés(parosito::Oszlop o, int i, QMouseEvent* e);
    void nyitottság();
    Párosdoboz& doboz(parosito::Oszlop o, int i);

    parosito::Játszma játszma_;
    bool van_feladat_ = false;
    bool húzás_ = false;
};

} // namespace forgolin
