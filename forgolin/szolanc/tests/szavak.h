#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"

#include <QStringList>
#include <utility>
#include <vector>

namespace testsupport {

// A picture table of names with their syllabified forms, in this order.
inline void szavak(const std::vector<std::pair<QString, QString>>& sorok)
{
    Module_hasznos::képadatbázis.clear();
    for (std::size_t i = 0; i < sorok.size(); ++i) {
        Module_hasznos::képadat r;
        r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/%1.wmf").arg(i % 9 + 1);
        r[Module_hasznos::mező_név] = sorok[i].first;
        r[Module_hasznos::mező_szótagolva] = sorok[i].second;
        Module_hasznos::képadatbázis.push_back(r);
    }
    Module_hasznos::utolsó_képindex = std::int16_t(int(sorok.size()) - 1);
}

// Names of two syllables "ab" written "a-b", linked under the syllable rule.
inline std::vector<std::pair<QString, QString>> szótagpárok(const QStringList& párok)
{
    std::vector<std::pair<QString, QString>> sorok;
    for (const QString& p : párok)
        sorok.emplace_back(QString(p).remove('-'), p);
    return sorok;
}

} // namespace testsupport
