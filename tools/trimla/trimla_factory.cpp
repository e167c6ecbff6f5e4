/*
 * Keeps the exported objects in a map from path to object, which owns them, and lets the idle
 * timer run only while that map is empty. Create adds an entry and stops the timer. Release and
 * the departure of a client both end in the private release, which removes the entry and restarts
 * the timer after the last one.
 */
#include "tools/trimla/trimla_factory.h"

#include "tools/trimla/dbus_hibak.h"
#include "tools/trimla/trimla_object.h"
#include "checked_adaptors.h"

#include <QDBusMessage>

namespace {

const QString kObjectFolder = QStringLiteral("/hu/ozvel/trimla_string/objects/");

} // namespace

TrimlaFactory::TrimlaFactory(QDBusConnection bus, std::chrono::milliseconds idleTime, QObject* parent)
    : QObject(parent), bus_(bus), watcher_(QString(), bus, QDBusServiceWatcher::WatchForUnregistration)
{
    new CheckedFactoryAdaptor(this);
    connect(&watcher_, &QDBusServiceWatcher::serviceUnregistered, this, &TrimlaFactory::clientLeft);
    idleTimer_.setSingleShot(true);
    idleTimer_.setInterval(idleTime);
    connect(&idleTimer_, &QTimer::timeout, this, &TrimlaFactory::idle);
    // Started at once, so idle also fires in a process where no object is ever created.
    idleTimer_.start();
}

TrimlaFactory::~TrimlaFactory()
{
    // The body runs before the members are destroyed, so each path leaves the bus while its object
    // still exists.
    for (const auto& [path, object] : objects_)
        bus_.unregisterObject(path);
}

int TrimlaFactory::objectsOf(const QString& client) const
{
    int n = 0;
    for (const auto& [path, object] : objects_)
        n += object->owner() == client ? 1 : 0;
    return n;
}

QDBusObjectPath TrimlaFactory::Create()
{
    // Objects created by a local call have an empty owner, and share one quota under it.
    const QString client = calledFromDBus() ? message().service() : QString();
    // Any program of the session may call: one that keeps creating must
    // not take the server's memory from the others.
    if (objectsOf(client) >= kObjectsPerClient) {
        sendErrorReply(QDBusError::LimitsExceeded,
                       QString::fromUtf8("Egy program legfeljebb %1 szövegobjektumot tarthat egyszerre.")
                           .arg(kObjectsPerClient));
        return {};
    }
    // The number only grows, so an old path does not come to mean a newer object.
    const QString path = kObjectFolder + QString::number(next_++);
    auto object = std::make_unique<TrimlaObject>(client);
    // Attached before registering, because ExportAdaptors publishes what the object's adaptors
    // offer.
    new CheckedTrimlaAdaptor(object.get());
    if (!bus_.registerObject(path, object.get(), QDBusConnection::ExportAdaptors)) {
        sendErrorReply(QDBusError::Failed, QString::fromUtf8("Az objektumot nem sikerült közzétenni."));
        return {};
    }
    // One watch covers all objects of a client. It stays after their release and ends in
    // clientLeft.
    if (!client.isEmpty() && !watcher_.watchedServices().contains(client))
        watcher_.addWatchedService(client);
    objects_.emplace(path, std::move(object));
    idleTimer_.stop();
    return QDBusObjectPath(path);
}

void TrimlaFactory::Release(const QDBusObjectPath& objektum)
{
    const auto it = objects_.find(objektum.path());
    if (it == objects_.end()) {
        sendErrorReply(QDBusError::UnknownObject, QString::fromUtf8("Nincs ilyen objektum: %1").arg(objektum.path()));
        return;
    }
    if (calledFromDBus() && it->second->owner() != message().service()) {
        sendErrorReply(QDBusError::AccessDenied, szövegosztály_szerver::idegen_objektum());
        return;
    }
    release(objektum.path());
}

void TrimlaFactory::clientLeft(const QString& client)
{
    // The paths are collected first, since release erases from the map this loop walks.
    QStringList paths;
    for (const auto& [path, object] : objects_) {
        if (object->owner() == client)
            paths << path;
    }
    for (const QString& path : paths)
        release(path);
    watcher_.removeWatchedService(client);
}

void TrimlaFactory::refuseArguments(const QString& expected)
{
    if (calledFromDBus())
        sendErrorReply(szövegosztály_szerver::hibanév(szövegosztály_szerver::Hibafajta::típuseltérés),
                       szövegosztály_szerver::rossz_argumentumok(message().member(), expected, message().signature()));
}

void TrimlaFactory::release(const QString& path)
{
    bus_.unregisterObject(path);
    objects_.erase(path);
    if (objects_.empty())
        idleTimer_.start();
}
