#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/windows/picture_box.h"
#include "zendro/kisesnagy/kisesnagy.h"
#include "zendro/kisesnagy/vezerlok.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace zendro {

// The values of "Kis és nagy": the shortest and the longest name a task may
// use, counted in Hungarian letters, and whether the names are shown
// syllabified. The file `kisesnagy.ini` holds them in this order, the
// longest first.
struct KisésnagyBeállítások {
    // The longest-name spinner is designed from 3, but the shortest name's
    // change rule never lets it below 4.
    static constexpr int kLeghosszabbTervezettAlja = 3;
    static constexpr int kLeghosszabbAlja = 4;
    static constexpr int kLeghosszabbTeteje = 15;
    static constexpr int kLegrövidebbAlja = 2;
    static constexpr int kLegrövidebbTeteje = 8;

    int betűhossz_max = 8;
    int betűhossz_min = 2;
    bool szótagolva = false;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(betűhossz_max, kLeghosszabbAlja, kLeghosszabbTeteje)
            .szám(betűhossz_min, kLegrövidebbAlja, kLegrövidebbTeteje)
            .jelölő(szótagolva);
    }
    // The shortest never exceeds the longest: a file that says otherwise
    // would leave no picture to choose.
    void kapcsolatok();

    kisésnagy::Korlátok korlátok() const { return {betűhossz_min, betűhossz_max, szótagolva}; }
};

// "Kis és nagy - Beállítások". Loaded hidden by the game's first read and
// left loaded when the game closes, so its values hold for the whole run.
class frm_kisésnagy_beáll : public játékkészlet::Beállítóablak<KisésnagyBeállítások> {
public:
    frm_kisésnagy_beáll();

    QGroupBox Frame1;
    QLabel Label_max;
    windows::PictureBox Pic_betűhossz_max1;
    kisésnagy::UpDown UpDown_betűhossz_max;
    QLabel Label_min;
    windows::PictureBox Pic_betűhossz_min;
    kisésnagy::UpDown UpDown_betűhossz_min;
    QCheckBox chk_megjelenítés_szótagolva;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;
    QPushButton Command1;

    // The game starts its new task with the new values before they are
    // written, then the dialog hides.
    void cmd_ok_Click();
    void Command1_Click();
    void UpDown_betűhossz_max_Change();
    void UpDown_betűhossz_min_Change();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace zendro
