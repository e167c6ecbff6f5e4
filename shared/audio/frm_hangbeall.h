#pragma once

#include "shared/audio/grafikus_gomb.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <array>

namespace közös {

// The sound settings dialog, and the live store of the sound settings: the
// sound procedures and the congratulation panel read its check boxes and
// lists whenever they need them. Loaded once (windows::window), hidden
// after every show, unloaded only when closed through the window system.
class frm_hangbeáll : public QDialog {
public:
    frm_hangbeáll();

    // "Hangok a grafikus főablakban" as the dialog would show it, read from
    // the settings files without building the dialog.
    static bool hang_a_főablakban_beállítás();

    QGroupBox frame_hangjelzések;
    QCheckBox chk_hang_a_főablakban;
    QCheckBox chk_hang_a_gratulálópanelen;
    QCheckBox chk_hang_a_feladatokban_helyes;
    QCheckBox chk_hang_a_feladatokban_hiba;
    QCheckBox chk_hangjelzés_segítségkérés;
    QLabel Label_hangszám;
    QListWidget Filelist;
    Grafikus_gomb cmd_gartula;
    Grafikus_gomb cmd_hangtörl_gratulahangból;
    Grafikus_gomb cmd_helyeshang_add;
    Grafikus_gomb cmd_hangtörl_helyeshangból;
    Grafikus_gomb cmd_hibahang_add;
    Grafikus_gomb cmd_hangtörl_hibahangból;
    QLabel Label1;
    QLabel Label_gartula;
    QListWidget lst_gratulahang;
    QLabel Label2;
    QLabel Label_helyeshang;
    QListWidget lst_helyeshang;
    QLabel Label3;
    QLabel Label_hibahang;
    QListWidget Lst_hibahang;
    QPushButton cmd_play;
    QPushButton cmd_hangtörlése;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;

    // The folder `Filelist` shows: the data root's `hangok\`.
    QString Filelist_Path;

    void Form_Load();
    void Form_QueryUnload();
    void Filelist_Click();
    void Filelist_KeyDown(int KeyCode);
    void lst_gratulahang_Click();
    void lst_helyeshang_Click();
    void Lst_hibahang_Click();
    void cmd_gartula_Click();
    void cmd_helyeshang_add_Click();
    void cmd_hibahang_add_Click();
    void cmd_hangtörl_gratulahangból_Click();
    void cmd_hangtörl_helyeshangból_Click();
    void cmd_hangtörl_hibahangból_Click();
    void cmd_play_Click();
    void cmd_hangtörlése_Click();
    void cmd_ok_Click();
    void cmd_mégsem_Click();

    // Esc runs "Mégsem".
    void reject() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void hanglisták_beolvasása();
    void hangszámok_kiírása();
    void hanggombok_állítása();
    void Filelist_frissítés();
    void hozzáadás(QListWidget& lista, void (frm_hangbeáll::*kattintás)());
    void eltávolítás(QListWidget& lista, void (frm_hangbeáll::*kattintás)());
    void lista_lejátszás(const QListWidget& lista);
    std::array<QCheckBox*, 5> kapcsolók();
    // The switches as last loaded, confirmed or brought back: "Mégsem" sets
    // them so before it reads the file, since without a file (a fresh
    // install) the reading leaves them as the user left them.
    void kapcsolók_megjegyzése();
    std::array<bool, 5> elfogadott_kapcsolók{};
};

} // namespace közös
