/*
 * Shows the game's settings in a dialog and keeps OK usable only while some picture fits them. The
 * accepted values live in beállítások; vezérlőkbe copies them to the controls and vezérlőkből
 * copies them back. A change of a letter, the syllable box or a spinner ends in ok_engedélyezése,
 * which judges the controls as they stand. The two spinners also set each other's bounds, so the
 * shortest cannot pass the longest. OK carries the values to the settings, the file and the
 * running game, in that order.
 */
#include "zendro/ekezetpotlo/frm_ekezetpotlo_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/ekezetpotlo/frm_ekezetpotlo.h"

#include <QFrame>
#include <algorithm>

namespace ékezetpótló {

namespace {

const QString kBeállításSúgóoldal = QStringLiteral("ekezetpot.mht");

// The letters' places: á é i í in the first column, ó ö ő in the second,
// ú ü ű in the third.
constexpr std::array<std::array<int, 2>, kGyakorolhatóBetűk> kHelyek = {
    {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {1, 1}, {1, 2}, {2, 0}, {2, 1}, {2, 2}}};

} // namespace

void ÉkezetBeállítások::kapcsolatok()
{
    // The longest is mended first because it bounds the shortest: a longest of 3 with a shortest
    // of 9 becomes 4 and 4, and 12 with 11 becomes 12 and 10. This also keeps the upper bound of
    // the second clamp at 4 or more, as std::clamp is undefined when its low bound lies above the
    // high one.
    betűmax = std::clamp(betűmax, kLeghosszabbAlja, kKorlátlan);
    betűmin = std::clamp(betűmin, kLegrövidebbAlja, std::min(kLegrövidebbTeteje, betűmax));
}

frm_ékezetpótló_beáll::frm_ékezetpótló_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("ekezet.ini"))),
                    kBeállításSúgóoldal),
      Frame1(this), Frame2(this), Check_szótagolva(&Frame2), Label2(&Frame2), label_betűmax(&Frame2),
      UpDown_betűmax(&Frame2), Label1(&Frame2), Label_betűmin(&Frame2), UpDown_betűmin(&Frame2), OKButton(this),
      CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Ékezetpótló - Beállítások"));
    windows::setupWindow(this, 6255, 4695, windows::BorderStyle::fixedDialog);

    windows::place(&Frame1, 120, 120, 4455, 2535);
    Frame1.setTitle(QStringLiteral("A játékban használt betűk"));
    for (int i = 0; i < kGyakorolhatóBetűk; ++i) {
        QCheckBox& c = Check_betű[std::size_t(i)];
        c.setParent(&Frame1);
        const auto [oszlop, sor] = kHelyek[std::size_t(i)];
        // Index 9, ű, sits in column 2 and row 2, so at 360 + 2880 = 3240 and 360 + 840 = 1200.
        // The same index picks the letter's text and its flag in betűk, so the three orders must
        // agree.
        windows::place(&c, 360 + 1440 * oszlop, 360 + 420 * sor, 1095, 375);
        c.setText(gyakorolható_betűk()[std::size_t(i)]);
        // Ticked before the signal is connected, so that OK is not judged while later controls are
        // still unset.
        c.setChecked(true);
        connect(&c, &QCheckBox::toggled, this, [this] { ok_engedélyezése(); });
    }
    const QStringList feliratok{QStringLiteral("Mindet kijelöli"), QStringLiteral("Kijelölés törlése"),
                                QStringLiteral("Kijelölés megfordítása")};
    // The longest caption gets the widest button.
    constexpr std::array<std::array<double, 2>, 3> gombhelyek = {{{120, 1170}, {1350, 1335}, {2745, 1590}}};
    for (int i = 0; i < 3; ++i) {
        QPushButton& g = cmd_kijelöl[std::size_t(i)];
        g.setParent(&Frame1);
        const auto [bal, széles] = gombhelyek[std::size_t(i)];
        windows::place(&g, bal, 2040, széles, 375);
        g.setText(feliratok[i]);
        connect(&g, &QPushButton::clicked, this, [this, i] { cmd_kijelöl_Click(i); });
    }

    windows::place(&Frame2, 120, 2760, 4455, 1815);
    Frame2.setTitle(QStringLiteral("A szavak"));
    windows::place(&Check_szótagolva, 240, 300, 4095, 375);
    Check_szótagolva.setText(QStringLiteral("Szavak megjelenítése szótagolva"));
    // Which word a picture shows decides whether it can come at all.
    connect(&Check_szótagolva, &QCheckBox::toggled, this, [this] { ok_engedélyezése(); });
    windows::place(&Label2, 240, 780, 2775, 375);
    Label2.setText(QStringLiteral("A szó betűinek száma legfeljebb:"));
    windows::place(&label_betűmax, 3120, 720, 735, 495);
    windows::place(&UpDown_betűmax, 3855, 720, 255, 495);
    windows::place(&Label1, 240, 1320, 2775, 375);
    Label1.setText(QStringLiteral("A szó betűinek száma legalább:"));
    windows::place(&Label_betűmin, 3120, 1260, 735, 495);
    windows::place(&UpDown_betűmin, 3855, 1260, 255, 495);
    for (QLabel* l : {&label_betűmax, &Label_betűmin}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    }

    windows::place(&OKButton, 4800, 240, 1335, 495);
    OKButton.setText(QStringLiteral("OK"));
    windows::place(&CancelButton, 4800, 840, 1335, 495);
    CancelButton.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4800, 1440, 1335, 495);
    cmd_súgó.setText(QStringLiteral("Súgó    (F1)"));
    connect(&OKButton, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    // As designed: the longest from 4 to 12, the shortest from 2 to 10; the
    // change rules narrow them once the values are in.
    UpDown_betűmax.setMax(kKorlátlan);
    UpDown_betűmax.setMin(ÉkezetBeállítások::kLeghosszabbAlja);
    UpDown_betűmin.setMax(ÉkezetBeállítások::kLegrövidebbTeteje);
    UpDown_betűmin.setMin(ÉkezetBeállítások::kLegrövidebbAlja);
    // The handlers are set after the bounds, so setting those cannot run them on a half-built
    // dialog.
    UpDown_betűmax.Change = [this] { UpDown_betűmax_Change(); };
    UpDown_betűmin.Change = [this] { UpDown_betűmin_Change(); };

    Module_hasznos::ablak_formázás(*this);
    // The styling leaves labels transparent; the two values stand in white
    // boxes.
    for (QLabel* l : {&label_betűmax, &Label_betűmin})
        windows::setBackColor(l, Qt::white);
    // A check box fills its background in the button colour; it should
    // stand on the frame's.
    Check_szótagolva.setBackgroundRole(QPalette::Window);
    for (QCheckBox& c : Check_betű)
        c.setBackgroundRole(QPalette::Window);
    beállítások_betöltése();
    Module_hasznos::gombfeliratok_illesztés(*this);
}

