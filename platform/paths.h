#pragma once

#include <QString>
#include <QStringList>

// Where the Windows-style paths the programs were designed around live on
// Linux. Drive C: is a per-user folder; every other drive letter is absent.
namespace paths {

// The folder that stands for "c:\": $OZVEL_DRIVE_C, by default
// $XDG_DATA_HOME/ozvel/drive_c. No trailing separator.
QString driveC();

// Turns a Windows-style path (backslashes, "c:\" in any case, any mix with
// Linux separators) into a local one. ".." never climbs above drive C.
// A component that does not exist exactly is matched case-insensitively
// against what the folder holds. A trailing separator is kept.
// Other drive letters give an empty string: nothing exists there.
QString local(const QString& path);

// The other way round: the name a local folder has for the programs,
// "c:\..." on drive C (links followed), its own clean path elsewhere.
QString windowsName(const QString& localFolder);

// How a file or folder is named to the user, in titles, messages and
// print-outs: "c:\..." on drive C, its own clean path elsewhere, whether
// it is given as a local or a Windows-style path and whether it exists yet.
QString shownPath(const QString& path);

// True when the path names drive C's folder itself or something below it,
// by drive C's own name or the one its links resolve to. Judged on the path
// as given with "." and ".." folded: ".." climbs out, and a link inside
// drive C to a folder elsewhere counts as drive C.
bool isOnDriveC(const QString& localPath);

// The programs of an installation live in its "bin" folder, so that their
// names never take the place of the data folders the programs need beside
// them ("zendro" the program and "zendro\" the first collection's folder).
inline const QString kProgramsFolder = QStringLiteral("bin");

// The folder a program counts as its own: the installation folder, that is
// the folder of its executable or, when that is the "bin" folder, the one
// above it.
QString programFolderOf(const QString& executableFolder);
QString programFolder();

// The data root of a program: its folder followed by a separator.
QString dataRootOf(const QString& programFolder);
// The data root of the running program.
QString dataRoot();

// The launcher's data root: its folder with "ozvel/" appended unless the
// folder already ends in "ozvel" in any letter case.
QString launcherDataRoot(const QString& launcherFolder);

// True when two paths name the same folder (after mapping both).
bool sameFolder(const QString& a, const QString& b);

// The one folder-listing order: names compared case-insensitively.
void sortListing(QStringList& names);
bool listingLess(const QString& a, const QString& b);

// File names (not paths) in a folder matching wildcard patterns such as
// "*.wms", case-insensitively, in listing order. A missing folder lists nothing.
QStringList listFiles(const QString& folder, const QStringList& patterns);
QStringList listFolders(const QString& folder);

// Creates the folder and its parents; true when it exists afterwards.
bool makeFolder(const QString& folder);

// Appends a separator unless the path already ends in one.
QString withSeparator(const QString& path);

// Where the family keeps a file it can make again (decoded pictures, fitted
// font sizes): `name` in the user's cache folder (XDG_CACHE_HOME)/ozvel.
// Empty when there is no cache folder.
QString cacheFile(const QString& name);

} // namespace paths
