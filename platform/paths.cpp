#include "platform/paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>

namespace paths {

namespace {

// Finds the entry of `folder` whose name equals `name` ignoring case.
QString matchIgnoringCase(const QString& folder, const QString& name)
{
    const QStringList entries = QDir(folder.isEmpty() ? QStringLiteral("/") : folder)
                                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                               | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return entry;
    }
    return {};
}

// Joins components onto a base, resolving letter case where the exact name
// is missing. Once a component does not exist, the rest cannot either.
QString resolve(const QString& base, const QStringList& components)
{
    // Mostly the path exists as written: one look at the whole instead of
    // one at each component.
    const QString whole = base + '/' + components.join('/');
    if (!components.isEmpty() && QFileInfo::exists(whole))
        return whole;
    QString current = base;
    bool searching = true;
    for (const QString& component : components) {
        QString next = current + '/' + component;
        if (searching && !QFileInfo::exists(next)) {
            const QString found = matchIgnoringCase(current, component);
            if (found.isEmpty())
                searching = false;
            else
                next = current + '/' + found;
        }
        current = next;
    }
    return current;
}

// Splits a path body into components, folding "." and "..". ".." stops at
// the root it is given: a path cannot climb out of drive C.
QStringList components(const QString& body)
{
    QStringList result;
    for (const QString& part : body.split('/', Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            if (!result.isEmpty())
                result.removeLast();
            continue;
        }
        result.append(part);
    }
    return result;
}

} // namespace

QString driveC()
{
    const QString configured = qEnvironmentVariable("OZVEL_DRIVE_C");
    if (!configured.isEmpty())
        return QDir::cleanPath(configured);
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty())
        dataHome = QDir::homePath() + "/.local/share";
    return QDir::cleanPath(dataHome + "/ozvel/drive_c");
}

QString local(const QString& path)
{
    QString s = path;
    s.replace('\\', '/');
    if (s.isEmpty())
        return s;
    const bool trailing = s.endsWith('/');

    static const QRegularExpression drive(QStringLiteral("^([A-Za-z]):(.*)$"));
    const auto match = drive.match(s);
    QString base;
    QString body;
    if (match.hasMatch()) {
        if (match.captured(1).compare(QLatin1String("c"), Qt::CaseInsensitive) != 0)
            return {};
        base = driveC();
        body = match.captured(2);
    } else if (s.startsWith('/')) {
        body = s;
    } else {
        // A relative path stays relative: only its separators change.
        return s;
    }

    const QStringList parts = components(body);
    QString result = resolve(base, parts);
    if (result.isEmpty())
        result = QStringLiteral("/");
    else if (trailing)
        result += '/';
    return result;
}

namespace {

// A folder as the file system sees it, so that one reached through a
// symbolic link still counts as being on drive C.
QString canonicalOrClean(const QString& folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

QString windowsName(const QString& localFolder)
{
    const QString folder = canonicalOrClean(localFolder);
    const QString drive = canonicalOrClean(driveC());
    if (folder == drive)
        return QStringLiteral("c:\\");
    if (folder.startsWith(drive + '/')) {
        QString rest = folder.mid(drive.size() + 1);
        rest.replace('/', '\\');
        return QStringLiteral("c:\\") + rest;
    }
    return folder;
}

QString shownPath(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QString mapped = local(path);
    if (mapped.isEmpty())
        return path;
    const QFileInfo info(mapped);
    if (info.exists())
        return windowsName(mapped);
    // One not there yet (a file about to be written) is named by its folder.
    const QString folder = windowsName(info.absolutePath());
    const QChar separator = folder.startsWith(QStringLiteral("c:\\")) ? QLatin1Char('\\') : QLatin1Char('/');
    return folder.endsWith(separator) ? folder + info.fileName() : folder + separator + info.fileName();
}

bool isOnDriveC(const QString& localPath)
{
    const QString clean = QDir::cleanPath(localPath);
    const auto below = [&clean](const QString& root) {
        return !root.isEmpty() && (clean == root || clean.startsWith(root + '/'));
    };
    // Drive C's folder may itself be reached through a link: a path under
    // the name the link resolves to is on drive C as well.
    const QString root = driveC();
    return below(root) || below(QFileInfo(root).canonicalFilePath());
}

QString withSeparator(const QString& path)
{
    if (path.endsWith('/') || path.endsWith('\\'))
        return path;
    return path + '/';
}

QString cacheFile(const QString& name)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/ozvel/") + name;
}

QString dataRootOf(const QString& programFolder)
{
    QString folder = programFolder;
    folder.replace('\\', '/');
    return withSeparator(folder);
}

QString programFolderOf(const QString& executableFolder)
{
    QString folder = QDir::cleanPath(QString(executableFolder).replace('\\', '/'));
    if (QFileInfo(folder).fileName() == kProgramsFolder) {
        const qsizetype cut = folder.lastIndexOf('/');
        folder = cut <= 0 ? QStringLiteral("/") : folder.left(cut);
    }
    return folder;
}

QString programFolder() { return programFolderOf(QCoreApplication::applicationDirPath()); }

QString dataRoot() { return dataRootOf(programFolder()); }

QString launcherDataRoot(const QString& launcherFolder)
{
    QString root = dataRootOf(launcherFolder);
    if (root.right(6).toLower() != QLatin1String("ozvel/"))
        root += QLatin1String("ozvel/");
    return root;
}

bool sameFolder(const QString& a, const QString& b)
{
    const QString la = local(a);
    const QString lb = local(b);
    if (la.isEmpty() || lb.isEmpty())
        return false;
    const QString ca = QFileInfo(la).canonicalFilePath();
    const QString cb = QFileInfo(lb).canonicalFilePath();
    if (!ca.isEmpty() && !cb.isEmpty())
        return ca == cb;
    return QDir::cleanPath(la) == QDir::cleanPath(lb);
}

bool listingLess(const QString& a, const QString& b)
{
    const int byName = a.compare(b, Qt::CaseInsensitive);
    if (byName != 0)
        return byName < 0;
    return a < b;
}

void sortListing(QStringList& names) { std::sort(names.begin(), names.end(), listingLess); }

QStringList listFiles(const QString& folder, const QStringList& patterns)
{
    const QString where = local(folder);
    if (where.isEmpty())
        return {};
    QDir dir(where);
    dir.setNameFilters(patterns);
    dir.setFilter(QDir::Files);
    // One sort is enough, and it has to be ours.
    dir.setSorting(QDir::Unsorted);
    QStringList names = dir.entryList();
    sortListing(names);
    return names;
}

QStringList listFolders(const QString& folder)
{
    const QString where = local(folder);
    if (where.isEmpty())
        return {};
    QStringList names = QDir(where).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    sortListing(names);
    return names;
}

bool makeFolder(const QString& folder)
{
    const QString where = local(folder);
    if (where.isEmpty())
        return false;
    return QDir().mkpath(where);
}

} // namespace paths
