#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"

#include <QStringList>

// A picture table of the given names, one picture a name, every picture the
// same readable file.
inline void névtábla(const QStringList& nevek)
{
    Module_hasznos::képadatbázis.clear();
    for (const QString& s : nevek) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_név] = s;
        r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(nevek.size() - 1);
}
