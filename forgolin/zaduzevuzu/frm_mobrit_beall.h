#pragma once

#include "forgolin/zaduzevuzu/beallitasok.h"
#include "shared/gamekit/beallitoablak.h"
#include "shared/gamekit/updown.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <array>

namespace forgolin {

// "Forgolin Zaduzevuzu - Beállítások": the fourteen values of `móbrit.ini`.
// The numbers stand in locked boxes stepped by their spinners (or by Up and
// Down in the box); while the longest word changes, the pictures' names are
// counted and the most pairs follow the count. The help switch shows and
// hides the game's hint line at once. The close box unloads the dialog.
class frm_móbrit_beáll : public játékkészlet::Beállítóablak<zaduzevuzu::Beállítások> {
public:
    frm_móbrit_beáll();

    QGroupBox Frame2;
    // Captions of pairs (0), time visible (4), longest word (3) and font
    // size (2), as the design numbers them.
    std::array<QLabel, 5> labszópárok;
    QLineEdit szópárszámkijelző;
    QLineEdit txtvárid;
    QLineEdit txtbetszám;
    QLineEdit txtbetűméret;
    játékkészlet::UpDown szópárszám;
    játékkészlet::UpDown udvárid;
    játékkészlet::UpDown udbetszám;
    játékkészlet::UpDown udbetűméret;
    QGroupBox frmnyelv;
    // Index 2 "Magyar", 4 "Angol", by the language codes.
    std::array<QRadioButton, 5> optNyelv;
    QCheckBox Chk_szótagolva;
    QGroupBox frmfeladat;
    std::array<QRadioButton, 2> párbeállítás;
    QGroupBox Frame1;
    QCheckBox segítség_engedélyezése;
    QCheckBox segít;
    QCheckBox chk_képek_bemutatása;
    QGroupBox frm_Animáció;
    QCheckBox chk_anim_enged;
    QLabel Label_animfinomság;
    QLabel Label_animfinomság_kijelző;
    QScrollBar HScroll_anim_finomság;
    QPushButton cmd_ok;
    QPushButton cmd_mégsem;
    QPushButton cmd_súgó;

    void szópárszám_Change();
    void udvárid_Change();
    void udbetszám_Change();
    void optNyelv_Click();
    void segítség_engedélyezése_Click();
    void chk_anim_enged_Click();
    void HScroll_anim_finomság_Change();

    static inline const QString kNincsElég = QStringLiteral("Sajnos nincs elegendő megfelelő szó!");

protected:
    void vezérlőkbe() override;
    void vezérlőkből() override;
    void alkalmazás() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The locked box a spinner shows its value in.
    QLineEdit* doboza(QObject* vezérlő);
    játékkészlet::UpDown* léptetője(QObject* doboz);
    // The longest word is being raised step by step after a change that
    // left too few words.
    bool emelés_ = false;
};

} // namespace forgolin
