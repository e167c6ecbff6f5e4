/*
 * Shows the glossary pair by pair as two cards with a dash between, stepping forward at each press
 * of Ok. The pairs come from two hidden lists matched by row, which must be filled before the
 * window is shown, as showing it starts the round. A single index holds the progress; running past
 * the last row closes the window as accepted, while leaving early closes it as rejected.
 */
#include "dictionary/tanulas.h"

#include "dictionary/global.h"
#include "dictionary/parjatek.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QShowEvent>

namespace szótár {

tanulás::tanulás()
    : label1(this), Label4(this), label3(this), tanlist1(this), tanlist2(this), Command1(this), Command2(this),
      Label_info(this)
{
    játékablak(*this, kNév, QStringLiteral("Tanulás"), 9000, 4560);
    windows::place(&Label_info, 120, 120, 2400, 495);
    windows::place(&label1, 120, 840, 4080, 2400);
    windows::place(&Label4, 4200, 840, 600, 2400);
    Label4.setText(QStringLiteral("-"));
    Label4.setAlignment(Qt::AlignCenter);
    windows::place(&label3, 4800, 840, 4080, 2400);
    tanlist1.hide();
    tanlist2.hide();
    windows::place(&Command1, 1200, 3720, 2535, 615);
    Command1.setText(QStringLiteral("Ok"));
    Command1.setDefault(true);
    windows::place(&Command2, 5280, 3720, 2535, 615);
    Command2.setText(QStringLiteral("Kilép"));
    // Without this, the focus on this button would make Enter leave the round instead of going on.
    Command2.setAutoDefault(false);
    connect(&Command1, &QPushButton::clicked, this, &tanulás::Command1_Click);
    connect(&Command2, &QPushButton::clicked, this, &tanulás::Command2_Click);

    // The order matters: elrendezés computes from the window's size at that moment, and the
    // captions are fitted to the buttons it has just sized.
    Module_hasznos::ablak_méretezés(*this, 0.95, szótárprofil());
    ablak_formázás(*this);
    elrendezés();
    // Captions as large as the buttons allow, as the other games have them.
    Module_hasznos::gombfeliratok_illesztés(*this, szótárprofil());
}

// With 8400 twips inside, the buttons are 2800 wide at 700 and 4900, the cards 4000 wide at 100
// and 4300, and the gap for the dash runs from 4100 for 200.
void tanulás::elrendezés()
{
    const double belső = windows::scaleWidth(this);
    const double magas = windows::outerHeight(this) / 10;
    const double gombszél = belső / 3;
    const double gombfent = windows::scaleHeight(this) - 120 - magas;
    windows::place(&Command1, belső / 4 - gombszél / 2, gombfent, gombszél, magas);
    windows::place(&Command2, belső * 3 / 4 - gombszél / 2, gombfent, gombszél, magas);

    const double kártya = belső / 2.1;
    const windows::Twips angol = windows::placeOf(&label1);
    windows::place(&label1, belső / 4 - kártya / 2, angol.top, kártya, angol.height);
    windows::place(&label3, belső * 3 / 4 - kártya / 2, angol.top, kártya, angol.height);

    // The dash fills the gap, takes the size that fits it, then sits in the
    // middle of the cards' height.
    const double rés_eleje = belső / 4 + kártya / 2;
    const double rés = belső * 3 / 4 - kártya / 2 - rés_eleje;
    windows::place(&Label4, rés_eleje, angol.top, rés, angol.height);
    Module_hasznos::szöveg_illesztés(Label4, QStringLiteral("-"), szótárprofil());
    const QSize méret = Label4.sizeHint();
    // The size hint is in pixels, so the label's own ratio of twips to pixels converts it; the max
    // keeps a label of no width from dividing by zero.
    const double szél = windows::placeOf(&Label4).width * méret.width() / std::max(1, Label4.width());
    const double mag = windows::placeOf(&Label4).height * méret.height() / std::max(1, Label4.height());
    windows::place(&Label4, rés_eleje + (rés - szél) / 2, angol.top + (angol.height - mag) / 2, szél, mag);
}

void tanulás::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show that comes from the window system, such as restoring a minimised window, must not
    // start the round over.
    if (event->spontaneous())
        return;
    index = -1;
    beáll();
}

void tanulás::beáll()
{
    // Stepping before the test lets -1 lead to the first row, and makes an empty list end the
    // round at once.
    ++index;
    if (index >= tanlist1.count()) {
        done(QDialog::Accepted);
        return;
    }
    Module_hasznos::szöveg_illesztés(label1, tanlist1.item(index)->text(), szótárprofil());
    // A shorter second list leaves the Hungarian card blank.
    const QString magyar = index < tanlist2.count() ? tanlist2.item(index)->text() : QString();
    Module_hasznos::szöveg_illesztés(label3, magyar, szótárprofil());
    Module_hasznos::szöveg_illesztés(Label_info, számláló(index + 1, tanlist1.count()), szótárprofil());
}

void tanulás::Command1_Click() { beáll(); }

void tanulás::Command2_Click() { done(QDialog::Rejected); }

} // namespace szótár
