#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "zendro/betuvadasz/betuvadaszat.h"

#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace zendro {

// The letters the hunt may choose, one "True" or "False" a line of
// `vadász.ini` in list order. Every letter is checked until a file says
// otherwise; a line that is missing or not a truth value leaves its letter
// as it was.
struct VadászBeállítások {
    Betűjelölések bejelölve = [] {
        Betűjelölések mind;
        mind.fill(true);
        return mind;
    }();
    void mezők(játékkészlet::Beállításmezők& m)
    {
        for (bool& b : bejelölve)
            m.igaz_hamis(b);
    }
};

// "Betűvadász - Beállítások": the letters to hunt, in a list of check boxes
// in eight columns. OK writes the file, empties the game's solved column and
// gives a new task; it cannot be pressed while no letter is checked.
class frm_betűvadász_beáll : public játékkészlet::Beállítóablak<VadászBeállítások> {
public:
    frm_betűvadász_beáll();

    QGroupBox Frame_játszóbetűk;
    QListWidget List_betűk;
    std::array<QPushButton, 2> cmd_kijelölés;
    QPushButton cmd_megfordít;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    // A click on a letter checks it or takes its check off.
    void List_betűk_Click(QListWidgetItem* elem);
    // 0 checks every letter, 1 none.
    void cmd_kijelölés_Click(int index);
    void cmd_megfordít_Click();
    void cmd_súgó_Click();

    bool bejelölt(int sor) const;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void betűlista_feltöltése();
    void ok_engedélyezése();
    void jelölés(int sor, bool be);
};

} // namespace zendro
