/*
 * Shows the letter viewer's settings and carries them between the beállítások record, which the
 * viewer reads directly, and the controls. The constructor places the controls, connects their
 * handlers and only then loads the settings. vezérlőkbe copies the record into the controls and
 * vezérlőkből copies it back, with opciók and választott turning a pair of radio buttons into an
 * index and the reverse, -1 meaning none. alkalmazás makes a loaded viewer draw a new letter, so
 * that the changed settings show.
 */
#include "forgolin/betunezegeto/frm_betunezegeto_beall.h"

#include "forgolin/betunezegeto/frm_betunezegeto.h"
#include "forgolin/kozos/beallitogombok.h"
#include "forgolin/kozos/hasznos.h"
#include "shared/gamekit/beallitasfajl.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"

namespace forgolin {

namespace {

// Sets an option group to its chosen button, also to none (-1), which Qt
// would keep an exclusive group from showing.
void opciók(std::array<QRadioButton, 2>& gombok, int választott)
{
    // Exclusivity is lifted from both buttons before either is changed, as Qt does not let the
    // checked button of an exclusive group be unchecked alone.
    for (QRadioButton& g : gombok)
        g.setAutoExclusive(false);
    // 1 clears the first button and checks the second; -1 matches neither and clears both.
    for (std::size_t i = 0; i < gombok.size(); ++i)
        gombok[i].setChecked(int(i) == választott);
    // From here on the user's click on one button clears the other again.
    for (QRadioButton& g : gombok)
        g.setAutoExclusive(true);
}

int választott(const std::array<QRadioButton, 2>& gombok)
{
    // At most one button of an exclusive pair is checked, so the first one found is the answer.
    for (std::size_t i = 0; i < gombok.size(); ++i)
        if (gombok[i].isChecked())
            return int(i);
    return -1;
}

} // namespace

// Each pair of radio buttons has its own frame as parent. Qt makes radio buttons exclusive among
// siblings, so the language and the letter position can be chosen independently.
frm_betűnézegető_beáll::frm_betűnézegető_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::gyári_alappal(QStringLiteral("betűnézegető.ini")),
                    QStringLiteral("Betűnézegető - a feladat.mht")),
      labszópárok(this), txtbetszám(this), udbetszám(this), frame_nyelv(this),
      opt_nyelv{QRadioButton(QStringLiteral("Magyar"), &frame_nyelv), QRadioButton(QStringLiteral("Angol"), &frame_nyelv)},
      chk_szótagolva(QStringLiteral("Szavak megjelenítése szótagolva"), &frame_nyelv), Frame1(this),
      opt_betűhelyzet{QRadioButton(QStringLiteral("A szó első betűje"), &Frame1),
                      QRadioButton(QStringLiteral("Bárhol a szóban"), &Frame1)},
      chk_betűk_szétválasztása(QStringLiteral("Betűk szétválasztása"), this),
      chk_képválasztás(QStringLiteral("Olvasás ellenőrzése képválasztással"), this), cmd_ok(this), cmd_mégsem(this),
      cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Forgolin - Betűnézegető beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 6585, 3120);

    windows::place(&labszópárok, 120, 240, 3495, 375);
    labszópárok.setText(QStringLiteral("Szó betűinek maximális száma:"));
    QFont felirat(QStringLiteral("Times New Roman"));
    felirat.setPointSizeF(9.75);
    labszópárok.setFont(felirat);
    windows::place(&txtbetszám, 3720, 240, 1095, 375);
    txtbetszám.setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The box shows a caption that may be the word "korlátlan" instead of a number, so the value
    // is changed only through udbetszám beside it.
    txtbetszám.setReadOnly(true);
    windows::place(&udbetszám, 4800, 240, 240, 375);
    // The same range as in mezők: the top value stands for no limit, so changing it here means
    // changing it there and in betűkorlát too.
    udbetszám.setMax(13);
    udbetszám.setMin(3);
    udbetszám.Change = [this] { udbetszám_Change(); };

    windows::place(&frame_nyelv, 120, 720, 4935, 975);
    frame_nyelv.setTitle(QStringLiteral("Nyelv"));
    QFont opció(QStringLiteral("Times New Roman"));
    opció.setPointSize(12);
    for (int i = 0; i < 2; ++i) {
        QRadioButton& o = opt_nyelv[std::size_t(i)];
        windows::place(&o, i == 0 ? 120 : 2760, 240, 2055, 315);
        o.setFont(opció);
        // A change of language toggles both buttons, and only the one switched on acts. Unlike
        // clicked, toggled also reports changes made by code, such as those of opciók.
        connect(&o, &QRadioButton::toggled, this, [this, i](bool be) {
            if (be)
                opt_nyelv_Click(i);
        });
    }
    // The check box is a child of the language frame, so its place is counted from the frame's
    // corner, not the dialog's.
    windows::place(&chk_szótagolva, 360, 600, 4455, 315);
    windows::place(&Frame1, 120, 1800, 4935, 855);
    Frame1.setTitle(QStringLiteral("Betűhelyzet"));
    windows::place(&opt_betűhelyzet[0], 240, 360, 1935, 315);
    windows::place(&opt_betűhelyzet[1], 2280, 360, 2535, 315);
    // The two switches under the frame, each wide enough for its caption
    // and both above the dialog's lower edge.
    windows::place(&chk_betűk_szétválasztása, 120, 2700, 2280, 315);
    windows::place(&chk_képválasztás, 2520, 2700, 3975, 315);

    gombsor(*this, cmd_ok, cmd_mégsem, cmd_súgó,
        {.ok = {5160, 240}, .mégsem = {5160, 720}, .súgó = {5160, 1680}, .okfelirat = QStringLiteral("Ok"),
         .súgófelirat = QStringLiteral("Súgó   (F1)")});
    cmd_ok.setDefault(true);
    // Closing by the frame applies nothing and unloads the dialog: the next
    // read of a setting loads it from the file again.
    játékkészlet::kiürítő_bezárógomb(*this);

    ablak_formázás(*this);
    // Loading waits until the controls have their ranges and handlers, so that the values meet
    // finished controls.
    beállítások_betöltése();
    gombfeliratok_illesztése(*this);
}

