/*
 * Builds the settings dialog of the game and moves its values between `kakukk.ini`, the struct
 * beállítások and the controls. The constructor lays out the controls, attaches the handlers and
 * then loads the file. vezérlőkbe() copies the struct into the controls and vezérlőkből() copies
 * them back; OK runs the second, then the saving, then the restart of the game. The game window
 * reads the same beállítások, so a value that is still only in a control does not reach it.
 */
#include "zendro/kakukktojas/frm_kakukktojas_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/kakukktojas/frm_kakukktojas.h"

#include <QFontMetrics>

namespace zendro {

namespace {

// Sets both buttons of a pair as the values say, also when neither is on:
// Qt would keep an exclusive pair from having none.
void pár(std::array<QRadioButton, 2>& gombok, const std::array<bool, 2>& értékek)
{
    for (QRadioButton& g : gombok)
        g.setAutoExclusive(false);
    for (std::size_t i = 0; i < 2; ++i)
        gombok[i].setChecked(értékek[i]);
    // Exclusive again only after both values are in: a pair with neither button on stays so until
    // one is clicked, and from then on Qt keeps one of them on.
    for (QRadioButton& g : gombok)
        g.setAutoExclusive(true);
}

// Reads the pair as it stands; {false, false} is a valid result when the file chose neither and no
// button was clicked.
std::array<bool, 2> pár(const std::array<QRadioButton, 2>& gombok)
{
    return {gombok[0].isChecked(), gombok[1].isChecked()};
}

} // namespace

void KakukkBeállítások::kapcsolatok()
{
    // {true, true} becomes {false, true}, while {false, false} stays as it is. For játékmenet the
    // double "True" therefore gives the longer course and the double "False" the short one, since
    // the game asks only for játékmenet[1].
    for (std::array<bool, 2>* p : {&játékmenet, &szótagolva, &háttér})
        if ((*p)[0] && (*p)[1])
            (*p)[0] = false;
}

// The controls are members and at the same time Qt children. Each is declared after its parent in
// the header, so it is destroyed first and takes itself off the parent's list; a frame destroyed
// before its contents would try to delete members. Keep that order when adding a control.
frm_kakukktojás_beáll::frm_kakukktojás_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("kakukk.ini"))),
                    QStringLiteral("kakukktojás.mht")),
      Frame_játékmenet(this), Frame_kakukktojás(this), Label_képek(&Frame_kakukktojás),
      label_képekszáma(&Frame_kakukktojás), UpDown_képekszáma(&Frame_kakukktojás), Frame_mondat(this),
      Label_válaszok(&Frame_mondat), Label_válaszlehetőségekszáma(&Frame_mondat),
      UpDown_válaszlehetőségekszáma(&Frame_mondat), Frame_megjelenítés(this), Frame_szótagolás(&Frame_megjelenítés),
      Frame_háttér(&Frame_megjelenítés), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Kakukktojás - Beállítások"));
    // 6030 by 5670 is the size of the whole window, so border and title bar are taken off to get
    // the inner area that setupWindow() receives.
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    windows::setupWindow(this, 6030 - keret.width(), 5670 - keret.height());

    windows::place(&Frame_játékmenet, 120, 120, 4455, 1335);
    Frame_játékmenet.setTitle(QStringLiteral("A játék menete"));
    const QString menetek[2] = {QStringLiteral("Csak kakukktojásválasztás"),
                                QStringLiteral("Kakukktojásválasztás értelmező mondatkiegészítéssel")};
    for (std::size_t i = 0; i < 2; ++i) {
        // Qt makes radio buttons exclusive among those with the same parent, so each pair needs a
        // frame of its own. With the syllable and background pairs on one frame, only one of the
        // four could be on.
        Option_játékmenet[i].setParent(&Frame_játékmenet);
        windows::place(&Option_játékmenet[i], 240, 360 + 480 * double(i), 4095, 375);
        Option_játékmenet[i].setText(menetek[i]);
    }

    windows::place(&Frame_kakukktojás, 120, 1560, 4455, 1095);
    Frame_kakukktojás.setTitle(QStringLiteral("A kakukktojásválasztás játék beállításai"));
    windows::place(&Label_képek, 240, 420, 2655, 375);
    Label_képek.setText(QStringLiteral("Képek száma:"));
    windows::place(&label_képekszáma, 3000, 360, 615, 375);
    windows::place(&UpDown_képekszáma, 3600, 360, 255, 375);

    windows::place(&Frame_mondat, 120, 2760, 4455, 1095);
    Frame_mondat.setTitle(QStringLiteral("A mondatkiegészítés beállításai"));
    windows::place(&Label_válaszok, 240, 420, 2655, 375);
    Label_válaszok.setText(QStringLiteral("Válaszlehetőségek száma:"));
    windows::place(&Label_válaszlehetőségekszáma, 3000, 360, 615, 375);
    windows::place(&UpDown_válaszlehetőségekszáma, 3600, 360, 255, 375);

    windows::place(&Frame_megjelenítés, 120, 3960, 4455, 1575);
    Frame_megjelenítés.setTitle(QStringLiteral("Szavak megjelenítése"));
    windows::place(&Frame_szótagolás, 120, 300, 2055, 1155);
    Frame_szótagolás.setTitle(QStringLiteral("Szótagolás"));
    windows::place(&Frame_háttér, 2280, 300, 2055, 1155);
    Frame_háttér.setTitle(QStringLiteral("Háttér"));
    const QString szótagolás[2] = {QStringLiteral("Szótagolva"), QStringLiteral("Szótagolás nélkül")};
    const QString háttér[2] = {QStringLiteral("Pontos betűháttér"), QStringLiteral("Teli betűháttér")};
    for (std::size_t i = 0; i < 2; ++i) {
        Option_szótagolva[i].setParent(&Frame_szótagolás);
        windows::place(&Option_szótagolva[i], 120, 300 + 420 * double(i), 1815, 375);
        Option_szótagolva[i].setText(szótagolás[i]);
        Option_háttér[i].setParent(&Frame_háttér);
        windows::place(&Option_háttér[i], 120, 300 + 420 * double(i), 1815, 375);
        Option_háttér[i].setText(háttér[i]);
    }

    windows::place(&OKButton, 4680, 240, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    windows::place(&CancelButton, 4680, 720, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4680, 1200, 1215, 375);
    cmd_súgó.setText(QStringLiteral("&Súgó   (F1)"));
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { cmd_mégsem_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });
    enter_gomb(&OKButton);
    esc_gomb(&CancelButton);

    // The ranges are set before the handlers are attached and before the file is loaded, so loaded
    // values meet the final limits, the same ones that mezők() clamps to.
    UpDown_képekszáma.setMax(KakukkBeállítások::kKépekTeteje);
    UpDown_képekszáma.setMin(KakukkBeállítások::kKépekAlja);
    UpDown_válaszlehetőségekszáma.setMax(KakukkBeállítások::kVálaszokTeteje);
    UpDown_válaszlehetőségekszáma.setMin(KakukkBeállítások::kVálaszokAlja);
    UpDown_képekszáma.Change = [this] { UpDown_képekszáma_Change(); };
    UpDown_válaszlehetőségekszáma.Change = [this] { UpDown_válaszlehetőségekszáma_Change(); };

    Module_hasznos::ablak_formázás(*this);
    // The styling makes labels transparent; the two value labels show
    // their numbers on the window colour, in a box.
    for (QLabel* l : {&label_képekszáma, &Label_válaszlehetőségekszáma}) {
        windows::setBackColor(l, palette().color(QPalette::Base));
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setAlignment(Qt::AlignCenter);
    }
    // Option buttons fill their background in the button colour; they stand
    // on their frame's. The long course caption takes a smaller size rather
    // than lose its end.
    for (auto* gombok : {&Option_játékmenet, &Option_szótagolva, &Option_háttér})
        for (QRadioButton& g : *gombok)
            g.setBackgroundRole(QPalette::Window);
    for (QRadioButton& g : Option_játékmenet) {
        QFont f = g.font();
        // What the button needs besides its text, that is the round mark and the spacing. It is
        // measured once and added to each trial width, as only the text shrinks with the font. The
        // loop stops at 6 points even if the caption is still too wide.
        const int jel = g.sizeHint().width() - g.fontMetrics().horizontalAdvance(g.text());
        while (f.pointSize() > 6 && QFontMetrics(f).horizontalAdvance(g.text()) + jel > g.width())
            f.setPointSize(f.pointSize() - 1);
        g.setFont(f);
    }
    beállítások_betöltése();
}

