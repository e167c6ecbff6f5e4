#pragma once

#include "shared/gamekit/jatekablak.h"
#include "shared/gamekit/vonszolas.h"
#include "shared/windows/picture_box.h"
#include "zendro/kisesnagy/kisesnagy.h"
#include "zendro/kisesnagy/vezerlok.h"

#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <array>

namespace zendro {

// "Kis és nagy": six pictures in a column, beside each a slot for its name
// in lower case (left) and one for its name in capitals (right); the child
// moves the twelve words of the bank into the slots, with the mouse or the
// keyboard, and presses "Kész".
class Frm_kisésnagy : public játékkészlet::Játékablak {
public:
    // Form_Load.
    Frm_kisésnagy();

    QMenu mnu_fájl;
    QMenu mnu_súgó;
    QAction* mnu_új_játék = nullptr;
    QAction* mnu_beállítások = nullptr;
    QAction* mnu_kilép = nullptr;
    QAction* mnu_súgó_súgó = nullptr;

    QLabel Label_feladat;
    std::array<QLabel, 2> Label_kisbetűk;
    std::array<QLabel, 2> Label_nagybetűk;
    // Each holds the index of its picture record as its Tag.
    std::array<windows::PictureBox, kisésnagy::kSorok> Pic_kép;
    // Slot i takes row i's lower-case word, slot i + 6 its capitals; the Tag
    // is the word in the slot, empty while the slot is free.
    std::array<windows::PictureBox, kisésnagy::kHelyek> Pic_kisbetű;
    // The bank: a tile's Tag is its word; the tile is shown while the word
    // is in the bank.
    std::array<windows::PictureBox, kisésnagy::kCsempék> Pic_feladvány;
    QPushButton cmd_kész;
    kisésnagy::Vonal Line_Elválasztó;
    // Blue around the keyboard's place, green around its word; at most one
    // of each kind shows.
    std::array<kisésnagy::Alakzat, kisésnagy::kHelyek> Shape_helyjelölő;
    std::array<kisésnagy::Alakzat, kisésnagy::kCsempék> Shape_szójelölő;

    // A new task with the settings as they stand.
    void beáll();

    void Pic_kisbetű_DragDrop(int Index, int forrás);
    void Pic_kisbetű_Click(int Index);
    // "Kész".
    void ellenőrzés();

    // The keyboard's current place and word: the visible marker, -1 for none.
    int jelölt_hely() const;
    int jelölt_szó() const;
    // Whether the window holds a task (none when no picture fits).
    bool van_feladat() const { return van_feladat_; }

protected:
    bool Form_KeyDown(QKeyEvent& event) override;

private:
    void elrendezés();
    void szó_visszatétele(const QString& szó);
    void jelölők_mutatása(int hely, int szó);

    játékkészlet::Vonszoló vonszoló_;
    bool van_feladat_ = false;
    bool feladat_szótagolva_ = false;
};

} // namespace zendro
