#include "shared/about/keszito.h"

#include "platform/settings_store.h"

namespace névjegy {

QStringList készítő_sorai()
{
    return {settings_store::value(QStringLiteral("zizava"), QStringLiteral("Options"), QStringLiteral("Maker Name"),
                                  QStringLiteral("Lomirka")),
            QStringLiteral("Kapcsolattartó: nincs megadva"), QStringLiteral("Cím: nincs megadva"),
            QStringLiteral("Telefon: nincs megadva")};
}

} // namespace névjegy