void frm_ékezetpótló_beáll::UpDown_betűmax_Change()
{
    const int v = UpDown_betűmax.Value();
    Module_hasznos::szöveg_illesztés(label_betűmax, v >= kKorlátlan ? QStringLiteral("korlátlan") : QString::number(v));
    // A longest of 6 lets the shortest go up to 6, while 12 still stops it at 10. The longest
    // cannot lie below the present shortest, so that value still fits the new bound.
    UpDown_betűmin.setMax(std::min(v, ÉkezetBeállítások::kLegrövidebbTeteje));
    ok_engedélyezése();
}

void frm_ékezetpótló_beáll::UpDown_betűmin_Change()
{
    const int v = UpDown_betűmin.Value();
    Module_hasznos::szöveg_illesztés(Label_betűmin, QString::number(v));
    // The mirror rule: a shortest of 7 raises the longest's floor to 7, and one of 2 leaves it at
    // 4.
    UpDown_betűmax.setMin(std::max(v, ÉkezetBeállítások::kLeghosszabbAlja));
    ok_engedélyezése();
}

ÉkezetBeállítások frm_ékezetpótló_beáll::vezérlők_értéke() const
{
    // Built from the controls alone, so that choices can be judged while beállítások still holds
    // the accepted values.
    ÉkezetBeállítások b;
    for (int i = 0; i < kGyakorolhatóBetűk; ++i)
        b.betűk[std::size_t(i)] = Check_betű[std::size_t(i)].isChecked();
    b.szótagolva = Check_szótagolva.isChecked();
    b.betűmax = UpDown_betűmax.Value();
    b.betűmin = UpDown_betűmin.Value();
    return b;
}

void frm_ékezetpótló_beáll::ok_engedélyezése()
{
    const ÉkezetBeállítások b = vezérlők_értéke();
    OKButton.setEnabled(van_alkalmas(b.betűk, b.korlátok()));
}

void frm_ékezetpótló_beáll::cmd_kijelöl_Click(int index)
{
    for (QCheckBox& c : Check_betű) {
        // Without the blocker, toggled would look for a fitting picture again for up to ten boxes;
        // the one call after the loop is enough.
        const QSignalBlocker csend(c);
        // 0 gives true and 1 gives false whatever the box shows; 2 gives the opposite of its
        // state, which is read before it is changed.
        c.setChecked(index == 0 || (index == 2 && !c.isChecked()));
    }
    ok_engedélyezése();
}

void frm_ékezetpótló_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

void frm_ékezetpótló_beáll::vezérlőkbe()
{
    for (int i = 0; i < kGyakorolhatóBetűk; ++i) {
        const QSignalBlocker csend(Check_betű[std::size_t(i)]);
        Check_betű[std::size_t(i)].setChecked(beállítások.betűk[std::size_t(i)]);
    }
    {
        const QSignalBlocker csend(Check_szótagolva);
        Check_szótagolva.setChecked(beállítások.szótagolva);
    }
    // Wide bounds first, so that neither value is cut by the other's old one.
    UpDown_betűmax.setMin(ÉkezetBeállítások::kLeghosszabbAlja);
    UpDown_betűmin.setMax(ÉkezetBeállítások::kLegrövidebbTeteje);
    UpDown_betűmax.setValue(beállítások.betűmax);
    UpDown_betűmin.setValue(beállítások.betűmin);
    // Called outright, so that labels, bounds and OK follow the new values even where setValue
    // changed nothing. They also narrow the bounds again: a longest of 6 and a shortest of 2 leave
    // the shortest 2 to 6 and the longest 4 to 12.
    UpDown_betűmax_Change();
    UpDown_betűmin_Change();
}

void frm_ékezetpótló_beáll::vezérlőkből()
{
    beállítások = vezérlők_értéke();
    beállítások.kapcsolatok();
}

void frm_ékezetpótló_beáll::cmd_ok_Click()
{
    if (!OKButton.isEnabled())
        return;
    // beállítások must hold the new values first, as the game's new task reads them from there.
    // The window is only hidden at the end, because the game goes on reading its settings from it.
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    hide();
}

void frm_ékezetpótló_beáll::alkalmazás()
{
    // Asking for the window would load the game if it were not there, so isLoaded comes first.
    if (windows::isLoaded<frm_ékezetpótló>())
        windows::window<frm_ékezetpótló>().beáll();
}

} // namespace ékezetpótló
