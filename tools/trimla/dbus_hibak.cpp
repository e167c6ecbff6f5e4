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
    return {};
}

QString idegen_objektum()
{
    return QString::fromUtf8("Ezt az objektumot egy másik program hozta létre: csak az használhatja.");
}

} // namespace szövegosztály_szerver
