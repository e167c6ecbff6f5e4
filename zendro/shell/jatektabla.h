#pragma once

#include "shared/windows/geometry.h"
#include "shared/gamekit/jatek.h"

#include <QString>
#include <vector>

// The 22 tiles of the main window and the game each one opens.
namespace zendro {

using játékkészlet::Játék;
using játékkészlet::játék;

struct Csempe {
    QString felirat;
    windows::Twips felirat_hely;  // `Label_felirat`
    windows::Twips kép_hely;      // `kép`, and `háttér` over it
    QString ablak;                // the game window's name
    QString kép;                  // picture files under the collection's folder, foablak/
    QString súgóoldal;            // the game's help page in the collection's help folder
    QString beállítások;          // its settings file, or "tár:" and its section of the store
    Játék játék;
};

inline constexpr int kCsempeszám = 22;

// The table, index 0 to 21. Tests may put a game of their own into a row.
std::vector<Csempe>& csempék();

// The placeholder caption of a tile the window hides.
inline const QString kHelyőrző = QStringLiteral("Egy feladat");

} // namespace zendro
