/*
 * Builds the about box in one pass: the constructor places the controls in twips, colours the
 * window, then centres it on the screen. The controls are members with the dialog as parent; they
 * are destroyed before its QDialog base and leave its child list then, so Qt does not delete them
 * a second time. Colouring waits until each control has its parent, because it walks the window's
 * controls. The two buttons lead to small handlers, one closing the box, the other starting the
 * system information.
 */
#include "dictionary/frmabout.h"

#include "dictionary/global.h"
#include "dictionary/szotarikon.h"
#include "shared/about/keszito.h"
#include "shared/about/rendszerinformacio.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"

namespace szótár {

frmAbout::frmAbout(QWidget* szülő) : QDialog(szülő)
{
    setObjectName(QStringLiteral("frmAbout"));
    windows::setupFixedDialogOutOfTaskbar(*this, 5730, 3555);

    picIcon.setParent(this);
    windows::place(&picIcon, 240, 240, 540, 540);
    picIcon.setPixmap(szótárikon().pixmap(windows::toPixels(480)));
    picIcon.setAlignment(Qt::AlignCenter);

    auto felirat = [this](QLabel& l, const QString& szöveg, double bal, double fent, double szél, double mag) {
        l.setParent(this);
        l.setText(szöveg);
        l.setWordWrap(true);
        windows::place(&l, bal, fent, szél, mag);
    };
    felirat(lblTitle, kCím, 1050, 240, 3885, 480);
    // Scaled from the label's own font, so the title follows the base size: 8 points become 12.
    QFont cím = lblTitle.font();
    cím.setPointSizeF(cím.pointSizeF() * 1.5);
    cím.setBold(true);
    lblTitle.setFont(cím);
    felirat(lblVersion, verziófelirat(kFőszám, kAlszám, kKiadás), 1050, 780, 3885, 225);
    felirat(lblDescription[0],
            QStringLiteral("Ziveraprogram szószedetkészítési lehetőséggel, szótanuló feladatokkal. "), 1050,
            1125, 4485, 450);
    felirat(lblDescription[1], QStringLiteral("Készítette:"), 1050, 1680, 1000, 225);
    const QStringList készítő = névjegy::készítő_elérhetősége();
    // The maker's rows stand 255 twips apart, at 1680, 1935 and 2190, the first level with its
    // heading. value() gives an empty text past the list's end, so a shorter list leaves blank
    // rows.
    for (int i = 0; i < 3; ++i)
        felirat(lblDescription[std::size_t(2 + i)], készítő.value(i), 2100, 1680 + i * 255, 3435, 225);

    // The etched separator: a grey line over a white one.
    for (QFrame& vonal : Line1) {
        vonal.setParent(this);
        vonal.setFrameShape(QFrame::NoFrame);
        vonal.setAutoFillBackground(true);
    }
    // Starts at 2550, just where the grey line ends (2535 + 15), so the two touch without a gap.
    windows::place(&Line1[1], 105, 2550, 5420, 30);
    windows::setBackColor(&Line1[1], Qt::white);
    windows::place(&Line1[0], 105, 2535, 5420, 15);
    windows::setBackColor(&Line1[0], QColor(128, 128, 128));

    cmdOK.setParent(this);
    cmdOK.setText(QStringLiteral("OK"));
    windows::place(&cmdOK, 4245, 2700, 1260, 345);
    cmdOK.setDefault(true);
    cmdSysInfo.setParent(this);
    cmdSysInfo.setText(QStringLiteral("&System Info..."));
    // Keeps Enter on OK even while this button has the focus; push buttons in a dialog are
    // auto-default otherwise.
    cmdSysInfo.setAutoDefault(false);
    // A little wider than "OK", so that its caption reads whole.
    windows::place(&cmdSysInfo, 2760, 2700, 1380, 345);
    connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(&cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });

    // Load.
    ablak_színezés(*this);
    setWindowTitle(QStringLiteral("About ") + kCím);
    const QSizeF képernyő = windows::screenTwips();
    windows::moveWindow(this, képernyő.width() / 2 - windows::outerWidth(this) / 2,
                        képernyő.height() / 2 - windows::outerHeight(this) / 2);
}

QString frmAbout::verziófelirat(int főszám, int alszám, int kiadás)
{
    // The family's version text, with the colon this box has always shown.
    return névjegy::verziószöveg(főszám, alszám, kiadás).replace(QStringLiteral("Version "), QStringLiteral("Version: "));
}

// OK is the cancel button too: Esc closes the box the same way.
void frmAbout::cmdOK_Click() { accept(); }

void frmAbout::cmdSysInfo_Click() { névjegy::StartSysInfo(this, windowTitle()); }

} // namespace szótár
