#include "launcher/editor/frm_ozvel_kepek.h"

#include "shared/editor_support/bongeszo.h"
#include "shared/editor_support/elrendezes.h"
#include "shared/editor_support/parbeszed.h"
#include "platform/paths.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/frm_uzenet.h"
#include "shared/editor_support/mezok.h"
#include "shared/editor_support/module1.h"
#include "shared/pictureset/kategorialista.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"
#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"
#include "shared/wordtools/frm_sajatszotar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTimer>

using képkészlet::szerkesztő_képadat;
using képkészlet::szerkesztő_képtábla;
using képkészlet::szerkesztő_utolsó_index;

namespace {

const QString kMaradtak = QStringLiteral("A változtatások a szerkesztőben maradtak.");
const QString kFelvételNélkül = QStringLiteral("A kép nem került a készletbe.");
// On the smaller screen a caption that no longer stands whole goes down to
// this size, as in the standalone editor, and no smaller.
constexpr int kLegkisebbPont = 6;

szerkesztő_képadat* rekord(int index)
{
    if (index < 0 || index >= static_cast<int>(szerkesztő_képtábla.size()))
        return nullptr;
    return &szerkesztő_képtábla[static_cast<std::size_t>(index)];
}


} // namespace

frm_ozvel_képek::frm_ozvel_képek(Indítás indítás)
    : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint),
      indítás_(std::move(indítás)),
      böngészőlisták_(Drives, Dirlist, Filelist, Label_helymutató, szerkesztő_segéd::meghajtóhiba)
{
    vezérlők_elhelyezése();
    kapcsolás();

    // 1. Only in an installed family: the set lies in c:\ozvel\kepek\.
    if (!szerkesztő_segéd::telepített_helyen(indítás_.programmappa, indítás_.programvége))
        return;
    // 2.
    double arány = 0.94;
    Module1::ablak_méretezés(*this, arány);
    szótagolva_pont_ = Label_szótagolva.font().pointSize();
    szerkesztő_elrendezés::feliratok_illesztése(
        *this, kLegkisebbPont,
        // A grown set's four-digit counts, as the statistics allow for.
        {{&Label_képszám, {QStringLiteral("A saját képkészlet 9999 elemet tartalmaz.")}},
         {&Label_helymutató, {QStringLiteral("9999/9999")}}});
    const QSizeF képernyő = windows::screenTwips();
    windows::moveWindow(this, (képernyő.width() - windows::outerWidth(this)) / 2, 0);
    // 3.
    képkészlet_betöltés();
    // 4. The folder list starts at the root of drive C.
    böngészőlisták_.meghajtó_lista();
    Drives_Change();
    böngészőállapot_betöltés();
    // 5.
    szótagoló_.szótagolási_táblák_betöltés();
    // 6., 7.
    Label_filenév.clear();
    statisztika_frissítés();
    kategórialista_újraépítés();
    list_kateg.setText(QString());
    // Nothing is loaded yet, so there is nothing to modify.
    if (betöltött_index < 0) {
        cmd_képmódosítás.setEnabled(false);
        cmd_képetfelvesz.setEnabled(true);
    }
    betöltve_ = true;
}

frm_ozvel_képek::~frm_ozvel_képek() = default;

// ---- Loading and counting --------------------------------------------------

void frm_ozvel_képek::képkészlet_betöltés()
{
    Cmb_képkészlet.ürít();
    indító::folyamatablakkal(QStringLiteral("Adatfeldolgozás..."), [this](const auto& haladás) {
        képkészlet::képkészlet_betöltés(haladás, [this](const QString& név, int index) {
            Cmb_képkészlet.hozzáad(név, index);
        });
    });
    // A picture whose description cannot be read stays in the set with empty
    // fields, so that the adult sees it and can describe it again.
    QStringList olvashatatlan;
    QStringList betöltött;
    for (const szerkesztő_képadat& r : szerkesztő_képtábla)
        betöltött.append(r.képútvonal.section('\\', -1).toLower());
    const QString mappa = képkészlet::szerkesztő_mappa;
    for (const QString& kép : paths::listFiles(mappa, {QStringLiteral("*.wmf")})) {
        if (betöltött.contains(kép.toLower()))
            continue;
        szerkesztő_képadat r;
        r.képútvonal = mappa + kép;
        r.leírásútvonal = mappa + kép.left(kép.size() - 4) + QStringLiteral(".wms");
        r.kategória = QStringLiteral("egyéb");
        szerkesztő_képtábla.push_back(r);
        Cmb_képkészlet.hozzáad(QString(), static_cast<int>(szerkesztő_képtábla.size()) - 1);
        olvashatatlan.append(r.leírásútvonal.section('\\', -1));
    }
    szerkesztő_utolsó_index = static_cast<std::int32_t>(szerkesztő_képtábla.size()) - 1;
    képszám_kiírás(szerkesztő_utolsó_index + 1);
    if (!olvashatatlan.isEmpty()) {
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("Ezeknek a képeknek a leírása nem olvasható, "
                                                                "üres adatokkal szerepelnek a listában: ") +
                                                    olvashatatlan.join(QStringLiteral(", ")));
    }
}

