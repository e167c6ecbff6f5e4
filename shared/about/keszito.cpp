/*
 * Supplies the maker's details for the about boxes from the launcher's settings, with a
 * placeholder for each. The public functions build on one lookup helper and store nothing
 * themselves, so a changed setting shows at the next call.
 */
#include "shared/about/keszito.h"

#include "platform/settings_store.h"

namespace névjegy {

namespace {

QString érték(const char* kulcs, const QString& alapérték)
{
    return settings_store::value(QStringLiteral("zizava"), QStringLiteral("Options"),
                                 QString::fromUtf8(kulcs), alapérték);
}

QString telefon() { return érték("Maker Phone", QStringLiteral("Telefon: nincs megadva")); }

QString levélcím() { return érték("Maker Mail", QStringLiteral("Cím: nincs megadva")); }

} // namespace

QString készítő_neve() { return érték("Maker Name", QStringLiteral("Lomirka")); }

QString készítő_címe() { return érték("Maker Address", QStringLiteral("https://www.example.org/")); }

QStringList készítő_elérhetősége() { return {készítő_neve(), telefon(), levélcím()}; }

QStringList készítő_sorai()
{
    // Callers and the test rely on this order: name, contact, mailing address, telephone.
    return {készítő_neve(), érték("Maker Contact", QStringLiteral("Kapcsolattartó: nincs megadva")), levélcím(),
            telefon()};
}

} // namespace névjegy
