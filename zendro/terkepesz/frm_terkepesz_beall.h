#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/terkepesz/terkep_beallitasok.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace térképész {

// "Térképész - Beállítások": map size, the chase with its trucks, the two
// sound switches, the held button's repeat and the keyboard control. All
// but the keyboard switch are kept in `terkep.ini`; that one lasts while
// the game window is open and only OK changes it.
class frm_térképész_beáll : public játékkészlet::Beállítóablak<TérképBeállítások> {
public:
    frm_térképész_beáll();

    QGroupBox frame_térkép;
    QLabel Label1;
    játékkészlet::UpDown ud_térképméret;
    QLabel label_térkép_mérete;
    QGroupBox Frame_üldözés;
    QCheckBox Chk_üldöző_engedélyezése;
    QLabel Label3;
    játékkészlet::UpDown ud_üldözők_száma;
    QLabel label_üldözők_száma;
    QLabel Label4;
    játékkészlet::UpDown ud_sebesség;
    QLabel Label_sebesség;
    QGroupBox Frame_hangok;
    QCheckBox Chk_kocsihangengedélyezve;
    QCheckBox Chk_üldözőhangengedély;
    QGroupBox Frame_vezérlés;
    QCheckBox Chk_ismétlés;
    QLabel Label2;
    játékkészlet::UpDown ud_ismétlés;
    QLabel Label_ismétlés;
    QCheckBox Chk_billentyűzetvezérlés;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton Command1;

    // The keyboard switch as the last OK left it; off at every load.
    bool billentyűvezérlés_emlék = false;

    // Reads `terkep.ini` over the settings in force; without a file they
    // stay as they are. The game runs it after a catch, which undoes the
    // run's rises.
    void beállításbeolvasás();
    // The cash desk's rise, on the settings in force (never on the file).
    bool emelés();

    void OKButton_Click();
    void CancelButton_Click();
    void Command1_Click();
    void Chk_üldöző_engedélyezése_Click();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;

private:
    void értékcímke(QLabel& címke, const játékkészlet::UpDown& ud);
};

} // namespace térképész
