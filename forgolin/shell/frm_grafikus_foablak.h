#pragma once

#include "forgolin/shell/jatektabla.h"
#include "shared/gamekit/foablak_csempe.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <array>

namespace forgolin {

// "Lomirka Forgolin": the picture map of the twenty games. Pointing at a
// game lights up its blue silhouette behind its picture; a click starts it
// over the black backdrop. Shown modally by the start-up (or by the text
// main window); it closes by unloading itself.
class frm_grafikus_főablak : public QDialog {
public:
    // Form_Load.
    frm_grafikus_főablak();

    // Starts decoding the map's pictures in the background as soon as the
    // data root is known; the window takes them ready when they are of the
    // files it shows then.
    static void képek_előkészítése();

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QMenu mnu_jutalom;
    QMenu mnu_súgó;
    QAction* mnu_fájl_főablak_beáll = nullptr;
    QAction* mnu_fájl_eseményhang_beáll = nullptr;
    QAction* mnu_fájl_zene_beáll = nullptr;
    QAction* mnu_fájl_kilép = nullptr;
    QAction* mnu_jutalom_dobolás = nullptr;
    QAction* mnu_jutalom_rajz = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    // The map under the games, stretched over the client area; the
    // window's own colour where there is no map.
    játékkészlet::Képalap ügyfélterület;
    // Created in this order, so that a label lies over its picture and a
    // picture over its silhouette.
    std::array<QLabel, kFeladatszám> háttér;
    std::array<QLabel, kFeladatszám> img_játék;
    std::array<QLabel, kFeladatszám> lbl_feladat;

    // A game not built yet: dimmed, not lit up, and a click does nothing.
    bool halvány(int index) const;
    // The game that shows its silhouette, -1 when none does.
    int kiemelt() const;

    void img_játék_MouseMove(int index);
    void lbl_feladat_MouseMove(int index) { img_játék_MouseMove(index); }
    // The pointer over the bare map.
    void Form_MouseMove();
    void img_játék_Click(int index);
    void lbl_feladat_Click(int index) { img_játék_Click(index); }

    void mnu_fájl_főablak_beáll_Click();
    void mnu_fájl_eseményhang_beáll_Click();
    void mnu_fájl_zene_beáll_Click();
    void mnu_fájl_kilép_Click();
    void mnu_jutalom_dobolás_Click();
    void mnu_jutalom_rajz_Click();
    void mnu_súgó_súgó_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box unloads the window as "Kilép" does; Esc does nothing.
    void closeEvent(QCloseEvent* event) override;
    void reject() override {}
    // After the first paint the picture table read meanwhile is taken in.
    void paintEvent(QPaintEvent* event) override;

private:
    int feladatOf(QObject* watched) const;
    void kiemelés(int index, bool be);
    // The names' widths in pixels at the places as designed, before the
    // window is scaled: what the layout takes from them there.
    std::array<int, kFeladatszám> tervezett_szélességek();
    void feladatnevek_illesztése();
    bool festett_ = false;
};

} // namespace forgolin
