#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/megoldott_oszlop.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace zendro {

// A letter of the sentence: it reports the press of a mouse button and the
// moves that follow while a button is down (the pressed label keeps the
// mouse until it is let go).
class Betűcímke : public QLabel {
public:
    using QLabel::QLabel;
    std::function<void(QMouseEvent&)> lenyomáskor;
    std::function<void(QMouseEvent&)> mozgáskor;

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        if (lenyomáskor)
            lenyomáskor(*e);
    }
    void mouseMoveEvent(QMouseEvent* e) override
    {
        if (mozgáskor)
            mozgáskor(*e);
    }
};

// "Mondat-tagoló": a picture and its true statement written as one run of
// letters. The child puts the blanks back: dragging a letter right puts a
// blank before it, dragging it back left takes the blank away; the arrows
// mark a letter and Space does the same to it. Three right sentences fill
// the column and bring the congratulation panel.
class frm_mondattagoló : public játékkészlet::Játékablak {
public:
    frm_mondattagoló();
    ~frm_mondattagoló() override;

    static constexpr int kHelyek = 3;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QGroupBox Frame1;
    std::array<windows::PictureBox, kHelyek> Pic_megoldva;
    std::array<QLabel, kHelyek> Label_megoldva;
    QLabel Label_feladat;
    windows::PictureBox pic_kép;
    windows::PictureBox pic_mondat;
    // One label per letter; label 0 is always there.
    std::vector<std::unique_ptr<Betűcímke>> Label_betű;
    QPushButton cmd_kész;
    // Hidden samples of the two looks of a letter.
    QLabel Szín_kijelölt;
    QLabel Szín_nemkijelölt;

    // A new task; the solved column stays.
    void beáll();

    void Label_betű_MouseDown(int index, Qt::MouseButton gomb, double x);
    void Label_betű_MouseMove(int index, Qt::MouseButtons gombok, double x);
    void cmd_kész_Click();

    // The record of the task on the screen, -1 while there is none.
    int képindex() const { return képindex_; }
    // The captions joined: the sentence as the child has split it.
    QString tagolt_mondat() const;
    // The letter marked by the arrows, -1 for none.
    int kijelölt() const;
    int kitöltött_helyek() const { return oszlop_.kitöltve(); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void feladat_törlése();
    void betűk_kirakása(const QString& mondat);
    void betűk_elrendezése();
    void jelölés(int index, bool kijelölt);
    double első_szélesség() const;
    void megoldás_elfogadása();
    void megoldások_törlése();

    int képindex_ = -1;
    double lenyomás_x_ = 0;
    // Where the first letter's advance starts, in twips: its label may
    // reach further left, as far as its ink.
    double sor_kezdete_ = 0;
    játékkészlet::MegoldottOszlop oszlop_{kHelyek};
};

} // namespace zendro
