#include "shared/browser/cim.h"

#include "platform/paths.h"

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

QUrl fájl(const QString& helyiÚt)
{
    if (helyiÚt.isEmpty())
        return {};
    return QUrl::fromLocalFile(helyiÚt);
}

} // namespace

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

    const QUrl url(t, QUrl::StrictMode);
    if (url.isValid() && url.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0)
        return {url.isLocalFile() && url.host().isEmpty() ? fájl(url.toLocalFile()) : QUrl()};
    if (url.isValid() && webcím(url))
        return {url};

    // A host name typed without a scheme, as browsers take it: letters,
    // digits, dots and dashes up to the first slash, with a dot among them,
    // and no blank anywhere.
    static const QRegularExpression gazda(QStringLiteral("^[A-Za-z0-9-]+(\\.[A-Za-z0-9-]+)+(:\\d+)?([/?#]\\S*)?$"));
    if (gazda.match(t).hasMatch()) {
        const QUrl web(QStringLiteral("http://") + t, QUrl::StrictMode);
        if (web.isValid() && webcím(web))
            return {web};
    }
    return {};
}

bool követhető(const QUrl& url) { return webcím(url) || (url.isLocalFile() && url.host().isEmpty()); }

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
