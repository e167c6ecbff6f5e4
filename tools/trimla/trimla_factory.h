#pragma once

// ASCII names only in this header: moc reads it.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <map>
#include <memory>

class TrimlaObject;

// Hands out text-class objects to the programs of the session, one path
// each, and frees them on Release or when their program leaves the bus.
// When no object is left it waits the idle time and says so, and the
// program ends: one process serves every client while any holds an object.
class TrimlaFactory : public QObject, protected QDBusContext {
    Q_OBJECT
public:
    static constexpr int kObjectsPerClient = 1000;

    TrimlaFactory(QDBusConnection bus, std::chrono::milliseconds idleTime, QObject* parent = nullptr);
    ~TrimlaFactory() override;

    QDBusObjectPath Create();
    void Release(const QDBusObjectPath& objektum);

    int objectCount() const { return static_cast<int>(objects_.size()); }

    // Answers the call being served, whose arguments are not of the types
    // `expected` (a D-Bus signature), with the service's type mismatch.
    void refuseArguments(const QString& expected);

Q_SIGNALS:
    void idle();

private:
    int objectsOf(const QString& client) const;
    void clientLeft(const QString& client);
    void release(const QString& path);

    QDBusConnection bus_;
    QDBusServiceWatcher watcher_;
    QTimer idleTimer_;
    std::map<QString, std::unique_ptr<TrimlaObject>> objects_;
    quint64 next_ = 1;
};
