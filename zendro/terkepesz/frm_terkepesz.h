#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/windows/picture_box.h"
#include "zendro/terkepesz/jatekmenet.h"
#include "zendro/terkepesz/terkeprajz.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <functional>

namespace térképész {

// The map picture: shows what `rajz` has painted.
class Térképdoboz : public QWidget {
public:
    using QWidget::QWidget;
    Térképrajz rajz;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A direction button: it acts while it is held, by any mouse button, and
// has no click of its own.
class Iránygomb : public QPushButton {
public:
    using QPushButton::QPushButton;
    std::function<void()> lenyomáskor;
    std::function<void()> felengedéskor;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// "Térképész": the child drives a car over a town with four buttons whose
// direction words are shuffled for every map, collects the coins of the
// streets and steers to the cash desk for a new, harder map, while tow
// trucks hunt the car. A catch ends the run, and its coins may enter the
// high-score table of the settings played.
class frm_térképész : public játékkészlet::Játékablak {
public:
    frm_térképész();

    QMenu mnu_file;
    QMenu mnu_súgó;
    QAction* mnu_fájl_újjáték = nullptr;
    QAction* mnu_fájl_beáll = nullptr;
    QAction* mnu_sikerlista = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    std::array<QLabel, 1> Label_feladat;
    Térképdoboz Pic_térkép;
    std::array<Iránygomb, 4> cmd_irány;
    windows::PictureBox Pic_eredménykijelző;
    windows::PictureBox Pic_érme;
    QLabel label_pénztárca;
    QTimer Timer_ismétlő;         // repeats the step of the held button
    QTimer Timer_helyesmegoldás;  // from the cash desk to the next map, once
    QTimer Timer1;                // the trucks' step

    // The rules; a test may lay a map of its own on them.
    Játékmenet játék;
    // The button that says "Balra", "Fel", "Jobbra" and "Le", in the order
    // of the Left, Up, Right and Down arrows.
    std::array<int, 4> billentyű_gombok{0, 1, 2, 3};
    int lenyomott_gomb = kNincsLenyomva;
    QString rekordnév_kód;

    static constexpr int kNincsLenyomva = 10;

    // A new map: shuffled words, the sizes and speeds of the settings, the
    // car on its start; the wallet keeps its coins.
    void beáll();
    // One press of a direction button.
    void irány_lépés(int b);
    void cmd_irány_MouseDown(int index);
    void cmd_irány_MouseUp();
    void Timer_ismétlő_Timer();
    void Timer1_Timer();
    void Timer_helyesmegoldás_Timer();
    void mnu_fájl_beáll_Click();
    void mnu_sikerlista_Click();
    void mnu_súgó_súgó_Click();

    // The settings dialog's OK: a new run on a new map.
    void beállítások_ok();
    // Its "Mégsem": the trucks go on when the chase is on; a chase switched
    // on for a map without trucks brings them onto the map first.
    void beállítások_mégsem();

    // Shows the map as `játék` holds it, drawn afresh.
    void térkép_rajzolás();
    // Whether a catch or the cash desk is being dealt with: presses and
    // truck steps wait for the next map.
    bool foglalt() const { return foglalt_; }

    static inline const QString kSúgóoldal = QStringLiteral("terkep.mht");
    static inline const QString kRekordcím = QStringLiteral("A legügyesebb térképészek");
    static inline const QString kSikerlistacím = QStringLiteral("A legjobb térképészek");
    QString rekordfájl() const { return QStringLiteral("terkep") + rekordnév_kód + QStringLiteral(".leg"); }

protected:
    bool bezárás() override;
    bool Form_KeyDown(QKeyEvent& event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const TérképBeállítások& beállítások() const;
    void gombok_keverése();
    void pénztárca_kiírás();
    void pénztárca_illesztés();
    void elkapták();
    void kasszánál();
    void időzítők_leállítása();

    bool foglalt_ = false;
};

} // namespace térképész
