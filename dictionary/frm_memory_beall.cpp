/*
 * Edits the two settings of the memory game and keeps them in the stored settings. The controls
 * themselves are the current values, which the game reads even while the dialog is hidden. The
 * constructor fills them from the store, OK writes them back and then starts a deal, and
 * cancelling fills them from the store again; both buttons only hide the dialog.
 */
#include "dictionary/frm_memory_beall.h"

#include "dictionary/global.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"

namespace szótár {

frm_memory_beáll::frm_memory_beáll(int szószám)
    : Frame1(this), Frame2(this), Label1(&Frame2), label_idő(&Frame2), UpDown_idő(&Frame2), cmd_ok(this),
      cmd_mégsem(this), szószám_(szószám)
{
    setObjectName(kNév);
    setWindowTitle(QStringLiteral("Memória - Beállítások"));
    windows::setupFixedDialogOutOfTaskbar(*this, 5400, 4920);
    windows::setBackColor(this, kHáttérszín);
    windows::place(&Frame1, 120, 120, 2415, 2895);
    Frame1.setTitle(QStringLiteral("A játéktér mérete"));
    for (std::size_t i = 0; i < Option_méret.size(); ++i) {
        QRadioButton& gomb = Option_méret[i];
        gomb.setParent(&Frame1);
        gomb.setText(QString::fromUtf8(kTáblaméretek[i].felirat));
        windows::place(&gomb, 120, 360 + double(i) * 420, 2175, 375);
    }
    windows::place(&Frame2, 2640, 120, 2535, 2895);
    Frame2.setTitle(QStringLiteral("Egyéb beállítások"));
    windows::place(&Label1, 120, 360, 2295, 615);
    Label1.setText(QStringLiteral("A kártyák felfedési ideje"));
    Label1.setWordWrap(true);
    windows::place(&label_idő, 360, 1200, 1215, 495);
    label_idő.setAlignment(Qt::AlignCenter);
    label_idő.setFrameShape(QFrame::Box);
    windows::place(&UpDown_idő, 1575, 1200, 255, 495);
    // In tenths of a second, so the time runs from 1 to 4 seconds.
    UpDown_idő.setMin(10);
    UpDown_idő.setMax(40);
    UpDown_idő.setValue(10);
    UpDown_idő.Change = [this] { UpDown_idő_Change(); };
    windows::place(&cmd_ok, 600, 3240, 1815, 495);
    cmd_ok.setText(QStringLiteral("OK"));
    cmd_ok.setDefault(true);
    windows::place(&cmd_mégsem, 2880, 3240, 1815, 495);
    cmd_mégsem.setText(QStringLiteral("Mégsem"));
    cmd_mégsem.setAutoDefault(false);
    connect(&cmd_ok, &QPushButton::clicked, this, &frm_memory_beáll::cmd_ok_Click);
    connect(&cmd_mégsem, &QPushButton::clicked, this, &frm_memory_beáll::cmd_mégsem_Click);

    ablak_formázás(*this);
    memória_beállítások_betöltés();
}

void frm_memory_beáll::memória_beállítások_betöltés()
{
    // Highest index to count: index 11 means 12 pairs.
    const int párszám = szószám_ + 1;
    const int g = betölthető_méret(tárolt_méret(beállítás_olvasás(*this, QStringLiteral("méret"), 0)), párszám);
    // A size needing 12 pairs is greyed out when the glossary has 11.
    for (std::size_t i = 0; i < Option_méret.size(); ++i)
        Option_méret[i].setEnabled(párszám >= kTáblaméretek[i].párok);
    Option_méret[std::size_t(g)].setChecked(true);
    UpDown_idő.setValue(tárolt_felfedési_idő(beállítás_olvasás(*this, QStringLiteral("felfedésiidő"), 20)));
    // Called directly, so that the label is written whether or not setValue() reports a change.
    UpDown_idő_Change();
    // The styling makes labels transparent; the time stands in its box.
    windows::setBackColor(&label_idő, palette().color(QPalette::Base));
}

// Falls back to the first size when no button is selected, so the result is a valid index into
// kTáblaméretek.
int frm_memory_beáll::méret() const
{
    for (std::size_t i = 0; i < Option_méret.size(); ++i)
        if (Option_méret[i].isChecked())
            return int(i);
    return 0;
}

void frm_memory_beáll::UpDown_idő_Change()
{
    Module_hasznos::szöveg_illesztés(label_idő, felfedési_idő_felirat(UpDown_idő.Value()), szótárprofil());
}

void frm_memory_beáll::cmd_ok_Click()
{
    beállítások_mentése(*this, {{QStringLiteral("méret"), méret()},
                                {QStringLiteral("felfedésiidő"), UpDown_idő.Value()}});
    // The deal reads the size from the controls, and may lay a new board, while this dialog is
    // still up.
    if (beállítás)
        beállítás();
    hide();
}

void frm_memory_beáll::cmd_mégsem_Click()
{
    // The game reads the controls and not the store, so a choice left standing here would take
    // effect at the next new game.
    memória_beállítások_betöltés();
    hide();
}

} // namespace szótár
