#include "tools/trimla/szolgaltatasfajl.h"

#include "szolgaltatas_sablon.h"

#include "platform/regular_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace szolgáltatásfájl {

QString helye()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/dbus-1/services/hu.ozvel.trimla_string.service");
}

QString szövege(const QString& program)
{
    // First as the shell reads it: single quotes, a quote inside closed,
    // escaped and reopened. Then as the file's lines are read, where a
    // backslash and the line-end characters are escapes of their own.
    QString sor = u'\'' + QString(program).replace(QStringLiteral("'"), QStringLiteral("'\\''")) + u'\'';
    sor.replace(QStringLiteral("\\"), QStringLiteral("\\\\"));
    sor.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
    sor.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
    sor.replace(QStringLiteral("\t"), QStringLiteral("\\t"));
    return QString::fromUtf8(kSzolgáltatásSablon).replace(QStringLiteral("{program}"), sor);
}

bool bejegyzés(const QString& program, QString& hiba)
{
    const QString fájl = helye();
    if (!QDir().mkpath(QFileInfo(fájl).absolutePath())) {
        hiba = QString::fromUtf8("Nem sikerült létrehozni a mappát: %1").arg(QFileInfo(fájl).absolutePath());
        return false;
    }
    const QByteArray bájtok = szövege(program).toUtf8();
    if (!regular_file::save(fájl, [&bájtok](QIODevice& kimenet) { return kimenet.write(bájtok) == bájtok.size(); })) {
        hiba = QString::fromUtf8("Nem sikerült megírni: %1").arg(fájl);
        return false;
    }
    return true;
}

bool törlés(QString& hiba)
{
    const QString fájl = helye();
    if (QFile::exists(fájl) && !QFile::remove(fájl)) {
        hiba = QString::fromUtf8("Nem sikerült törölni: %1").arg(fájl);
        return false;
    }
    return true;
}

} // namespace szolgáltatásfájl
