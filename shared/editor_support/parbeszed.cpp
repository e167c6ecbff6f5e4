/*
 * Asks the editor's questions and shows its messages, or hands them to a replacement function when
 * one is set. Each call looks at kérdező or üzenő first, so a replacement takes effect from the
 * next call and no window opens. Without one, questions go to a QMessageBox and messages to the
 * launcher's message window.
 */
#include "shared/editor_support/parbeszed.h"

#include "shared/editor_support/frm_uzenet.h"
#include "shared/editor_support/kerdes_billentyui.h"
#include "shared/editor_support/module1.h"
#include "shared/windows/single_window.h"

#include <QMessageBox>

namespace szerkesztő_párbeszéd {

Kérdező& kérdező()
{
    // Created empty on first use and returned by reference, so a function assigned to it stays in
    // force until it is replaced or emptied.
    static Kérdező k;
    return k;
}

Üzenő& üzenő()
{
    static Üzenő ü;
    return ü;
}

namespace {

Válasz kérdez(QWidget* szülő, const QString& cím, const QString& szöveg, bool alapNem, bool mégsével)
{
    if (kérdező())
        return kérdező()(szülő, cím, szöveg, alapNem, mégsével);
    // Qt's Hungarian texts name the standard buttons Igen, Nem and Mégse.
    QMessageBox::StandardButtons gombok = QMessageBox::Yes | QMessageBox::No;
    if (mégsével)
        gombok |= QMessageBox::Cancel;
    QMessageBox doboz(QMessageBox::Question, cím, szöveg, gombok, szülő);
    doboz.setDefaultButton(alapNem ? QMessageBox::No : QMessageBox::Yes);
    doboz.setEscapeButton(mégsével ? QMessageBox::Cancel : QMessageBox::No);
    // The answer's key is the question's: let go after the question, it
    // must not act on the editor behind it.
    const KérdésBillentyűi billentyűk(doboz);
    switch (doboz.exec()) {
    case QMessageBox::Yes: return Válasz::Igen;
    case QMessageBox::No: return Válasz::Nem;
    // Any other result counts as the cautious answer, the same one the escape button gives.
    default: return mégsével ? Válasz::Mégse : Válasz::Nem;
    }
}

} // namespace

bool kérdés(QWidget* szülő, const QString& cím, const QString& szöveg, bool alapNem)
{
    return kérdez(szülő, cím, szöveg, alapNem, false) == Válasz::Igen;
}

Válasz kérdés_mégsével(QWidget* szülő, const QString& cím, const QString& szöveg)
{
    return kérdez(szülő, cím, szöveg, false, true);
}

void üzenet(const QString& cím, const QString& szöveg)
{
    if (üzenő()) {
        // The replacement gets the caption the real window would show, so an empty one is filled
        // in here too.
        üzenő()(cím.isEmpty() ? Module1::kSzerkesztőFelirat : cím, szöveg);
        return;
    }
    // Size 0 is not above 6, so the font is left alone.
    Module1::üzenet_kiírás(cím, szöveg, 0);
}

void tiltás(const QString& szöveg)
{
    if (üzenő()) {
        üzenő()(QStringLiteral("Kép- és szókészlet"), szöveg);
        return;
    }
    indító::frm_üzenet& ablak = windows::window<indító::frm_üzenet>();
    ablak.Label_üzenet.setText(szöveg);
    ablak.exec();
}

} // namespace szerkesztő_párbeszéd
