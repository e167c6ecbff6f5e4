#include "testsupport/varakozas.h"
#include "tools/trimla/tests/privat_busz.h"

#include <QFile>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// The fenced block of the given language in the README, the first of it.
QString blokk(const QString& readme, const QString& nyelv)
{
    const QRegularExpression minta(QStringLiteral("```") + nyelv + QStringLiteral("\\n(.*?)```"),
                                   QRegularExpression::DotMatchesEverythingOption);
    return minta.match(readme).captured(1);
}

} // namespace

class ReadmePélda : public PrivátBusz {};

// The README's client example runs as it stands, against a server that the
// bus starts for it, and prints what the README says it prints: an object
// made and used over one connection.
TEST_F(ReadmePélda, ThePythonExampleRunsAndPrintsWhatTheReadmeSays)
{
    const QString python = QStringLiteral("/usr/bin/python3");
    ASSERT_TRUE(QFileInfo(python).isExecutable()) << "Debian's python3 is missing: scripts/setup";

    QFile fájl(QStringLiteral(TRIMLA_SOURCE_DIR "/README.md"));
    ASSERT_TRUE(fájl.open(QIODevice::ReadOnly));
    const QString readme = QString::fromUtf8(fájl.readAll());
    const QString program = blokk(readme, QStringLiteral("python"));
    const QString kimenet = blokk(readme, QStringLiteral("text"));
    ASSERT_FALSE(program.isEmpty());
    ASSERT_FALSE(kimenet.isEmpty());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), cím);
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(python, {QStringLiteral("-c"), program});
    ASSERT_TRUE(p.waitForFinished(testsupport::eseményHatárMs));
    const QString hibák = QString::fromUtf8(p.readAllStandardError());
    ASSERT_FALSE(hibák.contains(QStringLiteral("No module named 'dbus'"))) << "python3-dbus is missing: scripts/setup";
    EXPECT_EQ(p.exitCode(), 0) << hibák.toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), kimenet);
}
