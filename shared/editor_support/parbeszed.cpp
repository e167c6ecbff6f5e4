#include "shared/editor_support/parbeszed.h"

#include "shared/editor_support/frm_uzenet.h"
#include "shared/editor_support/module1.h"
#include "shared/windows/single_window.h"

#include <QMessageBox>

namespace szerkesztő_párbeszéd {

Kérdező& kérdező()
{
    static Kérdező k;
    return k;
}

Üzenő& üzenő()
{
    static Üzenő ü;
    return ü;
}

bool kérdés(QWidget* szülő, const QString& cím, const QString& szöveg, bool alapNem)
{
    if (kérdező())
        return kérdező()(szülő, cím, szöveg, alapNem);
    QMessageBox doboz(QMessageBox::Question, cím, szöveg, QMessageBox::Yes | QMessageBox::No, szülő);
    doboz.setDefaultButton(alapNem ? QMessageBox::No : QMessageBox::Yes);
    return doboz.exec() == QMessageBox::Yes;
}

void üzenet(const QString& cím, const QString& szöveg)
{
    if (üzenő()) {
        üzenő()(cím.isEmpty() ? Module1::kSzerkesztőFelirat : cím, szöveg);
        return;
    }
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
