#pragma once

#include "shared/editor_support/bongeszo.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <functional>

namespace böngésző {

// The new-picture browser's three lists and its position label, as both
// picture-set editors show them: the window owns the controls, this keeps
// the folder they show and fills them. A drive that cannot be read is
// reported through `meghajtóhiba`; the drive list keeps showing it.
class Listák {
public:
    Listák(QComboBox& Drives, QListWidget& Dirlist, QListWidget& Filelist, QLabel& Label_helymutató,
           std::function<void()> meghajtóhiba);

    // Fills the drive list with drive C selected, without running its Change.
    void meghajtó_lista();
    // Change of Drives: the folder list shows the chosen drive's folder.
    void Drives_Change();
    // Dirlist and Filelist show this folder (local path); a path that is
    // not a folder changes nothing.
    void mappa_beállítás(const QString& helyiMappa);

    // The folder shown (local path) and the selected file's full path.
    const QString& mappa() const { return mappa_; }
    QString kijelölt_fájl() const;
    // "3/17": the selected file counted from 1, and the number of files.
    void helymutató_frissítés();
    // The file list's row whose picture the editor took last; when the user
    // chooses to stay with the picture on show, the list goes back to it
    // (to no row after a change of folder) without loading anything.
    void fájl_átvéve() { átvett_sor_ = Filelist_.currentRow(); }
    void vissza_az_átvett_fájlhoz();

    // Where the browser stands, as `kszerkpth.ini` keeps it; and back. The
    // file position is selected last, so the window's file click runs.
    Állapot állapot() const;
    void állapot_visszaállítás(const Állapot& állapot);

private:
    void mappalista_frissítés();
    void fájllista_frissítés();

    QComboBox& Drives_;
    QListWidget& Dirlist_;
    QListWidget& Filelist_;
    QLabel& Label_helymutató_;
    std::function<void()> meghajtóhiba_;
    QString mappa_;
    int átvett_sor_ = -1;
};

} // namespace böngésző
