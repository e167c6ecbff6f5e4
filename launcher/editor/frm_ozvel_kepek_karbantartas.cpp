// Where set maintenance and the definition viewer plug into the editor.
#include "launcher/editor/frm_ozvel_kepek.h"

#include "shared/pictureset/kategorialista.h"
#include "shared/pictureset/szerkeszto_kepkeszlet.h"

void frm_ozvel_képek::statisztika_frissítés() {}

// Until set maintenance rebuilds it, the category box offers the categories
// the set's pictures carry, so that choosing one works from the start.
void frm_ozvel_képek::kategórialista_újraépítés()
{
    QStringList lista;
    for (const auto& r : képkészlet::szerkesztő_képtábla) {
        const QString k = r.kategória.trimmed();
        if (!k.isEmpty() && !lista.contains(k))
            lista.append(k);
    }
    list_kateg.ürít();
    for (const QString& k : lista)
        list_kateg.hozzáad(k);
    list_kateg.setText(QString());
}

void frm_ozvel_képek::cmd_biztonsági_mentés_Click() {}

void frm_ozvel_képek::Command1_Click() {}

void frm_ozvel_képek::cmd_HiányzóAdatKeresése_Click() { kényszerített_kiválasztás = false; }

void frm_ozvel_képek::Command2_Click() {}
