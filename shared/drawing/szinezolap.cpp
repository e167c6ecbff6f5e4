/*
 * Finds the folder of the colouring pages, names the next page and lists those present; mappa
 * tries the data root before the shared folder, and the other two work on the folder they are
 * given.
 */
#include "shared/drawing/szinezolap.h"

#include "platform/paths.h"

#include <QFile>
#include <QFileInfo>

namespace színezőlap {

namespace {

bool használható(const QString& mappa)
{
    if (mappa.isEmpty() || !paths::makeFolder(mappa))
        return false;
    // Checked after makeFolder, so that a folder made just now counts too.
    const QFileInfo info(paths::local(mappa));
    return info.isDir() && info.isWritable();
}

} // namespace

QString mappa(const QString& adatgyökér)
{
    const QString sajátja = paths::local(paths::withSeparator(adatgyökér) + "forgol/kifest/");
    if (használható(sajátja))
        return sajátja;
    const QString közös = paths::local(QStringLiteral("c:\\ozvel\\forgol\\kifest\\"));
    if (használható(közös))
        return közös;
    return {};
}

// Gaps are filled first: with 0.kif and 2.kif present the name is 1.kif.
QString első_szabad_név(const QString& mappa)
{
    const QString hol = paths::withSeparator(paths::local(mappa));
    for (int n = 0;; ++n) {
        const QString név = QString::number(n) + QStringLiteral(".kif");
        if (!QFile::exists(paths::local(hol + név)))
            return név;
    }
}

QStringList lapok(const QString& mappa) { return paths::listFiles(mappa, {QStringLiteral("*.kif")}); }

} // namespace színezőlap
