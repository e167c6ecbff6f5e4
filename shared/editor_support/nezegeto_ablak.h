#pragma once

#include "shared/editor_support/karbantartas_kozos.h"
#include "shared/windows/picture_box.h"

#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace karbantartás {

// Called when the viewer has closed, after it selected the last viewed
// entry: the table indices whose description it saved, each once, so the
// editor can show the saved texts in its own boxes.
using nézegető_bezárva = std::function<void(const std::vector<int>& mentett_indexek)>;

// The definition, the true and the false statement of one picture.
using meghatározás_szövegek = std::array<QString, 3>;

} // namespace karbantartás

// The definition viewer "Képszerkesztő - Meghatározásnézegető" of both
// picture-set editors: the set one picture at a time in the order of the
// editor's list, with the definition and the true and false statements to
// correct. Runs modally over the editor. What differs (how the picture is
// drawn, which pictures going forward passes over, how a description is
// written) each editor's viewer gives by overriding.
class meghatározás_nézegető : public QDialog {
public:
    meghatározás_nézegető();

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

    void nézegető_megjelenítés();
    // False when the description could not be written: the boxes keep the
    // new texts, the user has been told, and the viewer stays.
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
    // The texts of table entry `index`; nullopt when it names no entry.
    virtual std::optional<karbantartás::meghatározás_szövegek> szövegek(int index) const = 0;
    // Draws the picture of table entry `index` into `kép`.
    virtual void kép_rajzolás(int index) = 0;
    // Stores the texts into the entry and its file; false (after telling
    // the user) when the file could not be written.
    virtual bool mentés(int index, const karbantartás::meghatározás_szövegek& szövegek) = 0;
    // Whether stepping forward passes over this entry (never the last).
    virtual bool átlépendő(int index) const;
    // Unloads the window once it has closed.
    virtual void eltávolítás();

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

namespace karbantartás {

// The editor's button "Meghatározásnézegető": nothing on an empty list;
// selects the first entry when none is selected, opens `ablak` at the
// selected entry and waits until it closes.
void nézegető_megnyitás(meghatározás_nézegető& ablak, const képlista& lista, const nézegető_bezárva& bezárva);

} // namespace karbantartás
