#pragma once

#include <QList>
#include <QString>
#include <utility>

// The per-user settings store: a value by application, section and key,
// kept as one INI file per application under $XDG_CONFIG_HOME/ozvel/. It
// holds plain texts only. A value that is none (a typed or list value of
// QSettings), or a file over 1 MB, counts as missing and is logged once;
// a file that is not a regular file (a pipe, a device) counts as missing;
// a save writes the file whole (QSaveFile) with the values it could read,
// so a damaged file heals at the next save; a save through a link reaches
// a regular file only, and leaves a device, a pipe or a folder as it is.
namespace settings_store {

QString value(const QString& application, const QString& section, const QString& key,
              const QString& fallback = {});
// False when the file could not be written whole; the old file then
// stands as it was.
bool setValue(const QString& application, const QString& section, const QString& key,
              const QString& value);
// Several values of one section in one save: all of them are kept, or none
// and the old file stands as it was.
bool setValues(const QString& application, const QString& section,
               const QList<std::pair<QString, QString>>& values);
bool contains(const QString& application, const QString& section, const QString& key);

// Where an application's values are kept.
QString fileOf(const QString& application);

} // namespace settings_store
