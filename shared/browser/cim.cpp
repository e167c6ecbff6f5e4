#include "shared/browser/cim.h"

#include "platform/paths.h"
#include "platform/regular_file.h"
#include "shared/core/adatgyoker.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace böngésző {

namespace {

bool webcím(const QUrl& url)
{
    const QString séma = url.scheme().toLower();
    return (séma == QLatin1String("http") || séma == QLatin1String("https")) && !url.host().isEmpty();
}

bool windowsos_út(const QString& cím)
{
    static const QRegularExpression meghajtó(QStringLiteral("^[A-Za-z]:[\\\\/]"));
    return cím.contains(QLatin1Char('\\')) || meghajtó.match(cím).hasMatch();
}

// The folder itself or anything below it, on paths already folded. A
// root that is the whole file system limits nothing, and counts for none.
bool alatta(const QString& út, const QString& mappa)
{
    const QString gyökér = QDir::cleanPath(mappa);
    if (mappa.isEmpty() || gyökér == QLatin1String("/"))
        return false;
    return út == gyökér || út.startsWith(gyökér + QLatin1Char('/'));
}

// The engine is given the folded path it was judged on, never one that
// still holds a "..".
QUrl fájl(const QString& helyiÚt)
{
    if (!helyben_nyitható(helyiÚt))
        return {};
    const QString út = QDir::cleanPath(helyiÚt);
    if (QFileInfo::exists(út) && !regular_file::is(út))
        return {};
    return QUrl::fromLocalFile(út);
}

// A file URL as the page it names: on this machine only; a path under a
// drive letter ("file:///c:/…") goes through the drive mapping as the
// family's other Windows-style paths do.
QUrl fájlcím(const QUrl& url)
{
    if (!url.isLocalFile() || !url.host().isEmpty())
        return {};
    QString út = url.toLocalFile();
    static const QRegularExpression meghajtó(QStringLiteral("^/[A-Za-z]:/"));
    if (meghajtó.match(út).hasMatch())
        út = paths::local(út.mid(1));
    QUrl oldal = fájl(út);
    if (!oldal.isEmpty() && url.hasFragment())
        oldal.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::TolerantMode);
    return oldal;
}

} // namespace

bool helyben_nyitható(const QString& helyiÚt)
{
    if (!helyiÚt.startsWith(QLatin1Char('/')))
        return false;
    const QString út = QDir::cleanPath(helyiÚt);
    return paths::isOnDriveC(út) || alatta(út, adatgyökér());
}

QString böngésző_parancssor(const QStringList& argumentumok) { return argumentumok.join(QLatin1Char(' ')); }

Cél cél(const QString& cím)
{
    const QString t = cím.trimmed();
    if (t.isEmpty())
        return {};
    if (windowsos_út(t))
        return {fájl(paths::local(t))};
    if (t.startsWith(QLatin1Char('/')))
        return {fájl(t)};

    // Read as a browser's address box reads what is typed: blanks and
    // other characters a URL would escape stand as they are, and an
    // escaped one ("%20") is read as the character.
    const QUrl url(t, QUrl::TolerantMode);

    // A path relative to the working folder, as a shell hands it over
    // (`bin/lomirkabrowser zendro/help/helpindex.mht` in the family's
    // folder): that file where one stands there, before a page's name
    // ("helpindex.mht") could be taken for a host's.
    if (url.scheme().isEmpty()) {
        const QString helyi = QDir::current().absoluteFilePath(t);
        if (QFileInfo::exists(helyi))
            return {fájl(helyi)};
    }
    if (url.isValid() && url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return {fájlcím(url)};
    if (url.isValid() && webcím(url))
        return {url};

    // A host name typed without a scheme, as browsers take it: letters,
    // digits, dots and dashes up to the first slash, with a dot among them,
    // and no blank in the name.
    static const QRegularExpression gazda(
        QStringLiteral("^[\\w-]+(\\.[\\w-]+)+(:\\d+)?([/?#].*)?$"), QRegularExpression::UseUnicodePropertiesOption);
    if (gazda.match(t).hasMatch()) {
        const QUrl web(QStringLiteral("http://") + t, QUrl::TolerantMode);
        if (web.isValid() && webcím(web))
            return {web};
    }
    return {};
}

QString megjelenített_cím(const QUrl& url)
{
    // A place within a local page needs the URL's form to be told from
    // the file's name.
    if (url.isLocalFile() && url.host().isEmpty() && !url.hasFragment())
        return url.toLocalFile();
    return követhető(url) ? url.toDisplayString() : QString();
}

bool követhető(const QUrl& url)
{
    return webcím(url) || (url.isLocalFile() && url.host().isEmpty() && helyben_nyitható(url.toLocalFile()));
}

QString elutasító_oldal(const QString& cím)
{
    return QStringLiteral("<!DOCTYPE html><html lang=\"hu\"><head><meta charset=\"utf-8\"><title>%1</title>"
                          "<style>body{font-family:'Liberation Sans',sans-serif;margin:2em;color:#222}"
                          "h1{font-size:1.4em;color:#8a3d3d}code{word-break:break-all}</style></head>"
                          "<body><h1>%1</h1><p>Ez a program csak a számítógépen lévő súgóoldalakat és "
                          "webes (http, https) címeket nyitja meg.</p><p>A kért cím: <code>%2</code></p>"
                          "</body></html>")
        .arg(kElutasítóCím, cím.toHtmlEscaped());
}

} // namespace böngésző
