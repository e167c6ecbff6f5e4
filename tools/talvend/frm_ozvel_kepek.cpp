#include "tools/talvend/frm_ozvel_kepek.h"

#include "platform/paths.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/mezok.h"
#include "shared/editor_support/parbeszed.h"
#include "shared/windows/caption_buttons.h"
#include "shared/windows/geometry.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "tools/talvend/igazitas.h"
#include "tools/talvend/leiras.h"

#include <QEvent>

namespace talvend {

frm_ozvel_képek::frm_ozvel_képek(Indítás indítás)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      indítás_(std::move(indítás)),
      böngészőlisták_(Drives, Dirlist, Filelist, Label_helymutató, szerkesztő_segéd::meghajtóhiba)
{
    // The program's own window, which every desktop lists and focuses; it
    // has no minimise button, and says so through its buttons alone.
    windows::showAsMainWindow(*this);
    vezérlők_elhelyezése();
    kapcsolás();

    // 1. The set lies in the installed family's c:\ozvel\kepek\.
    if (!szerkesztő_segéd::telepített_helyen(indítás_.programmappa, indítás_.programvége))
        return;
    // 2.
    képernyőhöz_igazítás(*this, 0.85);
    const QSizeF képernyő = windows::screenTwips();
    windows::moveWindow(this, képernyő.width() / 2 - windows::outerWidth(this) / 2,
                        képernyő.height() / 2 - windows::outerHeight(this) / 2);
    // 3.
    képkészlet_betöltés();
    // 4., 5.
    böngészőlisták_.meghajtó_lista();
    Drives_Change();
    böngészőhely_betöltés();
    // 6.
    szótagoló_.szótagolási_táblák_betöltés();
    // 7.
    Label_filenév.clear();
    // No picture is shown yet: there is nothing to change.
    if (megjelenített_index < 0)
        cmd_képmódosítás.setEnabled(false);
    betöltve_ = true;
}

frm_ozvel_képek::~frm_ozvel_képek() = default;

// ---- Loading and counting --------------------------------------------------

void frm_ozvel_képek::képkészlet_betöltés()
{
    Cmb_képkészlet.ürít();
    indító::folyamatablakkal(QStringLiteral("Adatfeldolgozás..."), [this](const auto& haladás) {
        talvend::képkészlet_betöltés(haladás, [this](const QString& név, int index) {
            Cmb_képkészlet.hozzáad(név, index);
        });
    });
    képszám_kiírás(utolsó_index + 1);
}

void frm_ozvel_képek::képszám_kiírás(int n)
{
    szerkesztő_segéd::képszám_kiírás(Label_képszám, n);
}

void frm_ozvel_képek::törlőgomb_frissítés() { cmd_képet_töröl.setEnabled(Cmb_képkészlet.listIndex() >= 0); }

// ---- States and helpers ----------------------------------------------------

bool frm_ozvel_képek::fókuszban(const QWidget& vezérlő) const
{
    return szerkesztő_segéd::fókuszban(*this, vezérlő);
}

void frm_ozvel_képek::hozzáadás_állapot() { szerkesztő_segéd::gombcsere(cmd_képetfelvesz, cmd_képmódosítás); }

void frm_ozvel_képek::módosítás_állapot() { szerkesztő_segéd::gombcsere(cmd_képmódosítás, cmd_képetfelvesz); }

void frm_ozvel_képek::kép_beállítás(picture::Picture kép)
{
    kép_ = std::move(kép);
    szerkesztő_segéd::kép_megjelenítés(pic_kép, kép_);
}

void frm_ozvel_képek::szótagolva_jelölés(bool számított)
{
    szerkesztő_segéd::javaslat_jelölés(Txt_szótagolva, számított);
    Label_szótagolva.setText(számított ? QStringLiteral("Szótagolva (a beírt érték számított):")
                                       : QStringLiteral("Szótagolva:"));
}

// ---- Activation --------------------------------------------------------------

bool frm_ozvel_képek::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate)
        Form_Activate();
    return QWidget::event(e);
}

void frm_ozvel_képek::Form_Activate() { törlőgomb_frissítés(); }

// ---- The picture list ----------------------------------------------------------

void frm_ozvel_képek::Cmb_képkészlet_Click()
{
    // A selection made by the program while another control has the focus
    // only moves the highlight.
    if (!f2_keresés && !fókuszban(Cmb_képkészlet) && !fókuszban(cmd_HiányzóAdatKeresése)) {
        törlőgomb_frissítés();
        return;
    }
    const int sor = Cmb_képkészlet.listIndex();
    if (sor < 0)
        return;
    const int n = Cmb_képkészlet.adat(sor).toInt();
    if (!kép_elhagyható()) {
        // The picture with its changes stays, and so does its entry.
        Cmb_képkészlet.visszaválasztás(Cmb_képkészlet.sor_adattal(megjelenített_index));
        f2_keresés = false;
        törlőgomb_frissítés();
        return;
    }
    pic_betekintő.hide();
    mezők_betöltése(n);
    f2_keresés = false;
    // A save may have moved the chosen entry to another row.
    kiválasztott_sor = Cmb_képkészlet.sor_adattal(n);
    Cmb_képkészlet.csendes_kiválasztás(kiválasztott_sor);
    törlőgomb_frissítés();
}

void frm_ozvel_képek::mezők_betöltése(int n)
{
    if (n < 0 || n >= static_cast<int>(képtábla.size()))
        return;
    const képrekord r = képtábla[static_cast<std::size_t>(n)];
    // A picture that cannot be read leaves the box empty; the texts show.
    kép_beállítás(picture::load(r.képútvonal));
    kép_változott_ = false;
    szerkesztő_segéd::mezőkbe(r, *this);
    if (r.szótagolva.isEmpty()) {
        // The name box has computed it; the mark says so.
        névszótagolás();
        szótagolva_jelölés(true);
    } else {
        Txt_szótagolva.setText(r.szótagolva);
        szótagolva_jelölés(false);
    }
    módosítás_állapot();
    Label_filenév.setText(r.képútvonal);
    megjelenített_index = n;
    változott = false;
}

void frm_ozvel_képek::Cmb_képkészlet_Change()
{
    if (!szerkesztő_segéd::névválasztás(Cmb_képkészlet))
        törlőgomb_frissítés();
}

} // namespace talvend
