// The main window's file menu: glossary files, the name prompt, the recent
// list and the exit's save.
#include "dictionary/allapotfajlok.h"
#include "dictionary/global.h"
#include "dictionary/zivera.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace szótár {

namespace {

const QString kSzűrő = QStringLiteral("Szószedet fájl (*.szs)");

// The glossary's questions: Yes, No and (where it is offered) Cancel.
QMessageBox::StandardButton kérdés(QWidget* szülő, const QString& cím, const QString& szöveg,
                                   QMessageBox::StandardButtons gombok)
{
    QMessageBox doboz(QMessageBox::Question, cím, szöveg, gombok, szülő);
    const int válasz = doboz.exec();
    // Esc or the close box count as the last answer offered.
    if (válasz != QMessageBox::Yes && válasz != QMessageBox::No)
        return gombok.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
    return QMessageBox::StandardButton(válasz);
}

} // namespace

void zivera::cím_fájllal()
{
    setWindowTitle(QStringLiteral("Lomirka Angol-Magyar szótár - ") + szószedet_megjelenített_neve()
                   + QStringLiteral(" szószedet"));
}

std::optional<QString> zivera::fájlválasztás(bool mentés, const QString& javaslat)
{
    QFileDialog párbeszéd(this, mentés ? QStringLiteral("Szószedet mentése")
                                       : QStringLiteral("Szószedet megnyitása"));
    párbeszéd.setNameFilter(kSzűrő);
    // The overwrite question is the dictionary's own.
    párbeszéd.setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::DontConfirmOverwrite);
    párbeszéd.setAcceptMode(mentés ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    párbeszéd.setFileMode(mentés ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QFileInfo hely(paths::local(javaslat));
    if (hely.isDir()) {
        párbeszéd.setDirectory(hely.absoluteFilePath());
    } else {
        párbeszéd.setDirectory(hely.absolutePath());
        párbeszéd.selectFile(hely.fileName());
    }
    if (párbeszéd.exec() != QDialog::Accepted || párbeszéd.selectedFiles().isEmpty())
        return std::nullopt;
    return párbeszéd.selectedFiles().constFirst();
}

bool zivera::mentési_kérdés()
{
    if (szószedet_változott != 1)
        return true;
    switch (kérdés(this, QStringLiteral("Kilépés"), QStringLiteral("Akarja menteni a változtatásokat?"),
                   QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel)) {
    case QMessageBox::Yes:
        mentés_megszakítva = false;
        return szószedetmentés();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}

bool zivera::megnyitás(const QString& út, bool helyette)
{
    const szószedetfájl::Olvasás olvasás = szószedetfájl::beolvas(út);
    if (!olvasás.hiba.isEmpty()) {
        hibaüzenet(olvasás.hiba);
        return false;
    }
    if (helyette) {
        szószedet_.kiürít();
        szóangtext.clear();
        szómagytext.clear();
    }
    szószedet_.hozzáfűz(olvasás.párok);
    listák_frissítése(std::nullopt);
    szószedetfájlnév = út;
    szószedet_változott = 0;
    cím_fájllal();
    mentbeállít();
    magasságbeállít();
    return true;
}

bool zivera::fájlmegnyit() { return megnyitás(szószedetfájlnév, false); }

bool zivera::mnufájlúj_Click()
{
    if (!mentési_kérdés())
        return false;
    szószedet_.kiürít();
    listák_frissítése(std::nullopt);
    szóangtext.clear();
    szómagytext.clear();
    // A new glossary has no file yet: its first save asks for a name
    // rather than overwriting the one it replaced.
    szószedetfájlnév.clear();
    szószedet_változott = 0;
    setWindowTitle(kNévtelenCím);
    fájllistír();
    mentbeállít();
    magasságbeállít();
    return true;
}

void zivera::mnufájlmegnyit_Click()
{
    if (!mentési_kérdés())
        return;
    const std::optional<QString> út =
        fájlválasztás(false, szószedetfájlnév.isEmpty() ? szótármappa : szószedetfájlnév);
    // The glossary is replaced only by a file that was chosen and read.
    if (út && megnyitás(*út, true))
        fájllistír();
}

void zivera::mnufájlfájl_Click(int k)
{
    if (k < 1 || k > int(mnufájlfájl.size()))
        return;
    const QString út = mnufájlfájl[std::size_t(k - 1)]->data().toString();
    if (!QFileInfo(paths::local(út)).isFile())
        return;
    if (mentési_kérdés() && megnyitás(út, true))
        fájllistír();
}

void zivera::mnufájlhozzáfűz_Click()
{
    const std::optional<QString> út = fájlválasztás(false, szótármappa);
    if (!út)
        return;
    const szószedetfájl::Olvasás olvasás = szószedetfájl::beolvas(*út);
    if (!olvasás.hiba.isEmpty()) {
        hibaüzenet(olvasás.hiba);
        return;
    }
    const int kijelölt = szószedet.currentRow();
    szószedet_.hozzáfűz(olvasás.párok);
    listák_frissítése(kijelölt >= 0 ? std::optional(kijelölt) : std::nullopt);
    szószedet_változott = 1;
    if (szószedetfájlnév.isEmpty()) {
        szószedetfájlnév = *út;
        cím_fájllal();
    }
    mentbeállít();
    magasságbeállít();
}

std::optional<QString> zivera::névmegadás()
{
    QString javaslat = szószedetfájlnév;
    if (javaslat.isEmpty())
        javaslat = QDir(paths::local(szótármappa))
                       .filePath(szószedetfájl::javasolt_név(szószedet_.üres() ? QString()
                                                                             : szószedet_.pár(0).angol));
    for (;;) {
        const std::optional<QString> választott = fájlválasztás(true, javaslat);
        if (!választott)
            return std::nullopt;
        const QString út = szószedetfájl::kiterjesztéssel(*választott);
        javaslat = út;
        const QString hiba = szószedetfájl::névhiba(út);
        if (!hiba.isEmpty()) {
            hibaüzenet(hiba);
            continue;
        }
        if (QFileInfo::exists(paths::local(út))
            && kérdés(this, QStringLiteral("Fájl felülírása"),
                      QStringLiteral("A ") + paths::shownPath(út) + QStringLiteral(" szószedet fájl már létezik. Felülírja?"),
                      QMessageBox::Yes | QMessageBox::No)
                   != QMessageBox::Yes)
            continue;
        return út;
    }
}

bool zivera::szószedetmentés()
{
    const QString régi = szószedetfájlnév;
    QString név = régi;
    if (név.isEmpty()) {
        const std::optional<QString> választott = névmegadás();
        if (!választott) {
            mentés_megszakítva = true;
            return false;
        }
        név = *választott;
    }
    if (!szószedetfájl::ment(név, szószedet_)) {
        // The changes stay marked: nothing of them reached the file.
        hibaüzenet(QStringLiteral("A szószedet nem menthető ide:\n%1").arg(paths::shownPath(név)));
        mentés_megszakítva = true;
        return false;
    }
    szószedetfájlnév = név;
    szószedet_változott = 0;
    cím_fájllal();
    return true;
}

void zivera::mnufájlment_Click()
{
    mentés_megszakítva = false;
    if (szószedetmentés())
        fájllistír();
}

void zivera::mnufájlmentmásként_Click()
{
    const std::optional<QString> út = névmegadás();
    if (!út)
        return;
    const QString régi = szószedetfájlnév;
    szószedetfájlnév = *út;
    mentés_megszakítva = false;
    if (szószedetmentés())
        fájllistír();
    else
        szószedetfájlnév = régi;
}

void zivera::legutóbbiak_olvasása()
{
    const QStringList utak = legutóbbiak::olvas();
    for (std::size_t k = 0; k < mnufájlfájl.size(); ++k) {
        QAction* pont = mnufájlfájl[k];
        // Items not filled keep their paths: they still count when the list
        // is written. Each holds its path as the file stores it, and names
        // it as the family names paths; an ampersand in it is doubled, so
        // that it shows instead of marking the next letter as the key.
        if (qsizetype(k) < utak.size()) {
            const QString& út = utak[qsizetype(k)];
            pont->setData(út);
            pont->setText(QStringLiteral("&%1: ").arg(k + 1) +
                          paths::shownPath(út).replace(QLatin1Char('&'), QStringLiteral("&&")));
        }
        pont->setVisible(qsizetype(k) < utak.size());
    }
}

void zivera::fájlistolvas()
{
    legutóbbiak_olvasása();
    const Kisablakállapot állapot = Kisablakállapot::olvas({kisablak_bal, kisablak_fent, kisablak_mód});
    kisablak_bal = állapot.bal;
    kisablak_fent = állapot.fent;
    kisablak_mód = állapot.mód;
}

void zivera::fájllistír()
{
    QStringList menüpontok;
    for (const QAction* pont : mnufájlfájl)
        menüpontok << pont->data().toString();
    // The recent list is a convenience: when it cannot be written the menu
    // keeps what it shows.
    legutóbbiak::ír(szószedetfájlnév, menüpontok);
    // Only the list is read back: the mini window's place and mode in
    // memory are newer than its file.
    legutóbbiak_olvasása();
}

void zivera::kilép_Click()
{
    kilépés_megszakítva = false;
    Kisablakállapot{kisablak_bal, kisablak_fent, kisablak_mód}.ír();
    // A save that did not go through keeps the program open, with the
    // glossary still there to save elsewhere.
    if (!mentési_kérdés()) {
        kilépés_megszakítva = true;
        return;
    }
    kilépés_folyik_ = true;
    programvége();
}

} // namespace szótár
