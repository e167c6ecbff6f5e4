#pragma once

#include "forgolin/forgolin/forgolinfeladat.h"
#include "forgolin/kozos/gomb.h"
#include "forgolin/lapkatabla/lapkatabla_ablak.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

namespace forgolin {

// "Forgolin": the letters of a picture's name lie scattered over the board;
// the child drags them, or moves them with Space and the arrows, until they
// read the word from left to right, and presses "Kész". A right word shows
// the picture, and three seconds later the congratulation panel; a new word
// follows.
class frm_forgolin : public játékkészlet::Játékablak {
public:
    frm_forgolin();
    ~frm_forgolin() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    Egérkezelő<QLabel> lbl_feladat;
    windows::PictureBox kép;
    // The board's inner area; the tiles lie on it.
    Lapkatábla betű;
    // The template whose square gives the tiles' font size.
    QLabel betű_minta;
    QLabel lbl_megoldás;
    Gomb cmd_újrakever;
    Gomb cmd_rendez;
    Gomb cmd_kész;
    Gomb cmd_egybetűtfelfed;
    QTimer Timer1;

    // Abandons the word on the board and deals a new one.
    void beáll();

    void cmd_kész_Click();
    void cmd_egybetűtfelfed_Click();
    void cmd_újrakever_Click();
    void cmd_rendez_Click();
    void Timer1_Timer();
    void lbl_feladat_MouseDown(QMouseEvent& e);
    void lbl_feladat_MouseUp();
    void kép_MouseDown(QMouseEvent& e);

    // The picture of the last word dealt, kept for the whole run, so that
    // no two words in a row show one picture, reopening the game included.
    static inline int utolsó_kép = -1;

    // The current word's picture, -1 while there is no word.
    int képindex() const { return képindex_; }
    const QString& kirakott_szó() const { return kirakott_szó_; }
    int felfedett_betűszám() const { return felfedett_betűszám_; }
    const QFont& betűtípus() const { return betűtípus_; }
    // Solved: the picture is on the board and the pause runs.
    bool megoldva() const { return lbl_megoldás.isVisibleTo(this); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void feladat_törlése();
    void betűk_újrakeverése();
    void betűk_sorba_rendezése();
    QString név() const;
    int szélesség(const QString& szöveg) const;

    int képindex_ = -1;
    QString kirakott_szó_;
    int felfedett_betűszám_ = 0;
    QFont betűtípus_;
};

} // namespace forgolin
