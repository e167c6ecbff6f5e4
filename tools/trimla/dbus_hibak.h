#pragma once

#include "tools/trimla/hiba.h"

#include <QString>

namespace szövegosztály_szerver {

// The D-Bus error names of the class's errors, under the service's name.
QString hibanév(Hibafajta fajta);

// What a caller is told when it touches an object another connection made.
QString idegen_objektum();

// What a caller is told when the arguments of its call to `tag` have the
// D-Bus types `kapott` where the member takes `várt`.
QString rossz_argumentumok(const QString& tag, const QString& várt, const QString& kapott);

} // namespace szövegosztály_szerver
