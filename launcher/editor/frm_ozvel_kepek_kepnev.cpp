// The name box's change handler: the proposed word forms, the preview of an
// existing picture, the syllabification and the look-up; and the look-up
// window's wiring.
#include "launcher/editor/frm_ozvel_kepek.h"

#include "shared/pictureset/szerkeszto_kepkeszlet.h"
#include "shared/wordtools/frm_sajatszotar.h"
#include "shared/wordtools/szoalakok.h"

#include <QApplication>

void frm_ozvel_képek::txt_képnév_Change()
{
    változott = true;
    const QString név = txt_képnév.text();
    const szóalakok::Alakok alakok = szóalakok::képzés(név);
    switch (alakok.eredmény) {
    case szóalakok::Eredmény::Üres:
        txt_tárgyeset.clear();
        txt_bólből.clear();
        Txt_szótagolva.clear();
        sajátszótár().beírás(QString());
        return;
    case szóalakok::Eredmény::NincsMagánhangzó:
        sajátszótár().beírás(QString());
        return;
    case szóalakok::Eredmény::Képzett:
        break;
    }
    txt_tárgyeset.setText(alakok.tárgyeset);
    txt_bólből.setText(alakok.bólből);
    if (fókuszban(txt_képnév) && cmd_képetfelvesz.isEnabled())
        előnézet(név);
    képnév_szótagolás();
    if (név.size() >= 2)
        sajátszótár().beírás(név);
}

void frm_ozvel_képek::előnézet(const QString& név)
{
    if (Cmb_képkészlet.count() == 0)
        return;
    const bool talált = szerkesztő_segéd::előnézet(
        Cmb_képkészlet, pic_betekintő, név, [](int index) -> std::optional<QString> {
            const auto& tábla = képkészlet::szerkesztő_képtábla;
            if (index < 0 || index >= static_cast<int>(tábla.size()))
                return std::nullopt;
            return tábla[static_cast<std::size_t>(index)].képútvonal;
        });
    if (!talált)
        törlésgomb_frissítés();
}

void frm_ozvel_képek::képnév_szótagolás() { Txt_szótagolva.setText(szótagoló_.javaslat(txt_képnév.text())); }

void frm_ozvel_képek::Txt_szótagolva_Change()
{
    változott = true;
    // Typed by the user: plain. Written by the program: a proposal, marked
    // until the user types into the box.
    const bool javasolt = !fókuszban(Txt_szótagolva);
    szerkesztő_segéd::javaslat_jelölés(Txt_szótagolva, javasolt);
    szótagolva_felirat(javasolt ? QStringLiteral("Szótagolva (a beírt adat számított):")
                                : QStringLiteral("Szótagolva:"));
}

// ---- The look-up window -------------------------------------------------------------

frm_sajátszótár& frm_ozvel_képek::sajátszótár() { return szótár_.ablak(); }

void frm_ozvel_képek::sajátszótár_bezárás() { szótár_.bezár(); }

void frm_ozvel_képek::chk_zivera_Click() { szótár_.jelölés(chk_zivera.isChecked(), txt_képnév.text()); }
