#pragma once

#include "platform/picture/picture.h"
#include "shared/editor_support/bongeszo_listak.h"
#include "shared/editor_support/egyszeru_kombo.h"
#include "shared/editor_support/szerkeszto_segedek.h"
#include "shared/windows/picture_box.h"
#include "shared/wordtools/szotagolo.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <array>
#include <functional>

class frm_sajátszótár;

namespace talvend {

// "Kvarda Programcsalád Képkészlet-szerkesztő": the standalone editor of the
// picture-and-word set in c:\ozvel\kepek\. One picture with its eight fields
// on the left; the new-picture browser and the sorted list of the set's
// pictures on the right.
class frm_ozvel_képek : public QWidget {
public:
    struct Indítás {
        // The program's folder (local path); the editor runs only when that
        // is c:\ozvel.
        QString programmappa;
        // Ends the program.
        std::function<void()> programvége;
    };

    // Form_Load. When the program does not run from c:\ozvel it says so,
    // ends the program and leaves `betöltve()` false.
    explicit frm_ozvel_képek(Indítás indítás);
    ~frm_ozvel_képek() override;

    bool betöltve() const { return betöltve_; }

    // ---- Controls ---------------------------------------------------------
    QGroupBox frame_kép;
    windows::PictureBox pic_kép;
    std::array<QLabel, 4> Label1;
    QLineEdit txt_képnév;
    QCheckBox chk_képnévátvétel;
    QLineEdit txt_tárgyeset;
    QLineEdit txt_bólből;
    QLineEdit txt_angolul;
    QCheckBox chk_angolátvétel;
    QCheckBox chk_zivera;
    QLabel Label_szótagolva;
    QLineEdit Txt_szótagolva;
    QLabel Label2, Label3, Label4;
    QLineEdit Txt_meghatározás;
    QLineEdit txt_igaz;
    QLineEdit txt_hamis;
    QPushButton cmd_képetfelvesz;
    QPushButton cmd_képmódosítás;
    QPushButton cmd_képbeillesztésevágólapról;

    QGroupBox frame_újfile;
    QComboBox Drives;
    QListWidget Dirlist;
    QLabel Label_filelista;
    QLabel Label_helymutató;
    QListWidget Filelist;

    QGroupBox Frame_sajátképek;
    egyszerű_kombó Cmb_képkészlet;
    QLabel Label_filenév;
    QLabel Label_képszám;
    QPushButton cmd_biztonsági_mentés;
    QPushButton Command2;
    QPushButton cmd_képet_töröl;
    QPushButton cmd_HiányzóAdatKeresése;
    QPushButton Command1;
    windows::PictureBox pic_betekintő;

    // ---- Window state -----------------------------------------------------
    bool f2_keresés = false;
    // A box was typed in, or a picture pasted, since the shown picture was
    // loaded or saved.
    bool változott = false;
    int kiválasztott_sor = 0;
    // The table index of the picture whose data the fields show; -1 while
    // they show none of the set (at start-up, after a deletion, a browsed
    // file). Changing writes only to this entry, never to whatever a list
    // position names after the list was renumbered.
    int megjelenített_index = -1;

    // The picture in the picture box, as it will be saved, and whether it
    // differs from the shown entry's picture file.
    const picture::Picture& kép() const { return kép_; }
    bool kép_változott() const { return kép_változott_; }
    const QString& mappa() const { return böngészőlisták_.mappa(); }
    const Szótagoló& szótagoló() const { return szótagoló_; }

    // ---- Handlers ---------------------------------------------------------
    void Form_Activate();
    void Form_KeyUp(int billentyű);
    void Cmb_képkészlet_Click();
    void Cmb_képkészlet_Change();
    void cmd_képetfelvesz_Click();
    void cmd_képmódosítás_Click();
    void cmd_képet_töröl_Click();
    void cmd_képbeillesztésevágólapról_Click();
    void pic_kép_Click();
    void Drives_Change();
    void Filelist_Click();
    void txt_képnév_KeyDown(int billentyű);
    void txt_képnév_Change();
    void Txt_szótagolva_Change();
    void txt_angolul_KeyUp(int billentyű);
    void chk_zivera_Click();
    void cmd_biztonsági_mentés_Click();
    void Command1_Click();
    void cmd_HiányzóAdatKeresése_Click();
    void Command2_Click();

    // ---- Procedures -------------------------------------------------------
    void képkészlet_betöltés();
    void képszám_kiírás(int n);
    void törlőgomb_frissítés();
    void böngészőhely_betöltés();
    // False when the user chose to stay (Mégse, or a save that failed).
    bool mentés_és_bezárás();
    void névszótagolás();
    void mappa_beállítás(const QString& helyiMappa) { böngészőlisták_.mappa_beállítás(helyiMappa); }
    // Shows the fields of table entry `index` again, as stored.
    void mezők_betöltése(int index);

    // The look-up window, loaded (hidden) on first use.
    frm_sajátszótár& sajátszótár();
    bool sajátszótár_betöltve() const { return szótár_.betöltve(); }
    void sajátszótár_bezárás();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void vezérlők_elhelyezése();
    void kapcsolás();
    void kép_beállítás(picture::Picture kép);
    void hozzáadás_állapot();
    void módosítás_állapot();
    bool fókuszban(const QWidget& vezérlő) const;
    void előnézet(const QString& név);
    void szótagolva_jelölés(bool számított);
    void angol_javaslat();
    // Saves the shown picture where it is; false when a file could not be
    // written, which the user has been told.
    bool megjelenített_mentése();
    // Adds the new picture the boxes describe to the set, as "Képet
    // felvesz" does; false when its files could not be written, which the
    // user has been told.
    bool új_kép_felvétele();
    // Every way away from the shown picture asks here first; true when the
    // editor may go.
    bool kép_elhagyható();

    Indítás indítás_;
    bool betöltve_ = false;
    bool bezárva_ = false;
    picture::Picture kép_;
    bool kép_változott_ = false;
    böngésző::Listák böngészőlisták_;
    Szótagoló szótagoló_;
    szerkesztő_segéd::Sajátszótár szótár_{this,
                                          [this](const QString& angol) {
                                              txt_angolul.setText(angol);
                                              activateWindow();
                                              txt_angolul.setFocus();
                                          },
                                          [this] { chk_zivera.setChecked(false); }};
};

} // namespace talvend
