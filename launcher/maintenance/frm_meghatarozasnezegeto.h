#pragma once

#include "launcher/maintenance/karbantartas.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cstdint>
#include <vector>

// The definition viewer "Képszerkesztő - Meghatározásnézegető": the set one
// picture at a time, large and with its name on it, with the definition and
// the true and false statements to correct. Runs modally over the editor,
// whose picture list it walks.
class frm_meghatározásnézegető : public QDialog {
public:
    frm_meghatározásnézegető();

    // The editor's picture list, and what it wants to hear when the viewer
    // closes. Set before the viewer is shown.
    void kapcsolat(karbantartás::képlista lista, karbantartás::nézegető_bezárva bezárva);

    // List position of the picture shown, and its table index.
    std::int32_t képid = 0;
    int megjelenített_index = -1;

    windows::PictureBox kép;
    QLineEdit txt_meghatározás;
    QLineEdit txt_igaz;
    QLineEdit txt_hamis;
    QGroupBox frm_megjelenítés;
    QCheckBox chk_meghatározás_megjelenítése;
    QCheckBox chk_igaz_hamis_megjelenítése;
    QGroupBox frm_képváltás;
    QPushButton Command1;
    QPushButton cmd_ment_és_előző;
    QPushButton Command2;
    QPushButton cmd_ment_és_következő;

    // Draws record `index` of the editor's table into `box` with its name
    // (its syllabified name when `szótagolva`) across the bottom, on a white
    // halo or a white block. -1 or an index outside the table does nothing.
    static void névbeírás(windows::PictureBox& box, int index, bool glória, bool szótagolva);

    void nézegető_megjelenítés();
    // False when the description could not be written: the table keeps the
    // old texts, the boxes keep the new ones and the user is told.
    bool nézegető_mentés();
    void nézegető_bezárás();

    void Command1_Click();
    void Command2_Click();
    void cmd_ment_és_előző_Click();
    void cmd_ment_és_következő_Click();
    void chk_meghatározás_megjelenítése_Click();
    void chk_igaz_hamis_megjelenítése_Click();
    // A key the window sees before its controls; true when it was handled.
    bool Form_KeyDown(int kód);

    // The table indices saved since the viewer opened, each once.
    const std::vector<int>& mentett_indexek() const { return mentett_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void fókusz_szabály();
    int elemszám() const;

    karbantartás::képlista lista_;
    karbantartás::nézegető_bezárva bezárva_;
    std::vector<int> mentett_;
    bool bezárul_ = false;
};
