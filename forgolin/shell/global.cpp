#include "forgolin/shell/global.h"

#include "forgolin/kozos/hasznos.h"
#include "forgolin/shell/foablak_kinezet.h"
#include "forgolin/shell/frm_foablak.h"
#include "forgolin/shell/frm_foablak_beallitasok.h"
#include "forgolin/shell/frm_grafikus_foablak.h"
#include "platform/process.h"
#include "shared/core/adatgyoker.h"
#include "shared/pictureset/kepadatbazis.h"
#include "shared/windows/frm_referencia.h"
#include "shared/windows/frmfolyamat.h"
#include "shared/windows/main_window.h"
#include "shared/windows/module_hasznos_ablak.h"
#include "shared/windows/single_window.h"

#include <QMessageBox>
#include <QtDebug>

namespace forgolin {

std::function<void()> főablak_megjelenítés(Főablak ablak)
{
    // Each main window answers here with its show once it is built, and
    // returns once it is left.
    switch (ablak) {
    case Főablak::grafikus:
        return [] {
            frm_grafikus_főablak térkép;
            process::applyRequestedState(&térkép);
            process::exitWhenShown(&térkép);
            windows::runAsMainWindow(térkép);
        };
    case Főablak::szöveges:
        return [] {
            frm_főablak ablak;
            process::applyRequestedState(&ablak);
            process::exitWhenShown(&ablak);
            windows::runAsMainWindow(ablak);
        };
    }
    return {};
}

void Indulás::adatgyökér_rögzítés()
{
    játékkészlet::Indulás::adatgyökér_rögzítés();
    // Decoded ahead only when the graphic main window comes first: the text
    // one would keep them unused all along (some 8 MB at its first paint).
    // The graphic window decodes them itself when the switch is turned
    // over later.
    if (frm_főablak_beállítások::tárolt().grafikus_főablak)
        frm_grafikus_főablak::képek_előkészítése();
}

void Indulás::gyűjtemény_beállítás()
{
    gyűjtemény_telepítés();
    jutalomablakok_főablaka();
}

void Indulás::referencia_betűtípus()
{
    windows::window<közös::frm_referencia>().setFontName(QStringLiteral("Times New Roman CE"));
}

// The graphic main window shows nothing of the table: it is read on a
// worker thread meanwhile the window is built and painted, and the window
// takes it in after its first paint or at a game's click (the progress
// window cost the start some 15%). The text main window shows one of its
// pictures at once, so for it the table is read first, under the progress
// window.
void Indulás::képadatbázis()
{
    if (grafikus_főablak_választva())
        Module_hasznos::képadatbázis_háttérbetöltés(adatgyökér(), Module_hasznos::Olvasásmód::második());
    else
        forgolin::képadatbázis_betöltés();
}

// The dialog as it stands once it is loaded (changed and kept for the run
// even where its file could not be written); until then its file, as the
// dialog would read it: built at the start only to be read, it kept the
// map waiting for its group box and buttons.
bool Indulás::grafikus_főablak_választva()
{
    if (windows::isLoaded<frm_főablak_beállítások>())
        return windows::window<frm_főablak_beállítások>().chk_grafikus_főablak.isChecked();
    return frm_főablak_beállítások::tárolt().grafikus_főablak;
}

bool Indulás::főablak_elkészült(Főablak ablak) { return bool(főablak_megjelenítés(ablak)); }

void Indulás::főablak(Főablak ablak)
{
    // The text main window draws from the table as it is built.
    if (ablak == Főablak::szöveges)
        Module_hasznos::képadatbázis_átvétel();
    if (const std::function<void()> megjelenítés = főablak_megjelenítés(ablak))
        megjelenítés();
}

void Indulás::nincs_főablak()
{
    const QString szöveg = QStringLiteral("A Forgolin főablakai még nem készültek el, ezért a játékok "
                                          "most nem indíthatók.");
    qWarning().noquote() << szöveg;
    QMessageBox::information(nullptr, QStringLiteral("Forgolin"), szöveg);
}

Főablakvég főablak_hurok(Indulás& l)
{
    for (;;) {
        const bool grafikus = l.grafikus_főablak_választva();
        const Főablak választott = grafikus ? Főablak::grafikus : Főablak::szöveges;
        const Főablak másik = grafikus ? Főablak::szöveges : Főablak::grafikus;
        Főablak ablak = választott;
        if (!l.főablak_elkészült(választott)) {
            if (!l.főablak_elkészült(másik)) {
                l.nincs_főablak();
                return Főablakvég::nincs_főablak;
            }
            ablak = másik;
        }
        frm_főablak::befejezve() = false;
        l.főablak(ablak);
        // The text main window ends the program itself, whatever the switch
        // says by then: it may have shown the map and been left from there.
        if (ablak == Főablak::szöveges && frm_főablak::befejezve())
            return Főablakvég::saját_befejezés;
        // A main window that closes after the adult turned the switch over
        // makes way for the other; one that closes with the switch as it
        // was is the end of the run, and which one it was decides the way
        // out.
        if (l.grafikus_főablak_választva() == grafikus)
            return ablak == Főablak::grafikus ? Főablakvég::kilépés : Főablakvég::saját_befejezés;
    }
}

void Main(Indulás& l)
{
    l.gyűjtemény_beállítás();
    játékkészlet::közös_indulás(l);
    l.referencia_betűtípus();
    l.képadatbázis();
    const Főablakvég vég = főablak_hurok(l);
    Module_hasznos::képadatbázis_átvétel();
    if (vég != Főablakvég::saját_befejezés)
        játékkészlet::kilépés(l);
}

void Main()
{
    Indulás lépések;
    Main(lépések);
}

void képadatbázis_betöltés()
{
    Module_hasznos::képadatbázis_betöltés_folyamatablakkal(adatgyökér(), Module_hasznos::Olvasásmód::második());
}

} // namespace forgolin
