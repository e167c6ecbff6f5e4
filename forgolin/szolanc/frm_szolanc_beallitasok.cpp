/*
 * Builds the dialog that edits the word-chain game's settings and carries them between the
 * controls and the `beállítások` record. The constructor lays out the controls and wires the
 * spinners before it loads the settings, and fits the captions after that. vezérlőkbe() copies the
 * record into the controls and vezérlőkből() copies them back. alkalmazás() then has an open game
 * deal a new task, which reads the same record, so the record must be filled by then.
 */
#include "forgolin/szolanc/frm_szolanc_beallitasok.h"

#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "forgolin/kozos/sugooldalak.h"
#include "forgolin/szolanc/frm_szolanc.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QKeyEvent>
#include <algorithm>
#include <limits>

namespace forgolin {

void SzóláncBeállítások::kapcsolatok()
{
    // Covers both ends: -1 from a file with every rule off, and a number past the last button.
    // kapcsolás() alone turns only negatives into 0, so a 3 would pass through it and index past
    // the three buttons in vezérlőkbe().
    if (típus < 0 || típus > 2)
        típus = 0;
}

frm_szólánc_beállítások::frm_szólánc_beállítások()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("szólánc.ini"))),
                    beállítás_súgó::szólánc),
      OKButton(this), CancelButton(this), cmd_súgó(this), frm_a_játék_típusa(this),
      chk_szavak_megjelenítése_szótagolva(&frm_a_játék_típusa), frm_beállítások(this), txtbetszám(&frm_beállítások),
      udbetszám(&frm_beállítások), txt_képekszáma(&frm_beállítások), ud_képekszáma(&frm_beállítások),
      chk_kezdőszó_felfedése(&frm_beállítások), chk_segítség_engedélyezése(&frm_beállítások),
      Check_pontosbetűháttér(&frm_beállítások)
{
    setWindowTitle(QStringLiteral("Forgolin - Szólánc beállítások"));
    // The design's 5940 by 4950 includes the window frame, while setupWindow() is given the size
    // without it.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 5940 - keret.width(), 4950 - keret.height(), windows::BorderStyle::fixedDialog);

    // The buttons' column ends inside the dialog's right edge.
    gombsor(*this, OKButton, CancelButton, cmd_súgó,
        {.ok = {4620, 120}, .mégsem = {4620, 600}, .súgó = {4620, 1320},
         .súgófelirat = QStringLiteral("&Súgó")});

    windows::place(&frm_a_játék_típusa, 120, 120, 4455, 1815);
    frm_a_játék_típusa.setTitle(QStringLiteral("A játék típusa"));
    const QString típusok[3] = {QStringLiteral("Utolsó szótag és első szótag egyeztetése"),
                                QStringLiteral("Utolsó két betű és első két betű egyeztetése"),
                                QStringLiteral("Utolsó betű és első betű egyeztetése")};
    // The first gap is 720, the second 360: the syllable check box sits between the first two
    // buttons, from 600 to 975, under the only rule it applies to.
    const double típushelyek[3] = {360, 1080, 1440};
    for (std::size_t i = 0; i < 3; ++i) {
        QRadioButton& o = opt_típus[i];
        o.setParent(&frm_a_játék_típusa);
        windows::place(&o, 240, típushelyek[i], 4095, 255);
        o.setText(típusok[i]);
        // Qt emits clicked for the user's click but not for setChecked(), so vezérlőkbe() has to
        // call the handler itself.
        connect(&o, &QRadioButton::clicked, this, [this] { opt_típus_Click(); });
    }
    windows::place(&chk_szavak_megjelenítése_szótagolva, 840, 600, 3495, 375);
    chk_szavak_megjelenítése_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));

    windows::place(&frm_beállítások, 120, 2160, 4455, 2535);
    frm_beállítások.setTitle(QStringLiteral("Beállítások"));
    labszópárok[0].setParent(&frm_beállítások);
    windows::place(&labszópárok[0], 120, 840, 2655, 225);
    labszópárok[0].setText(QStringLiteral("Képek száma"));
    labszópárok[3].setParent(&frm_beállítások);
    windows::place(&labszópárok[3], 120, 360, 2655, 375);
    labszópárok[3].setText(QStringLiteral("Szó betűinek maximális száma:"));
    QFont címke(QStringLiteral("Times New Roman"));
    címke.setPointSizeF(9.75);
    for (QLabel* l : {&labszópárok[0], &labszópárok[3]}) {
        l->setWordWrap(true);
        l->setFont(címke);
    }
    windows::place(&txtbetszám, 2760, 360, 855, 375);
    windows::place(&udbetszám, 3600, 360, 255, 375);
    windows::place(&txt_képekszáma, 2760, 840, 825, 375);
    windows::place(&ud_képekszáma, 3600, 840, 255, 375);
    // Locked boxes: the spinners beside them set the numbers.
    for (QLineEdit* m : {&txtbetszám, &txt_képekszáma}) {
        m->setReadOnly(true);
        m->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m->setFocusPolicy(Qt::NoFocus);
    }
    udbetszám.setMax(SzóláncBeállítások::kLeghosszabbMaximum);
    udbetszám.setMin(SzóláncBeállítások::kLegrövidebbMaximum);
    ud_képekszáma.setMax(szólánc::kLegtöbbKártya);
    ud_képekszáma.setMin(szólánc::kLáncszavak);
    // Steps of one chain length from the minimum give 7, 14, 21 and 28 cards, that is, whole rows
    // of seven on the game's board.
    ud_képekszáma.setIncrement(szólánc::kLáncszavak);
    // The handlers are the link from spinner to locked text box. vezérlőkbe() calls them directly,
    // so both must be set before it runs.
    udbetszám.Change = [this] { txtbetszám.setText(QString::number(udbetszám.Value())); };
    ud_képekszáma.Change = [this] { txt_képekszáma.setText(QString::number(ud_képekszáma.Value())); };

    const struct {
        QCheckBox* doboz;
        const char* felirat;
        double teteje;
    } jelölők[] = {{&chk_kezdőszó_felfedése, "Az első kép felfedése", 1320},
                   {&chk_segítség_engedélyezése, "Segítség engedélyezése", 1680},
                   {&Check_pontosbetűháttér, "A betű vonalát pontosan követő háttér", 2040}};
    for (const auto& j : jelölők) {
        windows::place(j.doboz, 240, j.teteje, 4095, 375);
        j.doboz->setText(QString::fromUtf8(j.felirat));
    }

    // Styling comes before the fitting below, because it can change the typeface and with it the
    // width of the captions.
    ablak_formázás(*this);
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
    // The three kinds in one size: the family's fitting for the longest
    // caption, a point less, since the rule ends on the first size past its
    // share of the row and the round mark beside the caption takes its part.
    int pont = std::numeric_limits<int>::max();
    // Each caption is fitted alone first and the smallest result kept: sizes of 12, 10 and 11 give
    // 10, and all three buttons then get 9.
    for (QRadioButton& o : opt_típus) {
        szöveg_illesztés(o, QString());
        pont = std::min(pont, o.font().pointSize());
    }
    for (QRadioButton& o : opt_típus) {
        QFont f = o.font();
        // Qt accepts only point sizes above zero, hence the floor of 1.
        f.setPointSize(std::max(1, pont - 1));
        o.setFont(f);
    }
    játékkészlet::kiürítő_bezárógomb(*this);
}

