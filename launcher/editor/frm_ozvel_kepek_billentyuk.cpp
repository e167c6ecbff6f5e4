// The editor's keys, seen before the control that has the focus, and its
// closing.
#include "launcher/editor/frm_ozvel_kepek.h"

#include "shared/editor_support/billentyuk.h"
#include "shared/editor_support/bongeszo.h"
#include "shared/wordtools/frm_sajatszotar.h"

#include <QCloseEvent>

// ---- Keys -------------------------------------------------------------------------

bool frm_ozvel_képek::eventFilter(QObject* watched, QEvent* e)
{
    // The shared preview sees the event first; when it returns true, Qt stops there and the
    // watched control never receives the key.
    return szerkesztő_segéd::billentyű_előnézet(*this, watched, e) || QWidget::eventFilter(watched, e);
}

void frm_ozvel_képek::Form_KeyUp(int billentyű)
{
    if (billentyű == Qt::Key_Escape) {
        szerkesztő_bezárás();
    } else if (billentyű == Qt::Key_F2) {
        kényszerített_kiválasztás = true;
        cmd_HiányzóAdatKeresése_Click();
    }
}

void frm_ozvel_képek::txt_képnév_KeyDown(int billentyű) { szerkesztő_segéd::fájllépés(Filelist, billentyű); }

void frm_ozvel_képek::txt_angolul_KeyUp(int billentyű) { szótár_.lépés(txt_angolul, billentyű); }

// ---- Closing --------------------------------------------------------------------------

bool frm_ozvel_képek::szerkesztő_bezárás()
{
    // The object outlives its closing until the event loop deletes it, so a repeated call must not
    // ask or write the browser state again.
    if (bezárva_)
        return true;
    // Refusal returns before bezárva_ is set, so the next attempt asks again; an editor that never
    // loaded skips the question.
    if (betöltve_ && !kép_elhagyható())
        return false;
    bezárva_ = true;
    if (betöltve_) {
        böngésző::állapot_írás(böngészőlisták_.állapot());
    }
    // The QPointer turns null if the launcher window has already been destroyed.
    if (indítás_.indítóablak)
        indítás_.indítóablak->show();
    sajátszótár_bezárás();
    hide();
    // Deferred because closeEvent and Form_KeyUp, members of this same object, are still running
    // when this returns.
    deleteLater();
    return true;
}

void frm_ozvel_képek::closeEvent(QCloseEvent* e)
{
    if (szerkesztő_bezárás())
        e->accept();
    else
        e->ignore();
}
