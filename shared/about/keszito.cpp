#include "shared/about/keszito.h"

#include "platform/settings_store.h"

namespace névjegy {

namespace {

QString érték(const char* kulcs, const QString& alapérték)
{
    return settings_store::value(QStringLiteral("zizava"), QStringLiteral("Options"),
                                 QString::fromUtf8(kulcs), alapérték);
}

} // namespace

QString készítő_neve() { return érték("Maker Name", QStringLiteral("Lomirka")); }

QString készítő_címe() { return érték("Maker Address", QStringLiteral("https://www.example.org/")); }

QStringList készítő_elérhetősége()
{
    return {készítő_neve(), érték("Maker Phone", QStringLiteral("Telefon: nincs megadva")),
            érték("Maker Mail", QStringLiteral("Cím: nincs megadva"))};
}

} // namespace névjegy
