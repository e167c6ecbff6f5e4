#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// What the help browser may open. Its whole command line, and whatever is
// typed in the dictionary's address box, become the address, so any scheme
// could reach the web engine: only local pages (as paths) and web pages
// pass; the rest gets a short page of our own instead.
namespace böngésző {

// The command line as one address: the arguments joined by single blanks,
// so that an unquoted path holding blanks arrives whole.
QString böngésző_parancssor(const QStringList& argumentumok);

struct Cél {
    // Empty when the address is refused.
    QUrl url;
    bool elutasítva() const { return url.isEmpty(); }
};

// The page an address stands for:
// - a local path ("/…"), a path in the family's Windows style ("c:\…", or
//   any path with backslashes, mapped through paths::local) or a file URL:
//   that file, whether it exists or not (a missing page is the engine's
//   own error page);
// - an http or https address, or a bare host name ("www.example.org/…"),
//   which goes out as http;
// - anything else (javascript:, data:, ftp:, other drives, empty) is refused.
Cél cél(const QString& cím);

// Whether the engine may follow a navigation it started itself (a link, a
// redirect, history): web pages and local files only.
bool követhető(const QUrl& url);

// The page shown for a refused address, in Hungarian; the address is shown
// as text, never as markup.
QString elutasító_oldal(const QString& cím);
inline const QString kElutasítóCím = QStringLiteral("A cím nem nyitható meg");

} // namespace böngésző
