#pragma once

#include "shared/gamekit/beallitoablak.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

namespace elsőszótag {

// The settings of the first-syllable game, in the order of `egyszotag.ini`.
struct Beállítások {
    int legalább = 1;     // least syllables in a name, 1 to 3
    int legfeljebb = 8;   // most syllables, 2 to 8, never below the least
    bool tooltip = true;  // a picture shows its name as a tooltip
    bool tippszótagolva = false;             // that name syllabified
    bool szótagolva_a_segítőablakban = true;  // the hint window's name syllabified

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.szám(legalább, 1, 3).szám(legfeljebb, 2, 8).jelölő(tooltip).jelölő(tippszótagolva)
            .jelölő(szótagolva_a_segítőablakban);
    }
    // A file that names more least than most syllables: the most slider's
    // lower bound follows the least one, so the most value rises to it.
    void kapcsolatok() { legfeljebb = std::max(legfeljebb, legalább); }
};

inline const QString kBeállításfájl = QStringLiteral("egyszotag.ini");
inline const QString kSúgóoldal = QStringLiteral("egyszotag.mht");

class frm_elsoszotag_beáll : public játékkészlet::Beállítóablak<Beállítások> {
public:
    frm_elsoszotag_beáll();

    QGroupBox Frame_szótagszám;
    QLabel Label_szótagszámlegalább;
    QLineEdit txt_szótagszámlegalább;
    QSlider Slider_szótagszámlegalább;
    QLabel Label_szótagszámlegfeljebbb;
    QLineEdit Txt_szótagszámlegfeljebb;
    QSlider Slider_szótagszámlegfeljebb;
    QGroupBox Frame1;
    QCheckBox Check_tooltip;
    QCheckBox Check_tippszótagolva;
    QCheckBox Check_szótagolva_a_segítőablakban;
    QPushButton cmd_ok;
    QPushButton cmd_cancel;
    QPushButton cmd_súgó;

    void Slider_szótagszámlegalább_Click();
    void Slider_szótagszámlegfeljebb_Click();
    void Check_tooltip_Click();
    // Writes the file, starts a new task in the game, then hides.
    void cmd_ok_Click();
    void cmd_cancel_Click() { cmd_mégsem_Click(); }
    void cmd_súgó_Click();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
};

} // namespace elsőszótag
