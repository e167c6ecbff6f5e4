#pragma once

#include "tools/trimla/ertek.h"

#include <QDBusVariant>

namespace szövegosztály_szerver {

// How a value crosses the bus: a text, a 32-bit number and a Boolean as
// themselves; nothing as an empty array of variants ("av"); the null value
// as an empty array of bytes ("ay"). Other whole-number types are taken when
// they fit 32 bits; any other type is a type mismatch.
Érték buszról(const QDBusVariant& v);
QDBusVariant buszra(const Érték& é);

} // namespace szövegosztály_szerver
