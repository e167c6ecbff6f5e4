#pragma once

#include "shared/gamekit/gyujtemeny.h"

#include <QString>
#include <cstdint>

namespace windows {
struct Profile;
}

// What the collection's games and its shell share of the collection itself:
// its parameters, its look, its folders and the syllable count of a picture.
// The start-up installs the parameters; the games reach them through the
// game kit.
namespace forgolin {

// The collection's parameters for the game kit: settings under
// c:\ozvel\forgol\, effect sounds in the data root's "forgol/", help pages
// in its "forgol/help/", opened maximised from the games.
const játékkészlet::Gyűjtemény& gyűjtemény();
// The collection's look: scaling, styling and text fitting.
const windows::Profile& profil();
// Installs the collection for the shared windows and the game kit: its
// parameters, the rewards' second-collection variant, the sound dialogs'
// variant and the progress window's look. Before any of them loads.
void gyűjtemény_telepítés();

// The main windows' own pictures lie under the data root's "forgol/foablak/".
QString főablakkép(const QString& fájlnév);

// The number of syllables of picture `i`'s name: one more than the "-" in
// its syllabified name; an empty one counts 1. An index outside the table
// counts 0.
std::int32_t kép_szótagszám(std::int32_t i);

} // namespace forgolin
