#pragma once

#include "shared/pictureset/leirasfajl.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The editor's side of the set: it lists the set by its picture files, reads
// and writes descriptions with all eleven lines, and numbers new pictures.
// The editor window calls these; they show nothing themselves.
namespace képkészlet {

// The editor works on the set of the installed family, not on a data root.
inline const QString szerkesztő_mappa = QStringLiteral("c:\\ozvel\\kepek\\");

struct szerkesztő_képadat : képleírás_alap {
    QString kategória;             // line 9
    QString kapcsolódó_szavak;     // line 10
    QString nem_kapcsolódó_szavak; // line 11

    bool operator==(const szerkesztő_képadat&) const = default;
};

// Filled at every editor start; pictures added meanwhile are appended.
extern std::vector<szerkesztő_képadat> szerkesztő_képtábla;
extern std::int32_t szerkesztő_utolsó_index;

// The path without extension for a new picture: the folder followed by the
// lowest n >= 1 for which no picture file "n*.wmf" exists (10.wmf blocks 1).
QString új_képútvonal(const QString& mappa = szerkesztő_mappa);

// Writes the record's description file whole, eleven lines, each field as
// it stands except the category, which is trimmed ("egyéb" when blank), and
// a word list that ends in a comma, which gets one more for the reader to
// take off. A line break inside a field would shift every later line, so it
// becomes a blank. False when the file could not be written; an old file
// stays intact.
bool képleírás_írás(const szerkesztő_képadat& adat);

// The description fields of a file by the editor's reading rules (the paths
// are left empty). A file of the older editor reads with the category
// "egyéb". nullopt when the file is missing, unreadable, binary or too large.
std::optional<szerkesztő_képadat> képleírás_olvasás(const QString& leírásútvonal);

// The same rules on lines already read.
szerkesztő_képadat képleírás_sorokból(const QStringList& sorok);

// The number of picture files in the folder minus one; -1 when there is none.
std::int32_t képfájl_számlálás(const QString& mappa = szerkesztő_mappa);

// Fills `szerkesztő_képtábla` and `szerkesztő_utolsó_index` from the picture
// files in listing order, calling `listába(name, index)` for every record so
// the window can fill its picture list. A picture whose description cannot
// be read is left out: every record names two files that exist.
void képkészlet_betöltés(const Haladásjelző& haladás = {},
                         const std::function<void(const QString& név, int index)>& listába = {},
                         const QString& mappa = szerkesztő_mappa);

} // namespace képkészlet
