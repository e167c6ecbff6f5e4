#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"

#include <QStringList>

// A picture table of syllabified names, one picture a name, each name the
// syllables without their hyphens, every picture the same readable file.
inline void szótagolt_képek(const QStringList& szótagolt)
{
    Module_hasznos::képadatbázis.clear();
    for (const QString& s : szótagolt) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_szótagolva] = s;
        r[Module_hasznos::mező_név] = QString(s).remove(QLatin1Char('-'));
        r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(szótagolt.size() - 1);
}
