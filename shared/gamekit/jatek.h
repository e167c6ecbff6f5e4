#pragma once

#include "shared/windows/single_window.h"

#include <QWidget>
#include <functional>

namespace játékkészlet {

// How a collection's main window reaches a game: load the game window (its
// load handler sets it up) and unload it again once it has closed. Empty
// while the game is not built: its tile or button is then dimmed.
struct Játék {
    std::function<QWidget*()> betöltés;
    std::function<void()> kiürítés;
    explicit operator bool() const { return bool(betöltés); }
};

// The game of a window class that lives at most once in the program. A game
// plugs into its row of a collection's table with `játék<frm_betűmozaik>()`.
template <class W>
Játék játék()
{
    return {[] { return static_cast<QWidget*>(&windows::window<W>()); },
            [] { windows::unload<W>(); }};
}

} // namespace játékkészlet
