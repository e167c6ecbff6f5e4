#pragma once

// A session bus of the test's own: a dbus-daemon on a temporary socket whose
// only service folder is the test's, so tests run in parallel and never
// touch the user's bus. The server is registered into that folder by its
// own --register, from a copy in a folder whose name has a blank and a
// quote, and started by activation like any client would start it.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class PrivátBusz : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new client connection to the test's bus.
    QDBusConnection ügyfél();
    // Drops the client's connection: it closes when no handle of it is left.
    void kilép(const QString& név);

    // One call, waited for; the reply or the error.
    QDBusMessage hív(const QDBusConnection& kapcsolat, const QString& út, const QString& tag,
                     const QVariantList& argumentumok = {});
    QDBusMessage gyárhívás(const QDBusConnection& kapcsolat, const QString& tag, const QVariantList& argumentumok = {});

    // Whether the service has a process on the bus now.
    bool fut(const QDBusConnection& kapcsolat);

    QTemporaryDir mappa;
    QString cím;
    QString szolgáltatásfájl;
    QProcess démon;
    int ügyfelek = 0;
    std::vector<QString> kapcsolatnevek;
};

// The argument of a variant, as the bus handed it over.
QVariant v(const QVariant& érték);
