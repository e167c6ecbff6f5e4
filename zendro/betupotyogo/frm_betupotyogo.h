#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"
#include "zendro/betupotyogo/betucsoportok.h"
#include "zendro/betupotyogo/verem.h"
#include "zendro/betupotyogo/veremkep.h"

#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>

namespace betűpotyogó {

// "Betűpotyogó": blocks of four letters fall into the pit; the child moves
// and turns them so that three or more equal letters meet and vanish. A
// short countdown starts every game, and the end of a game brings the
// high-score list and the congratulation panel.
class frm_betűpotyogó : public játékkészlet::Játékablak {
public:
    frm_betűpotyogó();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QAction* mnu_újjáték = nullptr;
    QAction* mnu_beállítások = nullptr;
    QAction* mnu_sikerlista = nullptr;
    QAction* mnu_kilép = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    QLabel label_következőelem;
    std::array<windows::PictureBox, 4> minta;
    QPushButton Cmd_beáll;
    QPushButton cmd_sikerlista;
    QGroupBox Frame_szabályok;
    QLabel Label_szabályok;
    QLabel label_tovább;
    Verem verem;
    Veremkép pic_verem;
    windows::PictureBox pic_újjáték;
    QLabel label_újjáték;
    QLabel label_counter;
    windows::PictureBox pic_irány;
    QLabel lbl_irányítás;
    std::array<QLabel, 5> lbl_gomb;
    std::array<windows::PictureBox, 5> pic_gomb;
    windows::PictureBox pic_pontszám;
    QLabel Lbl_pontszámfelirat;
    QLabel lbl_pont;
    windows::PictureBox pic_fokozat;
    QLabel label_fokozatfelirat;
    QLabel label_fokozat;

    QTimer Timer_potyog;  // one falling step
    QTimer vissza;        // the countdown of a new game, 500 ms
    QTimer timer_várj;    // the red cells of a match stay this long
    // The drop's steps, one at each turn of the event loop, so that the
    // window shows every step and takes keys between them.
    QTimer timer_ejtés;
    bool ejtés_folyik = false;

    // Starts a new game at once; false (after saying so) when the settings
    // give no letters.
    bool újjáték();

    void Timer_potyog_Timer();
    void vissza_Timer();
    void timer_várj_Timer();
    void timer_ejtés_Timer();

    void mnu_újjáték_Click();
    void mnu_beállítások_Click();
    void mnu_sikerlista_Click();
    void mnu_súgó_Click();

    // The countdown of a new game: a running drop ends, the keys stop.
    void visszaszámlálás_indítása();

    static inline const QString kRekordfájl = QStringLiteral("betpoty.leg");
    static inline const QString kRekordcím = QStringLiteral("A legbetűpotyogtatóbbak");
    static inline const QString kNincsBetű = QStringLiteral(
        "Nincs betű, amivel játszani lehetne. Válassz betűcsoportot, vagy írd be a saját betűidet a "
        "beállításokban!");

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Form_Load();
    void verem_építés();
    void szabályok_elrendezése();
    void irányítás_feliratai();
    void pontkijelző_nullázás();
    void gombképek();

    const Beállítások& beállítások() const;
    void hangjelzés(Hang hang);
    // Shows what a step of the pit changed and plays its sounds.
    void mutatás(const Jelentés& j);
    void előnézet();

    void ejtés();
    void ejtés_vége();
    void szünet();
    // The match pass; the landed block's successor comes when it is over.
    void eltüntetés();
    void eltüntetés_vége();
    void játék_vége();
    void időzítők_leállítása();

    std::array<QString, 4> mutatott_előnézet_;
    double cellaszélesség_ = 0;
    double cellamagasság_ = 0;
};

} // namespace betűpotyogó
