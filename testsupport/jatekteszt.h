#pragma once

#include "shared/windows/single_window.h"
#include "testsupport/jatek_segedek.h"
#include "testsupport/jatekablak_teszt.h"

namespace testsupport {

// The common part of a game's window tests: the game window and its
// settings window at hand, and after each test the listed windows unloaded
// (game, settings, then `Többi` in order) and the picture table emptied, so
// that the next test loads them afresh from its own data root. The fixture
// keeps what is its own: the picture set, the seed, the sounds, the helpers.
template <class Játékablak, class Beállítóablak, class... Többi>
class Játékteszt : public JátékablakTeszt {
protected:
    using JátékablakTeszt::JátékablakTeszt;

    void TearDown() override
    {
        windows::unload<Játékablak>();
        windows::unload<Beállítóablak>();
        (windows::unload<Többi>(), ...);
        képtábla_ürítés();
        JátékablakTeszt::TearDown();
    }

    static Játékablak& játék() { return windows::window<Játékablak>(); }
    static Beállítóablak& beállító() { return windows::window<Beállítóablak>(); }
    static Játékablak& látható_játék()
    {
        aktív(játék());
        return játék();
    }
    static void billentyű(Qt::Key k) { testsupport::billentyű(játék(), k); }

    bool szólt(const QString& fájl) const { return testsupport::szólt(*rec, fájl); }
};

} // namespace testsupport
