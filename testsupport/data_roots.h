#pragma once

#include "shared/pictureset/kepadatbazis.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

// The picture sets every game is tried on.
enum class Képkészlet {
    üres,      // no picture, the starter category list, no direction set
    egy,       // one picture, two direction sets
    négy,      // four pictures of four categories
    vékony,    // one category, no true statement with "dz", and two
               // descriptions lacking their lines from the sixth on
    kezdő,     // the whole starter set
};
const char* név(Képkészlet k);
// An ASCII name of a set, for parameterised test names.
std::string készletnév(const ::testing::TestParamInfo<Képkészlet>& info);

// Lays out a data root at `gyökér` with the given picture set and the rest
// of the starter data (read-only links, except the collections' own folders,
// which the games write into), then loads the picture table the way `mód`
// says (the first collection's, or `második()`) and the category list.
void adatgyökér_készítés(const QString& gyökér, Képkészlet készlet,
                         const Module_hasznos::Olvasásmód& mód = Module_hasznos::Olvasásmód::első());

// The starter data of the source tree.
QString forrásadatok();

} // namespace testsupport
