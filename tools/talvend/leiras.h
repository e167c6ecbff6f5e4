#pragma once

#include "shared/pictureset/leirasfajl.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The set as this editor sees it: every picture of c:\ozvel\kepek\ with the
// first eight lines of its description. Lines after the eighth belong to
// the launcher's editor and the games (category, related words); they are
// kept as read and written back unchanged, so editing here never damages
// what the other programs wrote.
namespace talvend {

inline const QString kKépmappa = QStringLiteral("c:\\ozvel\\kepek\\");

struct képrekord : képkészlet::képleírás_alap {
    QStringList további; // lines 9 on, exactly as read

    bool operator==(const képrekord&) const = default;
};

extern std::vector<képrekord> képtábla;
extern std::int32_t utolsó_index;

// The eight fields by the editors' rules (`képkészlet::első_nyolc_sor`) and
// the lines after them. The paths are left empty.
képrekord leírás_sorokból(const QStringList& sorok);
// nullopt when the file is missing, unreadable or not a description.
std::optional<képrekord> leírás_olvasás(const QString& leírásútvonal);
// The eight lines, then the kept ones; the file is written whole or not at
// all. False when it could not be written.
bool leírás_írás(const képrekord& rekord);

// The next free picture number as text: the lowest n >= 1 that no picture
// file name begins with.
QString új_képszám(const QString& mappa = kKépmappa);

// Refills `képtábla` and `utolsó_index` from one listing of the folder's
// picture files: entry i is the i-th file. A picture whose description is
// missing or unreadable is listed with empty fields, so the adult sees it
// and can describe it. `listába(név, index)` runs for every entry.
void képkészlet_betöltés(const képkészlet::Haladásjelző& haladás = {},
                         const std::function<void(const QString& név, int index)>& listába = {},
                         const QString& mappa = kKépmappa);

// Starts the listing and the descriptions' reading for the next loading of
// the same folder, on threads of their own while the window is built; that
// loading takes them over, and any other reads anew.
void előolvasás(const QString& mappa = kKépmappa);

} // namespace talvend
