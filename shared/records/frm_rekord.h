#pragma once

#include "shared/records/rekordfajl.h"
#include "shared/windows/picture_box.h"

#include <QAction>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <cstdint>

// "Csúcstartók": the ten best players of one arcade game variant. A game
// ranks a score when it ends (`játékosbesorolás`) and shows the list from
// its menu (`megmutat`).
class frm_rekord : public QDialog {
public:
    frm_rekord();

    // Shows the list of a records file (creating a missing one) under a
    // title, modally.
    void megmutat(const QString& A_rekordokat_rögzítő_fájl_neve, const QString& oldalneve);
    // Ranks a score. When it enters the list: asks the player's name,
    // rewrites the file and shows the list modally with the new entry in
    // red. Otherwise returns at once, showing and writing nothing.
    void játékosbesorolás(const QString& A_rekordokat_rögzítő_fájl_neve, const QString& oldalneve,
                          std::int32_t pontszám);

    QString legfile;

    QMenuBar menüsor;
    QMenu mnu_fájl;
    QAction* mnu_fájl_rekordok_törlése = nullptr;
    // The controls sit below the menu bar, on this area.
    QWidget ügyfélterület;
    QLabel Label_főcím;
    std::array<windows::PictureBox, rekordok::kHelyek> Pic_helyezés;
    std::array<windows::PictureBox, rekordok::kHelyek> Pic_név;
    std::array<windows::PictureBox, rekordok::kHelyek> Pic_pontszám;
    QPushButton cmd_ok;
    windows::PictureBox Image1;

    void Form_Load();
    // Reads `legfile` into the rows; false (after saying so) when the file
    // name is refused or the file cannot be read.
    bool rekordfájl_betöltés();
    void mnu_fájl_rekordok_törlése_Click();
    void cmd_ok_Click();

    // The list the rows show.
    const rekordok::Lista& lista() const { return lista_; }

    static inline const QString kMegerősítés = QStringLiteral("Lomirka Zendró - Megerősítés");

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    void sorok_kiírása(int pirosSor = -1);
    void menü_igazítás();
    void bezárás();

    rekordok::Lista lista_;
};
