/*
 * Runs the typed quiz dialog. The constructor places the controls, restores the stored direction
 * and asks the first question. Each press of Ok hands the typed text to the game object, whose
 * verdict decides what follows: the next question, the solution and then the next question, or the
 * closing message. The game object is created near the end of the constructor, so handlers that
 * use it must not run earlier. A question is first drawn or changed in the game and only then
 * shown by kérdez, and leaving goes through bezárás.
 */
#include "dictionary/kikerdezo.h"

#include "dictionary/global.h"
#include "dictionary/uzenet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"

#include <QCloseEvent>
#include <QPointer>
#include <QStyle>

namespace szótár {

kikérdező::kikérdező(const Szószedet& szószedet)
    : Label_felirat(this), label_info(this), Pic_kérdés(this), txt_megoldás(this), cmd_ok(this),
      cmd_kilép(this)
{
    játékablak(*this, kNév, QStringLiteral("Kikérdezés"), 9000, 5055);
    windows::place(&Label_felirat, 120, 120, 8760, 615);
    Label_felirat.setAlignment(Qt::AlignCenter);
    windows::place(&label_info, 120, 840, 1800, 495);
    for (int i = 0; i < 3; ++i) {
        QRadioButton& gomb = nyelvoptb[std::size_t(i)];
        // The shared parent makes the three radio buttons exclude one another.
        gomb.setParent(this);
        gomb.setText(kIránygombok[std::size_t(i)]);
        windows::place(&gomb, 2040 + i * 2295, 840, 2295, 495);
        // Listens to clicked and not to toggled: setChecked below does not emit clicked, so
        // restoring the direction cannot reach nyelvoptb_Click while játék_ is still empty.
        connect(&gomb, &QRadioButton::clicked, this, [this, i] { nyelvoptb_Click(i); });
    }
    windows::place(&Pic_kérdés, 120, 1440, 8760, 1695);
    windows::place(&txt_megoldás, 120, 3240, 8760, 855);
    txt_megoldás.setAlignment(Qt::AlignCenter);
    windows::place(&cmd_ok, 1560, 4320, 2535, 615);
    cmd_ok.setText(QStringLiteral("Ok"));
    cmd_ok.setDefault(true);
    windows::place(&cmd_kilép, 4905, 4320, 2535, 615);
    cmd_kilép.setText(QStringLiteral("Kilép"));
    cmd_kilép.setAutoDefault(false);
    connect(&cmd_ok, &QPushButton::clicked, this, &kikérdező::cmd_ok_Click);
    connect(&cmd_kilép, &QPushButton::clicked, this, &kikérdező::cmd_kilép_Click);
    connect(&txt_megoldás, &QLineEdit::textChanged, this, &kikérdező::txt_megoldás_Change);

    // Load.
    const Nyelvirány irány = nyelvirány(beállítás_olvasás(*this, QStringLiteral("nyelv"), 1));
    nyelvoptb[std::size_t(irány)].setChecked(true);
    Module_hasznos::ablak_méretezés(*this, 0.9, szótárprofil());
    ablak_formázás(*this);
    Module_hasznos::szöveg_illesztés(Label_felirat, QStringLiteral("Mi a párja? Gépeld be a megoldást!"),
                                     szótárprofil());
    for (QRadioButton& gomb : nyelvoptb) {
        QFont f(QStringLiteral("Times New Roman CE"));
        // Half the heading's size, read after the heading has been fitted: 24 points give 12. A
        // font sized in pixels reports -1, and the lower bound keeps the size positive.
        f.setPointSizeF(std::max(1.0, Label_felirat.font().pointSizeF() / 2));
        gomb.setFont(f);
    }
    // Captions as large as the buttons allow, as the other games have them.
    Module_hasznos::gombfeliratok_illesztés(*this, szótárprofil());
    játék_.emplace(szószedet, irány);
    játék_->következő_kérdés();
    kérdez();
}

Nyelvirány kikérdező::választott_irány() const
{
    for (std::size_t i = 0; i < nyelvoptb.size(); ++i)
        if (nyelvoptb[i].isChecked())
            return Nyelvirány(i);
    return Nyelvirány::angolról;
}

void kikérdező::kérdez()
{
    Module_hasznos::szöveg_illesztés(label_info, játék_->számláló(), szótárprofil());
    Module_hasznos::szöveg_illesztés(Pic_kérdés, játék_->kérdés(), szótárprofil());
    QFont betű = txt_megoldás.font();
    betű.setPointSize(std::max(1, Pic_kérdés.Font.pointSize()));
    txt_megoldás.setFont(betű);
    // The question's box is twice as high as the answer's: at the question's
    // size what the child types would lose its tops and tails, and a long
    // answer its ends.
    betű_a_helyhez(txt_megoldás, válaszhely(), játék_->megoldás());
    // Clearing a non-empty box emits textChanged, so txt_megoldás_Change runs once more, with an
    // empty text.
    txt_megoldás.clear();
}

QSize kikérdező::válaszhely() const
{
    const int keret = txt_megoldás.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &txt_megoldás);
    // A line edit keeps a few pixels beside its text, and room for the cursor.
    constexpr int kBelsőMargó = 2;
    constexpr int kKurzor = 2;
    const QMargins margók = txt_megoldás.textMargins();
    // With a width of 400, a frame of 1 and no text margins, 400 - 2 * (1 + 2) - 2 leaves 392 for
    // the text.
    return {txt_megoldás.width() - 2 * (keret + kBelsőMargó) - margók.left() - margók.right() - kKurzor,
            txt_megoldás.height() - 2 * keret};
}

