#pragma once

#include "forgolin/kozos/gyujtemeny.h"
#include "shared/gamekit/indulas.h"

#include <QString>
#include <cstdint>
#include <functional>

// The second collection's start-up, its program-wide state and its exit.
// The picture table is the family's shared one (`Module_hasznos::képadatbázis`
// and `utolsó_képindex`), read the second collection's way.
namespace forgolin {

// The two main windows; the adult chooses one in the main-window settings.
enum class Főablak { grafikus, szöveges };

// How `Main` shows a main window: modally, returning when it has closed.
// Empty while that window is not built.
std::function<void()> főablak_megjelenítés(Főablak ablak);

// The steps of a run: those both collections share, and this collection's
// own, one virtual function each, so that a test can watch their order or
// put a fake in place of any single step.
class Indulás : public játékkészlet::Indulás {
public:
    // Also starts decoding the graphic main window's pictures, which the
    // rest of the start-up leaves time for.
    void adatgyökér_rögzítés() override;
    // Installs the collection's parameters and look for the game kit, the
    // rewards, the sound dialogs and the progress window; before any window
    // loads.
    virtual void gyűjtemény_beállítás();
    // The reference window's font name, which styling gives to labels and
    // buttons: "Times New Roman CE".
    virtual void referencia_betűtípus();
    virtual void képadatbázis();
    // "&Grafikus főablak" of the main-window settings; the first reading
    // loads the dialog hidden, which reads "főablak.ini".
    virtual bool grafikus_főablak_választva();
    virtual bool főablak_elkészült(Főablak ablak);
    // Shows the main window modally; returns when it has closed.
    virtual void főablak(Főablak ablak);
    // Says that no main window is built yet.
    virtual void nincs_főablak();
};

// How the main windows' time ended.
enum class Főablakvég {
    // The graphic main window closed: the exit path follows.
    kilépés,
    // The text main window closed: it has done its own clean-up, and the
    // program ends without starting the launcher.
    saját_befejezés,
    // Neither main window is built; the program said so.
    nincs_főablak,
};

// The main-window loop: the window the switch chooses, or the other one
// while the chosen one is not built; when a window closes after the adult
// turned the switch over, the other one, in the same run.
Főablakvég főablak_hurok(Indulás& l);

// The start-up in its fixed order, the life of the program inside the main
// windows, and the way out: the exit path with the launcher after the
// graphic main window (or when there is no main window to show), nothing
// more after the text main window, which ends the program itself.
void Main(Indulás& lépések);
// The same with the program's real steps.
void Main();

// Reads the picture set into `Module_hasznos::képadatbázis` in listing order,
// eight lines a description, behind the progress window. A description that
// cannot be read keeps its record with empty texts; no description at all
// gives the empty table, `utolsó_képindex` -1.
void képadatbázis_betöltés();

} // namespace forgolin
