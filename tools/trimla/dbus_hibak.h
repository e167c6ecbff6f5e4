#pragma once

#include "tools/trimla/hiba.h"

#include <QString>

namespace szövegosztály_szerver {

// The D-Bus error names of the class's errors, under the service's name.
QString hibanév(Hibafajta fajta);

// What a caller is told when it touches an object another connection made.
QString idegen_objektum();

} // namespace szövegosztály_szerver
