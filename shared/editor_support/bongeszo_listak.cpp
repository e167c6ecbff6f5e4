#include "shared/editor_support/bongeszo_listak.h"

#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTimer>

namespace böngésző {

Listák::Listák(QComboBox& Drives, QListWidget& Dirlist, QListWidget& Filelist, QLabel& Label_helymutató,
               std::function<void()> meghajtóhiba)
    : Drives_(Drives), Dirlist_(Dirlist), Filelist_(Filelist), Label_helymutató_(Label_helymutató),
      meghajtóhiba_(std::move(meghajtóhiba))
{
}

void Listák::meghajtó_lista()
{
    const QSignalBlocker blokk(&Drives_);
    Drives_.clear();
    for (const Meghajtó& m : meghajtók())
        Drives_.addItem(m.név, m.út);
    Drives_.setCurrentIndex(0);
}

void Listák::Drives_Change()
{
    const QString út = Drives_.currentData().toString();
    if (!olvasható(út)) {
        if (meghajtóhiba_)
            meghajtóhiba_();
        return;
    }
    mappa_beállítás(út);
}

void Listák::mappa_beállítás(const QString& helyiMappa)
{
    const QFileInfo info(helyiMappa);
    if (!info.isDir())
        return;
    mappa_ = info.canonicalFilePath().isEmpty() ? QDir::cleanPath(helyiMappa) : info.canonicalFilePath();
    mappalista_frissítés();
    fájllista_frissítés();
}

void Listák::mappalista_frissítés()
{
    const QSignalBlocker blokk(&Dirlist_);
    Dirlist_.clear();
    const QString gyökér = Drives_.currentData().toString();
    const QDir mappa(mappa_);
    if (mappa_ != gyökér && !mappa.isRoot()) {
        auto* fel = new QListWidgetItem(QStringLiteral(".."));
        fel->setData(Qt::UserRole, QFileInfo(mappa_).absolutePath());
        Dirlist_.addItem(fel);
    }
    for (const QString& név : paths::listFolders(mappa_)) {
        auto* elem = new QListWidgetItem(név);
        elem->setData(Qt::UserRole, mappa.filePath(név));
        Dirlist_.addItem(elem);
    }
    Dirlist_.setToolTip(mappanév(mappa_));
}

void Listák::fájllista_frissítés()
{
    const QSignalBlocker blokk(&Filelist_);
    Filelist_.clear();
    Filelist_.addItems(paths::listFiles(mappa_, {QStringLiteral("*.wmf")}));
    // "No file" is set through the view, not the list: a view whose current
    // row was never set makes its first row current when it takes the focus
    // by the keyboard (Tab, the label's access key), and every new current
    // row here loads its file.
    Filelist_.setCurrentIndex(QModelIndex());
    átvett_sor_ = -1;
    Label_helymutató_.setText(QStringLiteral("0/") + QString::number(Filelist_.count()));
}

void Listák::vissza_az_átvett_fájlhoz()
{
    const auto vissza = [this] {
        const QSignalBlocker blokk(&Filelist_);
        if (átvett_sor_ >= 0 && átvett_sor_ < Filelist_.count()) {
            Filelist_.setCurrentRow(átvett_sor_);
        } else {
            Filelist_.setCurrentIndex(QModelIndex());
            Filelist_.clearSelection();
        }
    };
    vissza();
    // A click asks while the list is still taking it, and goes on to
    // highlight the file it chose once the question is answered: the list
    // goes back again when the click is done.
    QTimer::singleShot(0, &Filelist_, vissza);
}

QString Listák::kijelölt_fájl() const
{
    const QListWidgetItem* elem = Filelist_.currentItem();
    return elem ? QDir(mappa_).filePath(elem->text()) : QString();
}

void Listák::helymutató_frissítés()
{
    Label_helymutató_.setText(QString::number(Filelist_.currentRow() + 1) + QLatin1Char('/') +
                              QString::number(Filelist_.count()));
}

Állapot Listák::állapot() const
{
    Állapot á;
    á.meghajtó = Drives_.currentText();
    á.mappa = mappanév(mappa_);
    á.fájlindex = Filelist_.currentRow();
    return á;
}

void Listák::állapot_visszaállítás(const Állapot& á)
{
    const int meghajtó = Drives_.findText(á.meghajtó);
    if (meghajtó >= 0) {
        if (meghajtó == Drives_.currentIndex())
            Drives_Change();
        else
            Drives_.setCurrentIndex(meghajtó);
    }
    const QString mappa = helyi_mappa(á.mappa);
    if (!mappa.isEmpty() && QFileInfo(mappa).isDir())
        mappa_beállítás(mappa);
    if (á.fájlindex >= 0 && á.fájlindex < Filelist_.count())
        Filelist_.setCurrentRow(á.fájlindex);
}

} // namespace böngésző
