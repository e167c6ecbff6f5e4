#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

// The name prompt of a new high score: "Valaki" offered selected, so that
// typing replaces it. It can be left only by "OK" (or Enter), and "OK"
// needs a name.
class frm_rekord_névbekérés : public QDialog {
public:
    frm_rekord_névbekérés();

    QLabel Label1;
    QLabel Label2;
    QLabel Label3;
    QLineEdit Text_név;
    QPushButton OKButton;
    windows::PictureBox Image1;

    void Form_Load();
    void Form_Activate();
    void Text_név_GotFocus();
    void Text_név_Change();
    void OKButton_Click();

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* e) override;
};
