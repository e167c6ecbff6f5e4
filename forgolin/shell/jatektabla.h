#pragma once

#include "forgolin/kozos/gyujtemeny.h"
#include "shared/gamekit/jatek.h"
#include "shared/windows/geometry.h"

#include <QString>
#include <QStringList>
#include <vector>

// The twenty games of the collection, in the order of the graphic main
// window's picture map. Both main windows, the help pages and the tests read
// this one list.
namespace forgolin {

struct Feladat {
    QString felirat;             // the name label on the map
    QString gombfelirat;         // the text main window's button, "&" included
    QString ablak;               // the game window's name
    windows::Twips felirat_hely; // the label's top-left corner (its size follows its text)
    windows::Twips kép_hely;     // the game picture, and its highlight under it
    QString kép;                 // picture files under the collection's folder, foablak/
    QString súgóoldal;           // the game's page in the collection's help folder
    játékkészlet::Játék játék;   // empty while the game is not built
};

inline constexpr int kFeladatszám = 20;

// Index 0 to 19. Tests may put a game of their own into a row.
std::vector<Feladat>& feladatok();

// The row whose button caption is exactly `gombfelirat` (case and "&"
// count), or -1.
int feladat_gombfelirattal(const QString& gombfelirat);

// Every page a window of the collection opens: the main page, each game's
// page and each settings dialog's page.
QStringList súgóoldalak();

// The collection's main help page, opened from both main windows.
inline const QString kFősúgó = QStringLiteral("forgolin súgó.mht");

} // namespace forgolin
