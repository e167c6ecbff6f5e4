/*
 * Lists the drives a Linux machine offers, translates between drive names, "c:" style folder names
 * and local paths, and keeps the browser's last position in a small text file. Folders go through
 * tiszta before they are compared, so links and different spellings of one folder count as one.
 * meghajtók builds the list that meghajtó_neve searches, with drive C at the front.
 */
#include "shared/editor_support/bongeszo.h"

#include "platform/paths.h"
#include "platform/textfile.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <cmath>

namespace böngésző {

namespace {

QString tiszta(const QString& mappa)
{
    // An empty canonical path means the folder does not exist; the path is then only tidied as
    // text.
    const QString kanonikus = QFileInfo(mappa).canonicalFilePath();
    return kanonikus.isEmpty() ? QDir::cleanPath(mappa) : kanonikus;
}

bool alatta(const QString& mappa, const QString& gyökér)
{
    // With the root, the test below would look for a leading "//" and miss every ordinary path.
    if (gyökér == QStringLiteral("/"))
        return mappa.startsWith('/');
    // The added slash keeps /mnt/ab from counting as part of /mnt/a.
    return mappa == gyökér || mappa.startsWith(gyökér + '/');
}

} // namespace

std::vector<Meghajtó> meghajtók()
{
    std::vector<Meghajtó> lista;
    QStringList látott;
    const auto felvesz = [&](const QString& név, const QString& út) {
        const QString t = tiszta(út);
        if (t.isEmpty() || látott.contains(t))
            return;
        látott.append(t);
        lista.push_back({név, t});
    };
    // Entered first, so a home folder or mount at the same place is dropped and the name "c:"
    // stays.
    felvesz(QStringLiteral("c:"), paths::driveC());
    felvesz(tiszta(QDir::homePath()), QDir::homePath());
    for (const QStorageInfo& kötet : QStorageInfo::mountedVolumes()) {
        if (kötet.isValid() && kötet.isReady())
            felvesz(tiszta(kötet.rootPath()), kötet.rootPath());
    }
    return lista;
}

QString meghajtó_útja(const QString& név)
{
    if (név.startsWith(QStringLiteral("c:"), Qt::CaseInsensitive))
        return tiszta(paths::driveC());
    return név;
}

QString meghajtó_neve(const QString& helyiMappa, const std::vector<Meghajtó>& lista)
{
    const QString mappa = tiszta(helyiMappa);
    const Meghajtó* legjobb = nullptr;
    for (const Meghajtó& m : lista) {
        // For /home/x both / and /home match, and the longer one wins.
        if (alatta(mappa, m.út) && (!legjobb || m.út.size() > legjobb->út.size()))
            legjobb = &m;
    }
    // Drive C wins over the file system that holds it.
    if (!lista.empty() && alatta(mappa, lista.front().út))
        return lista.front().név;
    return legjobb ? legjobb->név : QString();
}

QString mappanév(const QString& helyiMappa) { return paths::windowsName(helyiMappa); }

QString helyi_mappa(const QString& név)
{
    if (név.size() >= 2 && név[1] == QLatin1Char(':'))
        return tiszta(paths::local(név));
    return név;
}

bool olvasható(const QString& helyiMappa)
{
    const QFileInfo info(helyiMappa);
    return !helyiMappa.isEmpty() && info.isDir() && info.isReadable() && info.isExecutable();
}

std::optional<Állapot> állapot_olvasás(const QString& fájl)
{
    const auto sorok = textfile::readLines(fájl, 64 * 1024);
    if (!sorok)
        return std::nullopt;
    Állapot á;
    if (sorok->size() > 0)
        á.meghajtó = sorok->at(0);
    if (sorok->size() > 1)
        á.mappa = sorok->at(1);
    if (sorok->size() > 2) {
        bool jó = false;
        const double érték = sorok->at(2).trimmed().toDouble(&jó);
        if (jó && std::isfinite(érték) && std::abs(érték) < 1e9)
            á.fájlindex = static_cast<int>(std::lround(érték));
    }
    return á;
}

bool állapot_írás(const Állapot& állapot, const QString& fájl)
{
    paths::makeFolder(QFileInfo(paths::local(fájl)).absolutePath());
    return textfile::Writer().line(állapot.meghajtó).line(állapot.mappa).number(állapot.fájlindex).save(fájl);
}

} // namespace böngésző