void frm_betűnézegető_beáll::udbetszám_Change() { txtbetszám.setText(betűkorlát_felirat(udbetszám.Value())); }

// Only the Hungarian name has a syllable form in the row. Disabling the box keeps its check mark,
// so vezérlőkből still stores it and it returns with Hungarian.
void frm_betűnézegető_beáll::opt_nyelv_Click(int index) { chk_szótagolva.setEnabled(index == 0); }

void frm_betűnézegető_beáll::vezérlőkbe()
{
    udbetszám.setValue(beállítások.udbetszám);
    // Called directly as well, so that the caption is right even if setting an unchanged value
    // reports no change.
    udbetszám_Change();
    chk_betűk_szétválasztása.setChecked(beállítások.chk_betűk_szétválasztása);
    chk_képválasztás.setChecked(beállítások.chk_képválasztás);
    opciók(opt_betűhelyzet, beállítások.opt_betűhelyzet);
    chk_szótagolva.setChecked(beállítások.chk_szótagolva);
    opciók(opt_nyelv, beállítások.opt_nyelv);
    // A file that chose no language leaves the check box as it was.
    if (beállítások.opt_nyelv >= 0)
        opt_nyelv_Click(beállítások.opt_nyelv);
}

void frm_betűnézegető_beáll::vezérlőkből()
{
    beállítások.udbetszám = udbetszám.Value();
    beállítások.chk_betűk_szétválasztása = chk_betűk_szétválasztása.isChecked();
    beállítások.chk_képválasztás = chk_képválasztás.isChecked();
    // With no button chosen this stores -1, which the viewer reads as anywhere in the word; for
    // the language, -1 counts as Hungarian.
    beállítások.opt_betűhelyzet = választott(opt_betűhelyzet);
    beállítások.chk_szótagolva = chk_szótagolva.isChecked();
    beállítások.opt_nyelv = választott(opt_nyelv);
}

void frm_betűnézegető_beáll::alkalmazás()
{
    // The test comes first because window() would otherwise load a viewer just to refresh it. If a
    // choice is open there, the new letter waits for the reveal.
    if (windows::isLoaded<frm_betűnézegető>())
        windows::window<frm_betűnézegető>().véletlenkép();
}


} // namespace forgolin
