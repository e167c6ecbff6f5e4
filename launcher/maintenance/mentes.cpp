// The backup and the check file: both walk the whole table behind the
// launcher's progress window while the editor waits.
#include "launcher/maintenance/karbantartas.h"

#include "platform/paths.h"
#include "platform/textfile.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/module1.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QWidget>

namespace karbantartás {

using képkészlet::szerkesztő_képtábla;

namespace {

constexpr int legnagyobb_sorszám = 99999;

QString dátumrész(const QDate& nap)
{
    return QStringLiteral("%1-%2-%3---").arg(nap.year()).arg(nap.month()).arg(nap.day());
}

// The file name of a record's description: what follows the set folder.
QString fájlnév(const QString& útvonal)
{
    const qsizetype per = std::max(útvonal.lastIndexOf(QLatin1Char('\\')), útvonal.lastIndexOf(QLatin1Char('/')));
    return útvonal.mid(per + 1);
}

// The editor waits while a walk over the set runs, and comes back to the
// front afterwards however the walk ended.
class szerkesztő_vár {
public:
    explicit szerkesztő_vár(QWidget* szerkesztő, bool homokóra) : szerkesztő_(szerkesztő), homokóra_(homokóra)
    {
        if (szerkesztő_)
            szerkesztő_->setEnabled(false);
        if (homokóra_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~szerkesztő_vár()
    {
        if (homokóra_)
            QApplication::restoreOverrideCursor();
        if (szerkesztő_) {
            szerkesztő_->setEnabled(true);
            szerkesztő_->raise();
            szerkesztő_->activateWindow();
        }
    }
    szerkesztő_vár(const szerkesztő_vár&) = delete;
    szerkesztő_vár& operator=(const szerkesztő_vár&) = delete;

private:
    QWidget* szerkesztő_;
    bool homokóra_;
};

} // namespace

std::optional<QString> mentésmappa(const QDate& nap, const QString& gyökér)
{
    const QString előtag = dátumrész(nap);
    // Listed once: a day's numbers are looked up among what the folder holds,
    // files and folders alike, letter case aside as the drive mapping does.
    QSet<QString> foglalt;
    const QString helyi = paths::local(gyökér);
    if (!helyi.isEmpty()) {
        const QStringList nevek = QDir(helyi).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                        | QDir::NoDotAndDotDot);
        for (const QString& név : nevek)
            foglalt.insert(név.toLower());
    }
    for (int n = 0; n <= legnagyobb_sorszám; ++n) {
        const QString név = előtag + QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
        if (!foglalt.contains(név.toLower()))
            return képkészlet::útvonal_hozzá(gyökér, név);
    }
    return std::nullopt;
}

mentés_eredmény biztonsági_mentés(const képkészlet::Haladásjelző& haladás, const QDate& nap,
                                  const QString& gyökér)
{
    mentés_eredmény eredmény;
    const int összes = static_cast<int>(szerkesztő_képtábla.size());
    if (haladás)
        haladás(0, összes);

    if (const QString helyigyökér = paths::local(gyökér); !helyigyökér.isEmpty())
        paths::makeFolder(helyigyökér);
    const auto mappa = mentésmappa(nap, gyökér);
    if (!mappa) {
        eredmény.nincs_szabad_szám = true;
        eredmény.hibás = összes;
        return eredmény;
    }
    const QString helyimappa = paths::local(*mappa);
    if (helyimappa.isEmpty() || !paths::makeFolder(helyimappa)) {
        eredmény.hibás = összes;
        return eredmény;
    }
    eredmény.mappa = *mappa;

    for (int i = 0; i < összes; ++i) {
        const QString forrás = szerkesztő_képtábla[std::size_t(i)].leírásútvonal;
        const QString helyiforrás = paths::local(forrás);
        const QString cél = paths::withSeparator(helyimappa) + fájlnév(forrás);
        if (!helyiforrás.isEmpty() && QFile::copy(helyiforrás, cél))
            ++eredmény.mentett;
        else
            ++eredmény.hibás;
        if (haladás)
            haladás(i + 1, összes);
    }
    return eredmény;
}

QString mentés_üzenet(const mentés_eredmény& e)
{
    if (e.nincs_szabad_szám)
        return QStringLiteral("Ma már nem készíthető több biztonsági mentés: minden sorszám foglalt. "
                              "Egyetlen fájl sem lett mentve.");
    if (e.mappa.isEmpty())
        return QStringLiteral("A biztonsági mentés nem sikerült: a mentés mappáját nem lehetett "
                              "létrehozni. Egyetlen fájl sem lett mentve.");
    if (e.hibás > 0)
        return QStringLiteral("A biztonsági mentés hiányos: %1 fájlt nem sikerült menteni ide: %2")
            .arg(e.hibás)
            .arg(e.mappa);
    return {};
}

void cmd_biztonsági_mentés_Click(QWidget* szerkesztő)
{
    mentés_eredmény eredmény;
    {
        szerkesztő_vár vár(szerkesztő, false);
        indító::folyamatablakkal(QStringLiteral("Biztonsági mentés..."),
                                 [&](const std::function<void(int, int)>& haladás) {
                                     eredmény = biztonsági_mentés(haladás);
                                 });
    }
    const QString üzenet = mentés_üzenet(eredmény);
    if (!üzenet.isEmpty())
        Module1::üzenet_kiírás(QString(), üzenet, 0);
}

QString nagybetűvel(const QString& szöveg)
{
    if (szöveg.isEmpty())
        return szöveg;
    return szöveg.left(1).toUpper() + szöveg.mid(1).toLower();
}

QStringList ellenőr_blokk(const szerkesztő_képadat& adat)
{
    QStringList sorok;
    const QString pont = QStringLiteral(". ");
    sorok << nagybetűvel(adat.név) + pont;
    if (!adat.meghatározás.isEmpty())
        sorok << nagybetűvel(adat.meghatározás) + pont;
    if (!adat.igaz.isEmpty())
        sorok << adat.igaz;
    if (!adat.hamis.isEmpty())
        sorok << adat.hamis;
    if (!adat.kategória.isEmpty())
        sorok << nagybetűvel(adat.kategória) + pont;
    if (!adat.kapcsolódó_szavak.isEmpty())
        sorok << nagybetűvel(adat.kapcsolódó_szavak) + pont;
    if (!adat.nem_kapcsolódó_szavak.isEmpty())
        sorok << nagybetűvel(adat.nem_kapcsolódó_szavak) + pont;
    sorok << QString(15, QLatin1Char('_'));
    return sorok;
}

bool ellenőrfájl_írás(const képkészlet::Haladásjelző& haladás, const QString& útvonal)
{
    const int összes = static_cast<int>(szerkesztő_képtábla.size());
    if (haladás)
        haladás(0, összes);
    textfile::Writer író;
    for (int i = 0; i < összes; ++i) {
        for (const QString& sor : ellenőr_blokk(szerkesztő_képtábla[std::size_t(i)]))
            író.line(sor);
        if (haladás)
            haladás(i + 1, összes);
    }
    return író.save(útvonal);
}

void ellenőr_Click(QWidget* szerkesztő)
{
    bool sikerült = false;
    {
        szerkesztő_vár vár(szerkesztő, true);
        indító::folyamatablakkal(QStringLiteral("Ellenőrzés előkészítése..."),
                                 [&](const std::function<void(int, int)>& haladás) {
                                     sikerült = ellenőrfájl_írás(haladás);
                                 });
    }
    Module1::üzenet_kiírás(QString(),
                           sikerült ? QStringLiteral("Az ellenőrfájlt létrehoztam: ") + ellenőrfájl
                                    : QStringLiteral("Az ellenőrfájlt nem sikerült létrehozni: ")
                                          + ellenőrfájl,
                           0);
}

} // namespace karbantartás
