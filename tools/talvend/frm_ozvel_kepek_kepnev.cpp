// The name box's change handler (the proposed word forms, the preview of an
// existing picture, the syllabification, the look-up), the look-up window's
// wiring, and the window's keys.
#include "tools/talvend/frm_ozvel_kepek.h"

#include "shared/wordtools/frm_sajatszotar.h"
#include "shared/wordtools/szoalakok.h"
#include "tools/talvend/leiras.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QTimer>

namespace talvend {

void frm_ozvel_képek::txt_képnév_Change()
{
    const QString név = txt_képnév.text();
    // The preview follows every typed name, one without a vowel too: a name
    // that begins no entry must not leave another picture on show.
    if (fókuszban(txt_képnév) && cmd_képetfelvesz.isEnabled())
        előnézet(név);
    const szóalakok::Alakok alakok = szóalakok::képzés(név);
    // A name without a lower-case vowel, the empty one included, proposes
    // nothing: the boxes keep what they hold.
    if (alakok.eredmény != szóalakok::Eredmény::Képzett) {
        sajátszótár().beírás(QString());
        return;
    }
    txt_tárgyeset.setText(alakok.tárgyeset);
    txt_bólből.setText(alakok.bólből);
    névszótagolás();
    if (név.size() >= 2)
        sajátszótár().beírás(név);
}

void frm_ozvel_képek::előnézet(const QString& név)
{
    const int n = név.isEmpty() ? 0 : Cmb_képkészlet.count();
    for (int sor = 0; sor < n; ++sor) {
        if (!Cmb_képkészlet.elem(sor).startsWith(név))
            continue;
        // The selection shows nothing while the focus is in the name box.
        Cmb_képkészlet.setListIndex(sor);
        const int index = Cmb_képkészlet.adat(sor).toInt();
        if (pic_betekintő.Tag.toString() != QString::number(index)) {
            // A picture that cannot be read leaves the preview empty.
            if (index >= 0 && index < static_cast<int>(képtábla.size()))
                pic_betekintő.loadPicture(képtábla[static_cast<std::size_t>(index)].képútvonal);
            else
                pic_betekintő.clearPicture();
            pic_betekintő.Tag = QString::number(index);
        }
        pic_betekintő.show();
        pic_betekintő.raise();
        return;
    }
    Cmb_képkészlet.csendes_kiválasztás(-1);
    pic_betekintő.hide();
    törlőgomb_frissítés();
}

void frm_ozvel_képek::névszótagolás() { Txt_szótagolva.setText(szótagoló_.szótagol(txt_képnév.text())); }

void frm_ozvel_képek::Txt_szótagolva_Change()
{
    // Typed by the user: plain. Written by the program: a proposal.
    szótagolva_jelölés(!fókuszban(Txt_szótagolva));
}

// ---- The look-up window -------------------------------------------------------------

frm_sajátszótár& frm_ozvel_képek::sajátszótár() { return szótár_.ablak(); }

void frm_ozvel_képek::sajátszótár_bezárás() { szótár_.bezár(); }

void frm_ozvel_képek::chk_zivera_Click() { szótár_.jelölés(chk_zivera.isChecked(), txt_képnév.text()); }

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

// ---- Keys and closing ---------------------------------------------------------------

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
        mentés_és_bezárás();
    } else if (billentyű == Qt::Key_F2) {
        f2_keresés = true;
        cmd_HiányzóAdatKeresése_Click();
    }
}

void frm_ozvel_képek::closeEvent(QCloseEvent* e)
{
    mentés_és_bezárás();
    e->accept();
}

} // namespace talvend
