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

// Whether a local file or folder may be shown: it lies in drive C, or in
// the family's data root (where the help pages are, wherever the family
// runs from). Judged on the path with its "." and ".." folded, as the
// engine folds them, so ".." climbs out of neither; a symbolic link the
// user placed in drive C is followed, as everywhere else in the family.
bool helyben_nyitható(const QString& helyiÚt);

// The page an address stands for:
// - a local path ("/…"), a path in the family's Windows style ("c:\…", or
//   any path with backslashes, mapped through paths::local) or a file URL
//   of this machine ("file:///…", a drive's "file:///c:/…" mapped too):
//   that file, whether it exists or not (a missing page is the engine's
//   own error page), when `helyben_nyitható` lets it; refused otherwise;
//   what stands there without being a regular file (a folder, a pipe, a
//   link to a device) is refused too, as the engine would list a folder,
//   wait on a pipe for ever or read a device on;
// - a path relative to the working folder ("zendro/help/helpindex.mht"),
//   where a file stands there: that file, judged as above;
// - an http or https address, or a bare host name ("www.example.org/…"),
//   which goes out as http;
// - in an address, blanks and other characters a URL escapes may be typed
//   as they are, and escaped ones ("%20") are read as the character, as a
//   browser's address box reads them;
// - anything else (javascript:, data:, ftp:, other drives, empty) is refused.
Cél cél(const QString& cím);

// How the address box shows the page on view: a local page as its path,
// a web page as its address with its escapes read; `cél` of it is the
// same page again. Empty for what no address names (our own page).
QString megjelenített_cím(const QUrl& url);

// Whether the engine may follow a navigation it started itself (a link, a
// redirect, history): web pages, and the local files `helyben_nyitható`
// lets open.
bool követhető(const QUrl& url);

// The page shown for a refused address, in Hungarian; the address is shown
// as text, never as markup.
QString elutasító_oldal(const QString& cím);
inline const QString kElutasítóCím = QStringLiteral("A cím nem nyitható meg");

} // namespace böngésző
