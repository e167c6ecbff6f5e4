#include "zendro/shell/global.h"

#include "platform/paths.h"
#include "platform/process.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"
#include "zendro/shell/frm_foablak.h"

#include <QEvent>
#include <cstdio>
#include <unistd.h>

namespace zendro {

namespace {

// For timing the start-up: ends the program the moment its main window has
// first been painted, with nothing of the shutdown.
class ShownThenExit : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            std::fflush(nullptr);
            ::_exit(0);
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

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
    ShownThenExit timing;
    if (!qEnvironmentVariableIsEmpty("OZVEL_EXIT_WHEN_SHOWN"))
        ablak.installEventFilter(&timing);
    ablak.exec();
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
