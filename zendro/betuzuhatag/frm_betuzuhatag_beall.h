#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "zendro/betuzuhatag/zuhatag_beallitasok.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace zendro {

// "Betűzuhatag - Beállítások": where the five letters come from (a ticked
// letter group, random letters or five typed ones) and the goal of the game.
// OK writes `zuhatag.ini` and starts a new game; it cannot be pressed while
// the chosen letters are unusable.
class frm_betűzuhatag_beáll : public játékkészlet::Beállítóablak<ZuhatagBeállítások> {
public:
    frm_betűzuhatag_beáll();

    QGroupBox Frame_betűk;
    std::array<QRadioButton, 3> Option_betűkészlet;
    QListWidget List_betűkészlet;
    std::array<QPushButton, 3> cmd_kijelöl;
    std::array<QLineEdit, kZuhatagBetűszám> Text_sajátbetűkészlet;
    QGroupBox Frame_játékcélja;
    std::array<QRadioButton, 2> Option_játékcélja;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    void Option_betűkészlet_Click(int index);
    // A click on a group ticks it or takes its tick off.
    void List_betűkészlet_Click(QListWidgetItem* elem);
    // 0 ticks every group, 1 none, 2 reverses every tick.
    void cmd_kijelöl_Click(int index);
    void cmd_súgó_Click();

    bool kijelölt(int sor) const;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;

private:
    void engedélyezés();
    void ok_szabály();
    void jelölés(int sor, bool be);
    int betűforrás() const;
};

} // namespace zendro
