#pragma once

#include "shared/windows/geometry.h"
#include "shared/windows/single_window.h"

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// The 22 tiles of the main window and the game each one opens.
namespace zendro {

// How a tile reaches its game: load the game window (its load handler sets
// it up) and unload it again once it has closed. Empty while the game is
// not built yet: its tile is then shown dimmed and does nothing.
struct Játék {
    std::function<QWidget*()> betöltés;
    std::function<void()> kiürítés;
    explicit operator bool() const { return bool(betöltés); }
};

// The game of a window class that lives at most once in the program.
// A game plugs into its tile with one line: `játék<frm_betűmozaik>()`.
template <class W>
Játék játék()
{
    return {[] { return static_cast<QWidget*>(&windows::window<W>()); },
            [] { windows::unload<W>(); }};
}

struct Csempe {
    QString felirat;
    windows::Twips felirat_hely;  // `Label_felirat`
    windows::Twips kép_hely;      // `kép`, and `háttér` over it
    QString ablak;                // the game window's name
    QString kép;                  // picture files under the collection's folder, foablak/
    Játék játék;
};

inline constexpr int kCsempeszám = 22;

// The table, index 0 to 21. Tests may put a game of their own into a row.
std::vector<Csempe>& csempék();

// The placeholder caption of a tile the window hides.
inline const QString kHelyőrző = QStringLiteral("Egy feladat");

} // namespace zendro
