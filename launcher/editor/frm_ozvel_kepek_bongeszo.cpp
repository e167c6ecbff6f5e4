// The new-picture browser: drive, folder and ".wmf" file lists, and the
// file that remembers where it stood.
#include "launcher/editor/bongeszo.h"
#include "launcher/editor/frm_ozvel_kepek.h"
#include "launcher/editor/parbeszed.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>

void frm_ozvel_képek::meghajtó_lista()
{
    const QSignalBlocker blokk(&Drives);
    Drives.clear();
    for (const böngésző::Meghajtó& m : böngésző::meghajtók())
        Drives.addItem(m.név, m.út);
    Drives.setCurrentIndex(0);
    meghajtó_ = Drives.currentText();
}

void frm_ozvel_képek::Drives_Change()
{
    const QString út = Drives.currentData().toString();
    if (!böngésző::olvasható(út)) {
        // The drive list keeps showing the drive, the folder list its folder.
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("Hiba a meghajtón!"));
        return;
    }
    meghajtó_ = Drives.currentText();
    mappa_beállítás(út);
}

void frm_ozvel_képek::mappa_beállítás(const QString& helyiMappa)
{
    const QFileInfo info(helyiMappa);
    if (!info.isDir())
        return;
    mappa_ = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(helyiMappa) : info.canonicalFilePath();
    mappalista_frissítés();
    Dirlist_Change();
}

void frm_ozvel_képek::mappalista_frissítés()
{
    const QSignalBlocker blokk(&Dirlist);
    Dirlist.clear();
    const QString gyökér = Drives.currentData().toString();
    const QDir mappa(mappa_);
    if (mappa_ != gyökér && !mappa.isRoot()) {
        auto* fel = new QListWidgetItem(QStringLiteral(".."));
        fel->setData(Qt::UserRole, QFileInfo(mappa_).absolutePath());
        Dirlist.addItem(fel);
    }
    for (const QString& név : paths::listFolders(mappa_)) {
        auto* elem = new QListWidgetItem(név);
        elem->setData(Qt::UserRole, mappa.filePath(név));
        Dirlist.addItem(elem);
    }
    Dirlist.setToolTip(böngésző::mappanév(mappa_));
}

void frm_ozvel_képek::Dirlist_Change() { fájllista_frissítés(); }

void frm_ozvel_képek::fájllista_frissítés()
{
    const QSignalBlocker blokk(&Filelist);
    Filelist.clear();
    Filelist.addItems(paths::listFiles(mappa_, {QStringLiteral("*.wmf")}));
    // "No file" is set through the view, not the list: a view whose current
    // row was never set makes its first row current when it takes the focus
    // by the keyboard (Tab, the label's access key), and every new current
    // row here loads its file.
    Filelist.setCurrentIndex(QModelIndex());
    Label_helymutató.setText(QStringLiteral("0/") + QString::number(Filelist.count()));
}

QString frm_ozvel_képek::kijelölt_fájl() const
{
    const QListWidgetItem* elem = Filelist.currentItem();
    return elem ? QDir(mappa_).filePath(elem->text()) : QString();
}

void frm_ozvel_képek::Filelist_Click()
{
    pic_betekintő.hide();
    const QListWidgetItem* elem = Filelist.currentItem();
    if (!elem)
        return;
    picture::Picture kép = picture::load(kijelölt_fájl());
    if (kép.isNull())
        szerkesztő_párbeszéd::üzenet(QString(), QStringLiteral("A kép nem jeleníthető meg: ") + elem->text() +
                                                    QStringLiteral("\n") + kép.error());
    kép_beállítás(kép);
    txt_tárgyeset.clear();
    txt_bólből.clear();
    Txt_szótagolva.clear();
    const QString alap = elem->text().left(elem->text().size() - 4);
    txt_képnév.setText(chk_képnévátvétel.isChecked() ? alap : QString());
    txt_angolul.setText(chk_angolátvétel.isChecked() ? alap : QString());
    // The boxes now hold a new picture's data: saving them into the picture
    // of the set loaded before would overwrite it.
    betöltött_index = -1;
    hozzáadás_állapot();
    Label_filenév.clear();
    Label_helymutató.setText(QString::number(Filelist.currentRow() + 1) + QLatin1Char('/') +
                             QString::number(Filelist.count()));
}

void frm_ozvel_képek::böngészőállapot_betöltés()
{
    const auto á = böngésző::állapot_olvasás();
    if (!á)
        return;
    const int meghajtó = Drives.findText(á->meghajtó);
    if (meghajtó >= 0) {
        if (meghajtó == Drives.currentIndex())
            Drives_Change();
        else
            Drives.setCurrentIndex(meghajtó);
    }
    const QString mappa = böngésző::helyi_mappa(á->mappa);
    if (!mappa.isEmpty() && QFileInfo(mappa).isDir())
        mappa_beállítás(mappa);
    if (á->fájlindex >= 0 && á->fájlindex < Filelist.count())
        Filelist.setCurrentRow(á->fájlindex);
}
