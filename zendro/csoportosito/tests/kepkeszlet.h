/*
 * Fills the global picture table and category list with small known sets. csoportok() replaces
 * whatever was there, and ürítés() has to follow a test so that its pictures do not reach the next
 * one.
 */
#pragma once

#include "shared/pictureset/kepadatbazis.h"
#include "testsupport/data_roots.h"

#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

// A picture table of the test's own categories and names: one record per
// name, all drawn with the starter picture, and the category list in the
// given order.
namespace csoportteszt {

using Kategória = std::pair<QString, QStringList>;

inline void csoportok(const std::vector<Kategória>& kategóriák)
{
    Module_hasznos::képadatbázis.clear();
    Module_hasznos::kategóriák.clear();
    for (const auto& [kat, nevek] : kategóriák) {
        Module_hasznos::kategóriák << kat;
        for (const QString& név : nevek) {
            Module_hasznos::képadat r;
            r[Module_hasznos::mező_kép] = testsupport::forrásadatok() + QStringLiteral("kepek/1.wmf");
            r[Module_hasznos::mező_név] = név;
            // The hyphen goes after the second letter whatever the real syllables are: "kutya"
            // becomes "ku-tya" and "ló" becomes "ló-".
            r[Module_hasznos::mező_szótagolva] = név.left(2) + QLatin1Char('-') + név.mid(2);
            r[Module_hasznos::mező_kategória] = kat;
            Module_hasznos::képadatbázis.push_back(r);
        }
    }
    // The index of the last picture; without pictures it becomes -1, as in ürítés().
    Module_hasznos::utolsó_képindex = std::int16_t(Module_hasznos::képadatbázis.size() - 1);
}

inline QStringList nevek(const QString& előtag, int n)
{
    QStringList l;
    for (int i = 0; i < n; ++i)
        l << előtag + QString::number(i);
    return l;
}

// Six names are just enough for one group, so a task from these two categories uses all twelve
// pictures.
inline const Kategória kÁllatok{QStringLiteral("állat"),
                                {"kutya", "macska", "ló", "tehén", "bárány", "kecske"}};
inline const Kategória kGyümölcsök{QStringLiteral("gyümölcs"),
                                   {"alma", "körte", "szilva", "szőlő", "dinnye", "barack"}};

inline void ürítés()
{
    Module_hasznos::képadatbázis.clear();
    Module_hasznos::kategóriák.clear();
    Module_hasznos::utolsó_képindex = -1;
}

} // namespace csoportteszt
