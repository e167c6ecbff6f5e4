/*
 * Builds the about box and closes it when the focus goes to a window that is not its own. The
 * constructor fills a fixed-size dialog with labels, an etched line and two buttons, then connects
 * the buttons to their handlers. The event handler and the system information handler share one
 * flag: while it is set, losing the focus leaves the box open.
 */
#include "tools/vevad/frmnevjegy.h"

#include "shared/about/keszito.h"
#include "shared/about/rendszerinformacio.h"
#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/taskbar.h"
#include "tools/vevad/cetliikon.h"
#include "tools/vevad/global.h"

#include <QApplication>
#include <QTimer>

namespace vevad {

namespace {

void címke(QLabel& l, QWidget* szülő, const QString& szöveg, double pont, bool félkövér, double bal, double fent,
           double szél, double mag)
{
    l.setParent(szülő);
    l.setText(szöveg);
    // With a fixed plain format, QLabel does not guess from the text whether it is markup, and
    // line breaks stay line breaks.
    l.setTextFormat(Qt::PlainText);
    l.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l.setWordWrap(true);
    QFont f(QStringLiteral("Times New Roman"));
    f.setPointSizeF(pont);
    f.setBold(félkövér);
    l.setFont(f);
    windows::place(&l, bal, fent, szél, mag);
}

// Whether `w` is this window or one of the windows it owns (a message
// its button opened).
bool sajátja(const QWidget* w, const QWidget* ablak)
{
    // The walk starts at `w` itself, so the box counts as its own. A null `w`, which Qt reports
    // when no window of this application is active, skips the loop and gives false.
    for (; w; w = w->parentWidget())
        if (w == ablak)
            return true;
    return false;
}

} // namespace

frmnévjegy::frmnévjegy(QWidget* szülő) : QDialog(szülő)
{
    setObjectName(QStringLiteral("frmnévjegy"));
    windows::setupFixedDialogOutOfTaskbar(*this, 5730, 4200);
    setWindowTitle(kCím + QStringLiteral(" névjegy"));
    setWindowIcon(cetliikon());

    // The children are members, not heap objects: they are destroyed before the QDialog base and
    // leave its child list then, so the parent never deletes them.
    picIcon.setParent(this);
    picIcon.setPixmap(cetlikép(48, 48));
    picIcon.setScaledContents(true);
    windows::place(&picIcon, 240, 240, 480, 480);

    címke(lblTitle, this, kCím, 18, true, 1050, 180, 4400, 480);
    címke(lblVersion, this, névjegy::verziószöveg(kFőszám, kAlszám, kKiadás), 9.75, false, 1050, 700, 4400, 300);
    címke(lblDescription, this, QStringLiteral("Képernyőre ragasztható emlékeztető cetli."), 9.75, false, 1050, 1050,
          4400, 300);
    címke(Label1, this, (QStringList{QStringLiteral("Fejlesztő:")} + névjegy::készítő_sorai()).join('\n'), 9.75,
          false, 1050, 1440, 4400, 1440);

    // The etched line: grey over white.
    for (QFrame* vonal : {&Line1, &Line2}) {
        vonal->setParent(this);
        vonal->setFrameShape(QFrame::NoFrame);
    }
    // Line1 covers 3000 to 3015 and Line2 starts at 3015, so the two strips touch without
    // overlapping.
    windows::place(&Line1, 120, 3000, 5490, 15);
    windows::setBackColor(&Line1, QColor(128, 128, 128));
    windows::place(&Line2, 120, 3015, 5490, 15);
    windows::setBackColor(&Line2, Qt::white);

    cmdOK.setParent(this);
    cmdOK.setText(QStringLiteral("OK"));
    cmdOK.setDefault(true);
    windows::place(&cmdOK, 4245, 3150, 1260, 375);
    cmdSysInfo.setParent(this);
    cmdSysInfo.setText(QStringLiteral("&System Info..."));
    windows::place(&cmdSysInfo, 4245, 3600, 1260, 375);
    QObject::connect(&cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    QObject::connect(&cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmnévjegy::cmdOK_Click() { accept(); }

void frmnévjegy::cmdSysInfo_Click()
{
    // Set before the call, because a window opening over the box deactivates it while the call is
    // still running.
    saját_üzenet_ = true;
    névjegy::StartSysInfo(this, kCím);
    saját_üzenet_ = false;
}

bool frmnévjegy::event(QEvent* e)
{
    // Losing the focus to another window closes the box; the message of its
    // own button does not. Which window took over is known only once the
    // change is complete.
    if (e->type() == QEvent::WindowDeactivate && !saját_üzenet_)
        QTimer::singleShot(0, this, [this] {
            if (isVisible() && !isActiveWindow() && !saját_üzenet_ && !sajátja(QApplication::activeWindow(), this))
                reject();
        });
    // The base class gets the event in either case; the closing is only queued at this point.
    return QDialog::event(e);
}

} // namespace vevad
