#pragma once

#include "shared/editor_support/bongeszo_listak.h"
#include "shared/editor_support/egyszeru_kombo.h"
#include "shared/editor_support/szerkeszto_segedek.h"
#include "platform/picture/picture.h"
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

// "Kvarda Programcsalád Képkészlet-szerkesztő": the adult's editor of the
// picture-and-word set in c:\ozvel\kepek\. One picture with its eleven
// fields on the left; the new-picture browser, the statistics strip and the
// sorted list of the set's pictures on the right.
class frm_ozvel_képek : public QWidget {
public:
    struct Indítás {
        // The folder the launcher runs from (local path); the editor runs
        // only when that is c:\ozvel.
        QString programmappa;
        // Ends the whole program, launcher included.
        std::function<void()> programvége;
        // The launcher window, shown again when the editor closes.
        QPointer<QWidget> indítóablak;
    };

    // Form_Load. When the launcher does not run from c:\ozvel it says so,
    // ends the program and leaves `betöltve()` false.
    explicit frm_ozvel_képek(Indítás indítás);
    ~frm_ozvel_képek() override;

    bool betöltve() const { return betöltve_; }

    // ---- Controls ---------------------------------------------------------
    QGroupBox frame_kép;
    windows::PictureBox pic_kép;
    QCheckBox chk_zivera;
    QCheckBox chk_angolátvétel;
    QPushButton cmd_új;
    std::array<QLabel, 4> Label1;
    QCheckBox chk_képnévátvétel;
    QLineEdit txt_képnév;
    QLineEdit txt_tárgyeset;
    QLineEdit txt_bólből;
    QLineEdit txt_angolul;
    QLabel Label_szótagolva;
    QLineEdit Txt_szótagolva;
    QLabel Label2;
    QLineEdit Txt_meghatározás;
    QLabel Label3;
    QLineEdit txt_igaz;
    QLabel Label4;
    QLineEdit txt_hamis;
    QLabel Label5;
    QPushButton cmd_következőazonos;
    QLabel label_azonos;
    egyszerű_kombó list_kateg;
    QListWidget List_társak;
    QLabel Label6;
    QLineEdit txt_kapcsolódó_szavak;
    QLabel Label7;
    QLineEdit txt_nem_kapcsolódó_szavak;
    QPushButton cmd_képetfelvesz;
    QPushButton cmd_képmódosítás;
    QPushButton cmd_képbeillesztésevágólapról;

    QGroupBox frame_újfile;
    QComboBox Drives;
    QListWidget Dirlist;
    QLabel Label_filelista;
    QLabel Label_helymutató;
    QListWidget Filelist;

    QGroupBox Statisztika;
    QLabel Label_kép, label_angol, label_szótag, label_meghat, label_igaz, label_hamis,
        label_főfogalom, label_kapcsolódó, label_nemkapcsolódó;

    QGroupBox Frame_sajátképek;
    egyszerű_kombó Cmb_képkészlet;
    windows::PictureBox pic_betekintő;
    QLabel Label_filenév;
    QLabel Label_képszám;
    QPushButton cmd_képet_töröl;
    QPushButton cmd_HiányzóAdatKeresése;
    QPushButton cmd_biztonsági_mentés;
    QPushButton Command2;
    QPushButton Command1;

    // ---- Window state -----------------------------------------------------
    bool változott = false;
    bool kényszerített_kiválasztás = false;
    // The table index of the picture whose data the fields show; -1 while
    // the fields hold no picture of the set (a browser file, a new picture,
    // a deleted one). Saving goes by this index, never by a list position,
    // which renaming and deleting shift.
    int betöltött_index = -1;

    // The picture in the picture box, as it will be saved.
    const picture::Picture& kép() const { return kép_; }
    // Dirlist's folder (local path).
    const QString& mappa() const { return böngészőlisták_.mappa(); }

    // ---- Handlers ---------------------------------------------------------
    void Form_Activate();
    void Cmb_képkészlet_Click();
    void Cmb_képkészlet_Change();
    void cmd_képmódosítás_Click();
    void cmd_képetfelvesz_Click();
    void cmd_képet_töröl_Click();
    void cmd_új_Click();
    void cmd_képbeillesztésevágólapról_Click();
    void pic_kép_Click();
    void Drives_Change();
    void Dirlist_Change();
    void Filelist_Click();
    void list_kateg_Click();
    void cmd_következőazonos_Click();
    void chk_zivera_Click();
    void txt_képnév_Change();
    void Txt_szótagolva_Change();
    void txt_angolul_KeyUp(int billentyű);
    void txt_képnév_KeyDown(int billentyű);
    void Form_KeyUp(int billentyű);
    // False when the user chose to stay (Mégse, or a save that failed).
    bool szerkesztő_bezárás();

    // Where set maintenance and the definition viewer plug in.
    void statisztika_frissítés();
    void kategórialista_újraépítés();
    void cmd_biztonsági_mentés_Click();
    void Command1_Click();
    void cmd_HiányzóAdatKeresése_Click();
    void Command2_Click();

    // ---- Procedures -------------------------------------------------------
    void képkészlet_betöltés();
    void képszám_kiírás(int n);
    void törlésgomb_frissítés();
    void társak_listázás();
    void böngészőállapot_betöltés();
    void képnév_szótagolás();
    void mappa_beállítás(const QString& helyiMappa);

    // The look-up window, loaded (hidden) on first use.
    frm_sajátszótár& sajátszótár();
    bool sajátszótár_betöltve() const { return szótár_.betöltve(); }
    void sajátszótár_bezárás();

    // The category list's entries, first to last.
    QStringList kategóriák() const;

    // The syllabifier, loaded with the window.
    const Szótagoló& szótagoló() const { return szótagoló_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void vezérlők_elhelyezése();
    void kapcsolás();
    void mezők_ürítése(bool mindet);
    void kép_beállítás(picture::Picture kép);
    void hozzáadás_állapot();
    void módosítás_állapot();
    bool fókuszban(const QWidget& vezérlő) const;
    void előnézet(const QString& név);
    void képnév_Change_fut();
    bool betöltött_mentése();
    // Adds the new picture the boxes describe to the set, as "Képet
    // felvesz" does; false when its files could not be written, which the
    // user has been told.
    bool új_kép_felvétele();
    // Every way away from the loaded picture asks here first; true when
    // the editor may go.
    bool kép_elhagyható();
    // The syllabified box's label, whose caption says whether the box holds
    // a proposal: fitted to each caption as it comes.
    void szótagolva_felirat(const QString& szöveg);

    Indítás indítás_;
    int szótagolva_pont_ = 0;
    bool betöltve_ = false;
    bool aktiválva_ = false;
    bool bezárva_ = false;
    picture::Picture kép_;
    // A picture pasted over the loaded one, not yet saved.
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
