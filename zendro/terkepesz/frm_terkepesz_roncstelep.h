#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace térképész {

// "Térképész - Roncstelep": the notice of a catch, with the tow truck
// dragging the car away. It closes itself after four seconds, or by "Ok",
// Enter or Esc.
class frm_térképész_roncstelep : public QDialog {
public:
    frm_térképész_roncstelep();

    QLabel Label_felirat;
    windows::PictureBox Picture1;
    QPushButton cmd_ok;
    QTimer Timer1;

    void cmd_ok_Click();
    void Timer1_Timer();

    static inline const QString kSzöveg = QStringLiteral("Sajnos elkaptak! Irány a roncstelep!");

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override { cmd_ok_Click(); }
};

} // namespace térképész
