/*
 * Supplies the D-Bus error names and the Hungarian texts that a caller receives when its call is
 * refused.
 */
#include "tools/trimla/dbus_hibak.h"

namespace szövegosztály_szerver {

QString hibanév(Hibafajta fajta)
{
    switch (fajta) {
    case Hibafajta::tartományon_kívül:
        return QStringLiteral("hu.ozvel.trimla_string.Error.SubscriptOutOfRange");
    case Hibafajta::típuseltérés:
        return QStringLiteral("hu.ozvel.trimla_string.Error.TypeMismatch");
    case Hibafajta::null_használata:
        return QStringLiteral("hu.ozvel.trimla_string.Error.InvalidUseOfNull");
    case Hibafajta::túl_nagy:
        return QStringLiteral("hu.ozvel.trimla_string.Error.TooLarge");
    }
    // Reached only by a value outside the four kinds above; the name is then empty.
    return {};
}

QString idegen_objektum()
{
    return QString::fromUtf8("Ezt az objektumot egy másik program hozta létre: csak az használhatja.");
}

// An empty signature means no arguments, and várt is tested first. Expected "vv" and received "s"
// gives the last text, which names both.
QString rossz_argumentumok(const QString& tag, const QString& várt, const QString& kapott)
{
    if (várt.isEmpty())
        return QString::fromUtf8("Típuseltérés: a(z) „%1” hívás nem vár argumentumot, ez „%2” típusúakat kapott.")
            .arg(tag, kapott);
    if (kapott.isEmpty())
        return QString::fromUtf8("Típuseltérés: a(z) „%1” hívás „%2” típusú argumentumokat vár, ez egyet sem kapott.")
            .arg(tag, várt);
    // One arg() call fills the places together, so a "%2" inside an argument is not replaced
    // again.
    return QString::fromUtf8("Típuseltérés: a(z) „%1” hívás „%2” típusú argumentumokat vár, nem „%3” típusúakat.")
        .arg(tag, várt, kapott);
}

} // namespace szövegosztály_szerver
