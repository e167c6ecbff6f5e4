#pragma once

#include <QString>

// The per-user settings store: a value by application, section and key,
// kept as one INI file per application under $XDG_CONFIG_HOME/ozvel/.
namespace settings_store {

QString value(const QString& application, const QString& section, const QString& key,
              const QString& fallback = {});
void setValue(const QString& application, const QString& section, const QString& key,
              const QString& value);
bool contains(const QString& application, const QString& section, const QString& key);

// Where an application's values are kept.
QString fileOf(const QString& application);

} // namespace settings_store
