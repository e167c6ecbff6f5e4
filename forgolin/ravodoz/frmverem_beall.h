#pragma once

#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// "Forgolin Ravodoz Beállítások": the stack game's live settings. It reads
// and writes no file: the game fills it from `verem.ini` when it opens and
// saves it when it closes. Loaded once and kept for the run. OK (and any
// other closing) starts a new game; "Mégsem" puts back what stood when it
// was shown, except the wait and the names switch.
class frmverembeállítások : public QDialog {
public:
    frmverembeállítások();

    QLabel labelszóhossz;
    QLineEdit txtszóhossz;
    játékkészlet::UpDown udszóhossz;
    QPushButton OKButton;
    QGroupBox framenyelv;
    // Index 0 is `optnyelv(2)` "&Magyar", 1 is `optnyelv(4)` "&Angol".
    std::array<QRadioButton, 2> optnyelv;
    QPushButton CancelButton;
    QLabel Label1_1;
    QLineEdit txtképekszámakezdéskor;
    játékkészlet::UpDown udképekszámakezdéskor;
    QPushButton cmd_súgó;
    QLabel Label1_0;
    QLineEdit txtfokozat;
    játékkészlet::UpDown udfokozat;
    QLabel txtfokozatmásodpercben;
    QLabel labelváridmegfejt;
    QLineEdit txtváridmegfejt;
    játékkészlet::UpDown udváridmegfejt;
    QCheckBox chbxképnevek;
    QCheckBox chb_betűkiemelés;

    // The language code of the chosen button, the frame's "Tag": 2 or 4.
    int nyelv() const { return nyelv_; }
    void optnyelv_Click(int kód);

    // Runs for the names switch at once, and after OK for a new game.
    std::function<void()> képnevek_váltás;
    std::function<void()> új_játék;

    void OKButton_Click();
    void CancelButton_Click();

    // Reads and writes `verem.ini`'s seven lines; a line missing, not a
    // number or out of its range keeps what the dialog shows.
    void beállítás_betöltés(const QString& útvonal);
    bool beállítás_mentés(const QString& útvonal, int nyelvkód) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { CancelButton_Click(); }

private:
    void txtfokozat_Change();
    void elhagyás(QLineEdit& doboz, játékkészlet::UpDown& fel, int legkisebb, int legnagyobb);

    int nyelv_ = 2;
    struct {
        int szóhossz = 8, nyelv = 2, képek = 10, fokozat = 5;
        bool kiemelés = false;
    } megjegyzett_;
};

} // namespace forgolin
