#pragma once

#include <QFile>
#include <QString>
#include <functional>

// The programs read files that the user names or drops into drive C: a
// pipe, a device or a folder under a picture's or a list's name must be
// refused as an unreadable file, never waited on. Opening a pipe for
// reading waits for a writer, and a device may never end; so every reader
// opens through here: only a regular file opens, after following links,
// and the open itself never blocks.
namespace regular_file {

// True when the local path names a regular file, links followed.
bool is(const QString& localPath);

// A read-only descriptor (close-on-exec) of the regular file at the local
// path, or -1: the file is opened without waiting and checked after
// opening, so that nothing put in its place meanwhile is read either.
int openDescriptor(const QString& localPath);

// Opens the file for reading (`extra` may add Unbuffered) when it is a
// regular file. It reads through the descriptor, so the QFile has no name
// while it is open. False otherwise, the file then closed.
bool open(QFile& file, const QString& localPath, QIODevice::OpenMode extra = {});

// True when a file of the program's own may be put at the local path: none
// stands there yet, or a regular file that is not a link. Saving a file
// whole follows a link and puts the new file wherever it points, a
// device's place included; a cache is never written through one.
bool replaceable(const QString& localPath);

// True when a file may be saved at the local path, links followed: none
// stands there yet, or a regular file does. A link the user put in drive
// C or the settings folder to a file of theirs is written through, as the
// desktop would; a device, a pipe or a folder is never replaced by a file.
bool writable(const QString& localPath);

// Writes a file whole or not at all (QSaveFile) where writable() says yes;
// its folder must exist. `content` writes it, into memory, and answers
// whether all went; the bytes then reach the disk, each one counted and
// synced, before the new file takes the old one's place. False when the
// file was not put in place: a full disk then leaves the old file as it was.
bool save(const QString& localPath, const std::function<bool(QIODevice&)>& content);

// What a cache knows a file by: its size and its time of change in
// milliseconds since the epoch; a size of -1 where no regular file stands.
struct Stamp {
    qint64 size = -1;
    qint64 modified = 0;
};
Stamp stampOf(const QString& localPath);

// Writes a cache file whole or not at all (QSaveFile), its folder made when
// missing: `content` writes it and answers whether all went. A cache may be
// lost with the machine's power, never read half, and two programs starting
// at once each write a file of their own. Nothing is written where
// replaceable() says no. False when the file was not put in place.
bool saveCache(const QString& localPath, const std::function<bool(QIODevice&)>& content);

} // namespace regular_file