void frm_ozvel_képek::szótagolva_felirat(const QString& szöveg)
{
    szerkesztő_elrendezés::felirat_illesztése(Label_szótagolva, szöveg, szótagolva_pont_, kLegkisebbPont);
}

void frm_ozvel_képek::képszám_kiírás(int n)
{
    szerkesztő_segéd::képszám_kiírás(Label_képszám, n);
}

void frm_ozvel_képek::törlésgomb_frissítés() { cmd_képet_töröl.setEnabled(Cmb_képkészlet.listIndex() >= 0); }

void frm_ozvel_képek::társak_listázás()
{
    List_társak.clear();
    const QString kategória = list_kateg.text();
    int db = 0;
    for (const szerkesztő_képadat& r : szerkesztő_képtábla) {
        if (r.kategória == kategória) {
            List_társak.addItem(r.név);
            ++db;
        }
    }
    label_azonos.setText(QString::number(db) + QLatin1Char(' ') + kategória);
}

QStringList frm_ozvel_képek::kategóriák() const
{
    QStringList lista;
    for (int i = 0; i < list_kateg.count(); ++i)
        lista.append(list_kateg.elem(i));
    return lista;
}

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

void frm_ozvel_képek::mezők_ürítése(bool mindet)
{
    for (QLineEdit* m : {&txt_képnév, &txt_tárgyeset, &txt_bólből, &txt_angolul, &Txt_szótagolva,
                         &Txt_meghatározás, &txt_kapcsolódó_szavak, &txt_nem_kapcsolódó_szavak})
        m->clear();
    if (mindet) {
        txt_igaz.clear();
        txt_hamis.clear();
    }
}

// ---- Activation ---------------------------------------------------------------

bool frm_ozvel_képek::event(QEvent* e)
{
    // The first activation's work is done when the window is shown, before
    // any input can reach it. Where the window system activates a window
    // only when it is clicked (an X server without a window manager), the
    // activation comes after that first click; the click has given its list
    // the focus, so the first entry's selection would pass the focus rule
    // and load over the picture just clicked, or clear the change that a
    // category click has made.
    if (e->type() == QEvent::WindowActivate || (e->type() == QEvent::Show && !e->spontaneous()))
        Form_Activate();
    return QWidget::event(e);
}

void frm_ozvel_képek::Form_Activate()
{
    törlésgomb_frissítés();
    if (aktiválva_ || !betöltve_)
        return;
    aktiválva_ = true;
    változott = false;
    if (Cmb_képkészlet.count() > 0)
        Cmb_képkészlet.setListIndex(0);
    törlésgomb_frissítés();
}

// ---- The picture list ------------------------------------------------------------

void frm_ozvel_képek::Cmb_képkészlet_Click()
{
    if (!kényszerített_kiválasztás && !fókuszban(Cmb_képkészlet) && !fókuszban(cmd_HiányzóAdatKeresése)) {
        törlésgomb_frissítés();
        return;
    }
    // The record chosen, taken before a save can re-sort the list.
    const int sor = Cmb_képkészlet.listIndex();
    if (sor < 0)
        return;
    const int i = Cmb_képkészlet.adat(sor).toInt();
    if (!kép_elhagyható()) {
        // The picture with its changes stays, and so does its entry.
        Cmb_képkészlet.visszaválasztás(Cmb_képkészlet.sor_adattal(betöltött_index));
        kényszerített_kiválasztás = false;
        törlésgomb_frissítés();
        return;
    }
    pic_betekintő.hide();
    const szerkesztő_képadat* r = rekord(i);
    if (!r)
        return;
    const szerkesztő_képadat adat = *r;
    // A save may have moved the chosen entry to another row.
    Cmb_képkészlet.csendes_kiválasztás(Cmb_képkészlet.sor_adattal(i));

    kép_beállítás({});
    picture::Picture kép = picture::load(adat.képútvonal);
    if (kép.isNull()) {
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("A kép nem jeleníthető meg: ") + adat.képútvonal +
                                                    QStringLiteral("\n") + kép.error());
    }
    kép_beállítás(kép);
    kép_változott_ = false;

    szerkesztő_segéd::mezőkbe(adat, *this);
    list_kateg.setText(adat.kategória);
    if (adat.szótagolva.isEmpty()) {
        szerkesztő_segéd::javaslat_jelölés(Txt_szótagolva, true);
        szótagolva_felirat(QStringLiteral("Szótagolva (a beírt érték számított):"));
    } else {
        Txt_szótagolva.setText(adat.szótagolva);
        szerkesztő_segéd::javaslat_jelölés(Txt_szótagolva, false);
        szótagolva_felirat(QStringLiteral("Szótagolva:"));
    }
    txt_kapcsolódó_szavak.setText(adat.kapcsolódó_szavak);
    txt_nem_kapcsolódó_szavak.setText(adat.nem_kapcsolódó_szavak);

    módosítás_állapot();
    Label_filenév.setText(adat.képútvonal);
    kényszerített_kiválasztás = false;
    betöltött_index = i;
    törlésgomb_frissítés();
    társak_listázás();
    változott = false;
}

