#pragma once

#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/kattinthato.h"
#include "shared/gamekit/updown.h"
#include "shared/windows/picture_box.h"
#include "zendro/mozaik/betukep.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <array>

namespace zendro {

// The values of "Mozaik", in the order of `mozaik.ini`: the ticks of the 88
// letters, the columns, the rows, the grey of the pattern and the three
// switches of the look.
struct MozaikBeállítások {
    static constexpr int kBetűk = 88;
    static constexpr int kLegkevesebbOszlop = 2;
    static constexpr int kLegtöbbOszlop = 6;
    static constexpr int kLegvilágosabb = 10;
    static constexpr int kLegsötétebb = 127;

    MozaikBeállítások();

    // Entry i of the alphabet with capitals and q, w, x, y: the letters the
    // game may draw.
    std::array<bool, kBetűk> betűk{};
    int oszlopok = 4;
    int sorok = 4;
    int háttér = 32;
    bool betűháttér = true;
    bool háttérkép = false;
    bool keret = true;

    // Column and row counts outside 2 to 6 would cut no tiles (0 divides
    // by zero), so a file's numbers are taken into the ranges.
    void mezők(játékkészlet::Beállításmezők& m);

    bool van_betű() const;
    mozaik::Kinézet kinézet() const { return {betűháttér, háttérkép, háttér, keret}; }
};

// The 88 entries of the letter list, in table order.
QStringList mozaikbetűk();
// Ticks exactly the lower-case entries, or exactly the capitalised ones.
std::array<bool, MozaikBeállítások::kBetűk> kisbetűk_jelölése(bool nagybetűk);

// "Mozaik - Beállítások": the letters, the cutting and the look, with the
// sample "m" drawn as the game would draw it.
class frm_betűmozaik_beáll : public játékkészlet::Beállítóablak<MozaikBeállítások> {
public:
    frm_betűmozaik_beáll();

    QGroupBox Frame_játszóbetűk;
    QListWidget List_betűk;
    std::array<QPushButton, 2> cmd_kijelölés;
    QPushButton cmd_megfordít;
    QPushButton cmd_kisbetűk;
    QPushButton cmd_nagybetűk;
    QGroupBox Frame_méret;
    QLabel Label_oszlopszám;
    QLabel label_oszlop;
    játékkészlet::UpDown UpDown_oszlopszám;
    QLabel Label_sorok;
    QLabel Label_sorszám;
    játékkészlet::UpDown UpDown_sorszám;
    QGroupBox Frame_háttér;
    QLabel Label_háttérszín;
    QSlider Slider_háttér;
    QCheckBox Check_háttérkép;
    QCheckBox Check_betűháttér;
    QCheckBox Check_keret;
    QGroupBox Frame_minta;
    játékkészlet::Kattintható<windows::PictureBox> Picture_minta;
    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;

    // What the controls show now: the game reads these whenever it needs a
    // setting, and the sample shows them before they are saved.
    MozaikBeállítások vezérlők_értéke() const;

    // OK writes the file, starts the game's new task, then hides. Refused
    // while OK is dimmed.
    void OKButton_Click();
    // The file's values come back; without a file those the dialog showed
    // when it opened.
    void CancelButton_Click();
    void cmd_súgó_Click();
    void cmd_kijelölés_Click(int index);
    void cmd_megfordít_Click();
    void cmd_kisbetűk_Click();
    void cmd_nagybetűk_Click();
    void UpDown_oszlopszám_Change();
    void UpDown_sorszám_Change();
    void ok_gomb_állapot();
    // The sample, only while the dialog is shown.
    void minta_rajzolás();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void betűlista_feltöltés();
    void jelölés(const std::array<bool, MozaikBeállítások::kBetűk>& jelek);
};

} // namespace zendro
