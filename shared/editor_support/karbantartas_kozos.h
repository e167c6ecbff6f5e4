#pragma once

#include "shared/pictureset/leirasfajl.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;
class egyszerű_kombó;

// What both picture-set editors do to a whole set: the dated backup of the
// description files, the check file's run and message, and the walk of the
// missing-data search. Each editor keeps its own table and hands over its
// description paths, its check-file writer, or what an entry lacks.
namespace karbantartás {

inline const QString mentés_gyökér = QStringLiteral("c:\\kepek_bizt\\");
inline const QString ellenőrfájl = QStringLiteral("c:\\képkészlet_ellenőr.doc");

// An editor's picture list as these services see it: its entries in list
// order, each carrying its table index as item data. `kiválaszt` selects an
// entry the way the program does, so the editor's selection handler runs
// (and decides by the focus whether it shows the entry).
struct képlista {
    std::function<int()> elemszám;
    std::function<int(int pozíció)> indexe;
    std::function<int()> kiválasztott;  // -1 when none is selected
    std::function<void(int pozíció)> kiválaszt;
};

// An editor's simple combo box as such a list.
képlista kombó_képlistája(egyszerű_kombó& lista);

// ---- Backup ("Biztonsági mentés") ----

struct mentés_eredmény {
    QString mappa;      // the backup folder, Windows-style; empty when none was made
    int mentett = 0;    // description files copied
    int hibás = 0;      // description files not backed up
    bool nincs_szabad_szám = false;  // all of 00000..99999 are taken today
};

// The first free backup folder of the day: `gyökér` + "Y-M-D---NNNNN", the
// number from 00000 up past every file or folder of that name, empty or
// not. nullopt when all numbers are taken.
std::optional<QString> mentésmappa(const QDate& nap, const QString& gyökér = mentés_gyökér);

// Copies every description file into a new dated folder under its own
// name. Failures are counted, never hidden.
mentés_eredmény leírások_mentése(const QStringList& leírások, const képkészlet::Haladásjelző& haladás = {},
                                 const QDate& nap = QDate::currentDate(), const QString& gyökér = mentés_gyökér);

// What the user is told after a backup: empty when every file was saved.
QString mentés_üzenet(const mentés_eredmény& eredmény);

// The button "Biztonsági mentés": progress window "Biztonsági mentés...",
// the editor disabled meanwhile, a message only when files are missing from
// the backup.
void mentés_Click(QWidget* szerkesztő, const QStringList& leírások);

// ---- Check file ("Ellenőr") ----

// First character upper case, every other lower case.
QString nagybetűvel(const QString& szöveg);

// The button "Ellenőr": progress window "Ellenőrzés előkészítése...", the
// editor disabled and the hourglass meanwhile, then the message naming the
// file, or the message that `írás` could not write it.
void ellenőrfájl_Click(QWidget* szerkesztő, const std::function<bool(const képkészlet::Haladásjelző&)>& írás);

// ---- Missing-data search ("Hiányzó adat keresése", F2) ----

// The boxes in the order they are tested.
enum class hiányzó_mező { tárgyeset, bólből, szótagolva, meghatározás, igaz, hamis, angolul };

struct hiányzó_találat {
    int pozíció = -1;  // list position
    hiányzó_mező mező = hiányzó_mező::tárgyeset;
    bool operator==(const hiányzó_találat&) const = default;
};

// The first empty field of a description in the order the boxes are tested;
// the name is not tested, and blanks count as filled.
std::optional<hiányzó_mező> első_hiányzó(const képkészlet::képleírás_alap& adat);

// The first empty field of the table entry with this index; nullopt when
// it has none or the index names no entry.
using hiányzó_mezője = std::function<std::optional<hiányzó_mező>(int index)>;

// From the entry after the selected one round the list, the selected entry
// last (with none selected: first to last), the first entry with an empty
// field.
std::optional<hiányzó_találat> hiányzó_keresés(const képlista& lista, const hiányzó_mezője& első);

// Focuses the found field's box; for the English name also sends one
// Down-arrow keystroke to the box, so it takes the look-up window's first
// suggestion, and shows the box's text in bold italics.
void hiányzó_mező_jelölés(QWidget* box, hiányzó_mező mező);

// Selects the found entry through the list, which runs the editor's
// selection handler, and marks its box (`box`) as above, but only when the
// editor then shows that entry as stored, as `megjelenítve` (given the
// entry's table index) tells. A user who chose to stay with unsaved changes
// (Mégse, a save that failed, a new picture kept) finds the editor as it
// was: the focus and every box untouched. Without `megjelenítve` the box is
// always marked.
void hiányzó_megjelenítése(const képlista& lista, const hiányzó_találat& találat, QWidget* box,
                           const std::function<bool(int index)>& megjelenítve);

} // namespace karbantartás