void frm_ozvel_képek::Cmb_képkészlet_Change()
{
    if (!szerkesztő_segéd::névválasztás(Cmb_képkészlet))
        törlésgomb_frissítés();
}

// ---- Modify, add, delete, new ------------------------------------------------------

bool frm_ozvel_képek::betöltött_mentése()
{
    szerkesztő_képadat* r = rekord(betöltött_index);
    if (!r)
        return false;
    szerkesztő_képadat új = *r;
    szerkesztő_segéd::mezőkből(*this, új);
    új.kategória = list_kateg.text();
    új.kapcsolódó_szavak = txt_kapcsolódó_szavak.text();
    új.nem_kapcsolódó_szavak = txt_nem_kapcsolódó_szavak.text();

    // Only a picture that was pasted is written: changed texts change only
    // the description.
    const szerkesztő_segéd::Mentetlen mentetlen = szerkesztő_segéd::képmentés(
        kép_, kép_változott_, új, [&új] { return képkészlet::képleírás_írás(új); });
    if (!mentetlen.kép)
        kép_változott_ = false;
    if (mentetlen.leírás) {
        szerkesztő_segéd::mentési_hiba(új, mentetlen, kMaradtak);
        return false;
    }
    *r = új;

    QStringList lista = kategóriák();
    const QString kategória = list_kateg.text();
    if (!képkészlet::kategória_felvétel(lista, kategória, képkészlet::szerkesztő_mappa))
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("A kategórialistát nem sikerült menteni."));
    if (lista != kategóriák()) {
        list_kateg.ürít();
        for (const QString& k : lista)
            list_kateg.hozzáad(k);
    }

    // The list is sorted by name: a renamed picture moves to its new place,
    // and the entry is found again by its record, never by its old row.
    const int sor = Cmb_képkészlet.sor_adattal(betöltött_index);
    if (sor >= 0 && Cmb_képkészlet.elem(sor) != új.név) {
        const bool kiválasztott = Cmb_képkészlet.listIndex() == sor;
        Cmb_képkészlet.töröl(sor);
        const int újsor = Cmb_képkészlet.hozzáad(új.név, betöltött_index);
        if (kiválasztott)
            Cmb_képkészlet.csendes_kiválasztás(újsor);
    }
    if (mentetlen.kép) {
        // The texts are kept; the picture is still to be saved.
        szerkesztő_segéd::mentési_hiba(új, mentetlen, kMaradtak);
        return false;
    }
    változott = false;
    return true;
}

bool frm_ozvel_képek::kép_elhagyható()
{
    if (!rekord(betöltött_index)) {
        return szerkesztő_segéd::új_kép_elhagyható(*this, [this] { return új_kép_felvétele(); });
    }
    return szerkesztő_segéd::elhagyható(this, változott || kép_változott_, [this] { return betöltött_mentése(); });
}

void frm_ozvel_képek::cmd_képmódosítás_Click()
{
    if (!rekord(betöltött_index))
        return;
    const bool gombról = fókuszban(cmd_képmódosítás);
    if (!betöltött_mentése())
        return;
    if (gombról) {
        // Saved from the button: on to the next picture of the list.
        const int sor = Cmb_képkészlet.sor_adattal(betöltött_index);
        Cmb_képkészlet.setFocus();
        if (sor + 1 < Cmb_képkészlet.count())
            Cmb_képkészlet.setListIndex(sor + 1);
        else
            Cmb_képkészlet.csendes_kiválasztás(sor);
    } else {
        Cmb_képkészlet.csendes_kiválasztás(Cmb_képkészlet.sor_adattal(betöltött_index));
    }
    törlésgomb_frissítés();
    statisztika_frissítés();
}

