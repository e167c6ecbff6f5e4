/*
 * Builds the notice of a catch and leads its ways of closing, by button, key, clock or window,
 * into `cmd_ok_Click`, which stops the clock, hides the dialog and unloads it. The clock starts as
 * the constructor's last step, once the layout is done.
 */
#include "zendro/terkepesz/frm_terkepesz_roncstelep.h"

#include "shared/windows/geometry.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"
#include "shared/windows/taskbar.h"
#include "zendro/terkepesz/terkepkepek.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace térképész {

frm_térképész_roncstelep::frm_térképész_roncstelep()
    : Label_felirat(this), Picture1(this), cmd_ok(QStringLiteral("Ok"), this)
{
    setWindowTitle(QStringLiteral("Térképész - Roncstelep"));
    // With `Qt::CustomizeWindowHint` the title bar gets only what is asked for here: a title,
    // without a close button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    windows::keepOutOfTaskbar(*this);
    setModal(true);
    const QSizeF keret = windows::frameOf(windows::BorderStyle::fixedDialog);
    // 4680 by 3465 is the outer size, so the frame is taken off to get the inner one.
    windows::setupWindow(this, 4680 - keret.width(), 3465 - keret.height(), windows::BorderStyle::fixedDialog);
    windows::place(&Label_felirat, 120, 120, 4455, 495);
    windows::place(&Picture1, 120, 720, 4455, 2175);
    windows::place(&cmd_ok, 1440, 3000, 1575, 375);
    Label_felirat.setAlignment(Qt::AlignCenter);
    Picture1.setPicture([](QPainter& p, const QRectF& r) { képek::roncstelep(p, r); }, QSizeF(2.05, 1));
    connect(&cmd_ok, &QPushButton::clicked, this, [this] { cmd_ok_Click(); });
    Timer1.setSingleShot(true);
    Timer1.setInterval(4000);
    connect(&Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });

    Module_hasznos::ablak_méretezés(*this, 0.85);
    Module_hasznos::ablak_formázás(*this);
    Module_hasznos::szöveg_illesztés(Label_felirat, kSzöveg);
    Module_hasznos::szöveg_illesztés(cmd_ok, QString());
    Timer1.start();
}

void frm_térképész_roncstelep::cmd_ok_Click()
{
    // The clock must stop first: a timeout after an early "Ok" would otherwise close the notice a
    // second time.
    Timer1.stop();
    hide();
    // Comes last, as no member may be used after the unload.
    windows::unload<frm_térképész_roncstelep>();
}

void frm_térképész_roncstelep::Timer1_Timer() { cmd_ok_Click(); }

void frm_térképész_roncstelep::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        cmd_ok_Click();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void frm_térképész_roncstelep::closeEvent(QCloseEvent* event)
{
    event->accept();
    cmd_ok_Click();
}

} // namespace térképész
