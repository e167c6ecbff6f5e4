// The new-picture browser: drive, folder and ".wmf" file lists, and the
// file that remembers where it stood.
#include "launcher/editor/frm_ozvel_kepek.h"
#include "shared/editor_support/mezok.h"
#include "shared/editor_support/parbeszed.h"

#include "platform/paths.h"

void frm_ozvel_képek::Drives_Change() { böngészőlisták_.Drives_Change(); }

void frm_ozvel_képek::mappa_beállítás(const QString& helyiMappa) { böngészőlisták_.mappa_beállítás(helyiMappa); }

void frm_ozvel_képek::Dirlist_Change() { mappa_beállítás(böngészőlisták_.mappa()); }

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
    picture::Picture kép = picture::load(böngészőlisták_.kijelölt_fájl());
    if (kép.isNull())
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("A kép nem jeleníthető meg: ") + elem->text() +
                                                    QStringLiteral("\n") + kép.error());
    kép_beállítás(kép);
    szerkesztő_segéd::böngészett_kép_mezői(*this, elem->text());
    // The boxes now hold a new picture's data: saving them into the picture
    // of the set loaded before would overwrite it.
    betöltött_index = -1;
    hozzáadás_állapot();
    Label_filenév.clear();
    böngészőlisták_.helymutató_frissítés();
    böngészőlisták_.fájl_átvéve();
    // Filled from the file, nothing is typed yet: leaving asks only once
    // the user types.
    változott = false;
}

void frm_ozvel_képek::böngészőállapot_betöltés()
{
    if (const auto á = böngésző::állapot_olvasás())
        böngészőlisták_.állapot_visszaállítás(*á);
}