void frm_ozvel_képek::cmd_képetfelvesz_Click()
{
    if (txt_képnév.text().isEmpty() || txt_tárgyeset.text().isEmpty() || txt_bólből.text().isEmpty())
        return;
    // A description without its picture file would be invisible to the
    // editor and break the pairs every reader relies on.
    if (kép_.isNull()) {
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("Nincs kép a képmezőben! Válasszon képet, "
                                                                "vagy szúrjon be egyet a vágólapról."));
        return;
    }
    const QString név = txt_képnév.text();
    if (!új_kép_felvétele())
        return;

    kép_beállítás({});
    mezők_ürítése(false);
    // Emptied by the program, the boxes hold nothing to ask about when the
    // browser moves on.
    változott = false;
    const int következő = Filelist.currentRow() + 1;
    if (következő < Filelist.count())
        Filelist.setCurrentRow(következő);
    txt_képnév.setFocus();
    Cmb_képkészlet.setText(név);
    változott = false;
}

bool frm_ozvel_képek::új_kép_felvétele()
{
    const QString alap = képkészlet::új_képútvonal();
    szerkesztő_képadat r;
    r.képútvonal = alap + QStringLiteral(".wmf");
    r.leírásútvonal = alap + QStringLiteral(".wms");
    szerkesztő_segéd::mezőkből(*this, r);
    r.kategória = list_kateg.text();
    r.kapcsolódó_szavak = txt_kapcsolódó_szavak.text();
    r.nem_kapcsolódó_szavak = txt_nem_kapcsolódó_szavak.text();

    paths::makeFolder(képkészlet::szerkesztő_mappa);
    const QString helyikép = paths::local(r.képútvonal);
    if (!kép_.save(helyikép) || !képkészlet::képleírás_írás(r)) {
        // No picture without its description.
        QFile::remove(helyikép);
        szerkesztő_segéd::mentési_hiba(r, {true, true}, kFelvételNélkül);
        return false;
    }
    szerkesztő_képtábla.push_back(r);
    szerkesztő_utolsó_index = static_cast<std::int32_t>(szerkesztő_képtábla.size()) - 1;
    Cmb_képkészlet.hozzáad(r.név, szerkesztő_utolsó_index);
    képszám_kiírás(szerkesztő_utolsó_index + 1);
    statisztika_frissítés();
    kép_változott_ = false;
    változott = false;
    return true;
}

void frm_ozvel_képek::cmd_képet_töröl_Click()
{
    const auto index = szerkesztő_segéd::törlés_jóváhagyva(this, Cmb_képkészlet);
    const szerkesztő_képadat* r = index ? rekord(*index) : nullptr;
    if (!r)
        return;
    // A picture that stays in the set stays on show, as it was.
    if (!szerkesztő_segéd::képfájlok_törlése(*r))
        return;
    képkészlet_betöltés();
    // The table is renumbered: no record is loaded any more, and the boxes
    // keep the deleted picture's data only to be added again.
    betöltött_index = -1;
    hozzáadás_állapot();
    pic_betekintő.hide();
    törlésgomb_frissítés();
    statisztika_frissítés();
}

void frm_ozvel_képek::cmd_új_Click()
{
    if (!kép_elhagyható())
        return;
    Cmb_képkészlet.csendes_kiválasztás(-1);
    kép_beállítás({});
    mezők_ürítése(true);
    hozzáadás_állapot();
    betöltött_index = -1;
    Label_filenév.clear();
    törlésgomb_frissítés();
    változott = false;
}

// ---- Clipboard -------------------------------------------------------------------

void frm_ozvel_képek::cmd_képbeillesztésevágólapról_Click()
{
    picture::Picture kép = szerkesztő_segéd::vágólapról();
    if (kép.isNull())
        return;
    kép_beállítás(std::move(kép));
    kép_változott_ = true;
    // Pasted, the picture is the user's change as typed text is: a new
    // picture is not dropped without a question.
    változott = true;
}

void frm_ozvel_képek::pic_kép_Click()
{
    szerkesztő_segéd::vágólapra(kép_);
}

// ---- Category box ---------------------------------------------------------------

void frm_ozvel_képek::list_kateg_Click()
{
    változott = true;
    társak_listázás();
}

void frm_ozvel_képek::cmd_következőazonos_Click()
{
    const QString c = list_kateg.text();
    Cmb_képkészlet.setFocus();
    for (int sor = Cmb_képkészlet.listIndex() + 1; sor < Cmb_képkészlet.count(); ++sor) {
        const szerkesztő_képadat* r = rekord(Cmb_képkészlet.adat(sor).toInt());
        if (r && r->kategória == c) {
            Cmb_képkészlet.setListIndex(sor);
            return;
        }
    }
}
