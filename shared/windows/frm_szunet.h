#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QLabel>

namespace közös {

// The pause screen of the falling letter-blocks game: a red borderless panel
// with "Szünet", closed by any key or a click. Not scaled and not styled.
class frm_szünet : public QDialog {
public:
    frm_szünet();

    windows::PictureBox pic_szünet;
    QLabel lbl_háttér;

    void Form_Load();
    void Form_Click();
    void Form_KeyDown(int keyCode);
    void pic_szünet_Click();
    void szünet_bezárás();

    // Shows the screen modally, centred over its owner (the game window).
    int mutatás(QWidget& tulajdonos);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void reject() override;
};

} // namespace közös