void frm_kakukktojás_beáll::UpDown_képekszáma_Change()
{
    Module_hasznos::szöveg_illesztés(label_képekszáma, QString::number(UpDown_képekszáma.Value()));
}

void frm_kakukktojás_beáll::UpDown_válaszlehetőségekszáma_Change()
{
    Module_hasznos::szöveg_illesztés(Label_válaszlehetőségekszáma,
                                     QString::number(UpDown_válaszlehetőségekszáma.Value()));
}

void frm_kakukktojás_beáll::vezérlőkbe()
{
    pár(Option_játékmenet, beállítások.játékmenet);
    pár(Option_szótagolva, beállítások.szótagolva);
    pár(Option_háttér, beállítások.háttér);
    UpDown_képekszáma.setValue(beállítások.képek_száma);
    UpDown_válaszlehetőségekszáma.setValue(beállítások.válaszlehetőségek_száma);
    // Called directly as well, so that the labels show the numbers even if setting a value the
    // control already has raises no Change.
    UpDown_képekszáma_Change();
    UpDown_válaszlehetőségekszáma_Change();
}

void frm_kakukktojás_beáll::vezérlőkből()
{
    beállítások.játékmenet = pár(Option_játékmenet);
    beállítások.szótagolva = pár(Option_szótagolva);
    beállítások.háttér = pár(Option_háttér);
    beállítások.képek_száma = UpDown_képekszáma.Value();
    beállítások.válaszlehetőségek_száma = UpDown_válaszlehetőségekszáma.Value();
}

void frm_kakukktojás_beáll::OKButton_Click()
{
    // Must come first: both the saving and the new task take their values from beállítások and not
    // from the controls.
    vezérlőkből();
    beállítások_mentése();
    alkalmazás();
    hide();
}

void frm_kakukktojás_beáll::alkalmazás()
{
    // Only a game window that is already loaded gets a new task; with none loaded, the values
    // simply wait in beállítások.
    if (windows::isLoaded<frm_kakukktojás>())
        windows::window<frm_kakukktojás>().beáll();
}

void frm_kakukktojás_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

} // namespace zendro
