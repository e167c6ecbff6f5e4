#pragma once

#include "shared/windows/picture_box.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <functional>

// The congratulation panel that every game shows when the child has solved
// a series of tasks: a praise, a picture and a jingle, and the reward
// countdown, which every fifth panel turns into the offer of the drum kit
// and the drawing board. Loaded fresh for every showing.
class frm_gratuláció : public QDialog {
public:
    frm_gratuláció();
    ~frm_gratuláció() override;

    // Shows a fresh panel modally; returns when it and any reward it opened
    // have closed.
    static void megjelenítés();

    QLabel label_szöveg;
    windows::PictureBox Picture1;
    QPushButton cmd_ok;
    QLabel lbl_vissza;
    QPushButton cmd_dob;
    QPushButton cmd_rajz;
    QTimer Timer1;

    // True from the moment a reward is chosen.
    bool jutalom_választva = false;

    void Form_Load();
    void cmd_ok_Click();
    void cmd_dob_Click();
    void cmd_rajz_Click();
    void Timer1_Timer();
    void Form_QueryUnload();

    // The two rewards; tests put fakes here.
    std::function<void()> dobszerkó;
    std::function<void()> rajztábla;

    // Whether the panel paused music that played when it opened; only that
    // music is resumed at closing.
    bool zenét_szüneteltetett() const { return zene_szüneteltetve_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void dicsérőkép();
    void hangjelzés();
    void bezárás();

    bool zene_szüneteltetve_ = false;
    bool lejátszólista_futott_ = false;
    bool lezárva_ = false;
};
