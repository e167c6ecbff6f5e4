// The editor's keys, seen before the control that has the focus, and its
// closing.
#include "shared/editor_support/bongeszo.h"
#include "launcher/editor/frm_ozvel_kepek.h"
#include "shared/wordtools/frm_sajatszotar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

// ---- Keys -------------------------------------------------------------------------

bool frm_ozvel_képek::eventFilter(QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && watched == &pic_kép) {
        pic_kép_Click();
    } else if (e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_F2) {
            Form_KeyUp(k);
            return true;
        }
        if (watched == &txt_angolul && (k == Qt::Key_Up || k == Qt::Key_Down))
            txt_angolul_KeyUp(k);
    } else if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (watched == &txt_képnév && (k == Qt::Key_Up || k == Qt::Key_Down)) {
            txt_képnév_KeyDown(k);
            return true;
        }
        if (watched == &Filelist && k == Qt::Key_Space) {
            txt_képnév.setFocus();
            return true;
        }
        // Enter in a box presses the default button.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            if (cmd_képmódosítás.isDefault() && cmd_képmódosítás.isEnabled())
                cmd_képmódosítás_Click();
            else if (cmd_képetfelvesz.isDefault() && cmd_képetfelvesz.isEnabled())
                cmd_képetfelvesz_Click();
            return true;
        }
        if (k == Qt::Key_Escape)
            return true;
    } else if (e->type() == QEvent::FocusIn &&
               (watched == &txt_képnév || watched == &txt_tárgyeset || watched == &txt_bólből)) {
        auto* mező = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, mező, [mező] { mező->selectAll(); });
    }
    return QWidget::eventFilter(watched, e);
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

void frm_ozvel_képek::txt_képnév_KeyDown(int billentyű)
{
    const int sor = Filelist.currentRow();
    if (billentyű == Qt::Key_Down && sor + 1 < Filelist.count())
        Filelist.setCurrentRow(sor + 1);
    else if (billentyű == Qt::Key_Up && sor > 0)
        Filelist.setCurrentRow(sor - 1);
}

void frm_ozvel_képek::txt_angolul_KeyUp(int billentyű)
{
    if (!sajátszótár_betöltve())
        return;
    const auto szöveg = sajátszótár().lépés(billentyű == Qt::Key_Down, txt_angolul.text());
    if (!szöveg)
        return;
    txt_angolul.setText(*szöveg);
    txt_angolul.selectAll();
}

// ---- Closing --------------------------------------------------------------------------

void frm_ozvel_képek::szerkesztő_bezárás()
{
    if (bezárva_)
        return;
    bezárva_ = true;
    if (betöltve_) {
        böngésző::állapot_írás(böngészőlisták_.állapot());
    }
    if (indítás_.indítóablak)
        indítás_.indítóablak->show();
    sajátszótár_bezárás();
    hide();
    deleteLater();
}

void frm_ozvel_képek::closeEvent(QCloseEvent* e)
{
    szerkesztő_bezárás();
    e->accept();
}
