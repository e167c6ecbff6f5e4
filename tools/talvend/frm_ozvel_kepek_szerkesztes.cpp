// Adding, changing and deleting pictures, the clipboard, and the
// new-picture browser.
#include "tools/talvend/frm_ozvel_kepek.h"

#include "platform/paths.h"
#include "shared/editor_support/mezok.h"
#include "shared/editor_support/parbeszed.h"
#include "tools/talvend/leiras.h"

#include <QApplication>
#include <QFile>

namespace talvend {

namespace {

void üzenet(const QString& szöveg) { szerkesztő_párbeszéd::üzenet(QString(), szöveg); }

const QString kMaradtak = QStringLiteral("A változtatások a szerkesztőben maradtak.");

} // namespace

void frm_ozvel_képek::cmd_képetfelvesz_Click()
{
    if (txt_képnév.text().isEmpty() || txt_tárgyeset.text().isEmpty() || txt_bólből.text().isEmpty())
        return;
    // A description without its picture file would be invisible to every
    // reader of the set.
    if (kép_.isNull()) {
        üzenet(QStringLiteral("Nincs kép a képmezőben! Válasszon képet, vagy szúrjon be egyet a vágólapról."));
        return;
    }
    const QString név = txt_képnév.text();
    if (!új_kép_felvétele())
        return;

    kép_beállítás({});
    for (QLineEdit* m : {&txt_képnév, &txt_tárgyeset, &txt_bólből, &txt_angolul, &Txt_szótagolva,
                         &Txt_meghatározás})
        m->clear();
    // Emptied by the program, the boxes hold nothing to ask about when the
    // browser moves on.
    változott = false;
    const int következő = Filelist.currentRow() + 1;
    if (Filelist.currentRow() >= 0 && következő < Filelist.count())
        Filelist.setCurrentRow(következő);
    txt_képnév.setFocus();
    Cmb_képkészlet.setText(név);
    változott = false;
}

bool frm_ozvel_képek::új_kép_felvétele()
{
    const QString szám = új_képszám();
    képrekord r;
    r.képútvonal = kKépmappa + szám + QStringLiteral(".wmf");
    r.leírásútvonal = kKépmappa + szám + QStringLiteral(".wms");
    szerkesztő_segéd::mezőkből(*this, r);

    paths::makeFolder(kKépmappa);
    const QString helyikép = paths::local(r.képútvonal);
    if (!kép_.save(helyikép) || !leírás_írás(r)) {
        // No picture without its description.
        QFile::remove(helyikép);
        szerkesztő_segéd::mentési_hiba(r, {true, true}, QStringLiteral("A kép nem került a készletbe."));
        return false;
    }
    képtábla.push_back(r);
    utolsó_index = static_cast<std::int32_t>(képtábla.size()) - 1;
    Cmb_képkészlet.hozzáad(r.név, utolsó_index);
    képszám_kiírás(utolsó_index + 1);
    kép_változott_ = false;
    változott = false;
    return true;
}

bool frm_ozvel_képek::megjelenített_mentése()
{
    const int n = megjelenített_index;
    if (n < 0 || n >= static_cast<int>(képtábla.size()))
        return false;
    képrekord új = képtábla[static_cast<std::size_t>(n)];
    szerkesztő_segéd::mezőkből(*this, új);

    // The picture file is rewritten only when another picture was pasted.
    const szerkesztő_segéd::Mentetlen mentetlen =
        szerkesztő_segéd::képmentés(kép_, kép_változott_, új, [&új] { return leírás_írás(új); });
    if (!mentetlen.kép)
        kép_változott_ = false;
    if (!mentetlen.leírás) {
        képtábla[static_cast<std::size_t>(n)] = új;
        // The list is sorted by name: a renamed picture moves to its place,
        // selected if it was.
        const int sor = Cmb_képkészlet.sor_adattal(n);
        if (sor >= 0 && Cmb_képkészlet.elem(sor) != új.név) {
            const bool kiválasztott = Cmb_képkészlet.listIndex() == sor;
            Cmb_képkészlet.töröl(sor);
            const int újsor = Cmb_képkészlet.hozzáad(új.név, n);
            if (kiválasztott)
                Cmb_képkészlet.csendes_kiválasztás(újsor);
        }
    }
    if (!mentetlen.semmi()) {
        szerkesztő_segéd::mentési_hiba(új, mentetlen, kMaradtak);
        return false;
    }
    változott = false;
    return true;
}

bool frm_ozvel_képek::kép_elhagyható()
{
    if (megjelenített_index < 0 || megjelenített_index >= static_cast<int>(képtábla.size())) {
        return szerkesztő_segéd::új_kép_elhagyható(*this, [this] { return új_kép_felvétele(); });
    }
    return szerkesztő_segéd::elhagyható(this, változott || kép_változott_, [this] { return megjelenített_mentése(); });
}

void frm_ozvel_képek::cmd_képmódosítás_Click()
{
    const int n = megjelenített_index;
    if (!megjelenített_mentése())
        return;
    const int sor = Cmb_képkészlet.sor_adattal(n);
    const QString név = Cmb_képkészlet.elem(sor);
    // On to the entry after it, shown as a click in the list shows it.
    Cmb_képkészlet.csendes_kiválasztás(sor);
    Cmb_képkészlet.setText(név);
    Cmb_képkészlet.setFocus();
    if (sor + 1 < Cmb_képkészlet.count())
        Cmb_képkészlet.setListIndex(sor + 1);
    else
        Cmb_képkészlet.setListIndex(sor);
}

void frm_ozvel_képek::cmd_képet_töröl_Click()
{
    const auto n = szerkesztő_segéd::törlés_jóváhagyva(this, Cmb_képkészlet);
    if (!n || *n < 0 || *n >= static_cast<int>(képtábla.size()))
        return;
    // A picture that stays in the set stays on show, as it was.
    if (!szerkesztő_segéd::képfájlok_törlése(képtábla[static_cast<std::size_t>(*n)]))
        return;
    képkészlet_betöltés();
    // The table is renumbered: the fields keep their texts, but belong to
    // no entry any more, so only adding them again is possible.
    megjelenített_index = -1;
    Label_filenév.clear();
    hozzáadás_állapot();
    pic_betekintő.hide();
    törlőgomb_frissítés();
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

// ---- The new-picture browser --------------------------------------------------------

void frm_ozvel_képek::Drives_Change() { böngészőlisták_.Drives_Change(); }

void frm_ozvel_képek::Filelist_Click()
{
    pic_betekintő.hide();
    const QListWidgetItem* elem = Filelist.currentItem();
    if (!elem)
        return;
    // The file's picture takes the place of the one on show.
    if (!kép_elhagyható()) {
        böngészőlisták_.vissza_az_átvett_fájlhoz();
        return;
    }
    // A file that cannot be read leaves the picture box empty.
    kép_beállítás(picture::load(böngészőlisták_.kijelölt_fájl()));
    kép_változott_ = true;
    szerkesztő_segéd::böngészett_kép_mezői(*this, elem->text());
    // The fields now describe a new picture, not the one shown before.
    megjelenített_index = -1;
    hozzáadás_állapot();
    Label_filenév.clear();
    böngészőlisták_.helymutató_frissítés();
    böngészőlisták_.fájl_átvéve();
    változott = false;
}

void frm_ozvel_képek::txt_képnév_KeyDown(int billentyű) { szerkesztő_segéd::fájllépés(Filelist, billentyű); }

void frm_ozvel_képek::böngészőhely_betöltés()
{
    if (const auto á = böngésző::állapot_olvasás())
        böngészőlisták_.állapot_visszaállítás(*á);
}

bool frm_ozvel_képek::mentés_és_bezárás()
{
    if (bezárva_)
        return true;
    if (betöltve_ && !kép_elhagyható())
        return false;
    bezárva_ = true;
    if (betöltve_)
        böngésző::állapot_írás(böngészőlisták_.állapot());
    sajátszótár_bezárás();
    close();
    return true;
}

} // namespace talvend
