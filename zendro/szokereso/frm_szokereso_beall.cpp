/*
 * Lets the user set the longest sentence and the longest and shortest word to be searched for.
 * Three spinners stand for the three values, each with a label showing its number. The two
 * word-length spinners limit each other: a change in one moves a bound of the other. Opening fills
 * the spinners from the loaded values; on accepting, they are read back and a loaded game gets a
 * new task.
 */
#include "zendro/szokereso/frm_szokereso_beall.h"

#include "shared/gamekit/inditas.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "zendro/szokereso/frm_szokereso.h"

#include <QApplication>
#include <QKeyEvent>

namespace zendro {

using szókereső::Beállítások;

frm_szókereső_beáll::frm_szókereső_beáll()
    : Beállítóablak(játékkészlet::Beállításhely::fájlban(játékkészlet::beállításfájl(QStringLiteral("szókereső.ini"))),
                    QStringLiteral("szókereső.mht")),
      Frame1(this), Frame2(this), label_szavakszáma(&Frame1), UpDown_szavakszáma(&Frame1),
      Label_szóbetűmax(&Frame2), UpDown_szóbetűmax(&Frame2), Label_szóbetűmin(&Frame2),
      UpDown_szóbetűmin(&Frame2), OKButton(this), CancelButton(this), cmd_súgó(this)
{
    setWindowTitle(QStringLiteral("Szókereső - Beállítások"));
    // The designed size taken as the inner area: less its border the
    // lowest frame or the buttons' right edge would fall outside.
    windows::setupWindow(this, 6030, 2580);

    windows::place(&Frame1, 120, 120, 4455, 975);
    Frame1.setTitle(QStringLiteral("A mondat"));
    windows::place(&Frame2, 120, 1200, 4455, 1335);
    Frame2.setTitle(QStringLiteral("A szó"));
    const QString feliratok[3] = {QStringLiteral("A mondat szavainak száma legfeljebb:"),
                                  QStringLiteral("A szó betűinek száma legfeljebb:"),
                                  QStringLiteral("A szó betűinek száma legalább:")};
    const double felső[3] = {360, 360, 840};
    // Places count from the frame a caption stands in: the first is alone in the upper frame, the
    // other two are in the lower one at 360 and 840.
    for (std::size_t i = 0; i < 3; ++i) {
        Label_felirat[i].setParent(i == 0 ? &Frame1 : &Frame2);
        windows::place(&Label_felirat[i], 120, felső[i], 3255, 375);
        Label_felirat[i].setText(feliratok[i]);
    }
    windows::place(&label_szavakszáma, 3360, 360, 615, 375);
    windows::place(&UpDown_szavakszáma, 3960, 360, 255, 375);
    windows::place(&Label_szóbetűmax, 3360, 360, 615, 375);
    windows::place(&UpDown_szóbetűmax, 3960, 360, 255, 375);
    windows::place(&Label_szóbetűmin, 3360, 840, 615, 375);
    windows::place(&UpDown_szóbetűmin, 3960, 840, 255, 375);
    for (QLabel* l : {&label_szavakszáma, &Label_szóbetűmax, &Label_szóbetűmin}) {
        l->setAlignment(Qt::AlignCenter);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    }

    windows::place(&OKButton, 4680, 120, 1215, 375);
    OKButton.setText(QStringLiteral("OK"));
    windows::place(&CancelButton, 4680, 600, 1215, 375);
    CancelButton.setText(QStringLiteral("Mégsem"));
    windows::place(&cmd_súgó, 4680, 1440, 1215, 375);
    cmd_súgó.setText(QStringLiteral("&Súgó"));
    // The file first, then the game's new task, then the dialog hides.
    rejtés_az_alkalmazás_után(true);
    connect(&OKButton, &QPushButton::clicked, this, [this] { OKButton_Click(); });
    connect(&CancelButton, &QPushButton::clicked, this, [this] { CancelButton_Click(); });
    connect(&cmd_súgó, &QPushButton::clicked, this, [this] { cmd_súgó_Click(); });

    // These are the widest starting bounds; the coupling between the two word lengths narrows them
    // later through the handlers.
    UpDown_szavakszáma.setMax(Beállítások::kSzavakTeteje);
    UpDown_szavakszáma.setMin(Beállítások::kSzavakAlja);
    UpDown_szóbetűmax.setMax(Beállítások::kLeghosszabbTeteje);
    UpDown_szóbetűmax.setMin(Beállítások::kLeghosszabbAlja);
    UpDown_szóbetűmin.setMax(Beállítások::kLeghosszabbTeteje);
    UpDown_szóbetűmin.setMin(Beállítások::kLegrövidebbAlja);
    // The handlers are attached after the starting bounds, so setting those cannot set off the
    // coupling before any values are loaded.
    UpDown_szavakszáma.Change = [this] { UpDown_szavakszáma_Change(); };
    UpDown_szóbetűmax.Change = [this] { UpDown_szóbetűmax_Change(); };
    UpDown_szóbetűmin.Change = [this] { UpDown_szóbetűmin_Change(); };

    Module_hasznos::ablak_formázás(*this);
    // Loading needs the spinners ready, because vezérlőkbe sets their values and calls the
    // handlers that write the number labels.
    beállítások_betöltése();
    // The three captions share the size the first one fits at.
    Module_hasznos::szöveg_illesztés(Label_felirat[0], QString());
    // All three labels are equally wide and the first has the longest text, so its size suits the
    // others too. A longer text in one of these two would break that.
    for (std::size_t i = 1; i < 3; ++i) {
        Module_hasznos::szöveg_illesztés(Label_felirat[i], QString());
        Label_felirat[i].setFont(Label_felirat[0].font());
    }
    // The numbers stand in white boxes on the grey frames.
    for (QLabel* l : {&label_szavakszáma, &Label_szóbetűmax, &Label_szóbetűmin})
        windows::setBackColor(l, Qt::white);
}

void frm_szókereső_beáll::UpDown_szavakszáma_Change()
{
    Module_hasznos::szöveg_illesztés(label_szavakszáma, QString::number(UpDown_szavakszáma.Value()));
}

void frm_szókereső_beáll::UpDown_szóbetűmax_Change()
{
    // Only the bound of the other spinner is set here, worked out from the new longest length; its
    // counterpart below does the same in the other direction.
    UpDown_szóbetűmin.setMax(Beállítások::legrövidebb_teteje(UpDown_szóbetűmax.Value()));
    Module_hasznos::szöveg_illesztés(Label_szóbetűmax, QString::number(UpDown_szóbetűmax.Value()));
}

void frm_szókereső_beáll::UpDown_szóbetűmin_Change()
{
    UpDown_szóbetűmax.setMin(Beállítások::leghosszabb_alja(UpDown_szóbetűmin.Value()));
    Module_hasznos::szöveg_illesztés(Label_szóbetűmin, QString::number(UpDown_szóbetűmin.Value()));
}

void frm_szókereső_beáll::vezérlőkbe()
{
    // The values hold the couplings already; the bounds are opened first
    // so that neither spinner stops the other on its way.
    UpDown_szóbetűmax.setMin(Beállítások::kLeghosszabbAlja);
    UpDown_szóbetűmin.setMax(Beállítások::kLegrövidebbTeteje);
    // The sentence length is coupled to nothing, so its place in the order is free.
    UpDown_szavakszáma.setValue(beállítások.szavakszáma);
    // Both lengths are set only after the two bounds are opened. With the bounds of the earlier
    // values still standing, a new longest length below the old lower bound could not be taken
    // over.
    UpDown_szóbetűmax.setValue(beállítások.szóbetűmax);
    UpDown_szóbetűmin.setValue(beállítások.szóbetűmin);
    // The handlers are called outright, so the numbers are written and the opened bounds narrowed
    // again even when a value is the same as before.
    UpDown_szavakszáma_Change();
    UpDown_szóbetűmax_Change();
    UpDown_szóbetűmin_Change();
}

void frm_szókereső_beáll::vezérlőkből()
{
    // Copies the three values into the settings and nothing more; the coupled bounds have already
    // shaped them, so they are not checked again here.
    beállítások.szavakszáma = UpDown_szavakszáma.Value();
    beállítások.szóbetűmax = UpDown_szóbetűmax.Value();
    beállítások.szóbetűmin = UpDown_szóbetűmin.Value();
}

void frm_szókereső_beáll::alkalmazás()
{
    // window() would bring the game into being, so a dialog used alone asks first. The game's
    // beáll reads `beállítások` from this dialog, so the values must be in place by now; the
    // solved column is kept.
    if (windows::isLoaded<frm_szókereső>())
        windows::window<frm_szókereső>().beáll();
}

void frm_szókereső_beáll::cmd_súgó_Click() { játékkészlet::súgó_megnyitás(súgóoldal()); }

void frm_szókereső_beáll::keyPressEvent(QKeyEvent* event)
{
    // No button is the dialog's own for Enter: the focused one takes it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // The focus may be on something other than a button or in another window. Enter then does
        // nothing, but it is still used up and never reaches the base class.
        auto* gomb = qobject_cast<QPushButton*>(QApplication::focusWidget());
        if (gomb && gomb->window() == this && gomb->isEnabled())
            gomb->click();
        return;
    }
    // All other keys keep the behaviour of the base dialog.
    Beállítóablak::keyPressEvent(event);
}

} // namespace zendro
