#pragma once

#include "platform/picture/picture.h"
#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/windows/picture_box.h"
#include "shared/windows/recent_pictures.h"
#include "zendro/dobozolo/dobozjatek.h"
#include "zendro/dobozolo/vaszon.h"

#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace dobozoló {

// The jars move at every tick of this timer; the speed on screen is the
// step of a tick (level × jar width ÷ 120) at this rate.
inline constexpr int kBefőttIdőköz = 16;
inline constexpr int kSzalagIdőköz = 80;
// One of the seven steps of a falling jar.
inline constexpr int kEjtésIdőköz = 30;
inline constexpr int kEjtésLépések = 7;

// "Dobozoló": two conveyor belts run across the window. A labelled jar
// rides the upper one from right to left; when it has left the window, the
// lower belt brings a jar of the same label from the left. The Down arrow
// drops the lower jar into the box below it, and the box's label must be the
// jar's. Five misses end a game; points raise the level and the speed.
class frm_dobozoló : public játékkészlet::Játékablak {
public:
    frm_dobozoló();
    ~frm_dobozoló() override;

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QAction* mnu_fájl_újjáték = nullptr;
    QAction* mnu_fájl_beáll = nullptr;
    QAction* mnu_fájl_sikerlista = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    Rajzfelület rajz;
    Befőtt Pic_befőtt_fent;
    Befőtt Pic_befőtt;
    QLabel& label_befőtt_fent;
    QLabel& Label_befőtt;
    QWidget pic_doboz_konténer;
    std::array<Vászon, 3> Image_doboz;
    std::array<játékkészlet::Kattintható<windows::PictureBox>, 3> Pic_dobozfelirat;
    windows::PictureBox Pic_kijelző;
    std::vector<std::unique_ptr<Vászon>> Image_élet;
    QLabel Label_fokozat;
    QLabel Label_pontfelirat;
    QLabel Label_pontszám;
    játékkészlet::Kattintható<QLabel> cmd_beáll;
    játékkészlet::Kattintható<QLabel> cmd_súgó;

    QTimer Timer_szalag;
    QTimer Timer_befőtt;
    QTimer Timer_ejtés;

    int szalagfázis = 0;
    double sebesség = 0;
    bool ejtés_folyamatban = false;
    int fokozat = 1;

    // Starts a new game with the settings in force; without labels the
    // kit's message comes instead and the belts stand.
    void beáll();
    void fokozat_beállítás();
    void befőttfelirat_illesztés();
    void dobozfelirat_elrendezés();

    void Timer_szalag_Timer();
    // Waits for the belt pictures being drawn, for a caller that reads what
    // the belts show.
    void szalagok_megvárása();
    void Timer_befőtt_Timer();
    void Timer_ejtés_Timer();
    void új_befőtt();
    void befőtt_ejtés();
    void befőtt_ellenőrzés(int doboz);
    void életvesztés();

    void Pic_dobozfelirat_Click(int index);
    void mnu_fájl_beáll_Click();
    void mnu_fájl_sikerlista_Click();
    void mnu_súgó_súgó_Click();

    // The box a jar at `bal` would fall into: the third of the window that
    // holds its centre, 0 left of the window, 2 right of it.
    int ejtés_doboza(double bal) const;

    const Dobozjáték& játék() const { return játék_; }
    const Feliratok& feliratok() const { return feliratok_; }
    bool van_játék() const { return van_játék_; }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    double W() const;
    double H() const;
    double w() const;
    double h() const;
    void képek_betöltése();
    void elrendezés();
    void szalag_rajzolás();
    const windows::ReadPicture& szalagkép(int fázis);
    void életek_mutatása();
    void pont_mutatása();
    void ítélet(const Dobozjáték::Ítélet& í);
    void ejtés_vége();
    void játék_vége();
    void időzítők_leállítása();
    // Runs a modal window with the game standing still; the timers that ran
    // start again after it unless a new game has started meanwhile.
    template <class F>
    void megállítva(F&& f);

    Dobozjáték játék_;
    Feliratok feliratok_;
    bool van_játék_ = false;
    int játékszám_ = 0;
    // The belt's frames, each read when the belt first reaches it.
    std::array<std::optional<windows::ReadPicture>, 6> szalagképek_;
    std::array<std::unique_ptr<Rajzkérés>, Rajzfelület::kSzalagok> szalagrajzok_{
        std::make_unique<Rajzkérés>(this), std::make_unique<Rajzkérés>(this)};
    windows::ReadPicture befőttkép_;
    int ejtés_doboz_ = 0;
    int ejtés_lépés_ = 0;
    double ejtés_dx_ = 0;
    double ejtés_dy_ = 0;
};

} // namespace dobozoló
