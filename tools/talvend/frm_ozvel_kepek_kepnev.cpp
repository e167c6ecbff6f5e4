// The name box's change handler (the proposed word forms, the preview of an
// existing picture, the syllabification, the look-up), the look-up window's
// wiring, and the window's keys.
#include "tools/talvend/frm_ozvel_kepek.h"

#include "shared/editor_support/billentyuk.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "shared/wordtools/szoalakok.h"
#include "tools/talvend/leiras.h"

#include <QCloseEvent>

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
    const bool talált =
        szerkesztő_segéd::előnézet(Cmb_képkészlet, pic_betekintő, név, [](int index) -> std::optional<QString> {
            if (index < 0 || index >= static_cast<int>(képtábla.size()))
                return std::nullopt;
            return képtábla[static_cast<std::size_t>(index)].képútvonal;
        });
    if (!talált)
        törlőgomb_frissítés();
}

void frm_ozvel_képek::névszótagolás() { Txt_szótagolva.setText(szótagoló_.javaslat(txt_képnév.text())); }

void frm_ozvel_képek::Txt_szótagolva_Change()
{
    // Typed by the user: plain. Written by the program: a proposal.
    szótagolva_jelölés(!fókuszban(Txt_szótagolva));
}

// ---- The look-up window -------------------------------------------------------------

frm_sajátszótár& frm_ozvel_képek::sajátszótár() { return szótár_.ablak(); }

void frm_ozvel_képek::sajátszótár_bezárás() { szótár_.bezár(); }

void frm_ozvel_képek::chk_zivera_Click() { szótár_.jelölés(chk_zivera.isChecked(), txt_képnév.text()); }

void frm_ozvel_képek::txt_angolul_KeyUp(int billentyű) { szótár_.lépés(txt_angolul, billentyű); }

// ---- Keys and closing ---------------------------------------------------------------

bool frm_ozvel_képek::eventFilter(QObject* watched, QEvent* e)
{
    return szerkesztő_segéd::billentyű_előnézet(*this, watched, e) || QWidget::eventFilter(watched, e);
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
    if (mentés_és_bezárás())
        e->accept();
    else
        e->ignore();
}

} // namespace talvend