void frm_szólánc_beállítások::opt_típus_Click()
{
    // Disabling leaves the tick as it is, so the choice is still stored and returns with the
    // syllable rule; under the other rules szótagolt_felirat() ignores it.
    chk_szavak_megjelenítése_szótagolva.setEnabled(opt_típus[0].isChecked());
}


void frm_szólánc_beállítások::vezérlőkbe()
{
    // The rule's number is also the button's index, here and in vezérlőkből(), so the order of the
    // buttons must match the values of Kapcsolás.
    opt_típus[std::size_t(beállítások.kapcsolás())].setChecked(true);
    opt_típus_Click();
    chk_szavak_megjelenítése_szótagolva.setChecked(beállítások.szavak_szótagolva);
    udbetszám.setValue(beállítások.betűszám);
    ud_képekszáma.setValue(beállítások.képekszáma);
    // Called by hand so that the text boxes show the numbers even if setting a spinner to the
    // value it already has reports no change.
    udbetszám.Change();
    ud_képekszáma.Change();
    chk_kezdőszó_felfedése.setChecked(beállítások.kezdőszó_felfedése);
    chk_segítség_engedélyezése.setChecked(beállítások.segítség_engedélyezése);
    Check_pontosbetűháttér.setChecked(beállítások.pontos_betűháttér);
}

void frm_szólánc_beállítások::vezérlőkből()
{
    // With no button checked, típus keeps its earlier value.
    for (std::size_t i = 0; i < 3; ++i)
        if (opt_típus[i].isChecked())
            beállítások.típus = int(i);
    beállítások.szavak_szótagolva = chk_szavak_megjelenítése_szótagolva.isChecked();
    beállítások.betűszám = udbetszám.Value();
    beállítások.képekszáma = ud_képekszáma.Value();
    beállítások.kezdőszó_felfedése = chk_kezdőszó_felfedése.isChecked();
    beállítások.segítség_engedélyezése = chk_segítség_engedélyezése.isChecked();
    beállítások.pontos_betűháttér = Check_pontosbetűháttér.isChecked();
}

void frm_szólánc_beállítások::alkalmazás()
{
    // window() would load the game if it were not open, so the check comes first. The new task
    // replaces the cards on the board, even those already placed in the chain.
    if (windows::isLoaded<frm_szólánc>())
        windows::window<frm_szólánc>().mnu_fájl_újjáték_Click();
}

} // namespace forgolin
