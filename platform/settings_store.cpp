#include "platform/settings_store.h"

#include <QDir>
#include <QSettings>

namespace settings_store {

namespace {

QString configHome()
{
    const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME");
    return configured.isEmpty() ? QDir::homePath() + "/.config" : configured;
}

QString keyOf(const QString& section, const QString& key) { return section + '/' + key; }

} // namespace

QString fileOf(const QString& application)
{
    return configHome() + "/ozvel/" + application + ".ini";
}

QString value(const QString& application, const QString& section, const QString& key,
              const QString& fallback)
{
    QSettings store(fileOf(application), QSettings::IniFormat);
    return store.value(keyOf(section, key), fallback).toString();
}

void setValue(const QString& application, const QString& section, const QString& key,
              const QString& value)
{
    QSettings store(fileOf(application), QSettings::IniFormat);
    store.setValue(keyOf(section, key), value);
    store.sync();
}

bool contains(const QString& application, const QString& section, const QString& key)
{
    QSettings store(fileOf(application), QSettings::IniFormat);
    return store.contains(keyOf(section, key));
}

} // namespace settings_store
