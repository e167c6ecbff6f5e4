#pragma once

#include "shared/audio/grafikus_gomb.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace közös {

// The music settings dialog, the live store of the music settings, and the
// player of the playlist: the playlist timer selects an entry, and the
// selection handler here starts it.
class frm_zenebeáll : public QDialog {
public:
    frm_zenebeáll();

    // "Zene engedélyezése" as the dialog would show it, read from the
    // settings file without building the dialog.
    static bool zene_engedélyezve_beállítás();

    QCheckBox chk_zene_enged;
    QLabel lab_türelem;
    QLabel Label2;
    QListWidget filelist_zene;
    Grafikus_gomb cmd_add;
    Grafikus_gomb cmd_törl;
    QLabel Label1;
    QListWidget list_playlist;
    QPushButton cmd_áthelyez_0;  // up
    QPushButton cmd_áthelyez_2;  // down
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;

    // The folder `filelist_zene` shows: the data root's `zunkar\`.
    QString filelist_zene_Path;

    // The move buttons are one array with the elements 0 and 2.
    QPushButton& cmd_áthelyez(int Index) { return Index == 0 ? cmd_áthelyez_0 : cmd_áthelyez_2; }

    void Form_Load();
    void Form_QueryUnload();
    void filelist_zene_Click();
    void list_playlist_Click();
    void cmd_add_Click();
    void cmd_törl_Click();
    void cmd_áthelyez_Click(int Index);
    void cmd_ok_Click();
    void cmd_mégsem_Click();

    // Selects a playlist entry as the playlist timer does; the selection
    // starts it.
    void lejátszólista_választás(int sor);

    // Esc runs "Mégsem".
    void reject() override;

    // Fits the button captions before the dialog is first shown.
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    // Fitting the button captions measures each in many font sizes, the
    // larger part of the dialog's load; every program loads the dialog at
    // start-up only for the settings it holds, so the captions are fitted
    // when the buttons are first seen.
    void gombfeliratok_illesztése();
    bool feliratok_illesztésre_várnak = false;
    void zenebeállítás_beolvasása();
    // The switch as last loaded, confirmed or brought back: "Mégsem" sets it
    // so before it reads the file, since without a file (a fresh install)
    // the reading leaves it as the user left it.
    bool elfogadott_zene_enged = false;
    void zenegombok_állítása();
    void türelem_mutatás(const QString& név);
    void türelem_elrejtés();
    void zeneablak_elrejtés();
    void indítás(const QString& név);

    QString utolsó_indított_zene;
};

} // namespace közös
