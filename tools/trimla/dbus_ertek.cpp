/*
 * Translates values between the D-Bus variant and the class's own value type. Incoming whole
 * numbers of other widths go through one range check, and a type without a counterpart ends in a
 * type mismatch. Nothing and null travel as empty arrays, so an array with elements is refused.
 */
#include "tools/trimla/dbus_ertek.h"

#include "tools/trimla/hiba.h"

#include <QDBusArgument>
#include <QDBusSignature>

#include <limits>

namespace szövegosztály_szerver {

namespace {

// Both limits of 32 bits are accepted: 2147483647 passes, 2147483648 throws túl_nagy.
Érték szám(qint64 n)
{
    if (n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        throw Hiba(Hibafajta::túl_nagy);
    return Érték(static_cast<qint32>(n));
}

// An array arrives still marshalled: only an empty one means anything.
Érték tömb(const QDBusArgument& arg)
{
    const QString jel = arg.currentSignature();
    // An empty array of another element type, such as "ai", is a mismatch too.
    if (jel == QLatin1String("av")) {
        const QVariantList elemek = qdbus_cast<QVariantList>(arg);
        if (elemek.isEmpty())
            return Érték();
    }
    throw Hiba(Hibafajta::típuseltérés);
}

} // namespace

Érték buszról(const QDBusVariant& v)
{
    const QVariant& érték = v.variant();
    switch (érték.metaType().id()) {
    case QMetaType::QString:
        return Érték(érték.toString());
    case QMetaType::Int:
        return Érték(érték.toInt());
    case QMetaType::Bool:
        return Érték::logikai(érték.toBool());
    case QMetaType::UChar:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UInt:
    case QMetaType::LongLong:
        return szám(érték.toLongLong());
    case QMetaType::ULongLong:
        // Has to be tested before the cast: the largest 64-bit value would become -1 and pass the
        // check in szám().
        if (érték.toULongLong() > static_cast<qulonglong>(std::numeric_limits<qint32>::max()))
            throw Hiba(Hibafajta::túl_nagy);
        return szám(static_cast<qint64>(érték.toULongLong()));
    case QMetaType::QByteArray:
        if (érték.toByteArray().isEmpty())
            return Érték(Érték::Null{});
        break;
    case QMetaType::QVariantList:
        if (érték.toList().isEmpty())
            return Érték();
        break;
    default:
        // The id of QDBusArgument is assigned at run time, so it cannot be a case label.
        if (érték.metaType() == QMetaType::fromType<QDBusArgument>())
            return tömb(érték.value<QDBusArgument>());
        break;
    }
    throw Hiba(Hibafajta::típuseltérés);
}

QDBusVariant buszra(const Érték& é)
{
    if (é.semmi())
        return QDBusVariant(QVariant(QVariantList()));
    if (é.null())
        return QDBusVariant(QVariant(QByteArray()));
    if (é.logikai())
        return QDBusVariant(QVariant(é.logikai_érték()));
    if (é.szám())
        return QDBusVariant(QVariant(é.számérték()));
    // Null was handled above, so szövegként() cannot throw for it here.
    return QDBusVariant(QVariant(é.szövegként()));
}

} // namespace szövegosztály_szerver
