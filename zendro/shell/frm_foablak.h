#pragma once

#include "shared/gamekit/foablak_csempe.h"
#include "zendro/shell/jatektabla.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <array>

namespace zendro {

// "Lomirka Zendró": the first collection's main window, a picture map of 22
// tiles that each start a game over the black backdrop, with the menus for
// leaving, the music and sound settings and help.
class frm_főablak : public QDialog {
public:
    // Form_Load.
    frm_főablak();

    // Starts decoding the window's pictures in the background, as soon as
    // the data root is known: the start-up's other steps wait on files and
    // the sound device meanwhile, and the window, when built, takes the
    // pictures ready (or decodes them itself if the files are others now).
    static void képek_előkészítése();

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QMenu mnu_beállítások;
    QMenu mnu_súgó;
    QAction* mnu_fájl_kilépés = nullptr;
    QAction* mnu_beállítások_zeneibeáll = nullptr;
    QAction* mnu_beáll_hangbeáll = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    // The picture under the tiles, stretched over the client area, on black.
    játékkészlet::Képalap ügyfélterület;
    // Created in this order, so a highlight lies below its picture.
    std::array<QLabel, kCsempeszám> háttér;
    std::array<QLabel, kCsempeszám> kép;
    std::array<QLabel, kCsempeszám> Label_felirat;

    // A tile whose game is not built yet: dimmed, and a click does nothing.
    bool halvány(int index) const;

    // Shows a game window modally over the backdrop and returns when it has
    // closed; both windows are unloaded then.
    void játék_indítás(QWidget& játék, const std::function<void()>& kiürítés = {});

    void kép_Click(int index);
    void Label_felirat_Click(int index) { kép_Click(index); }
    void kép_MouseMove(int index);
    void Label_felirat_MouseMove(int index) { kép_MouseMove(index); }
    void mnu_fájl_kilépés_Click();
    void mnu_beállítások_zeneibeáll_Click();
    void mnu_beáll_hangbeáll_Click();
    void mnu_súgó_súgó_Click();

    // The tile that shows its highlight, -1 before the first hover.
    int kiemelt() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box leaves the program as "Kilépés" does; Esc does nothing.
    void closeEvent(QCloseEvent* event) override;
    // The first paint takes the picture table in, read meanwhile.
    void paintEvent(QPaintEvent* event) override;
    void reject() override {}

private:
    int tileOf(QObject* watched) const;
    void setOpaque(QLabel& label, bool opaque);
    void menü_igazítás();
    bool festett_ = false;
};

} // namespace zendro
