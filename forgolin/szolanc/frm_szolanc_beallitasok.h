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

    // The three link rules as the file has them, one switch a line.
    std::array<bool, 3> típus{true, false, false};
    int betűszám = 12;
    int képekszáma = szólánc::kLegtöbbKártya;
    bool kezdőszó_felfedése = true;
    bool segítség_engedélyezése = true;
    bool szavak_szótagolva = false;
    bool pontos_betűháttér = true;

    void mezők(játékkészlet::Beállításmezők& m)
    {
        m.igaz_hamis(típus[0]).igaz_hamis(típus[1]).igaz_hamis(típus[2])
            .szám(betűszám, kLegrövidebbMaximum, kLeghosszabbMaximum)
            .szám(képekszáma, szólánc::kLáncszavak, szólánc::kLegtöbbKártya)
            .jelölő(kezdőszó_felfedése).jelölő(segítség_engedélyezése).jelölő(szavak_szótagolva)
            .jelölő(pontos_betűháttér);
    }
    // A file that leaves no rule on, or more than one, plays by syllables:
    // the game needs exactly one.
    void kapcsolatok();

    szólánc::Kapcsolás kapcsolás() const;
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
