#include "zendro/shell/global.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/main_window.h"
#include "zendro/shell/frm_foablak.h"

namespace zendro {

void Indulás::adatgyökér_rögzítés()
{
    játékkészlet::Indulás::adatgyökér_rögzítés();
    // The word list's upkeep works on the installed data, whichever folder
    // the program runs from.
    if (karbantartó_mód())
        adatgyökér_beállítás(paths::local(QStringLiteral("c:\\ozvel\\")));
    frm_főablak::képek_előkészítése();
}

// The table is read meanwhile the main window is built and painted; the
// window takes it in after its first paint, before any game can want it.
void Indulás::képadatbázis() { Module_hasznos::képadatbázis_háttérbetöltés(adatgyökér()); }

void Indulás::kategóriák() { Module_hasznos::kategóriák_betöltés(adatgyökér()); }

void Indulás::főablak()
{
    frm_főablak ablak;
    process::applyRequestedState(&ablak);
    process::exitWhenShown(&ablak);
    windows::runAsMainWindow(ablak);
}

void Main(Indulás& l)
{
    játékkészlet::közös_indulás(l);
    l.képadatbázis();
    l.kategóriák();
    l.főablak();
    Module_hasznos::képadatbázis_átvétel();
    játékkészlet::kilépés(l);
}

void Main()
{
    Indulás lépések;
    Main(lépések);
}

} // namespace zendro
