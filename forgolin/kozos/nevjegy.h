#pragma once

#include "shared/windows/picture_door.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

namespace forgolin {

// "Névjegy: Forgolin": the collection's logo, title, version and a line on
// what it is for, its maker, and the button that starts the system
// information program. Kept out of the taskbar; opened modally by the
// column-rotation game.
class Névjegy : public QDialog {
public:
    explicit Névjegy(QWidget* szülő = nullptr);

    QLabel imgLogo;
    QLabel lblTitle;
    QLabel lblVersion;
    // 1 "Készítette:", 2 to 4 the maker's name, telephone and address,
    // 5 the description; 0 is not used.
    std::array<QLabel, 6> lblDescription;
    std::array<QFrame, 2> Line1;
    QLabel Label1;
    QPushButton cmdOK;
    QPushButton cmdSysInfo;

    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    // "2.2 verzió": the numbers in decimal, without leading zeros.
    static QString verziófelirat(int főszám, int alszám);
    // The program's version.
    static constexpr int kFőszám = 1, kAlszám = 0;
    // The maker's name, one setting of the collection ("Options", "Maker
    // Name"), neutral until someone sets it.
    static QString készítő();

private:
    // The logo is drawn off the window's thread and shown once drawn.
    windows::WindowDrawing logó_{this};
};

} // namespace forgolin
