#pragma once

#include <QString>
#include <QStringList>

// Who made the family and where to find them: one set of per-user values
// that the launcher, the dictionary, the sticky notes and the help browser
// all read, kept in the launcher's store (application "zizava", section
// "Options"). The family ships without a maker of its own, so every value
// has a neutral placeholder.
namespace névjegy {

QString készítő_neve();
// The maker's web site: what the launcher's label, the dictionary's web
// window and the help browser's empty command line open.
QString készítő_címe();
// The lines under "Készítette:" in the dictionary's about box: the maker's
// name, a telephone number and a mailing address.
QStringList készítő_elérhetősége();
// The lines under "Fejlesztő:" in the sticky notes' about box: the maker's
// name, a contact person, the mailing address and a telephone number.
QStringList készítő_sorai();

} // namespace névjegy
