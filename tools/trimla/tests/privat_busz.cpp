/*
 * Builds a throwaway session bus around each test and takes it down again. Setup must run in
 * order: the server copy registers itself, the daemon's configuration names the folder that
 * received the service file, and the daemon's first output line gives the address clients connect
 * to. The call helpers then block until a reply or an error arrives, and the first call to the
 * service makes the daemon start it. Teardown needs a live connection to learn the server's
 * process number, so it asks before it disconnects.
 */
#include "testsupport/varakozas.h"
#include "tools/trimla/tests/privat_busz.h"

#include <QDBusConnectionInterface>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>

namespace {

const QString kSzolgáltatás = QStringLiteral("hu.ozvel.trimla_string");

} // namespace

// Without this wrapping a number or text would travel as its own D-Bus type, not as a variant.
QVariant v(const QVariant& érték) { return QVariant::fromValue(QDBusVariant(érték)); }

void PrivátBusz::SetUp()
{
    ASSERT_TRUE(mappa.isValid());
    const QString adat = mappa.filePath(QStringLiteral("adat"));
    const QString programmappa = mappa.filePath(QStringLiteral("ozvel tár'ja/bin"));
    ASSERT_TRUE(QDir().mkpath(programmappa));
    const QString program = programmappa + QStringLiteral("/trimla");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TRIMLA_PROGRAM), program));

    // The same environment serves the registration and the daemon. The data folder decides where
    // the service file is written, and the short idle time reaches the server because the daemon
    // passes its environment to what it starts.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_DATA_HOME"), adat);
    env.insert(QStringLiteral("OZVEL_TRIMLA_IDLE_MS"), QStringLiteral("400"));
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));

    QProcess bejegyzés;
    bejegyzés.setProcessEnvironment(env);
    bejegyzés.start(program, {QStringLiteral("--register")});
    ASSERT_TRUE(bejegyzés.waitForFinished(testsupport::eseményHatárMs));
    ASSERT_EQ(bejegyzés.exitCode(), 0) << bejegyzés.readAllStandardError().toStdString();
    szolgáltatásfájl = adat + QStringLiteral("/dbus-1/services/hu.ozvel.trimla_string.service");
    ASSERT_TRUE(QFile::exists(szolgáltatásfájl));

    const QString beállítás = mappa.filePath(QStringLiteral("session.conf"));
    QFile f(beállítás);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <servicedir>%1</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)")
                .arg(adat + QStringLiteral("/dbus-1/services"))
                .toUtf8());
    f.close();

    démon.setProcessEnvironment(env);
    // Without forking, the daemon stays the process that QProcess holds, so teardown can terminate
    // it. It prints its address on standard output.
    démon.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--config-file=") + beállítás, QStringLiteral("--nofork"),
                                                QStringLiteral("--print-address=1")});
    ASSERT_TRUE(démon.waitForStarted(testsupport::eseményHatárMs)) << "dbus-daemon";
    // One read may bring only part of the line, so wait until a whole one is there.
    while (!démon.canReadLine())
        ASSERT_TRUE(démon.waitForReadyRead(testsupport::eseményHatárMs)) << "dbus-daemon gave no address";
    cím = QString::fromUtf8(démon.readLine()).trimmed();
    ASSERT_FALSE(cím.isEmpty());
}

void PrivátBusz::TearDown()
{
    // The server leaves once its bus is gone; ask for its process to be
    // sure it does not outlive the test.
    qint64 pid = 0;
    // The inner block drops this handle before the connections are closed by name. A test may
    // already have closed its first client, hence the check that it is connected.
    if (!kapcsolatnevek.empty()) {
        QDBusConnection k = QDBusConnection(kapcsolatnevek.front());
        if (k.isConnected() && fut(k))
            pid = k.interface()->servicePid(kSzolgáltatás).value();
    }
    for (const QString& név : kapcsolatnevek)
        QDBusConnection::disconnectFromBus(név);
    démon.terminate();
    démon.waitForFinished(5000);
    // The test for a positive number matters: kill with 0 would signal the test's own process
    // group.
    if (pid > 0)
        QProcess::execute(QStringLiteral("kill"), {QString::number(pid)});
}

QDBusConnection PrivátBusz::ügyfél()
{
    // Qt hands back the existing connection for a name already in use, so the counter gives each
    // client a name, and thereby an identity on the bus, of its own.
    const QString név = QStringLiteral("trimla-teszt-%1").arg(++ügyfelek);
    kapcsolatnevek.push_back(név);
    QDBusConnection k = QDBusConnection::connectToBus(cím, név);
    EXPECT_TRUE(k.isConnected()) << k.lastError().message().toStdString();
    return k;
}

void PrivátBusz::kilép(const QString& név) { QDBusConnection::disconnectFromBus(név); }

QDBusMessage PrivátBusz::hív(const QDBusConnection& kapcsolat, const QString& út, const QString& tag,
                             const QVariantList& argumentumok)
{
    QDBusMessage üzenet =
        QDBusMessage::createMethodCall(kSzolgáltatás, út, QStringLiteral("hu.ozvel.trimla_string.trimla"), tag);
    üzenet.setArguments(argumentumok);
    // After 20 seconds without an answer the call returns an error message, so a hung server fails
    // the test rather than blocking it.
    return kapcsolat.call(üzenet, QDBus::Block, 20000);
}

QDBusMessage PrivátBusz::gyárhívás(const QDBusConnection& kapcsolat, const QString& tag,
                                   const QVariantList& argumentumok)
{
    QDBusMessage üzenet = QDBusMessage::createMethodCall(kSzolgáltatás, QStringLiteral("/hu/ozvel/trimla_string"),
                                                         QStringLiteral("hu.ozvel.trimla_string.Factory"), tag);
    üzenet.setArguments(argumentumok);
    return kapcsolat.call(üzenet, QDBus::Block, 20000);
}

bool PrivátBusz::fut(const QDBusConnection& kapcsolat)
{
    // The question goes to the bus daemon, not to the service, so asking does not start the
    // server. The connection must be open, as the interface pointer is null otherwise.
    return kapcsolat.interface()->isServiceRegistered(kSzolgáltatás).value();
}
