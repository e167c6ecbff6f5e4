#pragma once

#include "forgolin/hosszrovid/hosszrovid.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace forgolin {

// The short-long game's settings: the shortest and the longest word, the
// syllabified display and the letter pairs the game uses, in a list of
// check boxes in four columns with three group buttons and one that clears
// every tick. OK writes `hosszrövid.ini` and gives the game a new word; it
// cannot be pressed while no pair is ticked.
class dlg_hosszrövid : public játékkészlet::Beállítóablak<HosszrövidBeállítások> {
public:
    dlg_hosszrövid();

    QGroupBox Frame1;
    std::array<QLabel, 2> Label1;
    QLineEdit txt_minbetűszám;
    játékkészlet::UpDown ud_minbetűszám;
    QLineEdit txt_maxbetűszám;
    játékkészlet::UpDown ud_maxbetűszám;
    QCheckBox chk_szótagolva;
    QPushButton cmd_súgó;
    QPushButton OKButton;
    QPushButton CancelButton;
    QLabel Label2;
    QListWidget lst_betűpár;
    QPushButton cmd_rövid_hosszú;
    QPushButton cmd_hangváltoó_ékezet;
    QPushButton cmd_mássalhangzó;
    QPushButton cmd_kijelöléstörlés;

    void ud_minbetűszám_Change();
    void ud_maxbetűszám_Change();
    // A click or Space on a pair ticks it or takes its tick off.
    void lst_betűpár_ItemCheck(QListWidgetItem* elem);
    void cmd_rövid_hosszú_Click() { csoport(kRövidHosszú); }
    void cmd_hangváltoó_ékezet_Click() { csoport(kHangváltó); }
    void cmd_mássalhangzó_Click() { csoport(kMássalhangzók); }
    void cmd_kijelöléstörlés_Click();

    bool bejelölt(int sor) const;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ticks a group; the groups only ever add ticks.
    void csoport(Párcsoport cs);
    void ok_engedélyezése();
};

} // namespace forgolin
