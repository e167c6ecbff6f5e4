// The text-class server: no window; outside programs start it through the
// session bus and create text-class objects in it.
#include "tools/trimla/szolgaltatasfajl.h"
#include "tools/trimla/trimla_factory.h"

#include <QCoreApplication>
#include <QTextStream>

#include <chrono>

namespace {

constexpr auto kAlapTétlenség = std::chrono::milliseconds(30000);

std::chrono::milliseconds tétlenségi_idő()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("OZVEL_TRIMLA_IDLE_MS", &ok);
    return ok && ms > 0 ? std::chrono::milliseconds(ms) : kAlapTétlenség;
}

int hibával(const QString& szöveg)
{
    QTextStream(stderr) << szöveg << '\n';
    return 1;
}

// The bus that started us when it did so by activation, else the session's.
QDBusConnection busz()
{
    const QString indító = qEnvironmentVariable("DBUS_STARTER_ADDRESS");
    if (indító.isEmpty())
        return QDBusConnection::sessionBus();
    return QDBusConnection::connectToBus(indító, QStringLiteral("trimla"));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList argumentumok = app.arguments();
    QString hiba;
    if (argumentumok.contains(QStringLiteral("--register")))
        return szolgáltatásfájl::bejegyzés(QCoreApplication::applicationFilePath(), hiba) ? 0 : hibával(hiba);
    if (argumentumok.contains(QStringLiteral("--unregister")))
        return szolgáltatásfájl::törlés(hiba) ? 0 : hibával(hiba);

    QDBusConnection bus = busz();
    if (!bus.isConnected())
        return hibával(QString::fromUtf8("Nem érhető el a munkamenet üzenetbusza."));
    TrimlaFactory gyár(bus, tétlenségi_idő());
    QObject::connect(&gyár, &TrimlaFactory::idle, &app, &QCoreApplication::quit);
    if (!bus.registerObject(QStringLiteral("/hu/ozvel/trimla_string"), &gyár, QDBusConnection::ExportAdaptors))
        return hibával(QString::fromUtf8("A gyár objektumát nem sikerült közzétenni."));
    if (!bus.registerService(QStringLiteral("hu.ozvel.trimla_string")))
        return hibával(QString::fromUtf8("A szolgáltatás már fut ezen a buszon."));

    // A server whose bus is gone has nobody left to serve.
    QTimer busfigyelő;
    QObject::connect(&busfigyelő, &QTimer::timeout, &app, [&bus] {
        if (!bus.isConnected())
            QCoreApplication::quit();
    });
    busfigyelő.start(1000);
    return app.exec();
}
