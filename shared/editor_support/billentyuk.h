#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QTimer>

// The key preview both picture-set editor windows share: the window sees
// every key before the control that has the focus. It works on the
// controls and handlers the two windows name alike (`pic_kép`,
// `txt_képnév`, `Form_KeyUp`, ...), whatever else each window holds.
namespace szerkesztő_segéd {

// True when the event is used up and the control must not see it.
template <class Ablak>
bool billentyű_előnézet(Ablak& w, QObject* watched, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease && watched == &w.pic_kép) {
        w.pic_kép_Click();
    } else if (e->type() == QEvent::KeyRelease) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (k == Qt::Key_Escape || k == Qt::Key_F2) {
            w.Form_KeyUp(k);
            return true;
        }
        if (watched == &w.txt_angolul && (k == Qt::Key_Up || k == Qt::Key_Down))
            w.txt_angolul_KeyUp(k);
    } else if (e->type() == QEvent::KeyPress) {
        const int k = static_cast<QKeyEvent*>(e)->key();
        if (watched == &w.txt_képnév && (k == Qt::Key_Up || k == Qt::Key_Down)) {
            w.txt_képnév_KeyDown(k);
            return true;
        }
        if (watched == &w.Filelist && k == Qt::Key_Space) {
            w.txt_képnév.setFocus();
            return true;
        }
        // Enter in a box presses the default button. The picture list's box
        // is a search: the typing has found the picture, and Enter there
        // neither saves it nor moves on.
        if ((k == Qt::Key_Return || k == Qt::Key_Enter) && qobject_cast<QLineEdit*>(watched)) {
            if (watched == &w.Cmb_képkészlet.szövegmező)
                return true;
            if (w.cmd_képmódosítás.isDefault() && w.cmd_képmódosítás.isEnabled())
                w.cmd_képmódosítás_Click();
            else if (w.cmd_képetfelvesz.isDefault() && w.cmd_képetfelvesz.isEnabled())
                w.cmd_képetfelvesz_Click();
            return true;
        }
        if (k == Qt::Key_Escape)
            return true;
    } else if (e->type() == QEvent::FocusIn &&
               (watched == &w.txt_képnév || watched == &w.txt_tárgyeset || watched == &w.txt_bólből)) {
        auto* mező = static_cast<QLineEdit*>(watched);
        QTimer::singleShot(0, mező, [mező] { mező->selectAll(); });
    }
    return false;
}

} // namespace szerkesztő_segéd
