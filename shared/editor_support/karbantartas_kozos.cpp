// The picture-set editors' work on a whole set: the backup, the check
// file's message, and the missing-data search's walk. The table stays the
// caller's: each editor hands over its description paths, its lines or
// what a list entry lacks.
#include "shared/editor_support/karbantartas_kozos.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "platform/textfile.h"
#include "shared/editor_support/egyszeru_kombo.h"
#include "shared/editor_support/frm_folyamat.h"
#include "shared/editor_support/parbeszed.h"
#include "shared/editor_support/szerkeszto_segedek.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QSet>
#include <QWidget>
#include <optional>

namespace karbantartás {

namespace {

constexpr int legnagyobb_sorszám = 99999;

QString dátumrész(const QDate& nap)
{
    return QStringLiteral("%1-%2-%3---").arg(nap.year()).arg(nap.month()).arg(nap.day());
}

// The file name of a description: what follows the set folder.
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

// The editor waits while a walk over the set runs, and comes back to the
// front afterwards however the walk ended.

képlista kombó_képlistája(egyszerű_kombó& lista)
{
    képlista l;
    l.elemszám = [&lista] { return lista.count(); };
    l.indexe = [&lista](int pozíció) {
        bool jó = false;
        const int i = lista.adat(pozíció).toInt(&jó);
        return jó ? i : -1;
    };
    l.kiválasztott = [&lista] { return lista.listIndex(); };
    l.kiválaszt = [&lista](int pozíció) { lista.setListIndex(pozíció); };
    return l;
}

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

mentés_eredmény leírások_mentése(const QStringList& leírások, const képkészlet::Haladásjelző& haladás,
                                 const QDate& nap, const QString& gyökér)
{
    mentés_eredmény eredmény;
    const int összes = static_cast<int>(leírások.size());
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
        const QString forrás = leírások[i];
        const QString helyiforrás = paths::local(forrás);
        const QString cél = paths::withSeparator(helyimappa) + fájlnév(forrás);
        // A pipe under a description's name would hold the copy for ever;
        // what stands under the copy's name already is left, as a copy
        // leaves it.
        const std::optional<QByteArray> bájtok = textfile::readBytes(helyiforrás);
        if (bájtok && !QFile::exists(cél) && textfile::writeBytes(cél, *bájtok))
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

void mentés_Click(QWidget* szerkesztő, const QStringList& leírások)
{
    mentés_eredmény eredmény;
    {
        szerkesztő_vár vár(szerkesztő, false);
        indító::folyamatablakkal(QStringLiteral("Biztonsági mentés..."),
                                 [&](const std::function<void(int, int)>& haladás) {
                                     eredmény = leírások_mentése(leírások, haladás);
                                 });
    }
    const QString üzenet = mentés_üzenet(eredmény);
    if (!üzenet.isEmpty())
        szerkesztő_párbeszéd::üzenet(QString(), üzenet);
}

QString nagybetűvel(const QString& szöveg)
{
    if (szöveg.isEmpty())
        return szöveg;
    return szöveg.left(1).toUpper() + szöveg.mid(1).toLower();
}

void ellenőrfájl_Click(QWidget* szerkesztő, const std::function<bool(const képkészlet::Haladásjelző&)>& írás)
{
    bool sikerült = false;
    {
        szerkesztő_vár vár(szerkesztő, true);
        indító::folyamatablakkal(QStringLiteral("Ellenőrzés előkészítése..."),
                                 [&](const std::function<void(int, int)>& haladás) { sikerült = írás(haladás); });
    }
    szerkesztő_párbeszéd::üzenet(QString(), sikerült ? QStringLiteral("Az ellenőrfájlt létrehoztam: ") + ellenőrfájl
                                                 : QStringLiteral("Az ellenőrfájlt nem sikerült létrehozni: ") +
                                                       ellenőrfájl);
}

std::optional<hiányzó_mező> első_hiányzó(const képkészlet::képleírás_alap& adat)
{
    const std::pair<const QString*, hiányzó_mező> sorrend[] = {
        {&adat.tárgyeset, hiányzó_mező::tárgyeset},       {&adat.bólből, hiányzó_mező::bólből},
        {&adat.szótagolva, hiányzó_mező::szótagolva},     {&adat.meghatározás, hiányzó_mező::meghatározás},
        {&adat.igaz, hiányzó_mező::igaz},                 {&adat.hamis, hiányzó_mező::hamis},
        {&adat.angolul, hiányzó_mező::angolul},
    };
    for (const auto& [mező, melyik] : sorrend) {
        if (mező->isEmpty())
            return melyik;
    }
    return std::nullopt;
}

std::optional<hiányzó_találat> hiányzó_keresés(const képlista& lista, const hiányzó_mezője& első)
{
    const int n = lista.elemszám ? lista.elemszám() : 0;
    if (n <= 0)
        return std::nullopt;
    int s = lista.kiválasztott ? lista.kiválasztott() : -1;
    if (s < -1 || s >= n)
        s = -1;
    // With nothing selected the walk starts at the first entry and ends at
    // the last; otherwise it ends on the selected entry itself.
    const int kezdet = s + 1;
    for (int lépés = 0; lépés < n; ++lépés) {
        const int pozíció = (kezdet + lépés) % n;
        if (const auto mező = első(lista.indexe(pozíció)))
            return hiányzó_találat{pozíció, *mező};
    }
    return std::nullopt;
}

void hiányzó_mező_jelölés(QWidget* box, hiányzó_mező mező)
{
    if (box) {
        box->setFocus(Qt::OtherFocusReason);
        if (mező == hiányzó_mező::angolul) {
            // The box offers the look-up window's first English word on
            // this key; sent directly, it is processed before we go on.
            QKeyEvent le(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(box, &le);
            QKeyEvent fel(QEvent::KeyRelease, Qt::Key_Down, Qt::NoModifier);
            QApplication::sendEvent(box, &fel);
            szerkesztő_segéd::javaslat_jelölés(*box, true);
        }
    }
}

void hiányzó_megjelenítése(const képlista& lista, const hiányzó_találat& találat, QWidget* box,
                           const std::function<bool(int index)>& megjelenítve)
{
    // Taken before the selection: a save on the way may re-sort the list.
    const int index = lista.indexe ? lista.indexe(találat.pozíció) : -1;
    if (lista.kiválaszt)
        lista.kiválaszt(találat.pozíció);
    if (megjelenítve && !megjelenítve(index))
        return;
    hiányzó_mező_jelölés(box, találat.mező);
}

} // namespace karbantartás
