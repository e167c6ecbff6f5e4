/*
 * Sets up the family's folder on drive C at the first start, filling it from the "ic" folder found
 * beside "ozvel" on the medium. The data root gives the medium folder, its files are listed and
 * sorted, and each is handed to a copier that tests can replace. The folder's existence is the
 * only mark that the set-up was done, so a failed run has to remove a folder it made itself.
 */
#include "launcher/zizava/komponensregisztracio.h"

#include "platform/paths.h"
#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace zizava {

namespace {

const QString kCélmappa = QStringLiteral("c:\\ozvel\\");

int firstOzvel(const QString& root, Qt::CaseSensitivity cs)
{
    int best = -1;
    for (const QString& needle : {QStringLiteral("\\ozvel"), QStringLiteral("/ozvel")}) {
        const int at = root.indexOf(needle, 0, cs);
        if (at >= 0 && (best < 0 || at < best))
            best = at;
    }
    // The earlier of the two hits, or -1 without one: "/media/cd/ozvel/" gives 9.
    return best;
}

// Copies through a temporary file, so a half-written copy never stands
// under the component's name.
bool copyWhole(const QString& from, const QString& to)
{
    QFile source;
    if (!regular_file::open(source, from))
        return false;
    return regular_file::save(to, [&source](QIODevice& target) {
        // read() returns an empty chunk both at the end and on an error, so only the error() test
        // after the loop tells a whole copy from one cut short.
        QByteArray chunk;
        while (!(chunk = source.read(1 << 20)).isEmpty()) {
            if (target.write(chunk) != chunk.size())
                return false;
        }
        return source.error() == QFileDevice::NoError;
    });
}

} // namespace

QString médiamappa(const QString& adatgyökér)
{
    // The exact spelling wins even when another stands earlier: "/home/Ozvel/cd/ozvel/" gives
    // "/home/Ozvel/cd/ic/".
    int at = firstOzvel(adatgyökér, Qt::CaseSensitive);
    if (at < 0)
        at = firstOzvel(adatgyökér, Qt::CaseInsensitive);
    if (at < 0)
        return {};
    const QChar separator = adatgyökér.at(at);
    return adatgyökér.left(at + 1) + QStringLiteral("ic") + separator;
}

bool első_indítás()
{
    const QString target = paths::local(kCélmappa);
    return target.isEmpty() || !QFileInfo(target).isDir();
}

Regisztráció komponensregisztráció(const QString& adatgyökér)
{
    return komponensregisztráció(adatgyökér, copyWhole);
}

Regisztráció komponensregisztráció(const QString& adatgyökér, const Másoló& másoló)
{
    Regisztráció result;
    const QString target = paths::local(kCélmappa);
    // Must be read before makeFolder, after which the folder exists either way and the undo below
    // could not tell whose it is.
    const bool existed = QFileInfo(target).isDir();
    if (!paths::makeFolder(kCélmappa)) {
        result.hiba = QStringLiteral("Nem sikerült létrehozni a programcsalád mappáját (%1).")
                          .arg(target);
        return result;
    }

    const QString media = médiamappa(adatgyökér);
    const QString mediaLocal = media.isEmpty() ? QString() : paths::local(media);
    QStringList names;
    // A relative path would be resolved against the current folder. Without a usable path the list
    // stays empty, and the run still succeeds.
    if (!mediaLocal.isEmpty() && QDir::isAbsolutePath(mediaLocal)) {
        QDir dir(mediaLocal);
        names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        paths::sortListing(names);
    }

    for (const QString& name : names) {
        const QFileInfo source(mediaLocal + '/' + name);
        // isFile() follows a link to its target, so links need their own test.
        if (source.isSymLink() || !source.isFile())
            continue;
        if (!másoló(source.filePath(), target + '/' + name)) {
            result.hiba =
                QStringLiteral("A(z) „%1” programösszetevőt nem sikerült átmásolni ide: %2\n\n"
                               "A programcsalád első indítását a következő indításkor újra "
                               "megpróbálom.")
                    .arg(name, target);
            // Only a folder this run made is taken back: in one that was
            // there before, a removed copy could be a file the user had.
            if (!existed) {
                for (const QString& copied : std::as_const(result.másolt))
                    QFile::remove(target + '/' + copied);
                // rmdir removes only an empty folder, so a copier that fails must leave nothing
                // under the target name, or the folder stays and the set-up counts as done.
                QDir().rmdir(target);
            }
            result.másolt.clear();
            return result;
        }
        result.másolt.append(name);
    }
    result.rendben = true;
    return result;
}

} // namespace zizava
