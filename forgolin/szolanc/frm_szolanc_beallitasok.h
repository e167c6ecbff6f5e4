#pragma once

#include "forgolin/szolanc/szolanc.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <array>

namespace forgolin {

// The values of "Szólánc", the nine lines of `szólánc.ini` in this order.
struct SzóláncBeállítások {
    static constexpr int kLegrövidebbMaximum = 4;
    static constexpr int kLeghosszabbMaximum = 17;

    // The chosen link rule, 0 to 2 as the option buttons; the file holds
    // one switch a line, and -1 while it has turned every one off.
    int típus = 0;
    int betűszám = 12;
    int képekszáma = szólánc::kLegtöbbKártya;
    bool kezdőszó_felfedése = true;
    bool segítség_engedélyezése = true;
    bool szavak_szótagolva = false;
    bool pontos_betűháttér = true;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        // The buttons are set in turn, so a later "True" turns an earlier one
        // off; a number the spinner does not take leaves its value.
        m.opció(típus, 0).opció(típus, 1).opció(típus, 2)
            .szám_ha_tartományban(betűszám, kLegrövidebbMaximum, kLeghosszabbMaximum)
            .szám_ha_tartományban(képekszáma, szólánc::kLáncszavak, szólánc::kLegtöbbKártya)
            .jelölő(kezdőszó_felfedése).jelölő(segítség_engedélyezése).jelölő(szavak_szótagolva)
            .jelölő(pontos_betűháttér);
    }
    // A file that leaves no rule on plays by syllables: the game needs one.
    void kapcsolatok();

    szólánc::Kapcsolás kapcsolás() const { return szólánc::Kapcsolás(típus < 0 ? 0 : típus); }
    // Captions are syllabified only under the syllable rule.
    bool szótagolt_felirat() const { return szavak_szótagolva && kapcsolás() == szólánc::Kapcsolás::szótag; }
};

// "Forgolin - Szólánc beállítások": the link rule, the captions, the longest
// word, the number of cards, the revealed start picture, the help button
// and the background of the captions. Its close box unloads it; the game
// reads `beállítások` of the loaded dialog at every use.
class frm_szólánc_beállítások : public játékkészlet::Beállítóablak<SzóláncBeállítások> {
public:
    frm_szólánc_beállítások();

    QPushButton OKButton;
    QPushButton CancelButton;
    QPushButton cmd_súgó;
    QGroupBox frm_a_játék_típusa;
    std::array<QRadioButton, 3> opt_típus;
    QCheckBox chk_szavak_megjelenítése_szótagolva;
    QGroupBox frm_beállítások;
    std::array<QLabel, 4> labszópárok;
    QLineEdit txtbetszám;
    játékkészlet::UpDown udbetszám;
    QLineEdit txt_képekszáma;
    játékkészlet::UpDown ud_képekszáma;
    QCheckBox chk_kezdőszó_felfedése;
    QCheckBox chk_segítség_engedélyezése;
    QCheckBox Check_pontosbetűháttér;

    void opt_típus_Click();

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    // OK starts a new task in the game.
    void alkalmazás() override;
};

} // namespace forgolin
