#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "zendro/betupotyogo/betucsoportok.h"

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

namespace betűpotyogó {

// "Betűpotyogó beállítások": the letter groups or the child's own four
// letters, the start level, the sounds and the letter case of the groups.
class frm_betűpotyogó_beáll : public játékkészlet::Beállítóablak<Beállítások> {
public:
    frm_betűpotyogó_beáll();

    QLabel Label1;
    QListWidget lst_betűpárok;
    std::array<QPushButton, 2> cmd_mindentkijelöl;
    QPushButton cmd_kijelölésmegfordítása;
    QCheckBox chk_sajátbetűcsoport;
    QGroupBox Frame_sajátbetűkészlet;
    std::array<QLabel, kSajátBetűk> lbl_sajátbetű;
    std::array<QLineEdit, kSajátBetűk> txt_sajátbetű;
    QGroupBox Frame1;
    QSlider Slider_fokozat;
    QLabel Label_fokozat;
    QCheckBox Check_hangok;
    QGroupBox Frame_kisbetű_nagybetű;
    std::array<QRadioButton, 2> opt_kisbetű_nagybetű;
    QPushButton cmd_ok;
    QPushButton cmd_cancel;
    QPushButton cmd_súgó;

    // "ok" or "cancel": how the dialog was left last.
    QString Tag;
    // Called by OK once the values are saved: the game starts its countdown.
    std::function<void()> visszaszámlálás;

    // OK: save, "ok", the countdown of a new game. Refused while OK is dimmed.
    void cmd_ok_Click();
    // "Mégsem": the file's values again (without a file those the dialog
    // showed when it opened), "cancel".
    void cmd_cancel_Click();
    void cmd_súgó_Click();
    void cmd_mindentkijelöl_Click(int index);
    void cmd_kijelölésmegfordítása_Click();
    void chk_sajátbetűcsoport_Click();
    void opt_kisbetű_nagybetű_Click(int index);
    void Slider_fokozat_Change();
    // Enables OK exactly when the controls would give the game letters.
    void ok_engedélyezés();

    // The values the controls show now.
    Beállítások vezérlők_értéke() const;

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void betűcsoportok_feltöltése();
    void listaszövegek(bool nagybetűs);
    void bejelölés(QListWidgetItem* elem, bool be);
};

} // namespace betűpotyogó
