#pragma once

#include "shared/windows/dialogs.h"
#include "shared/windows/picture_box.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace zendro {

// "Helyes vagy helytelen?": the adult sees the stored sentence and the
// child's other order and says whether that one is right too. It has no
// close box and Esc does nothing: it leaves only by one of its buttons,
// which gives the game its `igaz_hamis` and unloads the window.
class frm_mondatkeverő_egyezik_e : public windows::CallerClosesDialog {
public:
    frm_mondatkeverő_egyezik_e();

    std::array<QLabel, 3> Label_szöveg;
    QGroupBox Frame_AzEredetiFeladvány;
    windows::PictureBox Picture_eredetifeladvány;
    QGroupBox Frame_AzÖnMegoldása;
    windows::PictureBox Pic_AzÖnMegoldása;
    std::array<QPushButton, 2> OKButton;

    void OKButton_Click(int index);

private:
    void feliratok_illesztése();
};

} // namespace zendro
