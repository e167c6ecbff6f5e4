#pragma once

#include "forgolin/shell/disz.h"
#include "forgolin/shell/diszdoboz.h"
#include "forgolin/shell/jatektabla.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSizeF>
#include <QTimer>
#include <array>
#include <functional>

namespace forgolin {

// "Lomirka Forgolin", the plain main window: twenty game buttons around the
// decoration box, a help button and the menus. It never hands control back:
// every way of leaving it ends the program with its own clean-up, without
// the launcher.
class frm_főablak : public QDialog {
public:
    // Form_Load.
    frm_főablak();
    ~frm_főablak() override;

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QMenu mnu_jutalomjáték;
    QAction* mnu_fájl_főablak_beállításai = nullptr;
    QAction* mnu_file_eseményhangok_beállításai = nullptr;
    QAction* mnu_fájl_zenebeállítások = nullptr;
    QAction* mnu_fájl_kilépés = nullptr;
    QAction* mnu_jutalomjáték_dobolás = nullptr;
    QAction* mnu_jutalom_rajz = nullptr;

    QWidget ügyfélterület;
    std::array<QPushButton, kFeladatszám> cmd_játék;
    QPushButton cmd_súgó;
    Díszdoboz dísz;
    QLabel lbldisz;
    QTimer Timer1;

    // The decoration's state.
    dísz::Képóra képóra;
    dísz::Söprés söprés;
    dísz::Ütem ütem;
    dísz::Görbe görbe;

    // The buttons' captions and design places (left, top), by index.
    struct Gomb {
        QString felirat;
        double left, top;
    };
    static const std::array<Gomb, kFeladatszám>& gombok();

    // The index of the widest caption: strictly wider wins, ties keep the
    // earlier one.
    static int legszélesebb(const std::vector<int>& szélességek);
    // The button `játékgombok_illesztése` fitted the others to.
    int illesztett_gomb() const { return illesztett_gomb_; }

    void Form_Activate();
    void cmd_játék_Click(int index);
    void cmd_súgó_Click();
    void dísz_Click();
    void lbldisz_Click();
    void Timer1_Timer();
    // What `Timer1` runs: as many decoration ticks as the pace says are due.
    void ütemezett_tick();
    void mnu_fájl_főablak_beállításai_Click();
    void mnu_file_eseményhangok_beállításai_Click();
    void mnu_fájl_zenebeállítások_Click();
    void mnu_fájl_kilépés_Click();
    void mnu_jutalomjáték_dobolás_Click();
    void mnu_jutalom_rajz_Click();

    void játékablak_indítás(const játékkészlet::Játék& játék);
    void grafikus_főablak_megnyitás();
    void program_befejezés();
    void díszkép_váltás();
    void dísz_alaphelyzet();

    // c:\ozvel\forgo.ozv, the decoration switches written at every exit.
    static QString kapcsolófájl();
    // Whether the window has ended the program; the start-up's loop then
    // ends too, whatever the main-window switch says now.
    static bool& befejezve();

    // The clock the decoration reads, in days as the window's dates count
    // them; tests fix it.
    static std::function<double()>& óra();
    // The random source of the decoration; tests fix it.
    static std::function<double()>& véletlen();
    // A steady clock in milliseconds for the decoration's pace; tests fix it.
    static std::function<double()>& ütemóra();
    // How often the timer looks whether a decoration tick is due, in
    // milliseconds: a little more often than the ticks come.
    static constexpr int kTick = 15;
    // The point size the decoration's name gets in a label of `doboz`
    // pixels: the first that no longer fits nine tenths of it, from 8 up.
    static int névbetű_mérete(const QString& család, const QString& név, QSizeF doboz);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The close box and Esc end the program, as "Kilépés" does.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void játékgombok_illesztése();
    void kapcsolók_mentése();
    void névbetű_illesztése();
    bool rajzmód() const;
    bool forgolinázás() const;
    // After a modal window from here has closed: the window is the active
    // one again.
    void visszatérés();

    int illesztett_gomb_ = 0;
    bool befejeződik_ = false;
};

} // namespace forgolin