void kikérdező::txt_megoldás_Change()
{
    // A child who types past the expected answer still sees all that is typed.
    betű_a_helyhez(txt_megoldás, válaszhely(), txt_megoldás.text());
}

void kikérdező::cmd_ok_Click()
{
    if (bezárva_)
        return;
    // Both texts are copied before ítél runs, because the message for a wrong answer is put
    // together after it.
    const QString kérdés = játék_->kérdés();
    const QString megoldás = játék_->megoldás();
    switch (játék_->ítél(txt_megoldás.text())) {
    case Kikérdezés::Ítélet::hibás:
        sípol();
        // A false return ends the handler at once, with no clearing and no new question.
        if (!üzenetbeállítás(3000, {kérdés + QStringLiteral(" - ") + megoldás}, this))
            return;
        txt_megoldás.clear();
        játék_->következő_kérdés();
        kérdez();
        break;
    case Kikérdezés::Ítélet::helyes:
        játék_->következő_kérdés();
        kérdez();
        break;
    case Kikérdezés::Ítélet::vége:
        if (!üzenetbeállítás(3000,
                             {QStringLiteral("Gratulálok! Sikerült!"), QStringLiteral(" "),
                              hibaarány_sor(játék_->hibaarány())},
                             this))
            return;
        bezárás();
        break;
    }
}

void kikérdező::nyelvoptb_Click(int index)
{
    // A click on the button already chosen also arrives here, and calls irányváltás with the same
    // direction again.
    if (!nyelvoptb[std::size_t(index)].isChecked())
        return;
    játék_->irányváltás(Nyelvirány(index));
    kérdez();
    txt_megoldás.setFocus();
}

void kikérdező::bezárás()
{
    if (bezárva_)
        return;
    // Set before done, so that a close event arriving during or after it returns at once and the
    // direction is saved a single time.
    bezárva_ = true;
    beállítás_mentés(*this, QStringLiteral("nyelv"), int(választott_irány()));
    done(QDialog::Accepted);
}

void kikérdező::cmd_kilép_Click() { bezárás(); }

// The window's close button meets the Kilép button and Esc (by way of reject) in bezárás, so each
// of them saves the direction.
void kikérdező::closeEvent(QCloseEvent* event)
{
    bezárás();
    event->accept();
}

} // namespace szótár
