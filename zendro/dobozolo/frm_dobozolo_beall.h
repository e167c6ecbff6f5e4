#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"
#include "zendro/dobozolo/doboz_beallitasok.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <array>
#include <functional>
#include <optional>

namespace dobozoló {

// "Dobozoló - Beállítások": the level a game starts at, and what the box
// labels are made of: letter triples or the child's own three letters, the
// example syllables of a letter group, or pictures whose names are of a
// chosen length. OK writes `doboz.ini` under the data root and starts a new
// game; "Mégsem" lets the running game go on.
class frm_dobozoló_beáll : public játékkészlet::BeállítóablakAlap {
public:
    frm_dobozoló_beáll();

    // The live values the game reads at the start of every game.
    DobozBeállítások beállítások;
    // What OK starts once the new values are written: the game's `beáll`.
    std::function<void()> új_játék;

    QGroupBox Frame1;
    QSlider Slider_fokozat;
    QLabel Label_fokozat;
    QGroupBox Frame_játéktípus;
    std::array<QGroupBox, 3> Frame_opt_típus;
    std::array<QRadioButton, 3> opt_típus;
    QListWidget List_betűk;
    std::array<QPushButton, 3> cmd_mind;
    QCheckBox Check_SajátBetűk;
    std::array<QLabel, 3> label_sajátbetűfelirat;
    std::array<QLineEdit, 3> Text_sajátbetű;
    QListWidget list_betűcsoportok;
    QLabel Label_betűcsoportmegjelenítő;
    std::array<QLabel, 3> Label1;
    QLabel Label_min;
    játékkészlet::UpDown UpDown_min;
    QLabel Label_max;
    játékkészlet::UpDown UpDown_max;
    QPushButton cmd_ok;
    QPushButton cmd_cancel;
    QPushButton cmd_súgó;

    void Slider_fokozat_Change();
    // An option button or the own-letters check box was clicked.
    void típus_Click();
    void List_betűk_Click(QListWidgetItem* elem);
    void list_betűcsoportok_Click();
    // 0 ticks every triple, 1 none, 2 reverses every tick.
    void cmd_mind_Click(int index);
    void UpDown_min_Change();
    void UpDown_max_Change();
    void cmd_súgó_Click();

    bool kijelölt(int sor) const;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    bool olvasás() override;
    bool írás() override;
    void alkalmazás() override;
    void megnyitáskori_megjegyzés() override { megnyitáskori_ = beállítások; }
    bool megnyitáskori_vissza() override;

private:
    void jelölés(int sor, bool be);
    void ok_engedélyezés();
    void hosszcímkék();
    // The values the controls show, without taking them over.
    DobozBeállítások mutatott() const;

    std::optional<DobozBeállítások> megnyitáskori_;
};

} // namespace dobozoló
